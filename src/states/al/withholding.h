#pragma once
// The Alabama income-tax withholding returns' figures: the A-1 (quarterly) and A-6 (monthly) lines
// from the gathered withholding and payments, and the A-3 annual reconciliation from the year's
// withholding and payments month by month. Their detail dialogs hold the figures as texts, in the
// patterns below, and their PDFs print what the dialogs hold.

#include "base/currency.h"
#include "states/common/fieldformats.h"

#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::al {

using base::Currency;
using common::boxAmount;

// Counts "###,##0" (zero "0"); amounts "###,###,###,###.00" (zero ".00", half a dollar ".50", a
// leading minus sign when negative).
QString countText(int count);
QString amountText(Currency amount);

// The lines of an. The A-6 has no payments line: its payments are zero.
struct QuarterLines {
  Currency withheld;  // income tax withheld
  Currency payments;  // payments this quarter
  Currency credit;    // credit for overpayments
  Currency penalty;   // delinquent penalty
  Currency interest;

  // Withheld - payments - credit + penalty + interest; negative when more was paid than is owed.
  Currency totalDue() const { return withheld - payments - credit + penalty + interest; }
};

// The texts the figures put in the dialog: the employee count, the lines, and the total due
// twice (as Total Due and as Total Remitted). `payments` is empty for the A-6.
struct QuarterTexts {
  QString employees;
  QString withheld;
  std::optional<QString> payments;
  QString credit, penalty, interest;
  QString totalDue;
  QString remitted;
};
// The A-1: the gathered withholding less the period's payments.
QuarterTexts a1Texts(int employees, Currency withheld, Currency payments);
// The A-6: the gathered withholding is due.
QuarterTexts a6Texts(int employees, Currency withheld);

// The A-3: the year's withholding and payments for each month (January at 0), their totals, and
// what is still due or was overpaid (at most one of the two is above zero).
struct YearBalance {
  Currency withheld;
  Currency payments;
  Currency due;
  Currency overpaid;
};
YearBalance yearBalance(const std::array<Currency, 12>& withheld, const std::array<Currency, 12>& payments);

}  // namespace states::al
