#include "items_fixture.h"
#include "payroll/totals.h"
#include "support/case_name.h"

namespace {

using quickbooks::PayItemRecord;
using quickbooks::PayItemSource;

constexpr auto L = PayItemSource::Listing;
constexpr auto W = PayItemSource::Workbook;

PayItemRecord item(const char* name, const char* type = "", const char* tracking = "",
                   const char* state = "") {
  PayItemRecord r;
  r.name = QString::fromUtf8(name);
  r.type = QString::fromUtf8(type);
  r.tracking = QString::fromUtf8(tracking);
  r.jurisdiction = QString::fromUtf8(state);
  return r;
}

class PayItemLoad : public test::ItemsFixture {};

// The single-item variables, by name, for tables that say which one an item sets.
const std::map<std::string, QString*>& itemVariables() {
  static const std::map<std::string, QString*> vars = {
      {"DirectDepositItem", &quickbooks::DirectDepositItem},
      {"CaWithholdingItem", &quickbooks::CaWithholdingItem},
      {"CaSuiItem", &quickbooks::CaSuiItem},
      {"CaEttItem", &quickbooks::CaEttItem},
      {"FederalItem", &quickbooks::FederalItem},
      {"AeicItem", &quickbooks::AeicItem},
      {"SsTaxItem", &quickbooks::SsTaxItem},
      {"MedicareItem", &quickbooks::MedicareItem},
      {"MedicareAddlItem", &quickbooks::MedicareAddlItem},
      {"CaSdiItem", &quickbooks::CaSdiItem},
  };
  return vars;
}

struct ClassCase {
  const char* text;
  PayItemSource source;
  const char* name;
  const char* type;
  const char* tracking;
  const char* jurisdiction;
  const char* locality;
  const char* active;
  // What the item sets: one variable ("" for none), the lists it joins ("Swh", "Sdi", or the tag
  // given to PayItemNames), and its stored row
  // "ItemType|DefaultAmount|Limit|State|W2Tracking|AccountID|Locality".
  const char* variable;
  const char* list;
  const char* row;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.text; }

class Classification : public test::ItemsFixture, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(Classification, SetsItsVariableListAndRow) {
  const ClassCase& c = GetParam();
  quickbooks::AeicItem.clear();
  quickbooks::BeginPayItemLoad();
  PayItemRecord r;
  r.name = QString::fromUtf8(c.name);
  r.type = QString::fromUtf8(c.type);
  r.tracking = QString::fromUtf8(c.tracking);
  r.jurisdiction = QString::fromUtf8(c.jurisdiction);
  r.locality = QString::fromUtf8(c.locality);
  r.active = QString::fromUtf8(c.active);
  r.accountId = QStringLiteral("ID-1");
  r.grossOrNet = c.source == L ? QStringLiteral("Gross") : QString();
  quickbooks::StorePayItem(r, c.source);

