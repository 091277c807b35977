// The report table: its order, codes and states, every trait of all 49 rows against the sets of
// codes written out here apart from the table, and the lists it fills.

#include "shell/catalogue.h"
#include "shell/selection.h"

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <functional>
#include <map>
#include <set>

namespace {

using shell::ReportCode;
using shell::ReportGroup;
using Codes = std::set<int>;

TEST(ReportTable, FortyNineEntriesInTheirFixedOrder) {
  const auto list = shell::reportCatalogue();
  ASSERT_EQ(list.size(), 49u);
  struct Pin {
    int index;
    const char16_t* title;
    int code;
  };
  // The positions a stored LastReport selects, and the titles compared character for character.
  for (const Pin& p :
       {Pin{0, u"Alabama UC Quarterly Wage Mag Media", 31}, Pin{10, u"California DE-9/DE-9C", 52},
        Pin{14, u"California DE-3 Annual Household", 44}, Pin{23, u"Illinois -  New Hire Reporting", 49},
        Pin{46, u"Federal 941", 20}, Pin{48, u"Federal 944 Annual Tax Return", 50}}) {
    const shell::Report& row = list[static_cast<std::size_t>(p.index)];
    EXPECT_EQ(row.titleText(), QString::fromUtf16(p.title));
    EXPECT_EQ(shell::codeNumber(row.code), p.code);
    EXPECT_EQ(shell::catalogueIndexOf(ReportCode{p.code}), p.index);
  }
  for (int unassigned : {0, 38, 39, 40, 53}) {
    EXPECT_EQ(shell::catalogueIndexOf(ReportCode{unassigned}), -1) << unassigned;
    EXPECT_EQ(shell::findReport(ReportCode{unassigned}), nullptr) << unassigned;
    EXPECT_EQ(shell::reportCodeOf(unassigned), ReportCode::None) << unassigned;
    EXPECT_EQ(shell::reportOf(ReportCode{unassigned}).traits, 0u) << unassigned;
  }
}

TEST(ReportTable, EveryCodeOnceAndEachStateAsListedByState) {
  const std::map<QString, Codes> byState = {
      {QStringLiteral("CA"), {1, 2, 23, 24, 43, 44, 45, 52}},
      {QStringLiteral("AL"), {31, 32, 33, 34}},
      {QStringLiteral("AK"), {35}},
      {QStringLiteral("AZ"), {22, 36, 37}},
      {QStringLiteral("CO"), {3}},
      {QStringLiteral("FL"), {4}},
      {QStringLiteral("GA"), {5}},
      {QStringLiteral("IL"), {6, 27, 47, 48, 49}},
      {QStringLiteral("IA"), {7}},
      {QStringLiteral("MA"), {28, 30}},
      {QStringLiteral("MI"), {8}},
      {QStringLiteral("NM"), {9}},
      {QStringLiteral("NJ"), {41}},
      {QStringLiteral("NY"), {10, 26}},
      {QStringLiteral("NC"), {42}},
      {QStringLiteral("PA"), {29}},
      {QStringLiteral("VA"), {11}},
      {QStringLiteral("TX"), {12, 13}},
      {QStringLiteral("All"), {14, 15, 16, 17, 18, 19, 20, 21, 25, 46, 50, 51}},
  };
  std::map<QString, Codes> found;
  Codes codes;
  for (const shell::Report& r : shell::reportCatalogue()) {
    const int code = shell::codeNumber(r.code);
    EXPECT_TRUE(codes.insert(code).second) << "code twice: " << code;
    found[r.stateText()].insert(code);
    EXPECT_EQ(shell::reportCodeOf(code), r.code);
  }
  EXPECT_EQ(found, byState);
  for (int code = 1; code <= 52; ++code) {
    EXPECT_EQ(codes.count(code), code >= 38 && code <= 40 ? 0u : 1u) << code;
  }
}

// One trait of the table and the codes that have it.
struct Trait {
  const char* name;
  std::function<bool(const shell::Report&)> has;
  Codes codes;
};

// Every trait the steps decide by, each with its codes written out from the program's own tables
// of report groups, frames, gathering roads, request sets and import blocks.
std::vector<Trait> traits() {
  using shell::DetailFrame;
  using shell::GatheringRoad;
  using shell::ImportBlock;
  using shell::ItemRule;
  using shell::PaymentItems;
  using shell::PayrollGroup;
  using shell::PayrollLayout;
  using shell::Report;
  const auto flag = [](shell::ReportTrait t) { return [t](const Report& r) { return r.has(t); }; };
  const auto frame = [](DetailFrame f) { return [f](const Report& r) { return r.frame == f; }; };
  const auto period = [](shell::Period p) { return [p](const Report& r) { return r.period == p; }; };
  const Codes allCodes = [] {
    Codes c;
    for (const Report& r : shell::reportCatalogue()) c.insert(shell::codeNumber(r.code));
    return c;
  }();
  const auto except = [&](const Codes& out) {
    Codes c = allCodes;
    for (int x : out) c.erase(x);
    return c;
  };
  return {
      // Period and filing dates: the returns, wage files and continuation sheets of a quarter take
      // one quarter; the annual returns one year; the printed journals and unemployment reports,
      // the DE-88 coupon, the new-hire and contractor reports and the NYS-1 (filed for a payroll
      // period) any period; the withholding coupons whose import keeps a quarter's days a period
      // within one quarter.
      {"any period", period(shell::Period::Any), {14, 15, 16, 17, 18, 19, 23, 24, 26, 45, 46, 49}},
      {"one month", period(shell::Period::Month), {34}},
      {"within one quarter", period(shell::Period::WithinQuarter), {36, 47}},
      {"one quarter", period(shell::Period::Quarter), {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 20,
                                                       22, 27, 28, 29, 30, 31, 32, 35, 37, 41, 42, 43, 52}},
      {"one year", period(shell::Period::Year), {2, 21, 25, 33, 44, 48, 50, 51}},
      {"year filing dates", flag(shell::kYearFilingDates), {2, 44, 48}},
      {"annual delinquent date", flag(shell::kAnnualDelinquentDate), {2, 21, 25, 33, 44, 50, 51}},
      {"filing dates checked", flag(shell::kFilingDatesChecked), {1, 2, 20, 43, 44}},
      {"dates follow the quarter list", flag(shell::kQuarterListDates), {1, 20, 43, 52}},
      {"employee details locked",
       flag(shell::kEmployeeDetailsLocked),
       {14, 15, 16, 17, 18, 19, 20, 21, 23, 25, 27, 30, 32, 33, 34, 50, 51}},
      // The detail frames and their steps.
      {"generic frame", frame(DetailFrame::Generic), {20, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                                      34, 35, 36, 37, 41, 42, 47, 48, 50, 51}},
      {"DE-6 quarterly frame", frame(DetailFrame::De6Quarterly), {1, 43}},
      {"DE-9 quarterly frame", frame(DetailFrame::De9Quarterly), {52}},
      {"DE-6 annual frame", frame(DetailFrame::De6Annual), {2, 44}},
      {"C-4 family frame",
       [](const Report& r) { return r.frame == DetailFrame::MiUa1017 || r.frame == DetailFrame::TxC4; },
       {8, 13}},
      {"UCT-6 family frame",
       [](const Report& r) {
         return r.frame == DetailFrame::IlUi340 || r.frame == DetailFrame::AzUc018 ||
                r.frame == DetailFrame::FlUct6;
       },
       {4, 6, 22}},
      {"own frames",
       [](const Report& r) {
         return r.frame == DetailFrame::Nys45 || r.frame == DetailFrame::TxC3 ||
                r.frame == DetailFrame::De88 || r.frame == DetailFrame::De34 ||
                r.frame == DetailFrame::De542 || r.frame == DetailFrame::Form943;
       },
       {10, 12, 21, 23, 24, 45}},
      {"no frame", frame(DetailFrame::None), {3, 5, 7, 9, 11, 14, 15, 16, 17, 18, 19, 46, 49}},
      {"From takes the focus", flag(shell::kFocusFrom), {20, 24, 25, 26, 36, 37, 45, 47, 49, 50, 51}},
      {"Create File button", flag(shell::kCreateFileButton), {31, 41}},
      {"drops the A-1/A-6 details", flag(shell::kDiscardAlA1Details), {32, 34}},
      // The payroll group and the gathering.
      {"unemployment group",
       [](const Report& r) { return r.group == PayrollGroup::Unemployment; },
       {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 22, 28, 29, 30, 31, 35, 41, 42}},
      {"state withholding group",
       [](const Report& r) { return r.group == PayrollGroup::StateWithholding; },
       {27, 32, 33, 34, 36, 37, 47, 48}},
      {"federal group", [](const Report& r) { return r.group == PayrollGroup::Federal; }, {20, 21, 50}},
      {"California and journal road",
       [](const Report& r) { return r.road == GatheringRoad::CaliforniaJournal; },
       {1, 2, 17, 18, 19, 43, 44, 52}},
      {"employees only", [](const Report& r) { return r.road == GatheringRoad::EmployeesOnly; }, {24, 49}},
      {"1099 vendors", [](const Report& r) { return r.road == GatheringRoad::Vendors1099; }, {45}},
      {"payroll detail road", [](const Report& r) { return r.road == GatheringRoad::PayrollDetail; },
       except({1, 2, 17, 18, 19, 43, 44, 52, 24, 49, 45})},
      {"943 layout", [](const Report& r) { return r.layout == PayrollLayout::TaxItem943; }, {21}},
      {"no payroll file", [](const Report& r) { return r.layout == PayrollLayout::None; }, {24, 45, 49}},
      {"quarterly transaction layout",
       [](const Report& r) { return r.layout == PayrollLayout::TransactionQuarter; },
       {1, 43, 52}},
      {"annual transaction layout",
       [](const Report& r) { return r.layout == PayrollLayout::TransactionYear; },
       {2, 44}},
      {"journal layout",
       [](const Report& r) { return r.layout == PayrollLayout::TransactionJournal; },
       {17, 18, 19}},
      {"report from January 1", flag(shell::kYearToDate), {30}},
      {"from January 1 in the last return", flag(shell::kYearToDateInLastReturn), {10}},
      {"expense-account option", flag(shell::kExpenseAccountOption), {10}},
      {"needs the California withholding item", flag(shell::kNeedsCaWithholdingItem), {1, 43, 52}},
      // The items the payroll file keeps outside the groups.
      {"every item", [](const Report& r) { return r.items == ItemRule::AllItems; }, {23}},
      {"FUTA and state UI items", [](const Report& r) { return r.items == ItemRule::FutaAndUi; }, {25, 51}},
      {"FUTA items", [](const Report& r) { return r.items == ItemRule::Futa; }, {46}},
      {"New York items", [](const Report& r) { return r.items == ItemRule::NewYork; }, {26}},
      {"New York items with UI", [](const Report& r) { return r.items == ItemRule::NewYorkWithUi; }, {10}},
      // The import.
      {"state withholding block",
       [](const Report& r) { return r.block == ImportBlock::StateWithholding; },
       {27, 32, 33, 34, 36, 37, 47, 48}},
      {"NYS-1 block", [](const Report& r) { return r.block == ImportBlock::Nys1; }, {26}},
      {"monthly wages block", [](const Report& r) { return r.block == ImportBlock::MonthlyWages; }, {30}},
      {"NYS-45 block", [](const Report& r) { return r.block == ImportBlock::Nys45; }, {10}},
      {"941 block", [](const Report& r) { return r.block == ImportBlock::FederalQuarter; }, {20}},
      {"943/944 block", [](const Report& r) { return r.block == ImportBlock::FederalYear; }, {21, 50}},
      {"DE-88 block", [](const Report& r) { return r.block == ImportBlock::De88; }, {23}},
      {"FUTA block", [](const Report& r) { return r.block == ImportBlock::Futa; }, {25, 51}},
      {"record's quarter end from the quarter",
       flag(shell::kRecordQuarterEnded),
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"daily liabilities", flag(shell::kDailyLiabilities), {20, 27, 32, 34, 36, 37, 47}},
      {"monthly liabilities", flag(shell::kMonthlyLiabilities), {21, 27, 32, 33, 34, 36, 37, 47, 48, 50}},
      {"import end step",
       flag(shell::kImportEndStep),
       {3, 4, 6, 7, 8, 12, 13, 21, 22, 23, 25, 26, 28, 29, 30, 35, 42, 48, 51}},
      // After the import.
      {"payments", flag(shell::kPayments), {10, 20, 21, 27, 32, 33, 37, 50}},
      {"payments through January", flag(shell::kPaymentsThroughJanuary), {2, 52}},
      {"figures", flag(shell::kFigures), {10, 20, 25, 27, 32, 33, 34, 37, 41, 50, 51}},
      {"figures that may fail alone", flag(shell::kFiguresKeepGoing), {20, 50}},
      {"California payment items",
       [](const Report& r) { return r.payments == PaymentItems::California; },
       {2, 44, 52}},
      {"federal payment items",
       [](const Report& r) { return r.payments == PaymentItems::Federal; },
       {20, 21, 50}},
      {"New York payment items", [](const Report& r) { return r.payments == PaymentItems::NewYork; }, {10}},
      {"state withholding payment items",
       [](const Report& r) { return r.payments == PaymentItems::StateWithholding; },
       {27, 32, 33, 34, 37}},
      {"FUTA payment items", [](const Report& r) { return r.payments == PaymentItems::Futa; }, {25, 51}},
      // Year limits.
      {"refused for some years",
       [](const Report& r) { return r.yearRefusal != nullptr; },
       {1, 2, 25, 50, 51, 52}},
      {"newest form may lag", [](const Report& r) { return r.formName != nullptr; }, {21, 50, 51}},
      // The California wage list.
      {"seven employees a wage-list page", [](const Report& r) { return r.wageListSlots == 7; }, {1, 52}},
      {"four employees a wage-list page", [](const Report& r) { return r.wageListSlots == 4; }, {43}},
      {"any wage list", [](const Report& r) { return r.wageListSlots != 0; }, {1, 43, 52}},
  };
}

TEST(ReportTable, EveryTraitHasExactlyItsCodes) {
  for (const Trait& t : traits()) {
    Codes found;
    for (const shell::Report& r : shell::reportCatalogue()) {
      if (t.has(r)) found.insert(shell::codeNumber(r.code));
    }
    EXPECT_EQ(found, t.codes) << t.name;
  }
}

// The date check names the report by its short name: each report held to a period has its own.
TEST(ReportTable, EveryReportHeldToAPeriodHasANameOfItsOwn) {
  std::map<QString, int> holders;
  for (const shell::Report& r : shell::reportCatalogue()) {
    EXPECT_FALSE(r.shortNameText().isEmpty()) << shell::codeNumber(r.code);
    if (r.period != shell::Period::Any) ++holders[r.shortNameText()];
  }
  for (const auto& [name, count] : holders) EXPECT_EQ(count, 1) << name.toStdString();
  EXPECT_EQ(shell::reportOf(ReportCode::TxC3).shortNameText(), QStringLiteral("Texas C-3"));
  EXPECT_EQ(shell::reportOf(ReportCode::IlUi340).shortNameText(), QStringLiteral("Illinois UI-3/40"));
}

TEST(ReportTable, GroupsFollowTheTraits) {
  const struct {
    ReportGroup group;
    Codes codes;
  } groups[] = {
      {ReportGroup::WholeYear, {2, 21, 25, 33, 44, 48, 50, 51}},
      {ReportGroup::WholeYearFilingDates, {2, 44, 48}},
      {ReportGroup::AnnualDelinquentDate, {2, 21, 25, 33, 44, 50, 51}},
      {ReportGroup::QuarterNotReapplied, {2, 21, 25, 33, 44, 50, 51}},
      {ReportGroup::De6Quarterly, {1, 43, 52}},
      {ReportGroup::De6Annual, {2, 44}},
      {ReportGroup::EmployeeDetailsLocked,
       {14, 15, 16, 17, 18, 19, 20, 21, 23, 25, 27, 30, 32, 33, 34, 50, 51}},
      {ReportGroup::VendorReport, {45}},
      {ReportGroup::GenericDetailsFrame,
       {20, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 41, 42, 47, 48, 50, 51}},
  };
  for (const auto& g : groups) {
    Codes found;
    for (int code = 0; code <= 60; ++code) {
      if (shell::inGroup(ReportCode{code}, g.group)) found.insert(code);
    }
    EXPECT_EQ(found, g.codes) << static_cast<int>(g.group);
  }
}

TEST(ReportTable, YearRefusalsAndWarnings) {
  const struct {
    int code;
    int lastAllowed;   // 0: no upper limit
    int firstAllowed;  // 0: no lower limit
  } limits[] = {{1, 2010, 0}, {2, 2010, 0}, {52, 0, 2011}, {25, 2005, 0}, {50, 0, 2006}, {51, 0, 2006}};
  for (const auto& l : limits) {
    const ReportCode code{l.code};
    if (l.lastAllowed) {
      EXPECT_FALSE(shell::reportYearRefusal(code, l.lastAllowed)) << l.code;
      EXPECT_TRUE(shell::reportYearRefusal(code, l.lastAllowed + 1)) << l.code;
    } else {
      EXPECT_TRUE(shell::reportYearRefusal(code, l.firstAllowed - 1)) << l.code;
      EXPECT_FALSE(shell::reportYearRefusal(code, l.firstAllowed)) << l.code;
    }
  }
  EXPECT_EQ(
      shell::reportYearRefusal(ReportCode::CaDe9, 2010).value_or(QString()),
      QStringLiteral("The DE-9 Form is only valid for Years > 2010. Please us the DE-6 Form for Years prior "
                     "to 2011."));
  EXPECT_FALSE(shell::reportYearRefusal(ReportCode::Federal941, 1990));

  EXPECT_FALSE(shell::reportYearWarning(ReportCode::Federal944, 2024));
  EXPECT_EQ(
      shell::reportYearWarning(ReportCode::Federal943, 2025).value_or(QString()),
      QStringLiteral("The 943 Form for the year you have selected is not available yet. Click OK to continue "
                     "and use a previous years Form."));
  EXPECT_FALSE(shell::reportYearWarning(ReportCode::Federal941, 2025));
}

TEST(ReportTable, LoadingFillsTheListsAndChoosesNothing) {
  shell::resetSelectionState();
  QComboBox reports;
  QComboBox ratings;
  QComboBox quarters;
  int handlerRuns = 0;
  QObject::connect(&reports, &QComboBox::currentIndexChanged, [&] { ++handlerRuns; });
  shell::LoadQuarterNames(quarters);
  shell::LoadReportList(reports, ratings);

  ASSERT_EQ(reports.count(), 49);
  EXPECT_EQ(reports.currentIndex(), -1);
  EXPECT_EQ(handlerRuns, 0);
  for (int i = 0; i < reports.count(); ++i) {
    const shell::Report& r = shell::reportCatalogue()[static_cast<std::size_t>(i)];
    EXPECT_EQ(reports.itemText(i), r.titleText());
    EXPECT_EQ(reports.itemData(i).toInt(), shell::codeNumber(r.code));
  }

  EXPECT_EQ(ratings.count(), 4);
  EXPECT_EQ(ratings.itemText(0), QStringLiteral("Excellent"));
  EXPECT_EQ(ratings.itemText(3), QStringLiteral("Poor"));
  EXPECT_EQ(ratings.currentIndex(), -1);
  ASSERT_EQ(quarters.count(), 4);
  EXPECT_EQ(quarters.itemText(0), QStringLiteral("First Quarter"));
  EXPECT_EQ(quarters.itemText(3), QStringLiteral("Fourth Quarter"));
  EXPECT_EQ(quarters.currentIndex(), -1);

  EXPECT_EQ(shell::currentReportCode(reports), ReportCode::None);
  reports.setCurrentIndex(46);
  EXPECT_EQ(shell::currentReportCode(reports), ReportCode::Federal941);
  shell::resetSelectionState();
}

}  // namespace
