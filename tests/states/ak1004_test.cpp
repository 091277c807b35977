// The Alaska quarterly contribution report: its figures, the detail dialog's corrections, the page
// layout of its PDF, and the sample company's first quarter of 2025 gathered, its employees' codes
// typed in the grid and its PDF read back, through the main window.

#include "base/entrybox.h"
#include "base/format.h"
#include "base/forms.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/field_cases.h"
#include "dispatch/grids/grideditor.h"
#include "payroll/totals.h"
#include "platform/pdfkit/pdfkit.h"
#include "state_gathering.h"
#include "states/ak/ak1004pdf.h"
#include "states/ak/contribution.h"
#include "states/ak/frm1004.h"
#include "support/scripted_port.h"
#include "support/typing.h"
#include "support/work_folder.h"
#include "wage_rows.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
namespace ak = states::ak;

Currency amt(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

TEST(AlaskaFigures, ContributionsAtTheRateAndHalfAPercentOfTaxableWages) {
  // Paid in months 1 and 3, in month 2, and in all three.
  const states::common::QuarterUiFigures f = states::common::quarterUiFigures({
      statestest::paidRow(true, false, true, "9000.00", "6000.00"),
      statestest::paidRow(false, true, false, "4000.00", "2502.50"),
      statestest::paidRow(true, true, true, "2000.00", "1500.00"),
  });
  EXPECT_EQ(f.employees, 3);
  const ak::ContributionTexts t = ak::contributionTexts(f, amt("2.4"));
  // Month 1 counts the first and third rows, month 2 the second and third, month 3 the first and
  // third.
  EXPECT_EQ(t.paidInMonth, (std::array<QString, 3>{u"2"_s, u"2"_s, u"2"_s}));
  EXPECT_EQ(t.totalWages, u"15,000.00");
  EXPECT_EQ(t.excessWages, u"4,997.50");
  EXPECT_EQ(t.taxableWages, u"10,002.50");
  EXPECT_EQ(t.rate, u"2.4");
  EXPECT_EQ(t.employer, u"240.06");
  // Half a percent of 10,002.50 is 50.0125, rounded to the cent. The total adds the rounded
  // amounts, 240.06 + 50.01, so the printed column adds up.
  EXPECT_EQ(t.employee, u"50.01");
  EXPECT_EQ(t.total, u"290.07") << "the sum of the two contributions as shown";
  EXPECT_EQ(t.priorBalance, u"0.00");
  EXPECT_EQ(t.remitted, u"290.07");
}

// Zero has two forms here: computed amounts read ".00", while the prior balance starts as "0.00".
// A rate below one likewise loses its leading zero.
TEST(AlaskaFigures, AQuarterWithoutEmployeesShowsZeroesAndTheRate) {
  const ak::ContributionTexts t = ak::contributionTexts(states::common::QuarterUiFigures(), amt("0.5"));
  EXPECT_EQ(t.paidInMonth, (std::array<QString, 3>{u"0"_s, u"0"_s, u"0"_s}));
  for (const QString& amount :
       {t.totalWages, t.excessWages, t.taxableWages, t.employer, t.employee, t.total, t.remitted})
    EXPECT_EQ(amount, u".00");
  EXPECT_EQ(t.rate, u".5");
  EXPECT_EQ(t.priorBalance, u"0.00");
}

// The fourth quarter is the case to watch: its due date falls in the next year, so 2024 gives
// 01-01-2025 while the quarter still ends on 12-31-2024.
TEST(AlaskaReturnDates, DueTheDayAfterTheQuarter) {
  struct Case {
    int year;
    const char* quarter;
    const char* due;
    const char* ended;
  };
  for (const Case& c :
       {Case{2025, "1", "04-01-2025", "03-31-2025"}, Case{2024, "2", "07-01-2024", "06-30-2024"},
        Case{2024, "3", "10-01-2024", "09-30-2024"}, Case{2024, "4", "01-01-2025", "12-31-2024"}}) {
    const QString quarter = QString::fromLatin1(c.quarter);
    EXPECT_EQ(ak::dueDate(c.year, quarter), QString::fromLatin1(c.due)) << c.quarter;
    EXPECT_EQ(ak::quarterEnded(c.year, quarter), QString::fromLatin1(c.ended)) << c.quarter;
  }
}

// The dialog as the figures of the first test leave it; edits go through the boxes as typing and
// Tab would.
class AlaskaDialog : public ::testing::Test {
 protected:
  // The boxes are filled before the form is shown, and the values agree with each other: 240.06 +
  // 50.01 = 290.07, plus a prior balance of 0.00. A test that changes one box can therefore
  // predict the others.
  void SetUp() override {
    f = &base::Form<ak::frm1004>::get();
    const auto set = [this](const char* name, const char* text) {
      f->box(name)->setText(QString::fromLatin1(text));
    };
    set("Text3", "10,002.50");
    set("Text24", "2.4");
    set("Text4", "240.06");
    set("Text5", "50.01");
    set("Text6", "290.07");
    set("Text7", "0.00");
    set("Text8", "290.07");
    f->show();
    // Qt moves the keyboard focus only within the active window. Without this wait, leaving a box
    // might not trigger the recalculation.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  // The form comes from a shared holder, so it is unloaded to keep one test's edits out of the
  // next.
  void TearDown() override { base::unloadAllForms(); }
  // Focus goes to Text13, the box for the signer's title, which takes no part in the figures.
  // Leaving the edited box is what makes the dialog check and recalculate.
  void typeAndLeave(const char* name, const QString& text) {
    test::typeAndLeave(f->box(name), text, f->box("Text13"));
  }
  QString text(const char* name) const { return f->box(name)->text(); }

  test::ScriptedPort port;
  ak::frm1004* f = nullptr;
};

// 3.1 percent of 10,002.50 is 310.0775, shown as 310.08; adding the unchanged 50.01 gives 360.09.
// The gathered rate is a global, and an edit in this dialog must not write back to it.
TEST_F(AlaskaDialog, ARateTypedRecalculatesTheContributionsButNotTheGatheredRate) {
  payroll::StateUiRate = amt("2.4");
  typeAndLeave("Text24", u"3.1"_s);
  EXPECT_EQ(text("Text24"), u"3.10");
  EXPECT_EQ(text("Text4"), u"310.08");
  EXPECT_EQ(text("Text5"), u"50.01");
  EXPECT_EQ(text("Text6"), u"360.09");
  EXPECT_EQ(text("Text8"), u"360.09");
  EXPECT_EQ(payroll::StateUiRate, amt("2.4"));

  // The expectation has to be registered before the typing, because the message appears while the
  // box is being left.
  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text24", u"x"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text24"), u"x") << "a refused rate stays as typed";
  EXPECT_EQ(text("Text4"), u"310.08") << "and nothing is recalculated";
}

