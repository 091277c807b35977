#pragma once
// The North Carolina quarterly tax and wage report's figures (NCUI 101): the employees paid in each
// month of the quarter, the total, excess and taxable wages and the contributions at the state
// unemployment rate, as the details dialog (frmUI) shows them and the return prints them.

#include "base/currency.h"
#include "states/common/quarterwages.h"

#include <QtCore/QString>
#include <array>

namespace states::nc {

using base::Currency;

// The dialog's boxes, as text: amounts in "###,###,###,###.00" (".00" for zero).
struct Ui101Boxes {
  QString totalWages, excessWages, taxableWages;                      // Text1, Text2, Text3
  QString rate, contributions;                                        // Text24 (percent), Text4
  QString interest, lateFilingPenalty, latePaymentPenalty, remitted;  // Text5 to Text8
  std::array<QString, 3> paidInMonth;                                 // Text21 to Text23
  QString title, phone;                                               // Text13, Text14
};

// The boxes from the totals and the rate in percent: the counts and the rate as plain numbers
// ("7", "1.2", ".5"), the interest and penalties "0.00", the amount remitted the contributions.
// The title and phone are left empty.
Ui101Boxes ui101Boxes(const common::QuarterUiFigures& totals, Currency ratePercent);

// The contributions on the taxable wages at the rate in percent, and an amount, as the dialog shows
// them ("###,###,###,###.00").
QString ui101Contributions(Currency taxableWages, Currency ratePercent);
QString ui101AmountText(Currency amount);

// Gathering and Edit Employee Details: removes the employees without wages (DeleteZeroWages), sums
// the rest into EmployeeCount, ReportTotalWages and TotalTaxableWages and fills the details dialog
// with them and StateUiRate, keeping the title and phone typed there. Needs WorkDb open.
void CalcUI101Totals();

}  // namespace states::nc
