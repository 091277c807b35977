// The California road's readers: the quarter's wages from the transaction file, the quarter's counts,
// totals and wage-list pages, and the annual tally straight from the report.

#include "transaction_report.h"

#include "payroll/caquarterwages.h"
#include "payroll/catally.h"
#include "payroll/cawagelist.h"
#include "shell/gatheringwarnings.h"
#include "support/qt_print.h"

#include <QtSql/QSqlQuery>

namespace {

using namespace payrolltest;
using namespace Qt::StringLiterals;
using base::Currency;

inline const QString kCarlos = u"Carlos Reyes"_s;

Currency dollars(double d) { return Currency::fromDouble(d); }

// The columns of an employee's HoursWages row the California readers write, as text.
QStringList wageRow(const QString& name) {
  const auto rows = queryRows(
      u"SELECT GrossWages, AdjGrossWages, PITWithheld, EmpYTDWages, EmpTotalWages, SUI, SDI, SWH, Month1, "
      u"Month2, Month3, Date FROM HoursWages WHERE EmpName = ?"_s,
      {name});
  return rows.empty() ? QStringList() : rows.front();
}

class CaliforniaQuarter : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    chooseReport(52);
    shell::SelectedYear = 2025;
    shell::QuarterNumber = u"2"_s;
  }
};

TEST_F(CaliforniaQuarter, LinesOfTheFourCaliforniaItemsFillTheEmployeesRows) {
  addNamedEmployee(kCarlos, "Carlos", "M", "Reyes", "111-22-3333");
  addNamedEmployee(u"Dana Cole"_s, "Dana", " ", "Cole", "222-33-4444");
  addNamedEmployee(u"Eve Stone"_s, "Eve", " ", "Stone", "333-44-5555");
  payroll::CaUiRate = dollars(1.5);
  writeTransactionFile({
      {.date = "2025-04-15",
       .name = kCarlos,
       .item = "CA - Withholding",
       .income = "2000.00",
       .base = "2000.00",
       .amount = "-100.00"},
      {.date = "2025-05-15",
       .name = kCarlos,
       .item = "CA - Withholding",
       .base = "1000.00",
       .amount = "-50.00"},
      {.trans = "101",
       .date = "2025-06-13",
       .name = kCarlos,
       .item = "CA - Unemployment Company",
       .income = "2500.00",
       .base = "2500.00",
       .amount = "-85.00",
       .rate = "3.4"},
      // One adjustment, listed three times under its transaction number: only its first line counts.
      {.trans = "205",
       .type = "Liability Adjust",
       .date = "2025-06-30",
       .name = kCarlos,
       .item = "CA - Unemployment Company",
       .income = "100.00",
       .base = "100.00",
       .rate = "0"},
      {.trans = "205",
       .type = "Liability Adjust",
       .date = "2025-06-30",
       .name = kCarlos,
       .item = "CA - Unemployment Company",
       .income = "100.00",
       .base = "100.00",
       .rate = "9.9"},
      {.trans = "205",
       .type = "Liability Adjust",
       .date = "2025-06-30",
       .name = kCarlos,
       .item = "CA - Unemployment Company",
       .income = "100.00",
       .base = "100.00"},
      {.date = "2025-04-15",
       .name = u"carlos reyes"_s,
       .item = "CA - Disability Employee",
       .base = "2500.00",
       .amount = "-30.00",
       .rate = "-1.2"},
      {.date = "2025-05-15",
       .name = kCarlos,
       .item = "CA - Disability Employee",
       .base = "2500.00",
       .amount = "-30.00",
       .rate = "-1.1"},
      // A training-tax line only marks its month: January is no month of the second quarter (Month3).
      {.date = "2025-01-20",
       .name = u"Dana Cole"_s,
       .item = "CA - Employee Training Tax",
       .base = "700.00",
       .amount = "-7.00"},
      // Not California payroll, or nobody of the table.
      {.date = "2025-05-15",
       .name = u"Eve Stone"_s,
       .item = "Salary",
       .income = "900.00",
       .amount = "900.00"},
      {.date = "2025-05-15",
       .name = u"Former Employee"_s,
       .item = "CA - Withholding",
       .base = "9.00",
       .amount = "-9.00"},
  });

  payroll::GetPayrollDataBwr(californiaItems());

  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_EQ(shell::PayrollFound, u"Y");
  // Gross (subject), PIT wages, PIT, UI wages, SDI wages, SUI, SDI, SWH, months, wage plan.
  EXPECT_EQ(wageRow(kCarlos), (QStringList{u"2600"_s, u"3000"_s, u"150"_s, u"2600"_s, u"5000"_s, u"True"_s,
                                           u"True"_s, u"True"_s, u"True"_s, u"True"_s, u"True"_s, u"S"_s}));
  EXPECT_EQ(wageRow(u"Dana Cole"_s),
            (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"False"_s, u"False"_s, u"False"_s,
                         u"False"_s, u"False"_s, u"True"_s, u"S"_s}));
  EXPECT_EQ(wageRow(u"Eve Stone"_s),
            (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"False"_s, u"False"_s, u"False"_s,
                         u"False"_s, u"False"_s, u"False"_s, u"0"_s}));
  // The rate of the last counted SUI line above 0; the last SDI line's rate without its sign.
  EXPECT_EQ(payroll::CaUiRate, dollars(3.4));
  EXPECT_EQ(payroll::CaDiRate, dollars(1.1));
  EXPECT_EQ(payroll::CaDiWages2, Currency());
}