// The remitted amount is the total plus the balance: 290.07 + 100.00 = 390.07.
TEST_F(AlaskaDialog, APriorBalanceIsAddedToTheAmountRemitted) {
  typeAndLeave("Text7", u"100"_s);
  EXPECT_EQ(text("Text7"), u"100.00");
  EXPECT_EQ(text("Text8"), u"390.07");

  port.expectMessage(u"Invalid Data"_s);
  // Unlike a refused rate, a refused balance is replaced by 0.00 in its box.
  typeAndLeave("Text7", u"abc"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text7"), u"0.00");
  EXPECT_EQ(text("Text8"), u"390.07") << "kept until the next accepted balance";
}

// An accepted count gets no reformatting, and a refused one stays in the box after the message.
TEST_F(AlaskaDialog, AMonthCountMustBeANumberAndStaysAsTyped) {
  typeAndLeave("Text22", u"7"_s);
  EXPECT_EQ(text("Text22"), u"7");
  port.expectMessage(u"Invalid Data"_s);
  typeAndLeave("Text21", u"seven"_s);
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(text("Text21"), u"seven");
}

// The quarter's employees in a fresh working database, the figures worked out on them and the PDF
// built from them, as the gathering and View Form run those steps.
class AlaskaReturn : public ::testing::Test {
 protected:
  // An ASSERT inside open() returns only from open(), so the wrapper is needed to stop the set-up
  // as well. The rate of 1 percent keeps the employer's contribution easy to check by eye.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(work.open());
    shell::AppFolder = test::programDir() + u'/';
    shell::SelectedYear = 2025;
    shell::QuarterNumber = u"1"_s;
    payroll::StateUiRate = amt("1");
  }
  void TearDown() override {
    base::unloadAllForms();
    shell::CloseWorkDatabase();
  }
  // Employee n: "Last<nn>", paid in month 1, wages of n hundred dollars (none for n = 0).
  static void addEmployee(int n) {
    // Adds through the shell's open recordset, so the working database must already be open.
    platform::workdb::Recordset& rs = shell::HoursWagesRs;
    // Two digits make text order equal number order: "Last02" sorts before "Last10", which the
    // line positions in the PDF depend on.
    const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    rs.addNew();
    rs[u"EmpName"_s] = u"Name "_s + nn;
    rs[u"EmpSS"_s] = u"111-22-33"_s + nn;
    rs[u"EmpLastName"_s] = u"Last"_s + nn;
    rs[u"EmpFirstName"_s] = u"First"_s;
    rs[u"EmpMiddle"_s] = u"M"_s;
    // Set for employee 0 too, so what sets that row apart is its lack of wages, not the month.
    rs[u"Month1"_s] = true;
    rs[u"EmpTotalWages"_s] = Currency::fromDollars(100 * n);
    // Taxable equals total, so these employees have no excess wages.
    rs[u"EmpTaxable"_s] = Currency::fromDollars(100 * n);
    rs.update();
  }
  // The codes table as the grid would leave it after typing, or without the employee's row.
  static void setCodes(const QString& empName, const QString& occupation, const QString& geographic) {
    platform::workdb::Recordset& rs = shell::AlaskaInfoRs;
    rs.setIndex(u"EmpName"_s);
    rs.seek(empName);
    // Checked before edit(), since without a match the cursor is not on this employee's row.
    ASSERT_FALSE(rs.noMatch()) << empName.toStdString();
    rs.edit();
    // Columns 1 and 2 are the occupation and geographic codes, addressed by position. A null
    // string clears the code but keeps the row.
    rs[1] = occupation;
    rs[2] = geographic;
    rs.update();
  }
  // Makes the case of an employee with wages but no row of codes, which differs from a row whose
  // codes are blank.
  static void removeCodes(const QString& empName) {
    platform::workdb::Recordset& rs = shell::AlaskaInfoRs;
    rs.setIndex(u"EmpName"_s);
    rs.seek(empName);
    ASSERT_FALSE(rs.noMatch());
    rs.remove();
  }
  static int codeRows() {
    int n = 0;
    platform::workdb::Recordset& rs = shell::AlaskaInfoRs;
    // There is no moveFirst, so the count relies on setIndex putting the cursor on the first row.
    // The empty name selects no index.
    for (rs.setIndex(QString()); !rs.eof(); rs.moveNext()) ++n;
    return n;
  }

  test::WorkFolder work;
};

