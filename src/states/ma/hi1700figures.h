#pragma once
// The Massachusetts health insurance contribution return, Form 1700-HI: the employees paid in each
// month, each quarter's average, and the selected quarter's wages priced at 0.12 % of every
// employee's first 14,000 of the year. A quarter in which the employer averaged fewer than six
// employees does not count: its wages are taken out of the year before anything is priced.

#include "base/currency.h"
#include "payroll/totals.h"

#include <QtCore/QString>
#include <array>

namespace states::ma {

using base::Currency;

struct Hi1700Figures {
  std::array<int, 3> paidInMonth{};  // the selected quarter's, counted before small quarters go
  int total = 0;
  int average = 0;
  Currency grossWages;    // the quarter's, whole dollars
  Currency subjectWages;  // the part of them within each employee's first 14,000, whole dollars
  Currency excessWages;
  Currency due;  // subject wages x 0.0012, whole dollars
};

// The figures of quarter 1 to 4 from the year's wages by employee and month (entries 1 up to the
// first free one). The months of every quarter averaging fewer than six employees are set to zero
// in the table itself.
Hi1700Figures hi1700Figures(payroll::EmployeeMonthTable& wages, int quarter);

// The average of three month counts, a half away from zero (a sum never divides to a half).
int quarterAverage(double sum);
// The contribution on the taxable wages at the rate, worked out exactly, in whole dollars.
Currency hi1700Due(Currency taxable, Currency rate);

}  // namespace states::ma
