// "Get Payroll Data" on the California and journal road through the real main window against the
// simulated sample company: a DE 9 and a DE-3 household quarter, the DE-3 annual tally and a payroll
// journal, each against the company's own transactions, and the ways the road stops.

#include "base/format.h"
#include "base/maskeddatebox.h"
#include "payroll/totals.h"
#include "payroll/transactionfile.h"
#include "quickbooks/getpayrolldata.h"
#include "quickbooks/itemroads_fixture.h"
#include "quickbooks/payments.h"
#include "quickbooks/sample_figures.h"
#include "shell/commands.h"
#include "shell/reportregistry.h"
#include "support/workdb_peek.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <map>

namespace {

using namespace qbtest;
using namespace Qt::StringLiterals;
using base::Answer;
using base::Currency;

const QString kGathered =
    u"The program has gathered all the data. Click the Edit Details button, or the View button to verify "
    u"Total "
    u"Amounts."_s;
const QString kCaWithholding = u"CA - Withholding"_s;
const QString kCaSui = u"CA - Unemployment Company"_s;
const QString kCaSdi = u"CA - Disability Employee"_s;
// A training tax line adds no amount and sets no tax flag in companyCaliforniaQuarter; it only
// marks its month. Its payments still count among the deposits.
const QString kCaEtt = u"CA - Employee Training Tax"_s;

// An employee's California quarter as the company's transactions give it.
struct CaliforniaWages {
  // subject and uiWages are summed from the unemployment item, sdiWages from the disability item,
  // and pitWages and pit from the withholding item.
  Currency subject, pitWages, pit, uiWages, sdiWages;
  // swh is set by any of the three items that carry amounts, so it is true whenever sui or sdi is.
  bool sui = false, sdi = false, swh = false;
  bool month[3] = {false, false, false};
};

// Works out the expected quarter straight from the sample company's transactions, without the
// program's own tables, so that the tests compare two separate calculations. Entries are keyed by
// employee name because the HoursWages rows are looked up by name.
std::map<QString, CaliforniaWages> companyCaliforniaQuarter(const QDate& from, const QDate& to) {
  const qb::Company& c = *sampleCompany();
  std::map<QString, CaliforniaWages> out;
  for (const qb::Transaction& t : c.transactionsBetween(from, to)) {
    // A negative index means the transaction has no employee; cast to size_t below, it would point
    // far outside the employee list.
    if (t.employee < 0) continue;
    for (const qb::TxnLine& line : c.linesOf(t)) {
      const QString& item = c.items[static_cast<std::size_t>(line.item)].name;
      if (item != kCaWithholding && item != kCaSui && item != kCaSdi && item != kCaEtt) continue;
      // The entry is created at the first California line, so an employee without such lines never
      // appears in the result.
      CaliforniaWages& w = out[c.employees[static_cast<std::size_t>(t.employee)].name];
      // Gives the position within the quarter: March is (3 - 1) % 3 = 2 and April is (4 - 1) % 3 =
      // 0. Any of the four items marks the month, even with a zero amount.
      w.month[(t.date.month() - 1) % 3] = true;
      if (item == kCaSui) {
        // The company lists each adjustment once per item, so every line counts.
        w.sui = w.swh = true;
        w.subject += line.subject;
        w.uiWages += line.base;
      } else if (item == kCaSdi) {
        w.sdi = w.swh = true;
        w.sdiWages += line.base;
      } else if (item == kCaWithholding) {
        w.swh = true;
        w.pitWages += line.base;
        // Withholding is negative on the company's lines, so subtracting it makes pit positive: a
        // line of -25.00 adds 25.00.
        w.pit -= line.amount;
      }
    }
  }
  // The employees with California amounts and a California tax stay.
  std::erase_if(out, [](const auto& e) {
    const CaliforniaWages& w = e.second;
    // Sums that cancel out to zero count as no amounts. An employee with nothing but training tax
    // lines is dropped here too, as those add to none of the five sums.
    const bool amounts = !(w.subject.isZero() && w.pitWages.isZero() && w.pit.isZero() &&
                           w.uiWages.isZero() && w.sdiWages.isZero());
    return !amounts || !(w.sui || w.sdi || w.swh);
  });
  return out;
}

// Runs the road from the button click to the working database. The totals and shell flags are
// globals that outlive a test, so the fixture resets payroll state on both sides of each test.
class CaliforniaRoad : public ItemRoads {
 protected:
  void SetUp() override {
    ItemRoads::SetUp();
    shell::CloseWorkDatabase();
    payroll::resetPayrollTotalsState();
    quickbooks::installGetPayrollData();
    // Replaces the ending of the program with a recorder, so a test can see that an end was asked
    // for and the test process keeps running.
    base::setProgramEnder([this](int code) { endedWith.push_back(code); });
  }
  void TearDown() override {
    shell::resetReportRegistry();
    shell::resetMainWindowCommands();
    payroll::resetPayrollTotalsState();
    quickbooks::resetGetPayrollDataState();
    // The base fixture is taken down last, in reverse of SetUp, after the state added on top of it
    // has been reset.
    ItemRoads::TearDown();
  }