// Twelve employees are one more than the eleven lines of a page, so the last one forces a second
// page. The wages add up to 100 × (1 + … + 12) = 7,800.00.
TEST_F(AlaskaReturn, TwelveEmployeesFillTwoPagesWithEachOnesOwnCodes) {
  // Starts at 0 to include one employee without wages, whom the calculation is expected to drop.
  for (int n = 0; n <= 12; ++n) addEmployee(n);
  ak::CalcAlaska1004();
  EXPECT_EQ(payroll::EmployeeCount, 12) << "the employee without wages is removed";
  EXPECT_EQ(codeRows(), 12) << "a row of codes for each employee with wages, none for the other";
  setCodes(u"Name 01"_s, u"1234"_s, u"05"_s);
  setCodes(u"Name 03"_s, QString(), u"07"_s);
  // A second gathering keeps the codes typed and adds no second row.
  ak::CalcAlaska1004();
  EXPECT_EQ(codeRows(), 12);
  // Done after the last gathering, because a gathering creates a row of codes for an employee with
  // wages and would undo the removal.
  ASSERT_NO_FATAL_FAILURE(removeCodes(u"Name 02"_s));
  const auto& dialog = base::Form<ak::frm1004>::get();
  EXPECT_EQ(dialog.box("Text1")->text(), u"7,800.00");
  EXPECT_EQ(dialog.box("Text21")->text(), u"12");
  // One percent of 7,800.00.
  EXPECT_EQ(dialog.box("Text4")->text(), u"78.00");

  ASSERT_TRUE(ak::Create1004ViaAcrobat().isMade());

  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledIn1004.pdf"_s));
  EXPECT_EQ(pdf.PageCount(), 2);
  // Field titles carry the page number as a suffix, so F66 of page 2 is "F66-2".
  const auto field = [&](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };
  // The page count, the total wages and the dates are repeated on each page, unlike the
  // contribution figures.
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(field(u"F66"_s, page), u"2");
    EXPECT_EQ(field(u"F67"_s, page), u"7,800.00");
    EXPECT_EQ(field(u"DueDate"_s, page), u"04-01-2025");
    EXPECT_EQ(field(u"QE"_s, page), u"03-31-2025");
  }
  EXPECT_EQ(field(u"F2"_s, 1), u"7,800.00");
  EXPECT_EQ(field(u"F10"_s, 1), u"117.00") << "78.00 of the employer, 39.00 of the employees";
  EXPECT_EQ(field(u"F2"_s, 2), u"") << "the figures stand on the first page only";

  // Line k of a page: F(6 + 5k) to F(10 + 5k), employees in last-name order.
  EXPECT_EQ(field(u"F11"_s, 1), u"111-22-3301");
  EXPECT_EQ(field(u"F12"_s, 1), u"Last01 First M");
  EXPECT_EQ(field(u"F13"_s, 1), u"100.00");
  EXPECT_EQ(field(u"F14"_s, 1), u"1234");
  EXPECT_EQ(field(u"F15"_s, 1), u"05");
  EXPECT_EQ(field(u"F19"_s, 1), u"") << "no row of codes: nothing, never another employee's";
  EXPECT_EQ(field(u"F20"_s, 1), u"");
  EXPECT_EQ(field(u"F24"_s, 1), u"") << "a code cleared in the grid is left empty";
  EXPECT_EQ(field(u"F25"_s, 1), u"07");
  EXPECT_EQ(field(u"F29"_s, 1), u" ") << "a new row's blank code";
  EXPECT_EQ(field(u"F61"_s, 1), u"111-22-3311");
  EXPECT_EQ(field(u"F11"_s, 2), u"111-22-3312");
  EXPECT_EQ(field(u"F13"_s, 2), u"1,200.00");
  // The second line of page 2 has no employee and stays empty.
  EXPECT_EQ(field(u"F16"_s, 2), u"");
}

