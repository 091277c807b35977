/*
 * Pure arithmetic and formatting for the return: a gathering's three amounts become texts, and one
 * comparison of withheld against paid decides the balance for both forms.
 */
#include "states/il/il941.h"

#include "base/format.h"

namespace states::il {

namespace {
const QString kFillZero = QStringLiteral("0.00");
const QString kNewFillZero = QStringLiteral(".00");
}  // namespace

QString il941Amount(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("###,###,###,###.00"));
}

// Both sides start as the zero text and at most one is replaced: 500 withheld and 450 paid give a
// due of "50.00", and equal amounts replace neither.
DueOrOverpaid dueOrOverpaid(Currency withheld, Currency paid, const QString& zeroText) {
  DueOrOverpaid r{zeroText, zeroText};
  if (withheld > paid) r.due = il941Amount(withheld - paid);
  if (paid > withheld) r.overpaid = il941Amount(paid - withheld);
  return r;
}

Il941Figures il941Figures(Currency wages, Currency withheld, Currency payments) {
  Il941Figures f;
  f.wages = il941Amount(wages);
  f.withheld = il941Amount(withheld);
  f.payments = f.total = il941Amount(payments);
  f.credits = kFillZero;
  f.balance = dueOrOverpaid(withheld, payments, kFillZero);
  return f;
}

Il941Figures il941NewFigures(Currency wages, Currency withheld, Currency payments) {
  Il941Figures f;
  f.wages = il941Amount(wages);
  f.withheld = il941Amount(withheld);
  f.payments = f.total = il941Amount(payments);
  f.credits = f.dceo = kNewFillZero;
  f.balance = dueOrOverpaid(withheld, payments, kNewFillZero);
  return f;
}

// "###" has no digit that must appear, so 12 gives "12" and zero an empty text.
QString w2CountText(Currency count) { return base::formatPattern(count, QStringLiteral("###")); }

}  // namespace states::il
