#pragma once
// The Illinois withholding returns: the IL-941 figures after Get Payroll Data, its detail dialog
// (of the tax year, modeless) and its PDF; the IL-W-3 figures at the end of the payroll import,
// its detail dialog (modal) and its PDF; the IL-501 payment coupon's
// payment dialog and PDF.

#include "states/common/paymentdialog.h"

namespace states::il {

// The IL-501 coupon's payment dialog asks for the company's phone with the amount.
inline constexpr common::PaymentDialog kIl501Dialog{.caption = "AIL-501 Details", .asksPhone = true};

void registerIllinoisWithholding();

}  // namespace states::il