TEST_F(CaliforniaQuarter, WageItemsOnlyAfterAnAnnualGatheringAndNeverAnEmptyItemName) {
  addNamedEmployee(u"Eve Stone"_s, "Eve", " ", "Stone", "333-44-5555");
  addNamedEmployee(u"Finn Hale"_s, "Finn", " ", "Hale", "444-55-6666");
  payroll::PayrollItemNames items = californiaItems();
  items.caEtt.clear();  // the company has no training-tax item
  payroll::De7ItemsChecked = u"Y"_s;
  writeTransactionFile({
      {.date = "2025-05-15",
       .name = u"Eve Stone"_s,
       .item = "Salary",
       .income = "900.00",
       .amount = "900.00"},
      {.date = "2025-05-15", .name = u"Finn Hale"_s, .item = "", .base = "700.00", .amount = "-7.00"},
  });

  payroll::GetPayrollDataBwr(items);

  EXPECT_EQ(shell::PayrollFound, u"Y");
  EXPECT_EQ(wageRow(u"Eve Stone"_s),
            (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"False"_s, u"False"_s, u"False"_s,
                         u"False"_s, u"True"_s, u"False"_s, u"S"_s}));
  EXPECT_EQ(wageRow(u"Finn Hale"_s).last(), u"0");
}

TEST_F(CaliforniaQuarter, SdiWagesOfTheLaterQuartersOf2000AreKeptApart) {
  shell::SelectedYear = 2000;
  shell::QuarterNumber = u"1"_s;
  addNamedEmployee(kCarlos, "Carlos", "M", "Reyes", "111-22-3333");
  payroll::CaDiWages2 = dollars(10);
  writeTransactionFile({
      {.date = "2000-02-15", .name = kCarlos, .item = "CA - Disability Employee", .base = "2500.00"},
      {.date = "2000-08-15", .name = kCarlos, .item = "CA - Disability Employee", .base = "1200.00"},
  });
  payroll::GetPayrollDataBwr(californiaItems());
  EXPECT_EQ(payroll::CaDiWages2, dollars(1210));
}

