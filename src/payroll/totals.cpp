/*
 * Holds the running payroll totals as process-wide variables, puts them back to zero, and turns
 * dates into places in the liability tables. A gathering that starts afresh calls
 * ResetPayrollTotals before its first amount is added, since the adding functions only ever add to
 * what is there. A dated amount for the quarter's record goes from date to month of the quarter,
 * then to a day slot, and from that slot to the day, month and quarter sums together. Bad indexes
 * and dates outside the quarter end in a RunError with kSubscript instead of a wrong cell.
 */
#include "payroll/totals.h"

#include "payroll/runerror.h"

namespace payroll {

void tableIndexError(const char* table, int index) {
  throw RunError(errnum::kSubscript,
                 QStringLiteral("Subscript out of range: %1(%2)").arg(QLatin1StringView(table)).arg(index));
}

// Cells lie row by row, 33 to a month: month 3, column 15 is 3 * 33 + 15 = 114, and the last, (12,
// 32), is 428 of 0-428. Both indexes are checked on their own, because a check of the result alone
// would let (3, 33) pass as (4, 0).
std::size_t LiabilityTable::checked(int month, int column) {
  if (month < 0 || month > 12) tableIndexError("LiabilityGrid month", month);
  if (column < 0 || column > 32) tableIndexError("LiabilityGrid column", column);
  return static_cast<std::size_t>(month * 33 + column);
}

Currency FedTotalWages;
Currency IncomeTaxWithheld;
Currency SsWages;
Currency SsTips;
Currency MedicareWages;
Currency AdvanceEic;
std::int16_t EmployeeCount941 = 0;
Currency TotalDeposits;
Currency AddlMedicareWages;

// The template argument is the last index, not the number of values: this table has 98 elements, 0
// to 97.
CurrencyTable<97> QuarterLiability;
CurrencyTable<13> MonthlyLiability;
LiabilityTable LiabilityGrid;
CurrencyTable<12> MonthlyPayments;
Currency YearLiabilityTotal;
LiabilityKinds QuarterLiabilityKinds;
LiabilityKinds LiabilityGridKinds;

// The comparison is exact, on the bytes of the cell: another case or a stray blank makes the line
// neither a payday nor, below, an adjustment.
bool paysWages(QByteArrayView type) { return type == "Paycheck" || type == "YTD Adjustment"; }
bool isLiabilityAdjustment(QByteArrayView type) { return type == "Liability Adjust"; }

Currency StateTaxWithheld;
Currency PeriodTotalWages;
Currency NysWithheld;
Currency NycWithheld;
Currency YonkersWithheld;
std::int16_t W2Count = 0;
EmployeeMonthTable EmployeeMonthWages;

Currency FutaTotalPayments;
Currency FutaTaxableWages;
Currency FutaWagesFirstHalf;
Currency FutaWagesSecondHalf;
Currency FutaDeposited;
Currency FutaLiabilityQ1;
Currency FutaLiabilityQ2;
Currency FutaLiabilityQ3;
Currency FutaLiabilityQ4;
Currency AmountPaidToState;
QMap<QString, Currency> FutaWagesByState;
Currency De88PitWithheld;
Currency De88UiAmount;
Currency De88EttAmount;
Currency De88SdiWithheld;
Currency De88UiWages;
Currency NyUiTaxableWages;

Currency CaUiWages;
Currency CaEttWages;
Currency CaDiWages;
Currency CaDiWages2;
Currency CaPitWithheld;
Currency CaUiRate;
Currency CaEttRate;
Currency CaDiRate;
QString De7ItemsChecked;
Currency SumGrossWages;
Currency SumAdjGrossWages;
Currency SumPitWithheld;

std::int16_t EmployeeCount = 0;
Currency ReportTotalWages;
Currency ReportGrossWages;
Currency TotalTaxableWages;

QString CreditReductionState;
Currency StateUiRate;
bool StateUiRateRead = false;

Currency CovidNonrefSickFamily;
Currency CovidNonrefRetention;
Currency CovidDeferredEmployerSs;
Currency CovidRefSickFamily;
Currency CovidRefRetention;
Currency CovidSickHealthExpenses;
Currency CovidFamilyHealthExpenses;
Currency CovidRetentionWages;
Currency CovidRetentionHealthExpenses;
Currency CovidLine23;
Currency CovidLine24;
Currency CovidLine25;
Currency CovidAdvances7200;
Currency CovidSickLeaveWages;
Currency CovidFamilyLeaveWages;
Currency CovidSickLeaveTax;
Currency CovidFamilyLeaveTax;
Currency CovidLeaveWagesAfterMar21;
Currency CovidLeaveExpensesAfterMar21;
Currency CovidLeaveAgreementAfterMar21;
Currency CovidNonrefCobra;
Currency CovidNonrefSickFamilyAfterMar21;
Currency CovidRefCobra;
Currency CovidRefSickFamilyAfterMar21;
Currency CovidRetentionQ3;
Currency CovidRetentionQ4;
std::int16_t CovidCobraCount = 0;
Currency DepositsAndCredits944;
Currency DepositsLessAdvances944;

// Single values are cleared whatever the report is; tables only when the report uses them. A new
// money total that a gathering adds to must join the pointer list, or the next gathering would go
// on from the old sum.
void ResetPayrollTotals(const shell::Report& report) {
  EmployeeCount941 = 0;
  FutaWagesByState.clear();
  W2Count = 0;
  for (Currency* v : {&FutaTotalPayments,
                      &FutaTaxableWages,
                      &FutaWagesFirstHalf,
                      &FutaWagesSecondHalf,
                      &FutaDeposited,
                      &FutaLiabilityQ1,
                      &FutaLiabilityQ2,
                      &FutaLiabilityQ3,
                      &FutaLiabilityQ4,
                      &AmountPaidToState,
                      &De88PitWithheld,
                      &De88UiAmount,
                      &De88EttAmount,
                      &De88SdiWithheld,
                      &De88UiWages,
                      &FedTotalWages,
                      &SsWages,
                      &SsTips,
                      &MedicareWages,
                      &TotalDeposits,
                      &AdvanceEic,
                      &IncomeTaxWithheld,
                      &YearLiabilityTotal,
                      &NysWithheld,
                      &NycWithheld,
                      &YonkersWithheld,
                      &StateTaxWithheld,
                      &PeriodTotalWages,
                      &NyUiTaxableWages,
                      &CovidNonrefSickFamily,
                      &CovidNonrefRetention,
                      &CovidDeferredEmployerSs,
                      &CovidRefSickFamily,
                      &CovidRefRetention,
                      &CovidSickHealthExpenses,
                      &CovidFamilyHealthExpenses,
                      &CovidRetentionWages,
                      &CovidRetentionHealthExpenses,
                      &CovidLine23,
                      &CovidLine24,
                      &CovidLine25,
                      &CovidAdvances7200,
                      &CovidSickLeaveWages,
                      &CovidFamilyLeaveWages,
                      &CovidSickLeaveTax,
                      &CovidFamilyLeaveTax,
                      &CovidLeaveWagesAfterMar21,
                      &CovidLeaveExpensesAfterMar21,
                      &CovidLeaveAgreementAfterMar21,
                      &CovidNonrefCobra,
                      &CovidNonrefSickFamilyAfterMar21,
                      &CovidRefCobra,
                      &CovidRefSickFamilyAfterMar21,
                      &CovidRetentionQ3,
                      &CovidRetentionQ4,
                      &DepositsAndCredits944,
                      &DepositsLessAdvances944,
                      &CaUiWages}) {
    *v = Currency();
  }
  // A 16-bit count, so it cannot stand in the list of Currency pointers above.
  CovidCobraCount = 0;

  if (keepsMonthWages(report)) {
    EmployeeMonthWages.clear();
  }
  // The kinds describe the amounts in the table, so the two are emptied together; otherwise old
  // adjustments and paydays would be read against new amounts. This test and the next are
  // independent, and a report with both flags has both sets emptied.
  if (report.has(shell::kDailyLiabilities)) {
    QuarterLiability.clear();
    QuarterLiabilityKinds.clear();
  }
  if (report.has(shell::kMonthlyLiabilities)) {
    MonthlyLiability.clear();
    LiabilityGrid.clear();
    LiabilityGridKinds.clear();
    MonthlyPayments.clear();
  }
}

bool keepsMonthWages(const shell::Report& report) {
  return report.block == shell::ImportBlock::StateWithholding ||
         report.block == shell::ImportBlock::MonthlyWages;
}

// The integer division groups the months by three: March gives 2 / 3 + 1 = 1, April 3 / 3 + 1 = 2,
// December 11 / 3 + 1 = 4. An invalid QDate has month 0 and comes out as quarter 1.
int quarterOf(const QDate& date) { return (date.month() - 1) / 3 + 1; }

// May in quarter "2" gives 2, but February in quarter "2" gives -1: the result is not checked
// here, so a caller that uses it as an index has to test the range, as quarterLiabilitySlot does.
int monthOfQuarter(const QDate& date, const QString& quarterNumber) {
  int month = date.month();
  if (quarterNumber == u"2")
    month -= 3;
  else if (quarterNumber == u"3")
    month -= 6;
  else if (quarterNumber == u"4")
    month -= 9;
  return month;
}

// May 10 in quarter "2" is 31 * 1 + 10 = 41. Short months leave their last slots unused: in
// quarter "1", February 28 is 59 and March 1 is 63.
int quarterLiabilitySlot(const QDate& date, const QString& quarterNumber) {
  const int month = monthOfQuarter(date, quarterNumber);
  // Without this test April 2 taken for quarter "1" would give 31 * 3 + 2 = 95, which is a valid
  // index but the second month's total.
  if (month < 1 || month > 3) {
    throw RunError(errnum::kSubscript, QStringLiteral("Subscript out of range: %1 is not in quarter %2")
                                           .arg(date.toString(QStringLiteral("MM/dd/yyyy")), quarterNumber));
  }
  return 31 * (month - 1) + date.day();
}

// The slot must be a day, 1-93. Taking 1 off before dividing keeps day 31 in its own month: slot
// 31 goes to total 94, slot 32 to 95, and slot 41 to 93 + 40 / 31 + 1 = 95.
void addQuarterLiabilityAt(int slot, Currency amount) {
  const int monthTotal = 93 + (slot - 1) / 31 + 1;
  QuarterLiability[slot] += amount;
  QuarterLiability[monthTotal] += amount;
  QuarterLiability[97] += amount;
}

// The slot is worked out before anything is added, so a date outside the quarter raises its error
// with the table unchanged.
int addQuarterLiability(const QDate& date, const QString& quarterNumber, Currency amount) {
  const int slot = quarterLiabilitySlot(date, quarterNumber);
  addQuarterLiabilityAt(slot, amount);
  return slot;
}

// Clears directly the tables that a reset for one report may leave, then the values that
// ResetPayrollTotals keeps for every report. A new total left out of that function belongs here.
void resetPayrollTotalsState() {
  ResetPayrollTotals(shell::reportOf(shell::ReportCode::Ma1700Hi));  // the values and EmployeeMonthWages
  QuarterLiability.clear();
  QuarterLiabilityKinds.clear();
  MonthlyLiability.clear();
  LiabilityGrid.clear();
  LiabilityGridKinds.clear();
  MonthlyPayments.clear();
  AddlMedicareWages = Currency();
  StateUiRate = Currency();
  StateUiRateRead = false;
  for (Currency* v : {&CaEttWages, &CaDiWages, &CaDiWages2, &CaPitWithheld, &CaUiRate, &CaEttRate, &CaDiRate,
                      &ReportTotalWages, &ReportGrossWages, &TotalTaxableWages, &SumGrossWages,
                      &SumAdjGrossWages, &SumPitWithheld}) {
    *v = Currency();
  }
  EmployeeCount = 0;
  CreditReductionState.clear();
  De7ItemsChecked.clear();
}

}  // namespace payroll
