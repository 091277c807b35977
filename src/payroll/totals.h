#pragma once
// The payroll totals: the process-wide money values, counts and liability tables that the tax-item
// payroll import fills from payroll.txt and that the returns' calculations, detail dialogs and
// builders read afterwards. They describe the last gathering (or several company files merged into
// one), live for the whole run, and are zero when the program starts.
//
// A gathering that does not merge starts from ResetPayrollTotals; the tables are reset only for the
// reports that read them, so a gathering for another report leaves them, or adds to them.
//
// Tables are indexed as the returns read them, with element 0 (row 0, column 0) unused. An index
// outside a table raises RunError kSubscript; a sum outside the range of money, std::overflow_error.
//
// resetPayrollTotalsState() puts every value here back to its start-of-run state; tests call it.

#include "base/currency.h"
#include "payroll/runerror.h"
#include "shell/catalogue.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <set>

namespace payroll {

using base::Currency;

// Raises RunError kSubscript for an index outside a table.
[[noreturn]] void tableIndexError(const char* table, int index);

// Money values at indexes 0..Last.
template <int Last>
class CurrencyTable {
 public:
  Currency& operator[](int index) { return values_[checked(index)]; }
  Currency operator[](int index) const { return values_[checked(index)]; }
  void clear() { values_.fill(Currency()); }

 private:
  static std::size_t checked(int index) {
    if (index < 0 || index > Last) tableIndexError("table", index);
    return static_cast<std::size_t>(index);
  }
  std::array<Currency, Last + 1> values_{};
};

// LiabilityGrid(month, column): months 1-12, columns 1-32.
class LiabilityTable {
 public:
  Currency& operator()(int month, int column) { return values_[checked(month, column)]; }
  Currency operator()(int month, int column) const { return values_[checked(month, column)]; }
  void clear() { values_.fill(Currency()); }