  for (const auto& [variable, value] : itemVariables()) {
    EXPECT_EQ(*value, variable == c.variable ? r.name : QString()) << variable;
  }
  const std::string list = c.list;
  EXPECT_EQ(quickbooks::SwhItemCount, list == "Swh" ? 1 : 0);
  EXPECT_EQ(quickbooks::SdiItemCount, list == "Sdi" ? 1 : 0);
  const bool payItem = !list.empty() && list != "Swh" && list != "Sdi";
  ASSERT_EQ(quickbooks::PayItemCount, payItem ? 1 : 0);
  if (list == "Swh") {
    EXPECT_EQ(quickbooks::SwhItems[1], r.name);
  }
  if (list == "Sdi") {
    EXPECT_EQ(quickbooks::SdiItems[1], r.name);
  }
  if (payItem) {
    EXPECT_EQ(quickbooks::PayItemNames[1], r.name);
    EXPECT_EQ(quickbooks::PayItemTags[1], QString::fromUtf8(c.list));
  }
  const auto rows = payItemRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->first, r.name);
  EXPECT_EQ(rows.begin()->second, QString::fromUtf8(c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Items, Classification,
    ::testing::Values(
        ClassCase{"direct deposit", L, "Direct Deposit", "Direct Deposit", "None", "", "", "",
                  "DirectDepositItem", "", "Direct Deposit| | | |None|ID-1| "},
        ClassCase{"California withholding", L, "CA - Withholding", "State Tax", "SWH", "CA", "", "",
                  "CaWithholdingItem", "Swh", "State Tax| | |CA|SWH|ID-1| "},
        ClassCase{"state cell CA with a trailing blank is another state", L, "CA - Withholding", "State Tax",
                  "SWH", "CA ", "", "", "", "Swh", "State Tax| | |CA |SWH|ID-1| "},
        ClassCase{"New York withholding", L, "NY - Withholding", "State Tax", "SWH", "NY", "", "", "", "Swh",
                  "State Tax| | |NY|SWH|ID-1| "},
        ClassCase{"California employer unemployment", L, "CA - Unemployment Company", "State Tax",
                  "Comp. SUI", "CA", "", "", "CaSuiItem", "", "State Tax| | |CA|Comp. SUI|ID-1| "},
        ClassCase{"training tax by its name", L, "CA - Employee Training Tax", "State Tax", "Other", "CA", "",
                  "", "CaEttItem", "", "State Tax| | |CA|Other|ID-1| "},
        ClassCase{"training tax by its locality", L, "ETT", "State Tax", "Other", "CA",
                  "CA - Employment Training Tax", "", "CaEttItem", "",
                  "State Tax| | |CA|Other|ID-1|CA - Employment Training Tax"},
        ClassCase{"federal withholding", L, "Federal Withholding", "Federal Tax", "Federal", "", "", "",
                  "FederalItem", "", "Federal Tax| | | |Federal|ID-1| "},
        ClassCase{"advance EIC", L, "Advance EIC", "Federal Tax", "Advance EIC Payment", "", "", "",
                  "AeicItem", "", "Federal Tax| | | |Advance EIC Payment|ID-1| "},
        ClassCase{"social security", L, "Social Security Employee", "Federal Tax", "SS Tax", "", "", "",
                  "SsTaxItem", "", "Federal Tax| | | |SS Tax|ID-1| "},
        ClassCase{"employer social security has no variable", L, "Social Security Company", "Federal Tax",
                  "Comp. SS Tax", "", "", "", "", "", "Federal Tax| | | |Comp. SS Tax|ID-1| "},
        ClassCase{"Medicare", L, "Medicare Employee", "Federal Tax", "Medicare", "", "", "", "MedicareItem",
                  "", "Federal Tax| | | |Medicare|ID-1| "},
        ClassCase{"Additional Medicare in the listing's words", L, "Medicare Addl", "Federal Tax",
                  "Medicare Addl Tax", "", "", "", "MedicareAddlItem", "",
                  "Federal Tax| | | |Medicare Addl Tax|ID-1| "},
        ClassCase{"Additional Medicare in the workbook's words", W, "Medicare Addl", "Federal Tax",
                  "Medicare Additional Tax", "", "", "True", "MedicareAddlItem", "",
                  "Federal Tax| | | |Medicare Additional Tax|ID-1| "},
        ClassCase{"California SDI", L, "CA - Disability Employee", "State Tax", "SDI", "CA", "", "",
                  "CaSdiItem", "Sdi", "State Tax| | |CA|SDI|ID-1| "},
        ClassCase{"New Jersey SDI", L, "NJ - Disability Employee", "State Tax", "SDI", "NJ", "", "", "",
                  "Sdi", "State Tax| | |NJ|SDI|ID-1| "},
        ClassCase{"employee unemployment counts as a deduction", L, "NJ - Unemployment Employee", "State Tax",
                  "SUI", "NJ", "", "", "", "Deduction", "State Tax| | |NJ|SUI|ID-1| "},
        ClassCase{"local income tax counts as a deduction", L, "PA - Local", "Other Tax", "Local Income Tax",
                  "PA", "", "", "", "Deduction", "Other Tax| | |PA|Local Income Tax|ID-1| "},
        ClassCase{"other tax counts as a deduction", L, "Workers Comp", "Other Tax", "Other", "", "", "", "",
                  "Deduction", "Other Tax| | | |Other|ID-1| "},
        ClassCase{"listing wage item keeps its gross or net", L, "Hourly Rate", "Hourly Wage", "Compensation",
                  "", "", "", "", "Hourly Wage - NVK - Gross", "Hourly Wage| | | |Compensation|ID-1| "},
        ClassCase{"workbook hourly salary becomes hourly wage", W, "Hourly Rate", "Hourly salary",
                  "Compensation", "", "", "True", "", "Hourly Wage - NVK - Gross",
                  "Hourly Wage| | | |Compensation|ID-1| "},
        ClassCase{"workbook salary becomes yearly salary", W, "Salary", "Salary", "Compensation", "", "",
                  "True", "", "Yearly Salary - NVK - Gross", "Yearly Salary| | | |Compensation|ID-1| "},
        ClassCase{"workbook reported tips are gross", W, "Tips", "Addition", "Reported Tips", "", "", "True",
                  "", "Addition - NVK - Gross", "Addition| | | |Reported Tips|ID-1| "},
        ClassCase{"workbook deduction is net", W, "401(k) Employee", "Deduction", "401(k)", "", "", "True",
                  "", "Deduction - NVK - Net", "Deduction| | | |401(k)|ID-1| "},
        ClassCase{"workbook state withholding", W, "CA - Withholding", "State Tax", "State Withholding", "CA",
                  "", "True", "CaWithholdingItem", "Swh", "State Tax| | |CA|SWH|ID-1| "},
        ClassCase{"workbook federal withholding", W, "Federal Withholding", "Federal Tax",
                  "Federal Withholding", "", "", "True", "FederalItem", "",
                  "Federal Tax| | | |Federal|ID-1| "},
        ClassCase{"workbook AEIC", W, "Advance EIC", "Federal Tax", "AEIC", "", "", "True", "AeicItem", "",
                  "Federal Tax| | | |Advance EIC Payment|ID-1| "},
        ClassCase{"workbook Medicare employee", W, "Medicare Employee", "Federal Tax", "Medicare Employee",
                  "", "", "True", "MedicareItem", "", "Federal Tax| | | |Medicare|ID-1| "},
        ClassCase{"workbook social security employee", W, "Social Security Employee", "Federal Tax",
                  "Social Security Employee", "", "", "True", "SsTaxItem", "",
                  "Federal Tax| | | |SS Tax|ID-1| "},
        ClassCase{"workbook company Medicare", W, "Medicare Company", "Federal Tax", "Medicare Company", "",
                  "", "True", "", "", "Federal Tax| | | |Comp. Medicare|ID-1| "},
        ClassCase{"workbook SDI", W, "CA - Disability Employee", "State Tax", "SDI Employee", "CA", "",
                  "True", "CaSdiItem", "Sdi", "State Tax| | |CA|SDI|ID-1| "},
        ClassCase{"workbook inactive SDI keeps only its row", W, "CA - Disability Employee", "State Tax",
                  "SDI Employee", "CA", "", "False", "", "", "State Tax| | |CA|SDI|ID-1| "},
        ClassCase{"workbook employer SUI", W, "CA - Unemployment Company", "State Tax", "SUI Company", "CA",
                  "", "True", "CaSuiItem", "", "State Tax| | |CA|Comp. SUI|ID-1| "},
        ClassCase{"workbook inactive employer SUI keeps only its row", W, "CA - Unemployment Company",
                  "State Tax", "SUI Company", "CA", "", "False", "", "", "State Tax| | |CA|Comp. SUI|ID-1| "},
        ClassCase{"workbook inactive withholding is still classified", W, "CA - Withholding", "State Tax",
                  "State Withholding", "CA", "", "False", "CaWithholdingItem", "Swh",
                  "State Tax| | |CA|SWH|ID-1| "},
        ClassCase{"workbook company paid California state tax is the training tax", W, "ETT", "State Tax",
                  "Company Paid Other Tax", "CA", "", "True", "CaEttItem", "",
                  "State Tax| | |CA|Company Paid Other Tax|ID-1|CA - Employment Training Tax"},
        ClassCase{"workbook New York local tax with Yonkers after the start", W, "NY - Yonkers Resident",
                  "Other Tax", "Local Tax", "NY", "", "True", "", "",
                  "Other Tax| | |NY|Local Tax|ID-1|NY - Yonkers City Resident"},
        ClassCase{"workbook New York local tax beginning with Yonkers", W, "Yonkers Resident", "Other Tax",
                  "Local Tax", "NY", "", "True", "", "",
                  "Other Tax| | |NY|Local Tax|ID-1|NY - City Resident"},
        ClassCase{"trackings compare with case", L, "Federal lower", "Federal Tax", "federal", "", "", "", "",
                  "", "Federal Tax| | | |federal|ID-1| "},
        ClassCase{"FUTA sets nothing", L, "Federal Unemployment", "Federal Tax", "FUTA", "", "", "", "", "",
                  "Federal Tax| | | |FUTA|ID-1| "},
        ClassCase{"state keeps four characters", L, "Odd", "State Tax", "None", "Calif", "", "", "", "",
                  "State Tax| | |Cali|None|ID-1| "},
        ClassCase{"a listing's title line is stored as an item", L, "Payroll Item", "Type", "Tax Tracking",
                  "State", "Locality", "", "", "", "Type| | |Stat|Tax Tracking|ID-1|Locality"}),
    test::NameByFirstField());

TEST_F(PayItemLoad, LaterAndFirstMatchesFollowTheirRules) {
  quickbooks::BeginPayItemLoad();
  auto store = [](const char* name, const char* tracking, const char* state, const char* locality = "") {
    PayItemRecord r = item(name, "State Tax", tracking, state);
    r.locality = QString::fromUtf8(locality);
    quickbooks::StorePayItem(r, L);
  };
  store("CA - Withholding A", "SWH", "CA");
  store("CA - Withholding B", "SWH", "CA");
  store("ETT by locality", "Other", "CA", "CA - Employment Training Tax");
  store("CA - Employee Training Tax", "Other", "CA");
  store("ETT later by locality", "Other", "CA", "CA - Employ");

  EXPECT_EQ(quickbooks::CaWithholdingItem, QStringLiteral("CA - Withholding B"));
  ASSERT_EQ(quickbooks::SwhItemCount, 2);
  EXPECT_EQ(quickbooks::SwhItems[1], QStringLiteral("CA - Withholding A"));
  EXPECT_EQ(quickbooks::SwhItems[2], QStringLiteral("CA - Withholding B"));
  // The item named for the training tax displaces a locality match, and a later one does not displace it.
  EXPECT_EQ(quickbooks::CaEttItem, QStringLiteral("CA - Employee Training Tax"));
}

TEST_F(PayItemLoad, ABeginClearsTheVariablesButKeepsAeicAndOlderTags) {
  window_.setBox("Text15", QStringLiteral("3.4"));
  window_.setBox("Text16", QStringLiteral(".1"));
  quickbooks::BeginPayItemLoad();
  quickbooks::StorePayItem(item("AEIC", "Federal Tax", "Advance EIC Payment"), L);
  quickbooks::StorePayItem(item("Bonus", "Bonus", "Compensation"), L);
  quickbooks::StorePayItem(item("Fed", "Federal Tax", "Federal"), L);

  quickbooks::BeginPayItemLoad();
  EXPECT_EQ(quickbooks::AeicItem, QStringLiteral("AEIC"));
  EXPECT_EQ(quickbooks::FederalItem, QString());
  EXPECT_EQ(quickbooks::PayItemCount, 0);
  EXPECT_EQ(quickbooks::PayItemNames[1], QStringLiteral("Bonus"));
  EXPECT_EQ(quickbooks::SwhItems[1], QStringLiteral(" "));
  EXPECT_EQ(window_.box("Text15"), QString());
  EXPECT_EQ(window_.box("Text16"), QString());
}

struct EttCase {
  const char* text;
  PayItemSource source;
  const char* amount;
  const char* rate;  // CaEttRate as plain text
  const char* box;   // Text16
};

void PrintTo(const EttCase& c, std::ostream* os) { *os << c.text; }

class EttRate : public test::ItemsFixture, public ::testing::WithParamInterface<EttCase> {};

TEST_P(EttRate, GoesToTheVariableAndTheRateBox) {
  const EttCase& c = GetParam();
  quickbooks::BeginPayItemLoad();
  PayItemRecord r = item("CA - Employee Training Tax", "State Tax", "Other", "CA");
  r.amount = QString::fromUtf8(c.amount);
  r.active = QStringLiteral("True");
  quickbooks::StorePayItem(r, c.source);
  EXPECT_EQ(payroll::CaEttRate.toPlainString(), QString::fromUtf8(c.rate));
  EXPECT_EQ(window_.box("Text16"), QString::fromUtf8(c.box));
  EXPECT_EQ(payItemRows()[QStringLiteral("CA - Employee Training Tax")].section(u'|', 1, 1),
            QString::fromUtf8(c.amount));
}

INSTANTIATE_TEST_SUITE_P(Sources, EttRate,
                         ::testing::Values(EttCase{"listing drops its percent sign", L, "0.1%", "0.1000",
                                                   ".1"},
                                           EttCase{"workbook percent", W, "0.1", "0.1000", ".1"},
                                           EttCase{"trailing zeros go", L, "1.50%", "1.5000", "1.5"},
                                           EttCase{"whole rate", W, "2", "2.0000", "2"}),
                         test::NameByFirstField());

TEST_F(PayItemLoad, AnEttRateThatIsNoNumberStopsTheLoad) {
  quickbooks::BeginPayItemLoad();
  PayItemRecord r = item("CA - Employee Training Tax", "State Tax", "Other", "CA");
  r.amount = QStringLiteral("n/a%");
  EXPECT_THROW(quickbooks::StorePayItem(r, L), quickbooks::PayItemLoadError);
  // A percent sign alone leaves nothing to convert.
  r.amount = QStringLiteral("%");
  EXPECT_THROW(quickbooks::StorePayItem(r, L), quickbooks::PayItemLoadError);
}

TEST_F(PayItemLoad, RowsAreUpdatedInPlaceAndEmptyValuesStoredAsOneBlank) {
  quickbooks::BeginPayItemLoad();
  PayItemRecord bonus = item("Bonus", "Bonus");
  bonus.amount = QStringLiteral("100.00");
  bonus.limit = QStringLiteral("5000");
  quickbooks::StorePayItem(bonus, L);
  quickbooks::StorePayItem(item("Other", "Addition"), L);
  quickbooks::BeginPayItemLoad();
  // The index ignores case, so the same item in other letters is the same row.
  quickbooks::StorePayItem(item("BONUS", "Commission"), L);

  const auto rows = payItemRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at(QStringLiteral("Bonus")), QStringLiteral("Commission| | | | | | "));
  EXPECT_EQ(rows.at(QStringLiteral("Other")), QStringLiteral("Addition| | | | | | "));
}

struct StateIdCase {
  const char* text;
  const char* reportState;
  const char* stateFilter;
  const char* itemState;
  const char* tracking;
  bool setsBox;
};

void PrintTo(const StateIdCase& c, std::ostream* os) { *os << c.text; }

class StateEmployerId : public test::ItemsFixture, public ::testing::WithParamInterface<StateIdCase> {};

TEST_P(StateEmployerId, ComesFromTheEmployerUnemploymentItemOfTheReportsState) {
  const StateIdCase& c = GetParam();
  shell::SelectedReportState = QString::fromUtf8(c.reportState);
  shell::StateFilter = QString::fromUtf8(c.stateFilter);
  window_.setBox("Text1", QStringLiteral("before"));
  quickbooks::BeginPayItemLoad();
  PayItemRecord r = item("SUI Company", "State Tax", c.tracking, c.itemState);
  r.accountId = QStringLiteral("123-4567-8");
  quickbooks::StorePayItem(r, L);
  EXPECT_EQ(window_.box("Text1"), c.setsBox ? QStringLiteral("123-4567-8") : QStringLiteral("before"));
}

INSTANTIATE_TEST_SUITE_P(
    States, StateEmployerId,
    ::testing::Values(StateIdCase{"report state", "NY", "", "NY", "Comp. SUI", true},
                      StateIdCase{"another state", "NY", "", "NJ", "Comp. SUI", false},
                      StateIdCase{"another state named by the filter", "NY", "NJ", "NJ", "Comp. SUI", true},
                      StateIdCase{"all states without filter", "All", "", "TX", "Comp. SUI", true},
                      StateIdCase{"all states with another filter", "All", "NY", "TX", "Comp. SUI", false},
                      StateIdCase{"employee unemployment item", "NY", "", "NY", "SUI", false}),
    test::NameByFirstField());

struct CaliforniaCase {
  const char* text;
  int reportCode;
  const char* withholdingItem;
  bool stops;
};

void PrintTo(const CaliforniaCase& c, std::ostream* os) { *os << c.text; }

class CaliforniaCheck : public test::ItemsFixture, public ::testing::WithParamInterface<CaliforniaCase> {};

TEST_P(CaliforniaCheck, StopsOnlyTheCaliforniaWageReports) {
  const CaliforniaCase& c = GetParam();
  chooseReport(c.reportCode);
  quickbooks::BeginPayItemLoad();
  quickbooks::CaWithholdingItem = QString::fromUtf8(c.withholdingItem);
  int before = 0;
  if (c.stops) port_.expectMessage(QStringLiteral("Could not find California Withholding Payroll Item"));
  quickbooks::EndPayItemLoad([&before] { ++before; });
  EXPECT_EQ(shell::ContinueFlag, c.stops ? QStringLiteral("N") : QStringLiteral("Y"));
  EXPECT_EQ(before, c.stops ? 1 : 0);
  if (c.stops) {
    EXPECT_EQ(port_.messages().at(0).title, QStringLiteral("Quillmate for QuickBooks"));
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CaliforniaCheck,
                         ::testing::Values(CaliforniaCase{"DE 9 without the item", 52, "", true},
                                           CaliforniaCase{"DE 6 without the item", 1, "", true},
                                           CaliforniaCase{"code 43 with a blank name", 43, "  ", true},
                                           CaliforniaCase{"DE 9 with the item", 52, "CA - Withholding",
                                                          false},
                                           CaliforniaCase{"DE 7 without the item", 2, "", false},
                                           CaliforniaCase{"941 without the item", 20, "", false}),
                         test::NameByFirstField());

TEST_F(PayItemLoad, AFullListStopsTheLoadKeepingWhatWasStored) {
  quickbooks::BeginPayItemLoad();
  for (int i = 1; i <= quickbooks::kStateItemLimit; ++i) {
    quickbooks::StorePayItem(item(QStringLiteral("SWH %1").arg(i).toUtf8().constData(), "State Tax", "SWH"),
                             L);
  }
  EXPECT_THROW(quickbooks::StorePayItem(item("SWH 101", "State Tax", "SWH"), L),
               quickbooks::PayItemLoadError);
  EXPECT_EQ(quickbooks::SwhItemCount, quickbooks::kStateItemLimit);
  EXPECT_EQ(payItemRowCount(), quickbooks::kStateItemLimit);

  quickbooks::PayItemCount = quickbooks::kPayItemLimit;
  EXPECT_THROW(quickbooks::StorePayItem(item("Bonus", "Bonus"), L), quickbooks::PayItemLoadError);
}

}  // namespace