  // A failed ASSERT only leaves this helper, not the test that called it. Callers therefore wrap
  // the call in ASSERT_NO_FATAL_FAILURE, or they would go on to check results of a click that
  // never happened.
  void clickGetPayrollData() {
    ASSERT_TRUE(w->Command3->isEnabled());
    w->Command3->click();
  }

  // A table of the working database, read the way another program would once the gathering has let
  // go of the file.
  std::vector<QStringList> read(const QString& sql) const {
    std::vector<QStringList> out;
    {
      // The query and the database handle must be gone before removeDatabase is called, since Qt
      // complains about a connection still in use; the inner braces end their lives in time.
      QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"read"_s);
      db.setDatabaseName(shell::WorkDbPath());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
      while (q.next()) {
        QStringList row;
        // Every column comes back as text: money as its raw integer, to be passed through money(),
        // flags as "1" or "0", and NULL as an empty string.
        for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
        out.push_back(row);
      }
    }
    QSqlDatabase::removeDatabase(u"read"_s);
    return out;
  }
  // Money as the database holds it (ten-thousandths).
  static Currency money(const QString& raw) { return Currency::fromRaw(raw.toLongLong()); }

  // Holds what the stopping tests have in common: the gathering is marked as stopped, no report
  // counts as gathered, and the session, the wait cursor and the database file are released while
  // the main window stays open.
  void expectStoppedAndReleased() {
    EXPECT_EQ(shell::ContinueFlag, u"N");
    EXPECT_TRUE(endedWith.empty()) << "the program went on";
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(shell::GatheredReport.isEmpty());
    // A count of -1 is the sign of a table that could not be read. Zero passes, because a stopped
    // gathering may leave the table empty.
    EXPECT_NE(test::rowsIn(shell::WorkDbPath(), u"HoursWages"_s), -1) << "the working database is still held";
    EXPECT_FALSE(qb->connected());
    EXPECT_FALSE(base::waitCursorShown());
    EXPECT_TRUE(w->isVisible());
  }

  // The exit codes handed to the program ender, in order; empty means nothing asked the program to
  // end.
  std::vector<int> endedWith;
};