 private:
  static std::size_t checked(int month, int column);
  std::array<Currency, 13 * 33> values_{};
};

// The most employees the import counts: EmployeeCount941 and W2Count are 16-bit numbers, as the
// returns' employee-count boxes take them. The tables themselves grow with the company.
inline constexpr int kMaxEmployees = std::numeric_limits<std::int16_t>::max();
// A count is full: the import says "Max # of employees has been exceeded" and stops.
class EmployeeLimitExceeded : public RunError {
 public:
  EmployeeLimitExceeded() : RunError(0, QStringLiteral("Max # of employees has been exceeded")) {}
};

// ---- Federal values (Forms 941, 943 and 944) ---------------------------------------------------
extern Currency FedTotalWages;      // wages, tips and other compensation (federal income tax lines)
extern Currency IncomeTaxWithheld;  // federal income tax withheld
extern Currency SsWages;            // taxable social security wages, without the tips
extern Currency SsTips;             // taxable social security tips (federal returns)
extern Currency MedicareWages;      // taxable Medicare wages and tips
extern Currency AdvanceEic;         // advance earned income credit payments
// Distinct employees with a federal line in the quarter's third month (941) or in March (943, 944).
extern std::int16_t EmployeeCount941;
// Deposits: the tax payments that paid the period's liabilities (quickbooks/payments.h).
extern Currency TotalDeposits;
// Wages subject to Additional Medicare tax, from the payroll-file writer.
extern Currency AddlMedicareWages;

// ---- Liability tables ---------------------------------------------------------------------------
// Day d of month m of the quarter at 31 x (m - 1) + d (1-93, every month 31 days); 93 + m the total
// of month m (94-96); 97 the quarter's total.
extern CurrencyTable<97> QuarterLiability;
// Calendar month m (1-12) and the year's total at 13 (Forms 943 and 944).
extern CurrencyTable<13> MonthlyLiability;
// Forms 943 and 944: (month, day 1-31) and (month, 32) the month's total. State withholding
// reports: (month, 1) tax withheld in the month.
extern LiabilityTable LiabilityGrid;
// The tax payments and liability adjustments dated in calendar month m (1-12), as the payment
// readers sum them for every report. They are kept apart from LiabilityGrid, whose column 2 is day 2
// of the month for Forms 943 and 944, so a Form 944 gathering's payments never land on a day of its
// record of liability; the state withholding returns read the month's payments here.
extern CurrencyTable<12> MonthlyPayments;
// Every amount added to a day column of LiabilityGrid for Forms 943 and 944.
extern Currency YearLiabilityTotal;

// A day's liability adjustments of the payroll, and what of them the return holds through its own
// lines: the lines it totals whole (federal income tax withheld, advance earned income credit
// payments), and the social security, Medicare and Additional Medicare lines that carry a wage base,
// which it reports in its wages and works its taxes out from.
struct AdjustmentDay {
  Currency amount{};   // what they add to the record
  Currency onLines{};  // of it, what the return's lines hold
  bool operator==(const AdjustmentDay&) const = default;
};

// What the lines of a federal record of liability were, beside their amounts: the payroll's own
// liability adjustments ("Liability Adjust" lines, a correction the clerk recorded in the payroll)
// added up by day, and the days on which wages were paid (paycheck and year-to-date adjustment
// lines). A day may be both. The record's amounts hold the adjustments already.
struct LiabilityKinds {
  QMap<QDate, AdjustmentDay> adjustments;
  std::set<QDate> paydays;
  void clear() {
    adjustments.clear();
    paydays.clear();
  }
};
// Of QuarterLiability (Form 941), and of LiabilityGrid (Forms 943 and 944); each is emptied with its
// table.
extern LiabilityKinds QuarterLiabilityKinds;
extern LiabilityKinds LiabilityGridKinds;
// Whether a line of that type pays wages: a paycheck or a year-to-date adjustment. Liability
// adjustments and payments pay none.
bool paysWages(QByteArrayView type);
// Whether a line of that type is a liability adjustment of the payroll.
bool isLiabilityAdjustment(QByteArrayView type);

// ---- State withholding values --------------------------------------------------------------------
extern Currency StateTaxWithheld;
extern Currency PeriodTotalWages;
extern Currency NysWithheld;
extern Currency NycWithheld;
extern Currency YonkersWithheld;
extern std::int16_t W2Count;  // distinct employees entered into EmployeeMonthWages

struct EmployeeMonthEntry {
  QString Name;             // empty: a free entry
  CurrencyTable<12> Wages;  // income subject to tax by calendar month 1-12
};
// Entries from 1, filled in the order names first appear (entry 0 unused). The table grows with the
// company: any entry can be read or written, and an entry past the ones filled is a free one.
class EmployeeMonthTable {
 public:
  EmployeeMonthEntry& operator[](std::size_t index) {
    if (index >= entries_.size()) entries_.resize(index + 1);
    return entries_[index];
  }
  // Entries 0..size() - 1 exist; every later one is free.
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  std::deque<EmployeeMonthEntry> entries_;  // a deque: an entry stays where it is as the table grows
};
extern EmployeeMonthTable EmployeeMonthWages;

// ---- FUTA, DE-88 and New York UI values ----------------------------------------------------------
extern Currency FutaTotalPayments;
extern Currency FutaTaxableWages;
extern Currency FutaWagesFirstHalf;
extern Currency FutaWagesSecondHalf;
extern Currency FutaDeposited;
extern Currency FutaLiabilityQ1;
extern Currency FutaLiabilityQ2;
extern Currency FutaLiabilityQ3;
extern Currency FutaLiabilityQ4;
extern Currency AmountPaidToState;  // contributions to the state unemployment fund
// The FUTA taxable wages by the state whose unemployment tax they were paid under (Schedule A's
// wages of each state): each FUTA line goes to the state of the employee's employer unemployment
// line of the same day, else to the one state of the employee's unemployment lines of the period.
// The empty key holds the wages whose state the payroll lines cannot tell (an employee without an
// unemployment line, or with lines of several states and none that day).
extern QMap<QString, Currency> FutaWagesByState;
extern Currency De88PitWithheld;
extern Currency De88UiAmount;
extern Currency De88EttAmount;
extern Currency De88SdiWithheld;
extern Currency De88UiWages;
extern Currency NyUiTaxableWages;

// ---- California totals ---------------------------------------------------------------------------
// The California road sets them; of the tax-item import only the per-employee rows add to CaUiWages
// (the wage base of California employer unemployment lines of employees who have a row). The
// company-data step copies them into CompanyInfo.
extern Currency CaUiWages;      // UI taxable wages (UIWages, and the base of UIAmount)
extern Currency CaEttWages;     // Employment Training Tax wages, a copy of CaUiWages
extern Currency CaDiWages;      // SDI taxable wages (DIWages)
extern Currency CaDiWages2;     // the second SDI wage amount of tax year 2000, quarters 2-4 (DIWages2)
extern Currency CaPitWithheld;  // personal income tax withheld (PITWithheld)
extern Currency CaUiRate;       // percent; set by the California readers, never summed or reset
extern Currency CaEttRate;      // percent; likewise, and by the payroll-item step from the ETT item
extern Currency CaDiRate;       // percent; likewise
// "Y" once an annual California gathering has run in this run of the program: from then on the
// California quarter reader also takes the lines of the wage, addition and deduction items.
extern QString De7ItemsChecked;

// ---- The California quarter's wage list (CalcNoEmployees, cawagelist.h) -------------------------
extern Currency SumGrossWages;     // subject wages of the employees subject to SDI or UI
extern Currency SumAdjGrossWages;  // PIT wages of every employee
extern Currency SumPitWithheld;    // PIT withheld of every employee

// ---- Totals of the employees' wage rows (CalcWageTotals, wagetotals.h, and the state builders) ---
extern std::int16_t EmployeeCount;  // HoursWages rows with wages
extern Currency ReportTotalWages;   // their EmpTotalWages
extern Currency ReportGrossWages;   // the same sum, as the builders that print gross wages read it
extern Currency TotalTaxableWages;  // their EmpTaxable

// The state of the FUTA credit reduction: the state of the last employer unemployment item the
// import met. One state only, even when the company pays unemployment in several.
extern QString CreditReductionState;
// The state unemployment rate in percent, as the payroll-file writer last read an item's rate, and
// whether this writing read one (the main window's rate boxes then show it).
extern Currency StateUiRate;
extern bool StateUiRateRead;

// ---- COVID-era credit values the 941 and 944 detail dialogs take from the user -------------------
extern Currency CovidNonrefSickFamily;
extern Currency CovidNonrefRetention;
extern Currency CovidDeferredEmployerSs;
extern Currency CovidRefSickFamily;
extern Currency CovidRefRetention;
extern Currency CovidSickHealthExpenses;
extern Currency CovidFamilyHealthExpenses;
extern Currency CovidRetentionWages;
extern Currency CovidRetentionHealthExpenses;
extern Currency CovidLine23;
extern Currency CovidLine24;
extern Currency CovidLine25;
extern Currency CovidAdvances7200;
extern Currency CovidSickLeaveWages;
extern Currency CovidFamilyLeaveWages;
extern Currency CovidSickLeaveTax;
extern Currency CovidFamilyLeaveTax;
extern Currency CovidLeaveWagesAfterMar21;
extern Currency CovidLeaveExpensesAfterMar21;
extern Currency CovidLeaveAgreementAfterMar21;
extern Currency CovidNonrefCobra;
extern Currency CovidNonrefSickFamilyAfterMar21;
extern Currency CovidRefCobra;
extern Currency CovidRefSickFamilyAfterMar21;
extern Currency CovidRetentionQ3;
extern Currency CovidRetentionQ4;
extern std::int16_t CovidCobraCount;
extern Currency DepositsAndCredits944;
extern Currency DepositsLessAdvances944;

// The start of a gathering that does not merge: the federal, state withholding, FUTA (FutaWagesByState
// included), DE-88, New York UI and COVID-era values, W2Count, EmployeeCount941 and CaUiWages to zero;
// StateUiRate, CreditReductionState and AddlMedicareWages are left (their writers set them), and so are the
// other California totals (the California road resets them) and the wage-row totals (CalcWageTotals and the
// builders start them from zero themselves).
// The tables are emptied for the reports whose gathering fills them, so that no gathering adds to
// what an earlier one left: QuarterLiability and its kinds for the reports with daily liabilities (Form 941
// and the quarterly state withholding returns); MonthlyLiability and LiabilityGrid with its kinds, with
// MonthlyPayments (the grid's payment column), for the reports with monthly liabilities (Forms 943 and 944
// and every state withholding return); EmployeeMonthWages for the reports that keep each employee's wages by
// month (the state withholding returns and Form 1700-HI). Other reports leave the tables as they are.
void ResetPayrollTotals(const shell::Report& report);

// Whether the report's import keeps each employee's wages by month in EmployeeMonthWages.
bool keepsMonthWages(const shell::Report& report);

// The calendar quarter (1-4) of a date.
int quarterOf(const QDate& date);
// The month of the quarter: the calendar month less 3, 6 or 9 when the selected quarter is "2", "3"
// or "4", unchanged for any other text; outside 1-3 for a date outside that quarter.
int monthOfQuarter(const QDate& date, const QString& quarterNumber);

// The slot of QuarterLiability for a date of the selected quarter ("1" to "4"): 31 x (month of
// the quarter - 1) + day. A date outside the quarter raises RunError kSubscript: it has no day in
// the table, and must not land on the month or quarter totals either.
int quarterLiabilitySlot(const QDate& date, const QString& quarterNumber);
// Adds the amount to the date's day, to its month's total and to the quarter's total; returns the
// day's slot.
int addQuarterLiability(const QDate& date, const QString& quarterNumber, Currency amount);
// The same for a slot quarterLiabilitySlot() gave.
void addQuarterLiabilityAt(int slot, Currency amount);

void resetPayrollTotalsState();

}  // namespace payroll
