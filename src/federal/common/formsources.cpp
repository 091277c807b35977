#include "federal/common/formsources.h"

#include "payroll/totals.h"
#include "shell/settings.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

namespace federal {

CovidBlock currentCovidBlock() {
  CovidBlock c;
  c.deferredEmployerSs = payroll::CovidDeferredEmployerSs;
  c.refSickFamily = payroll::CovidRefSickFamily;
  c.refRetention = payroll::CovidRefRetention;
  c.refSickFamilyAfterMar21 = payroll::CovidRefSickFamilyAfterMar21;
  c.refCobra = payroll::CovidRefCobra;
  c.advances7200 = payroll::CovidAdvances7200;
  c.sickHealthExpenses = payroll::CovidSickHealthExpenses;
  c.familyHealthExpenses = payroll::CovidFamilyHealthExpenses;
  c.retentionWages = payroll::CovidRetentionWages;
  c.retentionHealthExpenses = payroll::CovidRetentionHealthExpenses;
  c.line23 = payroll::CovidLine23;
  c.line24 = payroll::CovidLine24;
  c.line25 = payroll::CovidLine25;
  c.leaveWagesAfterMar21 = payroll::CovidLeaveWagesAfterMar21;
  c.leaveExpensesAfterMar21 = payroll::CovidLeaveExpensesAfterMar21;
  c.leaveAgreementAfterMar21 = payroll::CovidLeaveAgreementAfterMar21;
  c.sickLeaveWages = payroll::CovidSickLeaveWages;
  c.sickLeaveTax = payroll::CovidSickLeaveTax;
  c.familyLeaveWages = payroll::CovidFamilyLeaveWages;
  c.familyLeaveTax = payroll::CovidFamilyLeaveTax;
  c.nonrefSickFamily = payroll::CovidNonrefSickFamily;
  c.nonrefRetention = payroll::CovidNonrefRetention;
  c.nonrefSickFamilyAfterMar21 = payroll::CovidNonrefSickFamilyAfterMar21;
  c.nonrefCobra = payroll::CovidNonrefCobra;
  c.retentionQ3 = payroll::CovidRetentionQ3;
  c.retentionQ4 = payroll::CovidRetentionQ4;
  c.cobraCount = payroll::CovidCobraCount;
  return c;
}

Currency nonrefundableCovidCredits(const CovidBlock& c) {
  return c.nonrefSickFamily + c.nonrefRetention + c.nonrefSickFamilyAfterMar21 + c.nonrefCobra;
}

YearLiabilities currentYearLiabilities() {
  YearLiabilities grid{};
  for (int month = 1; month <= 12; ++month) {
    for (int column = 1; column <= 32; ++column)
      grid[std::size_t(month)][std::size_t(column)] = payroll::LiabilityGrid(month, column);
  }
  return grid;
}

QuarterLiabilities currentQuarterLiabilities() {
  QuarterLiabilities quarter{};
  for (int i = 1; i <= 97; ++i) quarter[std::size_t(i)] = payroll::QuarterLiability[i];
  return quarter;
}

QDate RecordKinds::dateOf(std::size_t month, std::size_t day) const {
  return QDate(year, firstMonth + int(month) - 1, int(day));
}

namespace {

// The kinds as the import noted them, in the layout whose month 1 is the calendar month `firstMonth`
// of the kinds' year (the quarter's first month of the quarter's record, January of the year's).
RecordKinds kindsOf(const payroll::LiabilityKinds& noted, bool quarter) {
  RecordKinds kinds;
  const auto place = [&](const QDate& date) {
    if (kinds.year == 0) {
      kinds.year = date.year();
      kinds.firstMonth = quarter ? (date.month() - 1) / 3 * 3 + 1 : 1;
    }
    return std::pair{std::size_t(date.month() - kinds.firstMonth + 1), std::size_t(date.day())};
  };
  for (auto it = noted.adjustments.cbegin(); it != noted.adjustments.cend(); ++it) {
    const auto [month, day] = place(it.key());
    const Currency lacking = it.value().amount - it.value().onLines;
    kinds.adjustments[month][day] += lacking;
    kinds.adjustments[month][32] += lacking;
  }
  for (const QDate& payday : noted.paydays) {
    const auto [month, day] = place(payday);
    kinds.paydays[month][day] = true;
  }
  return kinds;
}

}  // namespace

RecordedPeriod currentQuarterRecord() {
  const QuarterLiabilities quarter = currentQuarterLiabilities();
  return {quarterByMonth(quarter), quarter[97], kindsOf(payroll::QuarterLiabilityKinds, true)};
}

YearLiabilities quarterByMonth(const QuarterLiabilities& quarter) {
  YearLiabilities months{};
  for (std::size_t m = 1; m <= 3; ++m) {
    for (std::size_t d = 1; d <= 31; ++d) months[m][d] = quarter[(m - 1) * 31 + d];
    months[m][32] = quarter[93 + m];
  }
  return months;
}

QuarterLiabilities quarterOf(const YearLiabilities& months, Currency quarterTotal) {
  QuarterLiabilities quarter{};
  for (std::size_t m = 1; m <= 3; ++m) {
    for (std::size_t d = 1; d <= 31; ++d) quarter[(m - 1) * 31 + d] = months[m][d];
    quarter[93 + m] = months[m][32];
  }
  quarter[97] = quarterTotal;
  return quarter;
}

RecordedPeriod currentYearRecord() {
  return {currentYearLiabilities(), payroll::MonthlyLiability[13],
          kindsOf(payroll::LiabilityGridKinds, false)};
}

Preparer currentPreparer() {
  return {shell::PreparerFirm,  shell::PreparerName, shell::PreparerPhone,      shell::PreparerSelfEmployed,
          shell::PreparerEin,   shell::PreparerSsn,  shell::PreparerStreet,     shell::PreparerCity,
          shell::PreparerState, shell::PreparerZip,  shell::PreparerAddressLine};
}

DialogState dialogState(const QWidget* dialog) {
  DialogState s;
  if (!dialog) return s;
  for (const QLineEdit* box : dialog->findChildren<QLineEdit*>())
    s.boxes.insert(box->objectName(), box->text());
  for (const QCheckBox* check : dialog->findChildren<QCheckBox*>()) {
    if (check->isChecked()) s.ticked.insert(check->objectName());
  }
  return s;
}

}  // namespace federal
