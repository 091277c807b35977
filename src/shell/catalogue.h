#pragma once
// The report table: the 49 reports the program produces, in the fixed order of the main window's
// report list, each with every trait the other steps decide by. Code asks this table what a report
// is; it never tests a list of bare report numbers. A new trait is a new column, filled for all 49
// rows (and checked once over them by the table's test).
//
// A report is identified everywhere by its code, never by its list position or its title. The list
// position is what the settings key LastReport stores, and the codes are stored too, so both the
// order and the numbers are persistent state and must not change between releases.
//
// Titles are compared character for character elsewhere (the selected and the gathered report
// text), blanks included: "Illinois -  New Hire Reporting" has two blanks after the hyphen.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <iosfwd>
#include <optional>
#include <span>

class QComboBox;

namespace shell {

// Codes run from 1 to 52; 38, 39 and 40 are unassigned. None is "no report chosen".
enum class ReportCode : int {
  None = 0,
  CaDe6 = 1,
  CaDe7 = 2,
  CoUitr1a = 3,
  FlUct6 = 4,
  GaDol4 = 5,
  IlUi340 = 6,
  IaContinuation = 7,
  MiUa1017 = 8,
  NmDol903b = 9,
  NyNys45 = 10,
  VaVec21 = 11,
  TxC3 = 12,
  TxC4 = 13,
  UnemploymentWithTaxable = 14,
  UnemploymentWithoutTaxable = 15,
  UnemploymentWithExcess = 16,
  JournalLandscape = 17,
  JournalPortrait = 18,
  JournalSummary = 19,
  Federal941 = 20,
  Federal943 = 21,
  AzUc018 = 22,
  CaDe88 = 23,
  CaDe34 = 24,
  Federal940EZ = 25,
  NyNys1 = 26,
  IlIl941 = 27,
  MaForm1 = 28,
  PaUc2a = 29,
  Ma1700Hi = 30,
  AlUcWageFile = 31,
  AlA1 = 32,
  AlA3 = 33,
  AlA6 = 34,
  AkContribution = 35,
  AzA1Wp = 36,
  AzA1Qrt = 37,
  NjWr30 = 41,
  NcNcui101 = 42,
  CaDe3Quarterly = 43,
  CaDe3Annual = 44,
  CaDe542 = 45,
  QuarterlyFuta = 46,
  IlIl501 = 47,
  IlW3 = 48,
  IlNewHire = 49,
  Federal944 = 50,
  Federal940 = 51,
  CaDe9 = 52,
};

// The stored number of a code, and the code a stored number names (None for a number no report
// carries).
constexpr int codeNumber(ReportCode code) { return static_cast<int>(code); }
ReportCode reportCodeOf(int number);
// "20 (Federal 941)": how a code reads in diagnostics and test failures.
void PrintTo(ReportCode code, std::ostream* os);

// The payroll items the payroll file keeps are first chosen by this group (IsUIReport,
// IsStateWHReport, IsFederalReport).
enum class PayrollGroup { None, Unemployment, StateWithholding, Federal };

// How Get Payroll Data gathers the report.
enum class GatheringRoad {
  PayrollDetail,      // company, employees, payroll items and the period's payroll detail report
  EmployeesOnly,      // company and employees; no payroll items, no payroll detail
  Vendors1099,        // company and the 1099 vendors, with their 1099 payments
  CaliforniaJournal,  // the transaction payroll file of the California and journal reports
};

// The columns of the payroll detail report the gathering asks for, and so the payroll file's layout.
enum class PayrollLayout {
  None,                // no payroll detail is read
  TaxItem,             // the tax-item layout
  TaxItem943,          // the tax-item layout with the Source Name column; every entity, not only employees
  TransactionQuarter,  // the transaction layout of the California quarterly reports
  TransactionYear,     // the transaction layout of the California annual reports
  TransactionJournal,  // the transaction layout of the payroll journals (every account)
};

// The totals the tax-item import builds from each data line.
enum class ImportBlock {
  EmployeeRow,       // the employee's HoursWages row (unemployment and other wage reports)
  StateWithholding,  // by month, by day of the quarter and by employee
  Nys1,              // New York State withholding with the employee's row, city and Yonkers tax
  MonthlyWages,      // each employee's wages by month (Form 1700-HI)
  Nys45,             // NYS-45: withholding, unemployment and the employee's row
  FederalQuarter,    // Form 941: the quarter's daily liabilities and lines
  FederalYear,       // Forms 943 and 944: the year's monthly liabilities and lines
  De88,              // California DE-88
  Futa,              // Forms 940 and 940-EZ: the FUTA item's lines; other items as EmployeeRow
};

// The payroll items a report outside the three payroll groups keeps.
enum class ItemRule {
  None,           // nothing (or, in a payroll group, the group's items)
  AllItems,       // every item
  FutaAndUi,      // FUTA and the employer unemployment items of the report's state
  Futa,           // FUTA only
  NewYork,        // New York withholding and the New York City and Yonkers localities
  NewYorkWithUi,  // the same and New York employer unemployment
};

// The tax payments that count towards the report's deposits.
enum class PaymentItems {
  None,
  California,        // the company's California withholding, SDI, UI and training-tax items
  Federal,           // the federal tax classes
  NewYork,           // New York withholding and the city localities
  StateWithholding,  // the withholding items of the report's state
  Futa,              // FUTA
};

// The main window's detail frame for the report.
enum class DetailFrame {
  None,
  Generic,       // the generic frame with its one button
  De6Quarterly,  // "DE-6 Details", quarterly layout
  De9Quarterly,  // the same with the DE-9 boxes and "Edit Rates"
  De6Annual,     // "DE-6 Details", annual layout
  MiUa1017,      // the C-4 family frame without the Texas options
  TxC4,          // the C-4 family frame with the Texas options
  Nys45,         // the NYS-45 frame
  TxC3,          // the Texas C-3 frame
  De88,          // the DE-88 frame
  De34,          // the DE-34 frame
  De542,         // the DE-542 frame with its vendor options
  IlUi340,       // the UCT-6 family frame, Illinois boxes
  AzUc018,       // the UCT-6 family frame, Arizona boxes
  FlUct6,        // the UCT-6 family frame, Florida boxes
  Form943,       // the "943 Details" frame
};

// The period a report is made for. The date check before a gathering, View Form and a wage file
// refuses any other (checkPeriodFields, perioddates.h).
enum class Period {
  // Any From and To: the printed payroll journals and unemployment reports, the payment coupons,
  // the new-hire and contractor reports and the NYS-1, filed for a payroll period.
  Any,
  // One calendar month of the tax year: From its first day, To its last.
  Month,
  // A period inside one calendar quarter of the tax year: the payment coupons of a quarterly
  // withholding return, whose import keeps the liabilities by day of the quarter.
  WithinQuarter,
  // One calendar quarter of the tax year, chosen in the quarter list or typed as its first and last
  // day.
  Quarter,
  // The whole tax year: From 01/01 and To 12/31, set by the choice of report and year; the quarter
  // list is disabled.
  Year,
};

// Traits that are simply there or not.
enum ReportTrait : unsigned {
  // The whole-year report that also gets the year's filing dates.
  kYearFilingDates = 1u << 1,
  // QuarterDelinquentDate becomes 01/31 of the following year, and the quarter list never
  // recomputes the dates.
  kAnnualDelinquentDate = 1u << 2,
  // The date check also wants the three filing dates.
  kFilingDatesChecked = 1u << 3,
  // From, To and the filing dates follow the quarter chosen in the quarter list at every choice of
  // report, year or quarter (all five empty while no quarter is chosen), so the report never shows
  // the dates another report left.
  kQuarterListDates = 1u << 4,
  // "Edit Employee Details" is never enabled.
  kEmployeeDetailsLocked = 1u << 5,
  // Frame: the From box takes the focus once the frame is shown.
  kFocusFrom = 1u << 6,
  // Frame: the generic frame's button reads "Create File".
  kCreateFileButton = 1u << 7,
  // Frame: the Alabama details dialog and its values are dropped when chosen, and with them
  // the gathered-data stamp, so View Form waits for the next gathering.
  kDiscardAlA1Details = 1u << 8,
  // After the import: the tax payments and liability adjustments are read.
  kPayments = 1u << 9,
  // The payments are read through January 31 of the following year, not the delinquent date.
  kPaymentsThroughJanuary = 1u << 10,
  // After the import (and the payments): the report's figures are worked out.
  kFigures = 1u << 11,
  // A failure in the figures only ends the figures; the gathering goes on.
  kFiguresKeepGoing = 1u << 12,
  // At the end of the import: the report's page builder or figure step.
  kImportEndStep = 1u << 13,
  // The payroll detail report runs from January 1 of the period's year.
  kYearToDate = 1u << 14,
  // The same, but only for the fourth quarter or the last return of the year (NYS-45).
  kYearToDateInLastReturn = 1u << 15,
  // The liability-account filter is left off when the NYS-45 expense-account setting is on.
  kExpenseAccountOption = 1u << 16,
  // Classifying the items stops without the California withholding item.
  kNeedsCaWithholdingItem = 1u << 17,
  // The import keeps the quarter's daily liabilities (QuarterLiability).
  kDailyLiabilities = 1u << 18,
  // The import keeps the monthly liabilities and the month-by-day grid.
  kMonthlyLiabilities = 1u << 19,
  // The company record's Quarter Ended is the end of the chosen quarter (the quarterly state wage
  // reports and the payroll journals); the other reports keep the filing-date box's or none.
  kRecordQuarterEnded = 1u << 20,
  // The employee grid lists total wages only: its taxable-wage column is hidden.
  kTotalWagesOnly = 1u << 21,
};

struct Report {
  ReportCode code = ReportCode::None;
  const char16_t* title = u"";
  const char16_t* state = u"";  // two-letter state code, or "All"
  // The report as a sentence names it ("Texas C-3", "Form 941"): the date check's refusals say by
  // it what the report is made for.
  const char16_t* shortName = u"";
  Period period = Period::Any;
  unsigned traits = 0;  // ReportTrait bits
  PayrollGroup group = PayrollGroup::None;
  GatheringRoad road = GatheringRoad::PayrollDetail;
  PayrollLayout layout = PayrollLayout::TaxItem;
  ImportBlock block = ImportBlock::EmployeeRow;
  ItemRule items = ItemRule::None;
  PaymentItems payments = PaymentItems::None;
  DetailFrame frame = DetailFrame::None;
  const char16_t* frameCaption = nullptr;  // the frame's caption for this report; nullptr keeps its own
  int firstYear = 0;                       // the tax years the report can be gathered for; outside
  int lastYear = 9999;                     // them, yearRefusal is shown
  const char16_t* yearRefusal = nullptr;
  const char16_t* formName = nullptr;     // the form whose newest template may lag the tax year ("940")
  int wageListSlots = 0;                  // employees a page of the California wage list; 0: no wage list
  const char16_t* gridCaption = nullptr;  // the caption of the report's wage grid where it has its own
  int stateIdLength = 0;  // View Details wants the state employer ID this long, blanks counted; 0: any

