#pragma once
// The Arizona withholding returns: the A1-QRT's figures once Get Payroll Data has read the payroll
// and the payments, its detail dialog and PDF; the A1-WP's payment dialog and voucher PDF.

namespace states::az {

void registerWithholdingReports();

}  // namespace states::az