TEST_F(CaliforniaRoad, De9QuarterMatchesTheCompanysCaliforniaPayroll) {
  choose(52, 2025, 1);
  // These dates must span the same quarter as the choice above, or the expected figures would come
  // from other transactions than the program's.
  const QDate from(2025, 1, 1), to(2025, 3, 31);
  const auto expected = companyCaliforniaQuarter(from, to);
  ASSERT_GE(expected.size(), 2u) << "the sample company must have California employees";
  port->expectMessage(kGathered);

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  ASSERT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(port->allUsed());
  // Each California employee's row, and nobody else's.
  const auto rows = read(
      u"SELECT EmpName, GrossWages, AdjGrossWages, PITWithheld, EmpYTDWages, EmpTotalWages, SUI, SDI, SWH, "
      u"Month1, Month2, Month3, Date FROM HoursWages"_s);
  // The equal count and the lookup below work together: an unexpected employee fails the lookup,
  // and a missing one makes the count too small.
  ASSERT_EQ(rows.size(), expected.size());
  Currency subject, pitWages, pit, uiWages, sdiWages;
  int months[3] = {0, 0, 0};
  for (const QStringList& r : rows) {
    SCOPED_TRACE(r[0].toStdString());
    const auto it = expected.find(r[0]);
    ASSERT_NE(it, expected.end());
    const CaliforniaWages& e = it->second;
    EXPECT_EQ(money(r[1]), e.subject);
    EXPECT_EQ(money(r[2]), e.pitWages);
    EXPECT_EQ(money(r[3]), e.pit);
    EXPECT_EQ(money(r[4]), e.uiWages);
    EXPECT_EQ(money(r[5]), e.sdiWages);
    // The flags are compared as text, so each bool is turned into "1" or "0" first.
    EXPECT_EQ((QStringList{r[6], r[7], r[8]}),
              (QStringList{QString::number(e.sui), QString::number(e.sdi), QString::number(e.swh)}));
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(r[9 + m], QString::number(e.month[m])) << "month " << m + 1;
      // Only employees with the unemployment item are counted per month. Someone with nothing but
      // withholding in January has month[0] set but does not raise the January figure.
      if (e.sui && e.month[m]) ++months[m];
    }
    EXPECT_EQ(r[12], u"S");
    subject += e.subject;
    pitWages += e.pitWages;
    pit += e.pit;
    uiWages += e.uiWages;
    sdiWages += e.sdiWages;
  }
  // With no tax withheld, the comparisons of pit would hold for zeros alone and show nothing.
  ASSERT_GT(pit, Currency());
  // The quarter's totals and counts, and the frame that shows them.
  EXPECT_EQ(payroll::SumGrossWages, subject);
  EXPECT_EQ(payroll::SumAdjGrossWages, pitWages);
  EXPECT_EQ(payroll::CaPitWithheld, pit);
  EXPECT_EQ(payroll::CaUiWages, uiWages);
  // The training tax is expected on the same wages as unemployment insurance, so uiWages serves
  // for both.
  EXPECT_EQ(payroll::CaEttWages, uiWages);
  EXPECT_EQ(payroll::CaDiWages, sdiWages);
  EXPECT_EQ(payroll::EmployeeCount, static_cast<int>(expected.size()));
  EXPECT_EQ(
      (QStringList{box("Text2")->text(), box("Text4")->text(), box("Text5")->text()}),
      (QStringList{QString::number(months[0]), QString::number(months[1]), QString::number(months[2])}));
  EXPECT_TRUE(w->Frame6->isEnabled());
  EXPECT_FALSE(w->Check2->isChecked()) << "the quarter had payroll";
  EXPECT_TRUE(w->Command11->isEnabled());

  // The wage list: seven a page, the grand totals on the first.
  const auto pages = read(
      u"SELECT PageNumber, TotalPages, PageGrossWages, GrandGrossWages, GrandAdjGrossWages, GrandPITWithheld "
      u"FROM \"DE-6_Page\" ORDER BY ID"_s);
  // Rounds up to whole pages: 7 employees give 13 / 7 = 1 page and 8 give 14 / 7 = 2.
  const int pageCount = (static_cast<int>(expected.size()) + 6) / 7;
  ASSERT_EQ(static_cast<int>(pages.size()), pageCount);
  Currency pageSum;
  for (int p = 0; p < pageCount; ++p) {
    EXPECT_EQ(pages[static_cast<std::size_t>(p)][0], QString::number(p + 1));
    EXPECT_EQ(pages[static_cast<std::size_t>(p)][1], QString::number(pageCount));
    // The page totals have to add up to the quarter's subject wages, which shows that no employee
    // was lost or repeated at a page break.
    pageSum += money(pages[static_cast<std::size_t>(p)][2]);
  }
  EXPECT_EQ(pageSum, subject);
  EXPECT_EQ((std::vector<Currency>{money(pages[0][3]), money(pages[0][4]), money(pages[0][5])}),
            (std::vector<Currency>{subject, pitWages, pit}));

  // The payments of the California items, through January of the next year.
  const CompanyPayments payments =
      companyPayments(from, to, QDate(2026, 1, 31), [](const qb::PayrollItem& i) {
        return i.name == kCaWithholding || i.name == kCaSui || i.name == kCaSdi || i.name == kCaEtt;
      });
  EXPECT_EQ(payroll::TotalDeposits, payments.total);
  EXPECT_EQ(box("Text14")->text(), quickbooks::previousPaymentsText(payments.total));

  // The gathering is recorded, the employer IDs filled again, and everything let go.
  EXPECT_EQ(shell::GatheredReport, u"California DE-9/DE-9C");
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command13->isEnabled());
  EXPECT_EQ(box("Text11")->text(), u"94-3176582");
  EXPECT_FALSE(box("Text1")->text().isEmpty());
  EXPECT_EQ(shell::QuarterNumber, u"1");
  EXPECT_FALSE(qb->connected());
  EXPECT_FALSE(base::waitCursorShown());
  EXPECT_TRUE(endedWith.empty());
}