// The only employee has no wages and is dropped, yet the return still needs one page with zero
// figures and no employee lines.
TEST_F(AlaskaReturn, AQuarterWithoutEmployeesIsStillItsOwnOnePage) {
  addEmployee(0);
  ak::CalcAlaska1004();
  EXPECT_EQ(codeRows(), 0);
  // A leftover file under the same name must be replaced. It holds plain text, so the load below
  // succeeds only if a new PDF was written.
  test::writeFile(shell::WorkDir + u"FilledIn1004.pdf"_s, "last quarter's return");
  ASSERT_TRUE(ak::Create1004ViaAcrobat().isMade());
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(shell::WorkDir + u"FilledIn1004.pdf"_s));
  EXPECT_EQ(pdf.PageCount(), 1);
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"F66-1"_s), u"1");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"F2-1"_s), u".00");
  EXPECT_EQ(pdf.GetFormFieldValueByTitle(u"F11-1"_s), u"");
}

// The sample company's first quarter of 2025 through the main window: Get Payroll Data, codes
// typed in "Edit Employee Details", the figures reviewed in "View Details", then "View Form" and the
// filled return read back.
class SampleAlaska : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }
  // One HoursWages row; months tells for each month of the quarter whether the employee was paid.
  struct Employee {
    QString ss, last, first, middle;
    Currency wages, taxable;
    std::array<bool, 3> months;
  };
  // The quarter's rows in last-name order, as another program reads them once the program has let
  // go of the file.
  std::vector<Employee> employees() const {
    std::vector<Employee> out;
    {
      // The connection and the query live in an inner block, because both must be gone before
      // removeDatabase is called.
      QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"read"_s);
      db.setDatabaseName(shell::WorkDbPath());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      // The ID breaks ties between equal last names. The order matters because the position in
      // this list is later turned into a page and a line of the PDF.
      EXPECT_TRUE(
          q.exec(u"SELECT EmpSS, EmpLastName, EmpFirstName, EmpMiddle, EmpTotalWages, EmpTaxable, "
                 u"Month1, Month2, Month3 FROM HoursWages ORDER BY EmpLastName COLLATE NOCASE, ID"_s));
      while (q.next()) {
        out.push_back({q.value(0).toString(),
                       q.value(1).toString(),
                       q.value(2).toString(),
                       q.value(3).toString(),
                       Currency::fromRaw(q.value(4).toLongLong()),
                       Currency::fromRaw(q.value(5).toLongLong()),
                       {q.value(6).toInt() != 0, q.value(7).toInt() != 0, q.value(8).toInt() != 0}});
      }
    }
    QSqlDatabase::removeDatabase(u"read"_s);
    return out;
  }
};

