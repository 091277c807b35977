#pragma once
// Rows of the quarter's wages as the tests give them: an employee by number and name, or by the
// months paid in and the total and taxable wages.

#include "base/currency.h"
#include "states/common/quarterwages.h"

#include <QtCore/QString>

namespace statestest {

inline base::Currency wageAmount(const char* text) {
  return base::Currency::parse(QString::fromLatin1(text)).value();
}

inline states::common::QuarterWageRow namedRow(const char* ssn, const char* last, const char* first,
                                               const char* middle, const char* wages) {
  states::common::QuarterWageRow r;
  r.ssn = QString::fromUtf8(ssn);
  r.lastName = QString::fromUtf8(last);
  r.firstName = QString::fromUtf8(first);
  r.middle = QString::fromUtf8(middle);
  r.totalWages = wageAmount(wages);
  return r;
}

inline states::common::QuarterWageRow paidRow(bool month1, bool month2, bool month3, const char* wages,
                                              const char* taxable) {
  states::common::QuarterWageRow r;
  r.month1 = month1;
  r.month2 = month2;
  r.month3 = month3;
  r.totalWages = wageAmount(wages);
  r.taxableWages = wageAmount(taxable);
  return r;
}

}  // namespace statestest