TEST_F(CaliforniaRoad, HouseholdQuarterPagesFourToAPage) {
  choose(43, 2024, 2);
  const auto expected = companyCaliforniaQuarter(QDate(2024, 4, 1), QDate(2024, 6, 30));
  ASSERT_GT(expected.size(), 4u) << "the test needs a second page";
  port->expectMessage(kGathered);

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  ASSERT_EQ(shell::ContinueFlag, u"Y");
  const auto pages = read(
      u"SELECT PageNumber, TotalPages, EmpName4, EmpName5, EmpLastName1 FROM \"DE-6_Page\" ORDER BY ID"_s);
  // The same rounding up with four to a page: 5 employees give 8 / 4 = 2 pages.
  const int pageCount = (static_cast<int>(expected.size()) + 3) / 4;
  ASSERT_EQ(static_cast<int>(pages.size()), pageCount);
  // More than four employees were required above, so the fourth slot of the first page has to be
  // filled.
  EXPECT_FALSE(pages[0][2].isEmpty());
  for (const QStringList& p : pages) EXPECT_TRUE(p[3].isEmpty()) << "slot 5 is never used";
  // Comparing the last name with its own upper-case form checks the capitals without having to
  // know who comes first.
  EXPECT_EQ(pages[0][4], pages[0][4].toUpper());
  // The adjustment of June 2024 counts in its employee's UI wages.
  Currency uiWages;
  for (const auto& [name, wages] : expected) uiWages += wages.uiWages;
  EXPECT_EQ(payroll::CaUiWages, uiWages);
  EXPECT_EQ(shell::QuarterNumber, u"2");
}

