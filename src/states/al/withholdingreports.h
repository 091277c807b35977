#pragma once
// The Alabama income-tax withholding returns: their figures once Get Payroll Data
// has read the payroll (and, for the, the payments), their detail dialogs, and their
// PDFs at View Form. The report choice of the discards their dialog.

namespace states::al {

void registerWithholdingReports();

}  // namespace states::al
