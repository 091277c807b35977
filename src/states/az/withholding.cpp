/*
 * Formats the return's amounts as texts and derives the tax due from the tax withheld and the
 * payments.
 */
#include "states/az/withholding.h"

#include "dispatch/formfill.h"

namespace states::az {

QString amountText(Currency amount) { return dispatch::moneyText(amount); }

QString taxDueText(Currency withheld, Currency payments) {
  const Currency due = withheld - payments;
  // Zero is spelled out because amountText would give ".00"; 500.00 withheld and 650.00 paid gives
  // "-150.00".
  return due == Currency() ? QStringLiteral("0.00") : amountText(due);
}

QuarterTexts quarterTexts(Currency payroll, Currency withheld, Currency payments) {
  return {amountText(payroll), amountText(withheld), amountText(payments), taxDueText(withheld, payments)};
}

}  // namespace states::az
