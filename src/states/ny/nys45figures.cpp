/*
 * Computes the NYS-45 dialog's lines as texts and reads them back as amounts. fillNys45 writes the
 * lines from the quarter's figures, recalcNys45 brings the dependent lines up to date after an
 * entry, and nys45Values turns the finished texts into numbers for the return. Both computing
 * functions assign their lines in dependency order, because later lines parse the texts of earlier
 * ones through lineAmount. That parse is lenient and takes a bad text as zero, while nys45Values
 * is strict and throws.
 */
#include "states/ny/nys45figures.h"

#include "base/format.h"
#include "base/rate.h"
#include "dispatch/framevalues.h"

namespace states::ny {

namespace {

const QString kWhole = QStringLiteral("###,###,###,##0");
const QString kCents = QStringLiteral("###,###,###,###.00");
const QString kCentsZero = QStringLiteral("###,###,###,##0.00");
// 750 millionths is 0.00075, or 0.075 percent: taxable wages of 10,000 give 7.50.
constexpr base::Rate kReemploymentFundRate = base::Rate::fromMillionths(750);

QString cents(Currency amount) { return base::formatPattern(amount, kCents); }
QString centsZero(Currency amount) { return base::formatPattern(amount, kCentsZero); }

QString centsAtRate(Currency amount, base::Rate rate) {
  return cents(base::atRate(amount, rate, base::RoundTo::Cent));
}

// On the taxable wages as line 3 shows them, in whole dollars.
QString taxText(Currency ratePercent, const QString& taxableWages) {
  return centsAtRate(lineAmount(taxableWages), base::Rate::percent(ratePercent));
}

}  // namespace

Currency lineAmount(const QString& text) { return Currency::parse(text.trimmed()).value_or(Currency()); }

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

QString rateText(Currency ratePercent) {
  // Zeros are cut from the right until another digit or the point stops the loop, and a bare point
  // goes last. So 4.1 runs "4.100" to "4.1", and 10 runs "10.000" to "10." to "10", keeping the
  // zero before the point.
  QString text = base::formatPattern(ratePercent, QStringLiteral("###,###,###,##0.000"));
  while (text.endsWith(u'0') && text.contains(u'.')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  return text;
}

Nys45Values nys45Values(const Nys45Lines& l) {
  const dispatch::FrameReader frame(QStringLiteral("NYS 45 Details"));
  const auto amount = [&frame](const char* box, const QString& text) {
    return frame.amount(QString::fromLatin1(box), text);
  };
  const auto entered = [&amount](const char* box, const QString& text) -> std::optional<Currency> {
    // The blank test has to come before the read, since the frame's rule turns a blank into zero
    // and the return could no longer tell an empty line from a zero one.
    if (isBlank(text)) return std::nullopt;
    return amount(box, text);
  };
  Nys45Values v;
  const char* const months[] = {"First Month", "2nd Month", "3rd Month"};
  for (std::size_t m = 0; m < v.paidInMonth.size(); ++m)
    v.paidInMonth[m] = frame.count(QString::fromLatin1(months[m]), l.paidInMonth[m]);
  v.totalWages = amount("Total Wages", l.totalWages);
  v.excessWages = amount("Excess Wages", l.excessWages);
  v.taxableWages = amount("Taxable Wages", l.taxableWages);
  v.ratePercent = amount("Tax %", l.rate);
  v.tax = entered("Tax", l.tax);
  v.reemploymentFund = entered("Re-employment Fund", l.reemploymentFund);
  v.uiUnderpaid = entered("UI Underpayed", l.uiUnderpaid);
  v.uiTotal = entered("Total", l.uiTotal);
  v.uiOverpaidBefore = entered("UI Previously Overpayed", l.uiOverpaidBefore);
  v.uiDue = entered("Total Due", l.uiDue);
  v.uiOverpaid = entered("Total Overpayed", l.uiOverpaid);
  v.stateWithheld = entered("NYS Tax withheld", l.stateWithheld);
  v.cityWithheld = entered("City of NY withheld", l.cityWithheld);
  v.yonkersWithheld = entered("City of Yonkers withheld", l.yonkersWithheld);
  v.totalWithheld = entered("Total Withheld", l.totalWithheld);
  v.creditFromPrevious = entered("WT Credit from Previous QTR", l.creditFromPrevious);
  v.payments = entered("NYS-1 Payments this QTR", l.payments);
  v.totalPayments = entered("Total Payments", l.totalPayments);
  v.withholdingDue = entered("Total WT Due", l.withholdingDue);
  v.withholdingOverpaid = entered("Total WT Overpaid", l.withholdingOverpaid);
  v.totalDue = entered("Total Payment Due", l.totalDue);
  return v;
}

void fillNys45(Nys45Lines& l, const Nys45Figures& f, bool keepEntries) {
  for (std::size_t m = 0; m < l.paidInMonth.size(); ++m) l.paidInMonth[m] = QString::number(f.paidInMonth[m]);
  l.totalWages = base::formatPattern(f.uiWages, kWhole);
  l.taxableWages = base::formatPattern(f.uiTaxable, kWhole);
  l.rate = rateText(f.ratePercent);
  l.excessWages = base::formatPattern(lineAmount(l.totalWages) - lineAmount(l.taxableWages), kWhole);
  l.tax = taxText(f.ratePercent, l.taxableWages);
  l.reemploymentFund = centsAtRate(lineAmount(l.taxableWages), kReemploymentFundRate);
  if (!keepEntries) l.uiUnderpaid.clear();
  l.uiTotal = cents(lineAmount(l.tax) + lineAmount(l.reemploymentFund));
  l.uiDue = l.uiTotal;
  if (!keepEntries) {
    l.uiOverpaidBefore.clear();
    l.uiOverpaid.clear();
  }
  l.stateWithheld = centsZero(f.stateWithheld);
  l.cityWithheld = centsZero(f.cityWithheld);
  l.yonkersWithheld = centsZero(f.yonkersWithheld);
  const Currency withheld = f.stateWithheld + f.cityWithheld + f.yonkersWithheld;
  l.totalWithheld = centsZero(withheld);
  if (keepEntries) return;

  l.creditFromPrevious.clear();
  l.payments = centsZero(f.payments);
  l.totalPayments = l.payments;
  const Currency uiAmount = lineAmount(l.tax) + lineAmount(l.reemploymentFund);
  if (withheld > f.payments) {
    l.withholdingDue = centsZero(withheld - f.payments);
    l.withholdingOverpaid.clear();
    l.totalDue = cents(uiAmount + lineAmount(l.withholdingDue));
  } else {
    l.withholdingOverpaid = centsZero(f.payments - withheld);
    l.withholdingDue.clear();
    l.totalDue = cents(uiAmount);
  }
}

void recalcNys45(Nys45Lines& l, Currency ratePercent) {
  l.tax = taxText(ratePercent, l.taxableWages);
  // A blank entry counts as nothing.
  const Currency uiTotal = lineAmount(l.tax) + lineAmount(l.reemploymentFund) + lineAmount(l.uiUnderpaid);
  l.uiTotal = cents(uiTotal);
  const Currency overpaidBefore = lineAmount(l.uiOverpaidBefore);
  if (!isBlank(l.uiOverpaidBefore) && overpaidBefore > uiTotal) {
    l.uiOverpaid = cents(overpaidBefore - uiTotal);
    l.uiDue.clear();
  } else {
    l.uiDue = cents(uiTotal - overpaidBefore);
    l.uiOverpaid.clear();
  }
  const Currency payments = lineAmount(l.payments) + lineAmount(l.creditFromPrevious);
  l.totalPayments = cents(payments);
  const Currency withheld = lineAmount(l.totalWithheld);
  if (payments > withheld) {
    l.withholdingOverpaid = centsZero(payments - withheld);
    l.withholdingDue.clear();
  } else {
    l.withholdingDue = centsZero(withheld - payments);
    l.withholdingOverpaid.clear();
  }
  // An overpaid part has a blank due line, which counts as zero here. An overpayment in one part
  // therefore does not lower what is due in the other.
  l.totalDue = cents(lineAmount(l.uiDue) + lineAmount(l.withholdingDue));
}

}  // namespace states::ny
