#pragma once
// The California annual returns and the California totals dialog, registered with the report
// registry at start-up:
//   DE-7 (report 2)       data-time builder: the DE-7 of the tax year; View Form: that PDF when the
//                         DE-7 "Use Acrobat Reader" box is ticked, else the printed report;
//                         Edit Employee Details: the totals dialog "DE-7 Details"
//   DE-3 annual (44)      data-time builder: the DE-3HW; View Form: that PDF; Edit Employee
//                         Details: the totals dialog "DE-3 Details"
//   Edit Rates            the totals dialog "DE-9 Totals", only once View Form has written the
//                         company record
// A data-time builder that fails undoes the company record (GetCompanyInfo reports it), so View Form
// stops before its output and no dialog opens over the record.

namespace states::ca {

void registerTotalsReports();

}  // namespace states::ca