TEST_F(CaliforniaRoad, AnnualHouseholdTallyOf2024) {
  choose(44, 2024, 0);
  const qb::Company& c = *sampleCompany();
  Currency pit, sdiWages, uiWages, subject;
  QSet<qint64> uiRates;
  // The sums run over the whole year without dropping anyone. The quarter's filter would change
  // nothing here, as those it drops for lack of amounts add only zeros.
  for (const qb::Transaction& t : c.transactionsBetween(QDate(2024, 1, 1), QDate(2024, 12, 31))) {
    if (t.employee < 0) continue;
    for (const qb::TxnLine& line : c.linesOf(t)) {
      const QString& item = c.items[static_cast<std::size_t>(line.item)].name;
      if (item == kCaWithholding) pit -= line.amount;
      if (item == kCaSdi) sdiWages += line.base;
      if (item == kCaSui) {
        uiWages += line.base;
        subject += line.subject;
        // Rates are collected by raw value, so repeats collapse into one entry. The check below
        // then insists on a single rate, since two would leave the expected CaUiRate undecided.
        if (line.hasRate()) uiRates.insert(line.rate.raw());
      }
    }
  }
  ASSERT_GT(uiWages, Currency());
  ASSERT_EQ(uiRates.size(), 1) << "one UI rate for the year";
  const Currency rate = Currency::fromRaw(*uiRates.begin());
  payroll::CaPitWithheld = Currency::fromDollars(999);  // an earlier gathering's, not merged
  port->expectMessage(u"Please verify Total Previous Payments."_s, Answer::Ok, u"REMINDER"_s)
      .expectMessage(u"Please verify that your SUI and ETT Rates are correct for the Period"_s, Answer::Ok,
                     u"REMINDER"_s)
      .expectMessage(kGathered);

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  ASSERT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(payroll::CaPitWithheld, pit);
  EXPECT_EQ(payroll::CaDiWages, sdiWages);
  EXPECT_EQ(payroll::CaUiWages, uiWages);
  EXPECT_EQ(payroll::CaEttWages, uiWages);
  EXPECT_EQ(payroll::PeriodTotalWages, subject);
  EXPECT_EQ(payroll::CaUiRate, rate);
  EXPECT_EQ(box("Text15")->text(), base::invariantNumberText(rate));
  EXPECT_EQ(payroll::De7ItemsChecked, u"Y");
  EXPECT_EQ(shell::PayrollFound, u"Y");
  EXPECT_TRUE(w->Frame6->isEnabled());
  // The annual choice passes 0 as its quarter, yet the run is expected to leave the quarter number
  // at 1.
  EXPECT_EQ(shell::QuarterNumber, u"1");
  EXPECT_TRUE(w->Command1->isEnabled());

  // The same company merged in again: its totals add to those gathered before.
  w->Check9->setChecked(true);
  port->expectMessage(
          u"The Merge option is set to Yes. Use this option to combine data from multiple company "
          u"files. Click OK to continue"_s)
      .expectMessage(u"Please verify Total Previous Payments."_s)
      .expectMessage(u"Please verify that your SUI and ETT Rates are correct for the Period"_s)
      .expectMessage(kGathered);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(port->allUsed());
  // The second run reads the same year of the same company, so each total must be exactly double:
  // 100.00 withheld becomes 200.00. A run that started over would give pit again.
  EXPECT_EQ(payroll::CaPitWithheld, pit * 2);
  EXPECT_EQ(payroll::CaUiWages, uiWages * 2);
  EXPECT_EQ(payroll::PeriodTotalWages, subject * 2);
}

TEST_F(CaliforniaRoad, CancellingTheNoticeTouchesNothing) {
  choose(52, 2025, 1);
  shell::ShowAccessNotice = u"Y"_s;
  // Sets up the traces of an earlier gathering, with the dates now on the form and the view button
  // enabled. Without them the checks at the end would have nothing that a cancelled run could
  // lose.
  shell::GatheredReport = u"California DE-9/DE-9C"_s;
  shell::GatheredFrom = w->MaskedEdit1->text();
  shell::GatheredTo = w->MaskedEdit2->text();
  w->Command1->setEnabled(true);
  // The handler has to be in place before the click, because the click does not return while the
  // modal notice is open.
  port->onModal(u"Form6"_s, [](QWidget* notice) { notice->findChild<QPushButton*>(u"Command2"_s)->click(); });
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(port->messages().empty());
  // No request may have reached QuickBooks, which shows that the notice is answered before any
  // data is asked for.
  EXPECT_TRUE(qb->receivedRequests().empty()) << "no session";
  EXPECT_EQ(shell::GatheredReport, u"California DE-9/DE-9C");
  EXPECT_TRUE(w->Command1->isEnabled()) << "the earlier data can still be viewed";
  EXPECT_TRUE(endedWith.empty());
}

