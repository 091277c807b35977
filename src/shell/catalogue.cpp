#include "shell/catalogue.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <algorithm>
#include <functional>
#include <ostream>

namespace shell {
namespace {

using C = ReportCode;
using G = PayrollGroup;
using F = DetailFrame;
using P = Period;

constexpr unsigned kUnemploymentEnd = kImportEndStep;
constexpr unsigned kQuarterlyWithholding = kDailyLiabilities | kMonthlyLiabilities;

// clang-format off
constexpr Report kCatalogue[kReportCount] = {
    {.code = C::AlUcWageFile, .title = u"Alabama UC Quarterly Wage Mag Media", .state = u"AL",
     .shortName = u"Alabama UC wage file", .period = P::Quarter,
     .traits = kCreateFileButton | kTotalWagesOnly, .group = G::Unemployment,
     .frame = F::Generic, .frameCaption = u"AL Quarterly Wage Magnetic File Creation", .stateIdLength = 10},
    {.code = C::AlA1, .title = u"Alabama A-1 Quarterly Income Tax Withheld", .state = u"AL",
     .shortName = u"Alabama A-1", .period = P::Quarter,
     .traits = kEmployeeDetailsLocked | kPayments | kFigures | kDiscardAlA1Details | kQuarterlyWithholding,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .payments = PaymentItems::StateWithholding,
     .frame = F::Generic, .frameCaption = u"AL Quarterly Return of Income Tax Withholding"},
    {.code = C::AlA3, .title = u"Alabama A-3 Annual Reconciliation", .state = u"AL",
     .shortName = u"Alabama A-3", .period = P::Year,
     .traits = kAnnualDelinquentDate | kEmployeeDetailsLocked | kPayments | kFigures |
               kMonthlyLiabilities,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .payments = PaymentItems::StateWithholding,
     .frame = F::Generic, .frameCaption = u"AL A-3 Annual Reconciliation"},
    {.code = C::AlA6, .title = u"Alabama A-6 Monthly Return of Income Tax", .state = u"AL",
     .shortName = u"Alabama A-6", .period = P::Month,
     .traits = kEmployeeDetailsLocked | kFigures | kDiscardAlA1Details | kQuarterlyWithholding,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .payments = PaymentItems::StateWithholding,
     .frame = F::Generic, .frameCaption = u"AL Monthly Return of Income Tax Withholding"},
    {.code = C::AkContribution, .title = u"Alaska Quarterly Contribution Report", .state = u"AK",
     .shortName = u"Alaska contribution report", .period = P::Quarter,
     .traits = kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::Generic, .frameCaption = u"Alaska Quarterly Contribution Details"},
    {.code = C::AzA1Wp, .title = u"Arizona A1-WP Payment of Withholding", .state = u"AZ",
     .shortName = u"Arizona A1-WP", .period = P::WithinQuarter,
     .traits = kFocusFrom | kQuarterlyWithholding,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .frame = F::Generic, .frameCaption = u"AZ A1-WP Details"},
    {.code = C::AzA1Qrt, .title = u"Arizona A1-QRT Quarterly Withholding Return", .state = u"AZ",
     .shortName = u"Arizona A1-QRT", .period = P::Quarter,
     .traits = kFocusFrom | kPayments | kFigures | kQuarterlyWithholding,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .payments = PaymentItems::StateWithholding,
     .frame = F::Generic, .frameCaption = u"AZ A1-QRT Details"},
    {.code = C::AzUc018, .title = u"Arizona UC018/020 Tax and Wage Report", .state = u"AZ",
     .shortName = u"Arizona UC018/020", .period = P::Quarter,
     .traits = kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::AzUc018, .frameCaption = u"UC018/20 Details"},
    {.code = C::CaDe6, .title = u"California DE-6", .state = u"CA",
     .shortName = u"California DE-6", .period = P::Quarter,
     .traits = kFilingDatesChecked | kQuarterListDates | kNeedsCaWithholdingItem,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionQuarter,
     .frame = F::De6Quarterly, .frameCaption = u"DE-6 Details", .lastYear = 2010,
     .yearRefusal = u"The DE-6 Form is no longer used by the State of California for the year you have "
                    u"selected. Its been replaced by the quarterly DE-9. Please Select the DE-9.",
     .wageListSlots = 7, .gridCaption = u"DE-6 Wage Details"},
    {.code = C::CaDe7, .title = u"California DE-7", .state = u"CA",
     .shortName = u"California DE-7", .period = P::Year,
     .traits = kAnnualDelinquentDate | kYearFilingDates | kFilingDatesChecked |
               kPaymentsThroughJanuary,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionYear,
     .payments = PaymentItems::California, .frame = F::De6Annual, .frameCaption = u"DE-7 Details",
     .lastYear = 2010,
     .yearRefusal = u"The DE-7 Form is no longer used by the State of California for the year you have "
                    u"selected. Its been replaced by the quarterly DE-9 Form. Please Select the DE-9."},
    {.code = C::CaDe9, .title = u"California DE-9/DE-9C", .state = u"CA",
     .shortName = u"California DE-9", .period = P::Quarter,
     .traits = kQuarterListDates | kNeedsCaWithholdingItem | kPaymentsThroughJanuary,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionQuarter,
     .payments = PaymentItems::California, .frame = F::De9Quarterly, .frameCaption = u"DE-9 Details",
     .firstYear = 2011,
     .yearRefusal = u"The DE-9 Form is only valid for Years > 2010. Please us the DE-6 Form for Years "
                    u"prior to 2011.",
     .wageListSlots = 7, .gridCaption = u"DE-9 Wage Details"},
    {.code = C::CaDe34, .title = u"California DE-34", .state = u"CA",
     .shortName = u"California DE-34", .period = P::Any,
     .traits = kFocusFrom, .road = GatheringRoad::EmployeesOnly, .layout = PayrollLayout::None,
     .frame = F::De34},
    {.code = C::CaDe88, .title = u"California DE-88", .state = u"CA",
     .shortName = u"California DE-88", .period = P::Any,
     .traits = kEmployeeDetailsLocked | kImportEndStep, .block = ImportBlock::De88,
     .items = ItemRule::AllItems, .frame = F::De88},
    {.code = C::CaDe3Quarterly, .title = u"California DE-3 Quarterly Household", .state = u"CA",
     .shortName = u"California DE-3 Quarterly Household", .period = P::Quarter,
     .traits = kFilingDatesChecked | kQuarterListDates | kNeedsCaWithholdingItem,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionQuarter,
     .frame = F::De6Quarterly, .frameCaption = u"DE-3 Quarterly Household Details", .wageListSlots = 4,
     .gridCaption = u"DE-3 Wage Details"},
    {.code = C::CaDe3Annual, .title = u"California DE-3 Annual Household", .state = u"CA",
     .shortName = u"California DE-3 Annual Household", .period = P::Year,
     .traits = kAnnualDelinquentDate | kYearFilingDates | kFilingDatesChecked,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionYear,
     .payments = PaymentItems::California, .frame = F::De6Annual,
     .frameCaption = u"DE-3 Annual Household Details"},
    {.code = C::CaDe542, .title = u"California DE-542 Report of Contractors", .state = u"CA",
     .shortName = u"California DE-542", .period = P::Any,
     .traits = kFocusFrom, .road = GatheringRoad::Vendors1099, .layout = PayrollLayout::None,
     .frame = F::De542},
    {.code = C::CoUitr1a, .title = u"Colorado - UITR-1A Wage Report", .state = u"CO",
     .shortName = u"Colorado UITR-1A", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd | kTotalWagesOnly, .group = G::Unemployment},
    {.code = C::FlUct6, .title = u"Florida - UCT-6", .state = u"FL",
     .shortName = u"Florida UCT-6", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::FlUct6, .frameCaption = u"UCT-6 Details"},
    {.code = C::GaDol4, .title = u"Georgia - DOL-4 Continuation", .state = u"GA",
     .shortName = u"Georgia DOL-4", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kTotalWagesOnly, .group = G::Unemployment},
    {.code = C::IlIl501, .title = u"Illinois - IL-501 Payment Coupon", .state = u"IL",
     .shortName = u"Illinois IL-501", .period = P::WithinQuarter,
     .traits = kFocusFrom | kQuarterlyWithholding,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .frame = F::Generic, .frameCaption = u"IL-501 Details"},
    {.code = C::IlUi340, .title = u"Illinois - UI-3/40", .state = u"IL",
     .shortName = u"Illinois UI-3/40", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::IlUi340, .frameCaption = u"UI 3/40 Details"},
    {.code = C::IlIl941, .title = u"Illinois - IL-941", .state = u"IL",
     .shortName = u"Illinois IL-941", .period = P::Quarter,
     .traits = kEmployeeDetailsLocked | kPayments | kFigures | kQuarterlyWithholding,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .payments = PaymentItems::StateWithholding,
     .frame = F::Generic, .frameCaption = u"IL-941 Details"},
    {.code = C::IlW3, .title = u"Illinois - IL-W-3 Annual Return", .state = u"IL",
     .shortName = u"Illinois IL-W-3", .period = P::Year,
     .traits = kYearFilingDates | kImportEndStep | kMonthlyLiabilities,
     .group = G::StateWithholding, .block = ImportBlock::StateWithholding,
     .frame = F::Generic, .frameCaption = u"IL W-3 Annual Return"},
    {.code = C::IlNewHire, .title = u"Illinois -  New Hire Reporting", .state = u"IL",
     .shortName = u"Illinois new-hire report", .period = P::Any,
     .traits = kFocusFrom, .road = GatheringRoad::EmployeesOnly, .layout = PayrollLayout::None},
    {.code = C::IaContinuation, .title = u"Iowa - Workforce Continuation", .state = u"IA",
     .shortName = u"Iowa continuation", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd, .group = G::Unemployment},
    {.code = C::MaForm1, .title = u"MA D.E.T. Form 1/WR-1 Report", .state = u"MA",
     .shortName = u"Massachusetts D.E.T. Form 1", .period = P::Quarter,
     .traits = kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::Generic, .frameCaption = u"MA D.E.T. Form 1 Details"},
    {.code = C::Ma1700Hi, .title = u"MA Health Insurance Form 1700-HI", .state = u"MA",
     .shortName = u"Massachusetts Form 1700-HI", .period = P::Quarter,
     .traits = kEmployeeDetailsLocked | kImportEndStep | kYearToDate, .group = G::Unemployment,
     .block = ImportBlock::MonthlyWages,
     .frame = F::Generic, .frameCaption = u"MA Health Insurance 1700-HI Details"},
    {.code = C::MiUa1017, .title = u"Michigan - UA 1017 Wage Detail Report", .state = u"MI",
     .shortName = u"Michigan UA 1017", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd | kTotalWagesOnly, .group = G::Unemployment,
     .frame = F::MiUa1017, .frameCaption = u"MI UI1017 Details"},
    {.code = C::NmDol903b, .title = u"New Mexico - DOL 903-B Continuation", .state = u"NM",
     .shortName = u"New Mexico DOL 903-B", .period = P::Quarter, .traits = kRecordQuarterEnded,
     .group = G::Unemployment},
    {.code = C::NjWr30, .title = u"New Jersey WR-30", .state = u"NJ",
     .shortName = u"New Jersey WR-30", .period = P::Quarter,
     .traits = kFigures | kCreateFileButton, .group = G::Unemployment,
     .frame = F::Generic, .frameCaption = u"NJ Quarterly WR-30 Filing"},
    {.code = C::NyNys1, .title = u"New York - NYS-1", .state = u"NY",
     .shortName = u"New York NYS-1", .period = P::Any,
     .traits = kImportEndStep | kFocusFrom, .block = ImportBlock::Nys1, .items = ItemRule::NewYork,
     .frame = F::Generic, .frameCaption = u"NYS-1 Details"},
    {.code = C::NyNys45, .title = u"New York - NYS-45", .state = u"NY",
     .shortName = u"New York NYS-45", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kPayments | kFigures | kYearToDateInLastReturn | kExpenseAccountOption,
     .block = ImportBlock::Nys45, .items = ItemRule::NewYorkWithUi, .payments = PaymentItems::NewYork,
     .frame = F::Nys45},
    {.code = C::NcNcui101, .title = u"North Carolina - NCUI 101 Quarterly", .state = u"NC",
     .shortName = u"North Carolina NCUI 101", .period = P::Quarter,
     .traits = kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::Generic, .frameCaption = u"North Carolina NCUI 101 Quarterly Tax and Wage Report"},
    {.code = C::PaUc2a, .title = u"PA Form UC-2A Wage Listing", .state = u"PA",
     .shortName = u"Pennsylvania UC-2A", .period = P::Quarter,
     .traits = kUnemploymentEnd, .group = G::Unemployment,
     .frame = F::Generic, .frameCaption = u"PA Form UC-2A Wage Listing Details"},
    {.code = C::VaVec21, .title = u"Virginia - VEC-21 Continuation", .state = u"VA",
     .shortName = u"Virginia VEC-21", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kTotalWagesOnly, .group = G::Unemployment},
    {.code = C::TxC3, .title = u"Texas - C-3 Quarterly Report", .state = u"TX",
     .shortName = u"Texas C-3", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd, .group = G::Unemployment, .frame = F::TxC3},
    {.code = C::TxC4, .title = u"Texas - C-4 Continuation", .state = u"TX",
     .shortName = u"Texas C-4", .period = P::Quarter,
     .traits = kRecordQuarterEnded | kUnemploymentEnd | kTotalWagesOnly, .group = G::Unemployment,
     .frame = F::TxC4, .frameCaption = u"TX C-4 Details"},
    {.code = C::UnemploymentWithTaxable, .title = u"Unemployment Report With Taxable Wages", .state = u"All",
     .shortName = u"unemployment report", .period = P::Any,
     .traits = kRecordQuarterEnded | kEmployeeDetailsLocked, .group = G::Unemployment},
    {.code = C::UnemploymentWithoutTaxable, .title = u"Unemployment Report W/O Taxable Wages", .state = u"All",
     .shortName = u"unemployment report", .period = P::Any,
     .traits = kRecordQuarterEnded | kEmployeeDetailsLocked, .group = G::Unemployment},
    {.code = C::UnemploymentWithExcess, .title = u"Unemployment Report With Excess Wages", .state = u"All",
     .shortName = u"unemployment report", .period = P::Any,
     .traits = kRecordQuarterEnded | kEmployeeDetailsLocked, .group = G::Unemployment},
    {.code = C::QuarterlyFuta, .title = u"Quarterly FUTA Report", .state = u"All",
     .shortName = u"FUTA report", .period = P::Any, .items = ItemRule::Futa},
    {.code = C::JournalLandscape, .title = u"Payroll Journal Detail - Landscape", .state = u"All",
     .shortName = u"payroll journal", .period = P::Any,
     .traits = kRecordQuarterEnded | kEmployeeDetailsLocked,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionJournal},
    {.code = C::JournalPortrait, .title = u"Payroll Journal Detail - Portrait", .state = u"All",
     .shortName = u"payroll journal", .period = P::Any,
     .traits = kRecordQuarterEnded | kEmployeeDetailsLocked,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionJournal},
    {.code = C::JournalSummary, .title = u"Payroll Journal Summary by Name", .state = u"All",
     .shortName = u"payroll journal summary", .period = P::Any,
     .traits = kRecordQuarterEnded | kEmployeeDetailsLocked,
     .road = GatheringRoad::CaliforniaJournal, .layout = PayrollLayout::TransactionJournal},
    {.code = C::Federal940EZ, .title = u"Federal 940-EZ", .state = u"All",
     .shortName = u"Form 940-EZ", .period = P::Year,
     .traits = kAnnualDelinquentDate | kEmployeeDetailsLocked | kFigures | kImportEndStep | kFocusFrom,
     .block = ImportBlock::Futa, .items = ItemRule::FutaAndUi, .payments = PaymentItems::Futa,
     .frame = F::Generic, .frameCaption = u"Federal 940-EZ", .lastYear = 2005,
     .yearRefusal = u"940-EZ is not allowed for the year you have selected. Use Federal 940 form."},
    {.code = C::Federal940, .title = u"Federal 940", .state = u"All",
     .shortName = u"Form 940", .period = P::Year,
     .traits = kAnnualDelinquentDate | kEmployeeDetailsLocked | kFigures | kImportEndStep | kFocusFrom,
     .block = ImportBlock::Futa, .items = ItemRule::FutaAndUi, .payments = PaymentItems::Futa,
     .frame = F::Generic, .frameCaption = u"Federal 940", .firstYear = 2006,
     .yearRefusal = u"This program only supports 940 form for years after 2005. Use 940-EZ.",
     .formName = u"940"},
    {.code = C::Federal941, .title = u"Federal 941", .state = u"All",
     .shortName = u"Form 941", .period = P::Quarter,
     .traits = kEmployeeDetailsLocked | kFilingDatesChecked | kQuarterListDates | kPayments | kFigures |
               kFiguresKeepGoing | kFocusFrom | kDailyLiabilities,
     .group = G::Federal, .block = ImportBlock::FederalQuarter, .payments = PaymentItems::Federal,
     .frame = F::Generic, .frameCaption = u"941 Details"},
    {.code = C::Federal943, .title = u"Federal 943/943-A Agriculture Tax Return", .state = u"All",
     .shortName = u"Form 943", .period = P::Year,
     .traits = kAnnualDelinquentDate | kEmployeeDetailsLocked | kImportEndStep | kPayments |
               kMonthlyLiabilities,
     .group = G::Federal, .layout = PayrollLayout::TaxItem943, .block = ImportBlock::FederalYear,
     .payments = PaymentItems::Federal, .frame = F::Form943, .formName = u"943"},
    {.code = C::Federal944, .title = u"Federal 944 Annual Tax Return", .state = u"All",
     .shortName = u"Form 944", .period = P::Year,
     .traits = kAnnualDelinquentDate | kEmployeeDetailsLocked | kPayments | kFigures | kFiguresKeepGoing |
               kFocusFrom | kMonthlyLiabilities,
     .group = G::Federal, .block = ImportBlock::FederalYear, .payments = PaymentItems::Federal,
     .frame = F::Generic, .frameCaption = u"944 Details", .firstYear = 2006,
     .yearRefusal = u"Form 944 was first filed for tax year 2006. Please select tax year 2006 or later.",
     .formName = u"944"},
};
// clang-format on

const Report kNoReport{};

}  // namespace

std::span<const Report> reportCatalogue() { return kCatalogue; }

int catalogueIndexOf(ReportCode code) {
  for (int i = 0; i < kReportCount; ++i) {
    if (kCatalogue[i].code == code) return i;
  }
  return -1;
}

const Report* findReport(ReportCode code) {
  const int index = catalogueIndexOf(code);
  return index < 0 ? nullptr : &kCatalogue[index];
}

const Report& reportOf(ReportCode code) {
  const Report* report = findReport(code);
  return report ? *report : kNoReport;
}

void PrintTo(ReportCode code, std::ostream* os) {
  const Report* r = findReport(code);
  *os << codeNumber(code);
  if (r) *os << " (" << r->titleText().toStdString() << ')';
}

ReportCode reportCodeOf(int number) {
  for (const Report& r : kCatalogue) {
    if (codeNumber(r.code) == number) return r.code;
  }
  return ReportCode::None;
}

bool inGroup(ReportCode code, ReportGroup group) {
  const Report& r = reportOf(code);
  switch (group) {
    case ReportGroup::WholeYear:
      return r.period == Period::Year;
    case ReportGroup::WholeYearFilingDates:
      return r.has(kYearFilingDates);
    case ReportGroup::AnnualDelinquentDate:
    case ReportGroup::QuarterNotReapplied:
      return r.has(kAnnualDelinquentDate);
    case ReportGroup::De6Quarterly:
      return r.frame == DetailFrame::De6Quarterly || r.frame == DetailFrame::De9Quarterly;
    case ReportGroup::De6Annual:
      return r.frame == DetailFrame::De6Annual;
    case ReportGroup::EmployeeDetailsLocked:
      return r.has(kEmployeeDetailsLocked);
    case ReportGroup::VendorReport:
      return r.road == GatheringRoad::Vendors1099;
    case ReportGroup::GenericDetailsFrame:
      return r.frame == DetailFrame::Generic;
  }
  return false;
}

std::optional<QString> reportYearRefusal(ReportCode code, int year) {
  const Report& r = reportOf(code);
  if (!r.yearRefusal || (year >= r.firstYear && year <= r.lastYear)) return std::nullopt;
  return QString::fromUtf16(r.yearRefusal);
}

std::optional<QString> reportYearWarning(ReportCode code, int year) {
  const Report& r = reportOf(code);
  if (!r.formName || year <= kLatestFormYear) return std::nullopt;
  return QStringLiteral("The ") + QString::fromUtf16(r.formName) +
         QStringLiteral(
             " Form for the year you have selected is not available yet. Click OK to continue and use a "
             "previous years Form.");
}

QStringList quarterNames() {
  return {QStringLiteral("First Quarter"), QStringLiteral("Second Quarter"), QStringLiteral("Third Quarter"),
          QStringLiteral("Fourth Quarter")};
}

QStringList ratingNames() {
  return {QStringLiteral("Excellent"), QStringLiteral("Good"), QStringLiteral("Fair"),
          QStringLiteral("Poor")};
}

namespace {
// Qt makes the first item of an empty combo box current; the program's lists start with nothing
// chosen, and filling them must not run their handlers.
void appendWithoutChoosing(QComboBox& list, const std::function<void()>& fill) {
  const QSignalBlocker block(list);
  const int before = list.currentIndex();
  fill();
  list.setCurrentIndex(before);
}
}  // namespace

void LoadReportList(QComboBox& reportList, QComboBox& ratingList) {
  appendWithoutChoosing(reportList, [&] {
    for (const Report& r : kCatalogue) reportList.addItem(r.titleText(), codeNumber(r.code));
  });
  appendWithoutChoosing(ratingList, [&] { ratingList.addItems(ratingNames()); });
}

void LoadQuarterNames(QComboBox& quarterList) {
  appendWithoutChoosing(quarterList, [&] { quarterList.addItems(quarterNames()); });
}

ReportCode currentReportCode(const QComboBox& reportList) {
  if (reportList.currentIndex() < 0) return ReportCode::None;
  return reportCodeOf(reportList.currentData().toInt());
}

}  // namespace shell
