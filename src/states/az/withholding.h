#pragma once
// The Arizona A1-QRT quarterly withholding return's figures: the quarter's Arizona payroll, the tax
// withheld, the payments made for the quarter and the tax still due. Its detail dialog holds them
// as texts in the pattern below, and its PDF prints what the dialog holds.

#include "base/currency.h"
#include "states/common/fieldformats.h"

#include <QtCore/QString>

namespace states::az {

using base::Currency;
using common::boxAmount;

// "###,###,###,###.00": zero ".00", a leading minus sign when negative.
QString amountText(Currency amount);

// The tax due: what was withheld less what was paid. More paid than withheld gives the quarter's
// overpayment, with a leading minus sign, as the return writes it; paid exactly, "0.00".
QString taxDueText(Currency withheld, Currency payments);

// The texts the figures put in the A1-QRT dialog's boxes 1 to 4.
struct QuarterTexts {
  QString payroll;
  QString withheld;
  QString payments;
  QString taxDue;
};
QuarterTexts quarterTexts(Currency payroll, Currency withheld, Currency payments);

}  // namespace states::az