// The expected totals are worked out here from the stored rows, independently of the dialog and
// the PDF, and then compared with both.
TEST_F(SampleAlaska, TheFirstQuarterOf2025WithCodesTypedInTheGrid) {
  choose(35, 2025, 1);
  pressGetPayrollData();

  // Edit Employee Details: occupation and area codes typed for the first employee of the grid (the
  // quarter's only Alaska employee).
  QMap<QString, std::pair<QString, QString>> typed;  // by social security number
  // Registered before the button is pressed, since the form is modal and the handler runs during
  // the click. The captured locals are still alive then.
  port->onModal(u"frmAlaska"_s, [&](QWidget* form) {
    auto* grid = static_cast<dispatch::grids::GridEditor*>(form);
    auto* model = grid->model();
    ASSERT_GE(model->rowCount(), 1);
    const std::pair<QString, QString> codes[] = {{u"472021"_s, u"05"_s}};
    for (int row = 0; row < 1; ++row) {
      // The number is read from the grid row itself, so the codes can be matched to the right PDF
      // line whatever order the grid uses.
      const QString ss =
          model->data(model->index(row, model->columnOf(u"EmpSS"_s)), Qt::DisplayRole).toString();
      ASSERT_TRUE(model->setData(model->index(row, model->columnOf(u"Occupation"_s)), codes[row].first));
      ASSERT_TRUE(model->setData(model->index(row, model->columnOf(u"Geographic"_s)), codes[row].second));
      typed[ss] = codes[row];
    }
    // The handler closes the form itself, as nobody else will.
    grid->findChild<QPushButton*>(u"cmdClose"_s)->click();
  });
  w->Command13->click();
  ASSERT_TRUE(port->allUsed()) << "no message after the grid";
  // Keyed by social security number, so the map also proves that the handler ran and recorded a
  // row.
  ASSERT_EQ(typed.size(), 1);

  // Read through a separate connection, after the grid has been closed.
  const std::vector<Employee> list = employees();
  ASSERT_FALSE(list.empty());
  Currency wages, taxable;
  std::array<int, 3> paid{};
  for (const Employee& e : list) {
    wages += e.wages;
    taxable += e.taxable;
    // Counts each employee once for each month paid, matching the three month boxes.
    for (int m = 0; m < 3; ++m) paid[m] += e.months[m] ? 1 : 0;
  }

  // View Details: the figures of those rows; a title typed for the return.
  port->onModal(u"frm1004"_s, [&](QWidget* form) {
    // Looks boxes up by object name on the form handed in, so a missing or renamed box would break
    // here.
    const auto text = [form](const char* name) {
      return form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("Text1"), ak::amountText(wages));
    EXPECT_EQ(text("Text3"), ak::amountText(taxable));
    EXPECT_EQ(text("Text2"), ak::amountText(wages - taxable));
    EXPECT_EQ(text("Text24"), base::invariantNumberText(payroll::StateUiRate));
    // Half a percent, to the cent: a cent for every two hundred taxable cents, a half rounded up.
    EXPECT_EQ(text("Text5"), ak::amountText(Currency::fromCents((taxable.raw() / 100 + 100) / 200)));
    EXPECT_EQ(text("Text21"), QString::number(paid[0]));
    EXPECT_EQ(text("Text22"), QString::number(paid[1]));
    EXPECT_EQ(text("Text23"), QString::number(paid[2]));
    // The title and phone are set here because the gathered data is not their source; both are
    // looked for in the PDF below.
    form->findChild<QLineEdit*>(u"Text13"_s)->setText(u"Owner"_s);
    form->findChild<QLineEdit*>(u"Text14"_s)->setText(u"(907) 555-0142"_s);
    form->findChild<QPushButton*>(u"Command1"_s)->click();
  });
  w->Command10->click();
  ASSERT_TRUE(port->allUsed());
  // With a zero rate the employer's contribution would be zero as well, and the comparisons would
  // prove little.
  EXPECT_GT(payroll::StateUiRate, Currency()) << "the sample company's Alaska rate";
  // The form stays loaded after it is closed, so its boxes can be compared with the finished PDF.
  const auto* dialog = &base::Form<ak::frm1004>::get();

  // The blanks around the number are deliberate: the return must show it trimmed.
  box("Text1")->setText(u"  123456  "_s);
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledIn1004.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  // Division by eleven rounded up: 11 employees give 21 / 11 = 1 page, 12 give 22 / 11 = 2. The
  // list was checked not to be empty, so there is at least one page.
  const int pages = int(list.size() + 10) / 11;
  ASSERT_EQ(pdf.PageCount(), pages);
  const auto field = [&](const QString& title, int page) {
    return pdf.GetFormFieldValueByTitle(title + u'-' + QString::number(page));
  };
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(field(u"EIN"_s, p), box("Text11")->text().trimmed());
    EXPECT_EQ(field(u"acctid"_s, p), u"123456");
    EXPECT_EQ(field(u"N1"_s, p), box("Text3")->text().trimmed());
    // The street with the suite joined to it, and the city line.
    EXPECT_EQ(field(u"N2"_s, p), u"1450 Mission Street, Suite 300");
    EXPECT_EQ(field(u"N3"_s, p), u"San Francisco, CA 94103");
    EXPECT_EQ(field(u"DueDate"_s, p), u"04-01-2025");
    EXPECT_EQ(field(u"QE"_s, p), u"03-31-2025");
    EXPECT_EQ(field(u"F66"_s, p), QString::number(pages));
    EXPECT_EQ(field(u"F67"_s, p), ak::amountText(wages));
  }
  EXPECT_EQ(field(u"F2"_s, 1), ak::amountText(wages));
  // The part in brackets goes to Area and the rest to Phone; joining them with a bar checks the
  // split in one comparison.
  EXPECT_EQ(field(u"Area"_s, 1) + u'|' + field(u"Phone"_s, 1), u"907|555-0142") << "the dialog's phone";
  EXPECT_EQ(field(u"F5"_s, 1), ak::amountText(taxable));
  EXPECT_EQ(field(u"Rate"_s, 1), dialog->box("Text24")->text());
  EXPECT_EQ(field(u"F6"_s, 1), dialog->box("Text4")->text());
  EXPECT_EQ(field(u"F10"_s, 1), dialog->box("Text8")->text());
  EXPECT_EQ(field(u"M1"_s, 1), QString::number(paid[0]));
  EXPECT_EQ(field(u"Title"_s, 1), u"Owner");

  int codedLines = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Employee& e = list[i];
    SCOPED_TRACE(e.ss.toStdString());
    // Eleven lines to a page, five fields to a line. Index 0 gives page 1 and n = 10, so line(1)
    // is F11; index 10 gives n = 60 and F61; index 11 starts page 2 at F11 again.
    const int page = int(i / 11) + 1;
    const int n = 5 * int(i % 11) + 10;
    const auto line = [&](int offset) { return field(u"F"_s + QString::number(n + offset), page); };
    EXPECT_EQ(line(1), e.ss);
    // The middle name as its initial (the sample company's are plain letters).
    EXPECT_EQ(line(2), QString(e.last + u' ' + e.first + u' ' + e.middle.trimmed().left(1)).trimmed());
    EXPECT_EQ(line(3), base::formatPattern(e.wages, u"###,###,###,##0.00"_s));
    // Each employee's own codes: the typed ones, else the blanks of a new row.
    const auto codes = typed.value(e.ss, {u" "_s, u" "_s});
    EXPECT_EQ(line(4), codes.first);
    EXPECT_EQ(line(5), codes.second);
    codedLines += typed.contains(e.ss) ? 1 : 0;
  }
  // Guards the loop above: if the typed employee were not in the list, the default blanks could
  // match throughout and the codes would go unchecked.
  EXPECT_EQ(codedLines, 1);
  dispatchtest::keepRendering(built, u"SampleAK1004-2025Q1-page1"_s);

  // A second gathering in the same run keeps the codes typed.
  pressGetPayrollData();
  box("Text1")->setText(u"123456"_s);
  // Forgets the first showing, so the next check can be met only by the second one.
  reader.starts.clear();
  viewForm();
  ASSERT_TRUE(port->allUsed());
  platform::pdfkit::PdfKit again;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, again));
  int kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The occupation code is the fourth field of a line, hence 14 rather than 10: index 0 gives
    // "F14-1", index 11 gives "F14-2".
    const QString title =
        u"F"_s + QString::number(5 * int(i % 11) + 14) + u'-' + QString::number(int(i / 11) + 1);
    // Only employees with typed codes are compared, so the count must come out as the number of
    // rows typed, which is one.
    if (typed.contains(list[i].ss) && again.GetFormFieldValueByTitle(title) == typed[list[i].ss].first)
      ++kept;
  }
  EXPECT_EQ(kept, 1);
}

}  // namespace