  bool has(ReportTrait trait) const { return (traits & trait) != 0; }
  QString titleText() const { return QString::fromUtf16(title); }
  QString stateText() const { return QString::fromUtf16(state); }
  QString shortNameText() const { return QString::fromUtf16(shortName); }
};

inline constexpr int kReportCount = 49;

// The 49 rows in list order (index = position in the report list).
std::span<const Report> reportCatalogue();

// List index of the row of the code; -1 for a code no row carries.
int catalogueIndexOf(ReportCode code);
// The row of the code; nullptr for None and the unassigned numbers.
const Report* findReport(ReportCode code);
// The row of the code; a row of no traits (title empty, state "") for a code no row carries.
const Report& reportOf(ReportCode code);

// Groups of codes fixed by the choice of report, each derived from the table.
enum class ReportGroup {
  WholeYear,              // Period::Year
  WholeYearFilingDates,   // kYearFilingDates
  AnnualDelinquentDate,   // kAnnualDelinquentDate
  QuarterNotReapplied,    // the quarter list never recomputes the dates (the same reports)
  De6Quarterly,           // DetailFrame::De6Quarterly and De9Quarterly
  De6Annual,              // DetailFrame::De6Annual
  EmployeeDetailsLocked,  // kEmployeeDetailsLocked
  VendorReport,           // GatheringRoad::Vendors1099
  GenericDetailsFrame,    // DetailFrame::Generic
};
bool inGroup(ReportCode code, ReportGroup group);

// The year refusal of the report for the tax year, or nothing.
std::optional<QString> reportYearRefusal(ReportCode code, int year);
// The newest tax year whose forms this version ships.
inline constexpr int kLatestFormYear = 2024;
// The warning, for a later year, that the newest form of the report is not available yet.
std::optional<QString> reportYearWarning(ReportCode code, int year);

// The quarter list's entries, index q-1 for quarter q.
QStringList quarterNames();
// The EDD services rating list's entries.
QStringList ratingNames();

// Appends the 49 titles to the report list, each tagged with its code as item data, then appends
// the four ratings to the rating list. Selects nothing: an empty list stays without a current entry.
void LoadReportList(QComboBox& reportList, QComboBox& ratingList);
// Appends the four quarter names; selects nothing.
void LoadQuarterNames(QComboBox& quarterList);

// Code of the list's current entry; None when nothing is chosen.
ReportCode currentReportCode(const QComboBox& reportList);

}  // namespace shell
