#include "federal/f943/form943apdf.h"

#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"

namespace federal::f943 {

namespace {

// The form's day rows: February always has 29.
constexpr int kDaysOnForm[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

QString liabilityField(int month, int day) {
  const bool firstHalf = month <= 6;
  // January's fields follow the two of the header; July starts afresh.
  int number = firstHalf ? 2 : 0;
  for (int m = firstHalf ? 1 : 7; m < month; ++m) number += kDaysOnForm[m] + 1;
  number += day == 0 ? kDaysOnForm[month] + 1 : day;
  return (firstHalf ? QStringLiteral("f1-") : QStringLiteral("f2-")) + QString::number(number);
}

dispatch::FormFields fields943A(const Liability943A& record) {
  dispatch::FormFields f;
  f.text(QStringLiteral("f1-1"), record.name);
  f.text(QStringLiteral("f1-2"), dispatch::einText(record.ein));
  f.characters({QStringLiteral("Y1"), QStringLiteral("Y2"), QStringLiteral("Y3"), QStringLiteral("Y4")},
               QStringLiteral("%1").arg(record.year, 4, 10, QLatin1Char('0')));
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDaysOnForm[month]; ++day) {
      const Currency amount = record.grid[std::size_t(month)][std::size_t(day)];
      if (!amount.isZero()) f.text(liabilityField(month, day), dispatch::moneyTextWithZero(amount));
    }
    f.text(liabilityField(month, 0), dispatch::moneyTextWithZero(record.grid[std::size_t(month)][32]));
  }
  f.text(QStringLiteral("f2-191"), dispatch::moneyTextWithZero(record.yearTotal));
  return f;
}

Liability943A currentLiability943A() {
  Liability943A record;
  record.year = shell::SelectedYear;
  const shell::EmployerBlock employer = shell::employerBlock();
  record.name = employer.name.trimmed();
  record.ein = employer.federalId.trimmed();
  record.grid = currentYearLiabilities();
  record.yearTotal = payroll::YearLiabilityTotal;
  return record;
}

bool Create943AViaAcrobat(dispatch::FormBuild& build, const Liability943A& record) {
  return dispatch::readerClosed() && build.load(QStringLiteral("Blank943A.pdf")) &&
         build.fill(fields943A(record)) && build.retitleAll(QStringLiteral("-2")) &&
         build.savePage(QStringLiteral("FilledIn943a.pdf"));
}

}  // namespace federal::f943