TEST_F(CaliforniaRoad, PayrollJournalOfOneEmployeeByTheSsnFilter) {
  const qb::Company& c = *sampleCompany();
  const qb::Employee& employee = c.employees[3];
  // Transactions refer to employees by position in the list, so this must stay the same number as
  // the subscript above.
  const int index = 3;
  int lines = 0;
  Currency federal;
  for (const qb::Transaction& t : c.transactionsBetween(QDate(2025, 1, 1), QDate(2025, 3, 31))) {
    // Plain checks are left out of the expected journal, even when they name this employee.
    if (t.employee != index || t.kind == qb::TxnKind::Check) continue;
    for (const qb::TxnLine& line : c.linesOf(t)) {
      // The journal is expected to hold one row per transaction line, so this count is compared
      // with its number of rows.
      ++lines;
      if (c.items[static_cast<std::size_t>(line.item)].tracking == u"Federal") federal += line.amount;
    }
  }
  ASSERT_GT(lines, 10);
  choose(17, 2025, 1);
  // The blanks around the number are deliberate: the filter must still match the employee's
  // number, which is stored without them.
  shell::JournalSsnFilter = u" "_s + employee.ssn + u" "_s;
  // "No Payroll" and the XML button belong to the California reports: a journal leaves them alone.
  w->Check2->setChecked(true);
  // Both controls start out opposite to how the DE 9 run leaves them, unchecked and enabled, so a
  // journal that touched either would be noticed.
  w->Command11->setEnabled(false);
  port->expectMessage(kGathered);

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  ASSERT_EQ(shell::ContinueFlag, u"Y");
  const auto rows = read(u"SELECT \"SS#\", Name, FWH FROM Journal"_s);
  ASSERT_EQ(static_cast<int>(rows.size()), lines);
  Currency fwh;
  for (const QStringList& r : rows) {
    EXPECT_EQ(r[0], employee.ssn);
    fwh += money(r[2]);
  }
  // The name reads "Last, First M". Without a middle name a blank takes the initial's place, so
  // the text ends in two spaces.
  EXPECT_EQ(rows.front()[1], employee.lastName + u", " + employee.firstName + u' ' +
                                 (employee.middleName.isEmpty() ? u" "_s : employee.middleName.left(1)));
  // Federal tax keeps the sign of the company's lines in the journal, unlike the California
  // withholding, which is turned positive.
  EXPECT_EQ(fwh, federal);
  EXPECT_TRUE(w->Check2->isChecked());
  EXPECT_FALSE(w->Command11->isEnabled());
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command13->isEnabled()) << "journals have no employee details";
  // The filter is a global, and left set it would also narrow the journals of later tests.
  shell::JournalSsnFilter.clear();
}

// ---- The ways the road stops -------------------------------------------------------------------------

TEST_F(CaliforniaRoad, AFailedSessionStopsWithItsMessage) {
  // The simulator refuses the session itself, so the road stops before any payroll has been read.
  qb->setState(qb::SimulatedQuickBooks::State::NoCompanyOpen);
  choose(52, 2025, 1);
  port->expectMessage(
      u"If the QuickBooks company data file is not open, a call to the \"BeginSession\" method "
      u"must include the name of the data file."_s);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_TRUE(port->allUsed());
  expectStoppedAndReleased();
}

TEST_F(CaliforniaRoad, AReportThatCannotBeWrittenStillCountsWhatTheTableHolds) {
  qb->failRequests(qb::QueryKind::PayrollDetailReport, 0, 3250,
                   u"This feature is not enabled or not available."_s);
  choose(52, 2025, 1);
  // QuickBooks' own words for the refusal.
  port->expectMessage(
      u"Unexpected Error has occured in CreatePayrollTxtFile. Try Again.\n\n"
      u"This feature is not enabled or not available."_s,
      Answer::Ok, u"Error"_s);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  // Only the error box was scripted. The closing message must not appear, although the tables
  // below were still filled after the refusal.
  EXPECT_TRUE(port->allUsed());
  expectStoppedAndReleased();
  // Nobody has California wages, so nobody is left, and the wage list is one empty page.
  EXPECT_EQ(test::rowsIn(shell::WorkDbPath(), u"HoursWages"_s), 0);
  // This is a case of its own: rounding up as for a normal quarter would give (0 + 6) / 7 = 0
  // pages, not one.
  EXPECT_EQ(test::rowsIn(shell::WorkDbPath(), u"DE-6_Page"_s), 1);
  EXPECT_EQ(box("Text2")->text(), u"0");
}

