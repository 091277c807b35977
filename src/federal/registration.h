#pragma once
// What the federal module adds to the program, registered with the report registry at start-up.

namespace federal {

// Federal 941: the figures after Get Payroll Data (the 941 detail dialog filled, frm941New from 2005,
// frm941 before), the detail dialog View Details shows, the dialog whose deposit schedule View Form
// checks, and View Form's filled return (from 2007). Federal 944 for tax year 2009 and from 2011:
// the same figures and dialog with frm944New; other years say that they are not available.
void registerFederalReports();

// The entry checks View Form runs for the federal returns, without the report hooks;
// registerFederalReports registers them too.
void registerFederalReportSupport();

// Every process-wide value of the federal layer and the layers below back at its start-of-run value
// (the 941 and 944 line values, the advice kept for a return's one adjustment box, then
// dispatch::resetProgramState); tests call it.
void resetProgramState();

}  // namespace federal
