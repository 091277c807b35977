#pragma once
// The annual California tally of the DE-7 and the annual household report: the payroll detail report
// at position 2 of shell::QbResponseList (the journal request's annual columns: 2 Trans #, 3 Type,
// 4 Wage Base, 5 Income Subject To Tax, 6 Amount, 7 Sales Price) read straight into the California
// year totals, with no file.
//
// Only the data rows under the California withholding, SDI and SUI items count (rows before the
// first heading never do):
//   withholding  CaPitWithheld += minus the Amount;
//   SDI          CaDiWages += Wage Base; CaDiRate = |rate| of the last SDI row;
//   SUI          of the rows that count (SuiLineRule: a repeated adjustment line is left out)
//                CaUiWages += Wage Base, PeriodTotalWages += Income Subject To Tax, and CaUiRate = the
//                rate of the last one.
// The totals are added to (the annual road zeroes them first unless merging); nothing is rounded.
// PayrollFound is "N" at the start and "Y" once a row under one of the three items is met.
//
// Returns the SUI rate read, for the main window's "SUI Rate" box, or nothing when no counted SUI row
// carried one. On success the response list is released. Any failure (the report missing, a value
// the tally adds or takes as a rate that is empty or not a number) shows "Unexpected Error has
// occured in TallyforDE7. Try Again." and the reason below it (title "Error") and sets
// shell::ContinueFlag "N"; the totals
// then keep what they held before the tally, never a part of the year.

#include "base/currency.h"
#include "payroll/itemnames.h"

#include <optional>

namespace payroll {

std::optional<base::Currency> TallyforDE7(const PayrollItemNames& items);

}  // namespace payroll
