/*
 * Turns the quarter's wage rows into the totals and texts of the details dialog. CalcUI101Totals()
 * reads the rows, sets the payroll totals that other code shares, and fills the dialog through
 * ui101Boxes(). The dialog calls ui101Contributions() and ui101AmountText() when the user edits,
 * so first and later figures are computed and formatted alike.
 */
#include "states/nc/ui101figures.h"

#include "base/format.h"
#include "base/forms.h"
#include "base/rate.h"
#include "payroll/totals.h"
#include "shell/workdatabase.h"
#include "states/common/pagetables.h"
#include "states/common/quarterwages.h"
#include "states/nc/frmui.h"

namespace states::nc {
namespace {

// With no 0 before the point, zero reads ".00", while 5 reads "5.00".
const QString kAmountMask = QStringLiteral("###,###,###,###.00");

// Rounded to the cent: 1,234.56 at 1.2 percent is 14.81472 and reads "14.81".
QString contributionsText(Currency taxableWages, Currency ratePercent) {
  return base::formatPattern(
      base::atRate(taxableWages, base::Rate::percent(ratePercent), base::RoundTo::Cent), kAmountMask);
}

}  // namespace

Ui101Boxes ui101Boxes(const common::QuarterUiFigures& totals, Currency ratePercent) {
  Ui101Boxes b;
  for (std::size_t m = 0; m < b.paidInMonth.size(); ++m)
    b.paidInMonth[m] = QString::number(totals.paidInMonth[m]);
  b.totalWages = base::formatPattern(totals.totalWages, kAmountMask);
  b.taxableWages = base::formatPattern(totals.taxableWages, kAmountMask);
  b.excessWages = base::formatPattern(totals.totalWages - totals.taxableWages, kAmountMask);
  b.rate = base::invariantNumberText(ratePercent);
  b.contributions = contributionsText(totals.taxableWages, ratePercent);
  b.interest = b.lateFilingPenalty = b.latePaymentPenalty = QStringLiteral("0.00");
  // Equal to the contributions because interest and penalties have just been set to zero.
  b.remitted = b.contributions;
  return b;
}

QString ui101Contributions(Currency taxableWages, Currency ratePercent) {
  return contributionsText(taxableWages, ratePercent);
}

QString ui101AmountText(Currency amount) { return base::formatPattern(amount, kAmountMask); }

void CalcUI101Totals() {
  using namespace payroll;
  const QList<common::QuarterWageRow> rows = common::readQuarterWages(shell::WorkDb);
  EmployeeCount = common::employeeCountOf(rows.size());
  const common::QuarterUiFigures t = common::quarterUiFigures(rows);
  ReportTotalWages = t.totalWages;
  TotalTaxableWages = t.taxableWages;

  frmUI& dialog = base::Form<frmUI>::get();
  Ui101Boxes b = ui101Boxes(t, StateUiRate);
  // Has to be read before setBoxes() overwrites the boxes. Only title and phone are carried over:
  // a changed rate, count, interest or penalty goes back to the calculated or starting value.
  const Ui101Boxes typed = dialog.boxes();
  b.title = typed.title;
  b.phone = typed.phone;
  dialog.setBoxes(b);
}

}  // namespace states::nc