TEST_F(CaliforniaRoad, ARunTimeErrorInACreatorStopsTheGatheringNotTheProgram) {
  // The working database of this installation lacks one of its saved queries.
  {
    // This connection is closed and removed before the click, so the test does not hold the file
    // while the program works on it.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"break"_s);
    db.setDatabaseName(shell::WorkDbPath());
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // The name has to match the one in the expected message, as this is the query that CreateDe6
    // fails to find.
    ASSERT_TRUE(q.exec(u"DELETE FROM SavedQueries WHERE Name = 'DeleteNonCalifornia'"_s));
  }
  QSqlDatabase::removeDatabase(u"break"_s);
  // This choice leads the road through CreateDe6, the creator named in the expected message.
  choose(1, 2010, 1);
  port->expectMessage(
      u"Unexpected Error has occured in CreateDe6. Try Again.\n\n"
      u"The saved query 'DeleteNonCalifornia' does not exist in '"_s +
          shell::WorkDbPath() + u"'"_s,
      Answer::Ok, u"Error"_s);
  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());
  EXPECT_TRUE(port->allUsed());
  // An error halfway through a creator must release the session and the database just as an
  // ordinary stop does.
  expectStoppedAndReleased();
}

}  // namespace

namespace {

// A name the payroll file cannot hold as it stands keeps its employee's California wages on the
// transaction road too, and the user is told how the file spelled it.
TEST_F(CaliforniaRoad, ANameThePayrollFileCannotHoldKeepsItsWages) {
  const QDate from(2025, 1, 1), to(2025, 3, 31);
  const auto expected = companyCaliforniaQuarter(from, to);
  ASSERT_FALSE(expected.empty());
  // The map is sorted by name, so this is the first name in order. expected is not rebuilt after
  // the rename, and its first entry still holds this employee's wages under the old name.
  const QString real = expected.begin()->first;
  const QString odd = QStringLiteral("Łucja Kowalska");
  // Works on a copy, so the rename does not reach the shared sample company that other tests
  // compare against.
  auto company = std::make_shared<qb::Company>(*sampleCompany());
  for (qb::Employee& e : company->employees) {
    if (e.name == real) e.name = odd;
  }
  company->finish();
  useCompany(company);
  choose(52, 2025, 1);
  port->expectMessage(kGathered);
  // The warning follows the closing message: the gathering is complete, and the changed spelling
  // is only reported.
  port->expectMessage(
      QStringLiteral("1 employee name was written to payroll.txt in another spelling (the wages stay with "
                     "it): \"Łucja Kowalska\" as \"Lucja Kowalska\""),
      base::Answer::Ok, QStringLiteral("Warning"));

  ASSERT_NO_FATAL_FAILURE(clickGetPayrollData());

  // The table is searched by the company's spelling, not the one in payroll.txt. A row under that
  // name shows that the wages were joined back to the employee despite the different spelling in
  // the file.
  const auto rows =
      read(u"SELECT EmpYTDWages, GrossWages FROM HoursWages WHERE EmpName = 'Łucja Kowalska'"_s);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(money(rows[0][0]), expected.begin()->second.uiWages);
  EXPECT_EQ(money(rows[0][1]), expected.begin()->second.subject);
  // Makes sure that the two matches above are not merely zero equal to zero.
  EXPECT_GT(expected.begin()->second.subject, Currency());
}

}  // namespace
