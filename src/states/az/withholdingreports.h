#pragma once
// The Arizona withholding returns: the A1-QRT's figures once Get Payroll Data has read the payroll
// and the payments, its detail dialog and PDF; the A1-WP's payment dialog and voucher PDF.

#include "states/common/paymentdialog.h"

namespace states::az {

// The A1-WP's payment dialog asks for the amount alone.
inline constexpr common::PaymentDialog kA1WpDialog{.caption = "A1-WP Details"};

void registerWithholdingReports();

}  // namespace states::az