TEST_F(CaliforniaQuarter, AFileItCannotReadStopsWithTheCompleteLinesStored) {
  const QByteArray good = TxnLine{.date = "2025-04-15",
                                  .name = kCarlos,
                                  .item = "CA - Withholding",
                                  .base = "2000.00",
                                  .amount = "-100.00"}
                              .bytes();
  const struct {
    const char* what;
    QByteArray bytes;
    const char* pitKept;
  } cases[] = {
      {"no header", good + "\r\n", "0"},
      {"a short line", QByteArray(kTxnHeader) + "\r\n" + good + "\r\n\t1\tPaycheck\r\n", "100"},
      {"an amount that is no number",
       QByteArray(kTxnHeader) + "\r\n" + good + "\r\n" +
           TxnLine{.date = "2025-04-29", .name = kCarlos, .item = "CA - Withholding", .amount = "x"}.bytes() +
           "\r\n",
       "100"},
      {"a date that is no date",
       QByteArray(kTxnHeader) + "\r\n" + good + "\r\n" +
           TxnLine{.date = "soon", .name = kCarlos, .item = "CA - Withholding", .amount = "-5.00"}.bytes() +
           "\r\n",
       "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shell::WorkDb.execute(u"DeleteAll"_s);
    addNamedEmployee(kCarlos, "Carlos", "M", "Reyes", "111-22-3333");
    test::writeFile(payroll::payrollFilePath(), c.bytes);
    port_.expectMessage(u"Error in GetPayrollDataBwr. Try Again."_s, base::Answer::Ok, u"Link Error"_s);
    payroll::GetPayrollDataBwr(californiaItems());
    EXPECT_TRUE(port_.allUsed());
    EXPECT_EQ(shell::ContinueFlag, u"N");
    EXPECT_EQ(wageRow(kCarlos).at(2), QString::fromLatin1(c.pitKept));
  }
}

// ---- The quarter's counts, totals and pages --------------------------------------------------------

struct WageRow {
  const char* name;  // nullptr: added by hand, without a name
  const char* first;
  const char* middle;
  const char* last;
  bool sdi, sui, m1, m2, m3;
  double gross, adj, pit, ui, sdiWages;
};

void addWageRow(const WageRow& r) {
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  rs.addNew();
  if (r.name) rs[u"EmpName"_s] = QString::fromUtf8(r.name);
  rs[u"EmpFirstName"_s] = QString::fromUtf8(r.first);
  if (r.middle) rs[u"EmpMiddle"_s] = QString::fromUtf8(r.middle);
  rs[u"EmpLastName"_s] = QString::fromUtf8(r.last);
  rs[u"EmpSS"_s] = u"SS-"_s + QString::fromUtf8(r.last);
  rs[u"SDI"_s] = r.sdi;
  rs[u"SUI"_s] = r.sui;
  rs[u"Month1"_s] = r.m1;
  rs[u"Month2"_s] = r.m2;
  rs[u"Month3"_s] = r.m3;
  rs[u"GrossWages"_s] = dollars(r.gross);
  rs[u"AdjGrossWages"_s] = dollars(r.adj);
  rs[u"PITWithheld"_s] = dollars(r.pit);
  rs[u"EmpYTDWages"_s] = dollars(r.ui);
  rs[u"EmpTotalWages"_s] = dollars(r.sdiWages);
  rs.update();
}

std::vector<QStringList> pages(int slotCount) {
  QString sql = u"SELECT PageNumber, TotalPages, CompanyID"_s;
  for (int n = 1; n <= slotCount; ++n) {
    sql += QStringLiteral(
               ", EmpName%1, EmpLastName%1, EmpFirstName%1, EmpMiddle%1, EmpSS%1, GrossWages%1, "
               "AdjGrossWages%1, PITWithheld%1")
               .arg(n);
  }
  sql +=
      u", PageGrossWages, PageAdjGrossWages, PagePITWithheld, GrandGrossWages, GrandAdjGrossWages, "
      u"GrandPITWithheld FROM \"DE-6_Page\" ORDER BY ID"_s;
  return queryRows(sql);
}

using WageList = ImportFixture;

TEST_F(WageList, EightEmployeesMakeTwoPagesOfSevenInLastNameOrder) {
  chooseReport(52);
  const char* lasts[] = {"Smith", "adams", "Jones", "Baker", "Young", "Clark", "Lopez", "Hill"};
  double i = 1;
  for (const char* last : lasts) {
    const QByteArray name = QByteArray("Emp ") + last;
    addWageRow({name.constData(), "ann", "q", last, true, true, true, i > 4, i == 8, 1000 * i, 900 * i,
                10 * i, 700 * i, 800 * i});
    ++i;
  }

  payroll::CalcNoEmployees(7);

  EXPECT_EQ(payroll::EmployeeCount, 8);
  EXPECT_EQ(shell::Month1Employees, 8);
  EXPECT_EQ(shell::Month2Employees, 4);
  EXPECT_EQ(shell::Month3Employees, 1);
  EXPECT_EQ(payroll::SumGrossWages, dollars(36000));  // 1000 x (1 + ... + 8)
  EXPECT_EQ(payroll::PeriodTotalWages, dollars(36000));
  EXPECT_EQ(payroll::SumAdjGrossWages, dollars(32400));
  EXPECT_EQ(payroll::SumPitWithheld, dollars(360));
  EXPECT_EQ(payroll::CaPitWithheld, dollars(360));
  EXPECT_EQ(payroll::CaUiWages, dollars(25200));
  EXPECT_EQ(payroll::CaEttWages, dollars(25200));
  EXPECT_EQ(payroll::CaDiWages, dollars(28800));

  const auto rows = pages(7);
  ASSERT_EQ(rows.size(), 2u);
  // adams (2), Baker (4), Clark (6), Hill (8), Jones (3), Lopez (7), Smith (1); then Young (5).
  const int order[] = {2, 4, 6, 8, 3, 7, 1};
  EXPECT_EQ(rows[0].mid(0, 3), (QStringList{u"1"_s, u"2"_s, u"1"_s}));
  Currency pageGross;
  for (int n = 0; n < 7; ++n) {
    const int k = order[n];
    const QString last = QString::fromLatin1(lasts[k - 1]);
    EXPECT_EQ(rows[0].mid(3 + 8 * n, 8),
              (QStringList{u"Emp "_s + last, last.toUpper(), u"ANN"_s, u"Q"_s, u"SS-"_s + last,
                           QString::number(1000 * k), QString::number(900 * k), QString::number(10 * k)}))
        << n;
    pageGross += dollars(1000 * k);
  }
  // Everyone but Young (5): 31 parts of the 36.
  EXPECT_EQ(pageGross, dollars(31000));
  EXPECT_EQ(rows[0].mid(59),
            (QStringList{u"31000"_s, u"27900"_s, u"310"_s, u"36000"_s, u"32400"_s, u"360"_s}));
  EXPECT_EQ(rows[1].mid(0, 11), (QStringList{u"2"_s, u"2"_s, u"1"_s, u"Emp Young"_s, u"YOUNG"_s, u"ANN"_s,
                                             u"Q"_s, u"SS-Young"_s, u"5000"_s, u"4500"_s, u"50"_s}));
  EXPECT_EQ(rows[1][11], u"<null>") << "an unwritten slot";
  EXPECT_EQ(rows[1].mid(59), (QStringList{u"5000"_s, u"4500"_s, u"50"_s, u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(WageList, HouseholdPagesOfFourAndTheRowsOutsideSdiAndUi) {
  chooseReport(43);
  addWageRow({"A Sdi", "ann", " ", "Sdi", true, false, true, false, false, 1000, 1000, 50, 0, 1000});
  addWageRow({"B Neither", "bo", " ", "Neither", false, false, true, true, true, 700, 700, 20, 0, 0});
  addWageRow({nullptr, "Hana", nullptr, "Kim", false, false, false, false, false, 500, 0, 0, 0, 0});
  addWageRow({"D Both", "dee", " ", "Both", true, true, true, true, false, 2000, 2000, 100, 2000, 2000});
  addWageRow({"E Third", "eve", " ", "Third", true, true, false, false, true, 3000, 3000, 150, 3000, 3000});

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);  // a second run over the completed rows gives the same figures
    shell::WorkDb.execute(u"DeleteDE6"_s);
    payroll::CalcNoEmployees(4);
    EXPECT_EQ(payroll::EmployeeCount, 5);
    // The counts follow SUI: the SDI-only employee is in no month; the hand-added row in all three.
    EXPECT_EQ(shell::Month1Employees, 2);
    EXPECT_EQ(shell::Month2Employees, 2);
    EXPECT_EQ(shell::Month3Employees, 2);
    EXPECT_EQ(payroll::SumGrossWages, dollars(6500));
    EXPECT_EQ(payroll::PeriodTotalWages, dollars(6500));
    EXPECT_EQ(payroll::SumAdjGrossWages, dollars(6700));
    EXPECT_EQ(payroll::SumPitWithheld, dollars(320));
    EXPECT_EQ(payroll::CaUiWages, dollars(5000));
    EXPECT_EQ(payroll::CaDiWages, dollars(6000));
    const auto rows = pages(7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(0, 2), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(rows[1].mid(0, 4), (QStringList{u"2"_s, u"2"_s, u"1"_s, u"E Third"_s}));
    for (int n = 5; n <= 7; ++n) EXPECT_EQ(rows[0][3 + 8 * (n - 1)], u"<null>") << "slot " << n;
  }
  EXPECT_EQ(queryRows(u"SELECT GrossWages FROM HoursWages WHERE EmpName = 'B Neither'"_s).front().front(),
            u"0");
  EXPECT_EQ(
      queryRows(
          u"SELECT EmpMiddle, SUI, Month1, Month2, Month3 FROM HoursWages WHERE EmpName = 'Hana   Kim'"_s),
      (std::vector<QStringList>{{u" "_s, u"True"_s, u"True"_s, u"True"_s, u"True"_s}}));
}

TEST_F(WageList, APageTheDatabaseRefusesIsNamedAmongTheGatheringsWarnings) {
  chooseReport(52);
  for (const char* last : {"A", "B", "C", "D", "E", "F", "G", "H", "I"}) {
    addWageRow({last, "x", " ", last, true, true, true, false, false, 100, 100, 1, 100, 100});
  }
  QSqlQuery refuse(shell::WorkDb.qtDatabase());
  ASSERT_TRUE(
      refuse.exec(u"CREATE TEMP TRIGGER refuse_page BEFORE INSERT ON \"DE-6_Page\" "
                  u"WHEN NEW.PageNumber = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
  shell::resetGatheringWarnings();

  payroll::CalcNoEmployees(7);

  // The second page is still written, with its own number; the counts are whole.
  EXPECT_EQ(queryRows(u"SELECT PageNumber, TotalPages FROM \"DE-6_Page\""_s),
            (std::vector<QStringList>{{u"2"_s, u"2"_s}}));
  EXPECT_EQ(shell::Month1Employees, 9);
  EXPECT_EQ(shell::gatheringWarningsText(), u"1 wage-list page could not be saved: page 1"_s);
}

TEST_F(WageList, NoEmployeesGiveOneEmptyPage) {
  chooseReport(1);
  shell::Month1Employees = 3;
  payroll::CalcNoEmployees(7);
  EXPECT_EQ(payroll::EmployeeCount, 0);
  EXPECT_EQ(shell::Month1Employees, 0);
  const auto rows = pages(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (QStringList{u"1"_s, u"1"_s, u"1"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s,
                                  u"<null>"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                  u"0"_s}));
}

// ---- The annual tally --------------------------------------------------------------------------------

// A row of the annual columns: 2 Trans #, 3 Type, 4 Wage Base, 5 Income Subject To Tax, 6 Amount, 7 rate.
ReportAnswer& yearRow(ReportAnswer& r, const char* trans, const char* type, const char* base,
                      const char* income, const char* amount, const char* rate = "") {
  return r.data({{2, QString::fromUtf8(trans)},
                 {3, QString::fromUtf8(type)},
                 {4, QString::fromUtf8(base)},
                 {5, QString::fromUtf8(income)},
                 {6, QString::fromUtf8(amount)},
                 {7, QString::fromUtf8(rate)}});
}

class AnnualTally : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    chooseReport(44);
    // What an earlier company of a merge left.
    payroll::CaPitWithheld = dollars(10);
    payroll::CaUiWages = dollars(20);
    payroll::PeriodTotalWages = dollars(30);
    payroll::CaDiWages = dollars(40);
  }
  static QStringList totals() {
    QStringList out;
    for (Currency v : {payroll::CaPitWithheld, payroll::CaUiWages, payroll::PeriodTotalWages,
                       payroll::CaDiWages, payroll::CaUiRate, payroll::CaDiRate})
      out << v.toPlainString();
    return out;
  }
};

TEST_F(AnnualTally, TheCaliforniaItemsAddToTheYearTotals) {
  ReportAnswer r;
  yearRow(r, "1", "Paycheck", "999.00", "999.00", "-999.00", "9");  // before any heading
  r.heading(u"CA - Withholding"_s);
  yearRow(r, "101", "Paycheck", "2000.00", "2000.00", "-100.00");
  yearRow(r, "102", "Paycheck", "1000.00", "1000.00", "-50.00");
  r.heading(u"CA - Disability Employee"_s);
  yearRow(r, "101", "Paycheck", "2500.00", "2500.00", "-30.00", "-1.2");
  yearRow(r, "102", "Paycheck", "2500.00", "2500.00", "-30.00", "-1.1");
  r.heading(u"CA - Unemployment Company"_s);
  yearRow(r, "101", "Paycheck", "2500.00", "2600.00", "-85.00", "3.4");
  yearRow(r, "205", "Liability Adjust", "100.00", "100.00", "-3.40", "6.2");
  yearRow(r, "205", "Liability Adjust", "100.00", "100.00", "-3.40", "9.9");
  yearRow(r, "205", "Liability Adjust", "100.00", "100.00", "-3.40", "9.9");
  yearRow(r, "301", "YTD Adjustment", "50.00", "50.00", "-1.70", "6.2");
  yearRow(r, "301", "YTD Adjustment", "50.00", "50.00", "-1.70", "9.9");
  r.heading(u"CA - Employee Training Tax"_s);
  yearRow(r, "101", "Paycheck", "7000.00", "7000.00", "-7.00", "0.1");
  r.subtotal(u"TOTAL"_s);
  answer(r);

  const std::optional<Currency> rate = payroll::TallyforDE7(californiaItems());

  ASSERT_TRUE(rate.has_value());
  EXPECT_EQ(*rate, dollars(6.2));
  EXPECT_EQ(totals(), (QStringList{u"160.0000"_s, u"2670.0000"_s, u"2780.0000"_s, u"5040.0000"_s, u"6.2000"_s,
                                   u"1.1000"_s}));
  EXPECT_EQ(shell::PayrollFound, u"Y");
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_FALSE(shell::QbResponseList);
}

TEST_F(AnnualTally, AYearWithoutCaliforniaPayrollLeavesTheTotals) {
  ReportAnswer r;
  r.heading(u"CA - Employee Training Tax"_s);
  yearRow(r, "101", "Paycheck", "7000.00", "7000.00", "-7.00", "0.1");
  answer(r);
  const QStringList before = totals();
  EXPECT_FALSE(payroll::TallyforDE7(californiaItems()).has_value());
  EXPECT_EQ(totals(), before);
  EXPECT_EQ(shell::PayrollFound, u"N");
}

TEST_F(AnnualTally, AValueItCannotReadStopsTheGatheringWithoutAPartOfTheYear) {
  ReportAnswer r;
  r.heading(u"CA - Withholding"_s);
  yearRow(r, "101", "Paycheck", "2000.00", "2000.00", "-100.00");
  r.heading(u"CA - Unemployment Company"_s);
  yearRow(r, "101", "Paycheck", "2500.00", "2600.00", "-85.00", "n/a");
  answer(r);
  const QStringList before = totals();
  port_.expectMessage(
      u"Unexpected Error has occured in TallyforDE7. Try Again.\n\nType mismatch: \"n/a\" is not an amount"_s,
      base::Answer::Ok, u"Error"_s);

  EXPECT_FALSE(payroll::TallyforDE7(californiaItems()).has_value());

  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_EQ(totals(), before);
}

}  // namespace
