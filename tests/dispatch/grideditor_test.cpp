// The grid editors and Edit Employee Details: editing a wage through the real grid, the report's
// totals rebuilt from it, the editors' columns and cell checks, adding and deleting rows, and the
// database held by one side at a time.

#include "dispatch/grids/grideditor.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/report_fixture.h"
#include "payroll/totals.h"
#include "payroll/wagetotals.h"
#include "platform/runerror.h"
#include "states/ak/contributiongrid.h"
#include "states/ca/de6grid.h"
#include "states/ny/nys45grid.h"
#include "support/workdb_peek.h"

#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <memory>

namespace dispatchtest {
namespace {

using dispatch::grids::GridEditor;
using shell::ReportCode;

const std::vector<Employee> kThree = {
    {"Ann", "B", "Baker", "111-22-3333", Currency::fromCents(500000), Currency::fromCents(500000)},
    {"Tom", "", "Avila", "222-33-4444", Currency::fromCents(320050), Currency::fromCents(320050)},
    {"Dee", "C", "Cole", "333-44-5555", Currency::fromCents(125000), Currency::fromCents(0)},
};

class Grids : public Reports {
 protected:
  GridEditor* editor(QWidget* form) { return static_cast<GridEditor*>(form); }

  // The grid's row of the employee (by last name), or -1.
  static int rowOf(GridEditor* e, const QString& lastName) {
    const int column = e->model()->columnOf(QStringLiteral("EmpLastName"));
    for (int row = 0; row < e->model()->rowCount(); ++row) {
      if (e->model()->index(row, column).data().toString() == lastName) return row;
    }
    return -1;
  }

  // Types into a cell through the grid's own cell editor and presses Enter, as a user does.
  static void typeInto(GridEditor* e, int row, const QString& field, const QString& text) {
    // On screen, as a modal editor is, so the cell editor takes the keys.
    if (!e->isVisible()) {
      e->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    }
    QTableView* grid = e->grid();
    const QModelIndex index = e->model()->index(row, e->model()->columnOf(field));
    ASSERT_TRUE(index.isValid()) << field.toStdString();
    // The cell editors of earlier edits go first, so the one found is this cell's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->setCurrentIndex(index);
    grid->edit(index);
    auto* box = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr) << "no cell editor opened";
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    // The grid takes the value from its cell editor once the key has been handled.
    QCoreApplication::processEvents();
  }

  static void click(GridEditor* e, const char* button) {
    e->findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }

  static int visibleColumns(GridEditor* e) {
    int shown = 0;
    for (int c = 0; c < e->model()->columnCount(); ++c) shown += e->grid()->isColumnHidden(c) ? 0 : 1;
    return shown;
  }

  static Currency wageOf(const QString& lastName) {
    platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
    platform::workdb::Recordset rs = db.openQuery(
        QStringLiteral("SELECT EmpTotalWages FROM HoursWages WHERE EmpLastName = ?"), {lastName});
    const Currency wage = rs[0].toCurrency();
    db.close();
    return wage;
  }
};

TEST_F(Grids, AWageEditedInTheGridRebuildsTheTotalsAndThePrintedReport) {
  addCompany();
  addEmployees(kThree);
  payroll::registerWageTotalsStep();

  // Iowa: the grid, then the wage totals worked out again from the table.
  shell::ChosenReport = ReportCode::IaContinuation;
  port.onModal(QStringLiteral("frmGrossTaxable"), [&](QWidget* form) {
    GridEditor* e = editor(form);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Wage Details"));
    const int baker = rowOf(e, QStringLiteral("Baker"));
    ASSERT_NE(baker, -1);
    // Shown in dollars with the pattern, though the column holds ten-thousandths.
    EXPECT_EQ(e->model()->index(baker, 4).data().toString(), QStringLiteral("5,000.00"));
    ASSERT_NO_FATAL_FAILURE(typeInto(e, baker, QStringLiteral("EmpTotalWages"), QStringLiteral("6,250.75")));
    EXPECT_EQ(e->model()->index(baker, 4).data().toString(), QStringLiteral("6,250.75"));
    click(e, "cmdClose");
  });
  dispatch::EditEmployeeDetails();
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(shell::EditMode, u"N");
  EXPECT_EQ(wageOf(QStringLiteral("Baker")), Currency::fromCents(625075));
  EXPECT_EQ(payroll::ReportTotalWages, Currency::fromCents(625075 + 320050 + 125000));
  EXPECT_EQ(payroll::TotalTaxableWages, Currency::fromCents(500000 + 320050));
  EXPECT_EQ(payroll::EmployeeCount, 3);
  EXPECT_EQ(test::rowsIn(shell::WorkDbPath(), QStringLiteral("HoursWages")), 3) << "the file is still held";

  // Georgia: another wage through the grid, and the printed wage listing made from the table.
  shell::ChosenReport = ReportCode::GaDol4;
  port.onModal(QStringLiteral("frmGrossTaxable"), [&](QWidget* form) {
    GridEditor* e = editor(form);
    EXPECT_EQ(visibleColumns(e), 5) << "the Georgia listing has no taxable wages";
    ASSERT_NO_FATAL_FAILURE(typeInto(e, rowOf(e, QStringLiteral("Cole")), QStringLiteral("EmpTotalWages"),
                                     QStringLiteral("1300")));
    click(e, "cmdClose");
  });
  dispatch::EditEmployeeDetails();
  ASSERT_TRUE(shell::runReportHook(ReportCode::GaDol4, shell::ReportHook::FormOutput));
  const QString text = pdfText(pdfOf("GAPay1.pdf"));
  EXPECT_EQ(lineWith(text, QStringLiteral("333-44-5555")),
            QStringLiteral("333-44-5555 Cole, Dee C 1,300.00"));
  EXPECT_EQ(lineWith(text, QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: 3 10,751.25"));
}

TEST_F(Grids, TheCellChecksRefuseWhatTheColumnCannotTake) {
  addEmployees(kThree);
  struct Case {
    const char* field;
    const char* typed;
    bool accepted;
    const char* message;  // nullptr: refused silently (or accepted)
  };
  const Case cases[] = {
      {"EmpSS", "444-55-6666", true, nullptr},
      {"EmpSS", "444556666", false, "Invalid Social Security Number"},
      {"EmpSS", "ABC-DE-FGHI", false, "Invalid Social Security Number"},  // eleven characters, but not digits
      {"EmpSS", "444-55-66667", false, "Invalid Social Security Number"},
      {"EmpFirstName", "   ", false, "Name can't be blank"},
      {"EmpMiddle", "", true, nullptr},
      {"EmpTotalWages", "12abc", false, nullptr},
      {"EmpTotalWages", "$1,234.5", true, nullptr},
      {"EmpTotalHours", "weeks", false, nullptr},
      {"EmpTotalHours", "13", true, nullptr},
  };
  shell::ChosenReport = ReportCode::NjWr30;
  GridEditor* e = &base::Form<dispatch::grids::frmHoursWages>::get();
  const int row = rowOf(e, QStringLiteral("Avila"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- \"" + c.typed + "\"");
    if (c.message) port.expectMessage(QString::fromLatin1(c.message));
    const QModelIndex index = e->model()->index(row, e->model()->columnOf(QString::fromLatin1(c.field)));
    const QString before = index.data(Qt::EditRole).toString();
    EXPECT_EQ(e->model()->setData(index, QString::fromLatin1(c.typed)), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(index.data(Qt::EditRole).toString(), before);
    }
    EXPECT_TRUE(port.allUsed());
  }
  EXPECT_EQ(e->model()->index(row, 4).data().toString(), QStringLiteral("1,234.50"));
  base::Form<dispatch::grids::frmHoursWages>::unload();
  EXPECT_EQ(wageOf(QStringLiteral("Avila")), Currency::fromCents(123450));

  // The vendor grid: the on-going flag is an upper-case Y or N, the dates real dates.
  GridEditor* vendors = &base::Form<dispatch::grids::frmEmployees1>::get();
  vendors->model()->appendNewRow();
  const int last = vendors->model()->rowCount() - 1;
  port.expectMessage(QStringLiteral("Please Enter Y or N"));
  EXPECT_FALSE(vendors->model()->setData(vendors->model()->index(last, 10), QStringLiteral("y")));
  EXPECT_TRUE(vendors->model()->setData(vendors->model()->index(last, 10), QStringLiteral("Y")));
  port.expectMessage(QStringLiteral("Invalid Date Format"));
  EXPECT_FALSE(vendors->model()->setData(vendors->model()->index(last, 7), QStringLiteral("13/45/2025")));
  EXPECT_TRUE(vendors->model()->setData(vendors->model()->index(last, 7), QStringLiteral("02/01/2025")));
  EXPECT_EQ(vendors->model()->index(last, 7).data().toString(), QStringLiteral("02/01/2025"));
}

TEST_F(Grids, EachEditorShowsTheColumnsOfTheReportQuarterAndOptions) {
  struct Case {
    ReportCode code;
    const char* quarter;
    const char* lastReturn;
    int visible;
  };
  for (const Case& c : {Case{ReportCode::CoUitr1a, "1", "N", 5}, Case{ReportCode::AlUcWageFile, "1", "N", 5},
                        Case{ReportCode::FlUct6, "1", "N", 6}, Case{ReportCode::NcNcui101, "1", "N", 6}}) {
    shell::ChosenReport = c.code;
    EXPECT_EQ(visibleColumns(&base::Form<dispatch::grids::frmGrossTaxable>::get()), c.visible)
        << shell::codeNumber(c.code);
    base::Form<dispatch::grids::frmGrossTaxable>::unload();
  }
  for (const Case& c : {Case{ReportCode::NyNys45, "3", "N", 9}, Case{ReportCode::NyNys45, "4", "N", 11},
                        Case{ReportCode::NyNys45, "2", "Y", 11}}) {
    shell::QuarterNumber = QString::fromLatin1(c.quarter);
    shell::LastReturnOfYear = QString::fromLatin1(c.lastReturn);
    GridEditor nys45(states::ny::nys45GridLayout());
    EXPECT_EQ(visibleColumns(&nys45), c.visible) << c.quarter;
  }
  shell::ChosenReport = ReportCode::CaDe3Quarterly;
  auto de3 = std::make_unique<GridEditor>(states::ca::de6GridLayout());
  EXPECT_EQ(de3->windowTitle(), QStringLiteral("DE-3 Wage Details"));
  EXPECT_EQ(de3->model()->columnCount(), 8);
  EXPECT_EQ(de3->model()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Wage Plan"));
  de3.reset();
  shell::ChosenReport = ReportCode::CaDe9;
  auto de9 = std::make_unique<GridEditor>(states::ca::de6GridLayout());
  EXPECT_EQ(de9->windowTitle(), QStringLiteral("DE-9 Wage Details"));
  EXPECT_EQ(de9->model()->columnCount(), 10);
  EXPECT_EQ(de9->model()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("SDI Taxable"));
}

TEST_F(Grids, ARowAddedInTheUc2aGridGetsItsNameAndMonthFlags) {
  addEmployees(kThree);
  port.onModal(QStringLiteral("frmHoursWages"), [&](QWidget* form) {
    GridEditor* e = editor(form);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Employee Detail"));
    click(e, "cmdAdd");
    const int row = e->model()->rowCount() - 1;
    EXPECT_EQ(e->grid()->currentIndex().row(), row);
    ASSERT_NO_FATAL_FAILURE(typeInto(e, row, QStringLiteral("EmpSS"), QStringLiteral("555-66-7777")));
    ASSERT_NO_FATAL_FAILURE(typeInto(e, row, QStringLiteral("EmpFirstName"), QStringLiteral("Lee")));
    ASSERT_NO_FATAL_FAILURE(typeInto(e, row, QStringLiteral("EmpLastName"), QStringLiteral("Diaz")));
    ASSERT_NO_FATAL_FAILURE(typeInto(e, row, QStringLiteral("EmpTotalWages"), QStringLiteral("2000")));
    click(e, "cmdClose");
  });
  // View Details of the UC-2A: the grid, then its figures over the completed rows.
  int figured = 0;
  for (auto kind : {shell::ReportHook::ImportEnd, shell::ReportHook::FiguresAfterGathering}) {
    shell::registerReportHook(ReportCode::PaUc2a, kind, [&] {
      ++figured;
      EXPECT_TRUE(shell::HoursWagesRs.isOpen());
      EXPECT_EQ(
          shell::WorkDb.openQuery(QStringLiteral("SELECT COUNT(*) FROM HoursWages WHERE SUI = 1"))[0].toInt(),
          1);
    });
  }
  ASSERT_TRUE(shell::runReportHook(ReportCode::PaUc2a, shell::ReportHook::DetailDialog));
  EXPECT_EQ(figured, 1);
  EXPECT_FALSE(shell::WorkDb.isOpen());
  platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
  platform::workdb::Recordset rs = db.openQuery(
      QStringLiteral(
          "SELECT EmpName, SUI, Month1, Month2, Month3, EmpTotalWages FROM HoursWages WHERE EmpSS = ?"),
      {QStringLiteral("555-66-7777")});
  ASSERT_FALSE(rs.eof()) << "the typed row was not added";
  EXPECT_EQ(rs[0].toString(), QStringLiteral("Lee   Diaz"));
  for (int flag = 1; flag <= 4; ++flag) EXPECT_TRUE(rs[flag].toBool()) << flag;
  EXPECT_EQ(rs[5].toCurrency(), Currency::fromDollars(2000));
  db.close();
}

TEST_F(Grids, ADeleteAsksFirstAndTheLastRowCanGo) {
  addEmployees({kThree[0]});
  GridEditor* e = &base::Form<dispatch::grids::frmHoursWages>::get();
  e->grid()->setCurrentIndex(e->model()->index(0, 0));
  port.expectMessage(QStringLiteral("Delete this row?"), base::Answer::No);
  click(e, "cmdDelete");
  EXPECT_EQ(e->model()->rowCount(), 1);
  port.expectMessage(QStringLiteral("Delete this row?"), base::Answer::Yes);
  click(e, "cmdDelete");
  EXPECT_EQ(e->model()->rowCount(), 0);
  // Nothing left: Delete and Add say nothing.
  click(e, "cmdDelete");
  click(e, "cmdRefresh");
  EXPECT_EQ(e->model()->rowCount(), 0);
  base::Form<dispatch::grids::frmHoursWages>::unload();
  EXPECT_EQ(test::rowsIn(shell::WorkDbPath(), QStringLiteral("HoursWages")), 0);
}

TEST_F(Grids, TheAlaskaCodesLandInTheirTableAndAFailedAddOrDeleteSaysSo) {
  addEmployees(kThree);
  auto alaska = std::make_unique<GridEditor>(states::ak::contributionGridLayout());
  GridEditor* e = alaska.get();
  EXPECT_EQ(e->model()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Occupation"));
  const int cole = rowOf(e, QStringLiteral("Cole"));
  EXPECT_TRUE(e->model()->setData(e->model()->index(cole, 6), QStringLiteral("435011")));
  // The joined query takes no new rows and deletes none.
  const QString refused =
      QStringLiteral("Data error event hit err:cannot modify PullAlaska because it is a view");
  e->grid()->setCurrentIndex(e->model()->index(cole, 0));
  port.expectMessage(QStringLiteral("Delete this row?"), base::Answer::Yes);
  port.expectMessage(refused);
  click(e, "cmdDelete");
  EXPECT_NE(rowOf(e, QStringLiteral("Cole")), -1);
  click(e, "cmdAdd");
  ASSERT_NO_FATAL_FAILURE(
      typeInto(e, e->model()->rowCount() - 1, QStringLiteral("EmpLastName"), QStringLiteral("New")));
  port.expectMessage(refused);
  click(e, "cmdUpdate");
  EXPECT_TRUE(e->model()->hasNewRow()) << "the typed row was dropped unseen";
  EXPECT_TRUE(port.allUsed());
  // Closing keeps it on screen too; dropping the row lets the editor go.
  port.expectMessage(refused);
  click(e, "cmdClose");
  EXPECT_TRUE(port.allUsed());
  alaska.reset();
  platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
  platform::workdb::Recordset rs = db.openQuery(
      QStringLiteral("SELECT Occupation FROM AlaskaInfo WHERE EmpName = ?"), {QStringLiteral("Dee C Cole")});
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs[0].toString(), QStringLiteral("435011"));
  db.close();
}

TEST_F(Grids, AnEditorFindingTheDatabaseHeldSaysSoAndAFailedCompletionStopsTheRebuild) {
  addEmployees(kThree);
  bool rebuilt = false;
  shell::registerReportHook(ReportCode::IaContinuation, shell::ReportHook::ImportEnd,
                            [&] { rebuilt = true; });
  shell::ChosenReport = ReportCode::IaContinuation;
  // Another program holds the file exclusively for the whole action.
  QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
  other.setDatabaseName(shell::WorkDbPath());
  ASSERT_TRUE(other.open());
  QSqlQuery lock(other);
  ASSERT_TRUE(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
  ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
  ASSERT_TRUE(lock.exec(QStringLiteral("COMMIT")));
  QString held;
  try {
    platform::workdb::Workspace().openDatabase(shell::WorkDbPath(), platform::workdb::Access::Shared);
  } catch (const platform::workdb::Error& error) {
    held = error.message();
  }
  ASSERT_FALSE(held.isEmpty()) << "a shared opening got in while the file was held";
  port.expectMessage(QStringLiteral("Data error event hit err:") + held);
  port.onModal(QStringLiteral("frmGrossTaxable"), [&](QWidget* form) {
    EXPECT_EQ(editor(form)->model()->rowCount(), 0);
    click(editor(form), "cmdClose");
  });
  port.expectMessage(
      QStringLiteral("Unexpected Error has occured in CheckTable1. Try Again.\n\n%1: database is locked")
          .arg(shell::WorkDbPath()),
      base::Answer::Ok, QStringLiteral("Error"));
  dispatch::EditEmployeeDetails();
  EXPECT_TRUE(port.allUsed());
  EXPECT_FALSE(rebuilt) << "rebuilt after CheckTable1 failed";
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_EQ(shell::EditMode, u"N");
  lock.finish();
  other.close();
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

TEST_F(Grids, ARebuildWhoseBuildFailsSaysWhyAndStops) {
  addEmployees(kThree);
  shell::registerReportBuild(ReportCode::IaContinuation, shell::ReportHook::ImportEnd, [] {
    return base::BuildResult::failed(platform::errnum::kSubscript, QStringLiteral("No such page row"));
  });
  shell::ChosenReport = ReportCode::IaContinuation;
  port.onModal(QStringLiteral("frmGrossTaxable"), [&](QWidget* form) { click(editor(form), "cmdClose"); });
  port.expectMessage(QStringLiteral("Unexpected Error has occured in EditEmployeeDetails. Try Again.\n\n"
                                    "No such page row"),
                     base::Answer::Ok, QStringLiteral("Error"));
  dispatch::EditEmployeeDetails();
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(shell::WorkDb.isOpen());
}

TEST_F(Grids, TheCaliforniaWageListIsMadeAgainFromTheRowsAsEdited) {
  addEmployees(kThree);
  // Subject to UI and SDI and paid in the first month, as the quarter's reader leaves them.
  withTable("HoursWages", [](platform::workdb::Recordset& rs) {
    for (; !rs.eof(); rs.moveNext()) {
      rs.edit();
      for (const char* flag : {"SUI", "SDI", "Month1"}) rs[QString::fromLatin1(flag)] = true;
      rs["GrossWages"] = rs["EmpTotalWages"].toCurrency();
      rs.update();
    }
  });
  // A page an earlier gathering left.
  withTable("DE-6_Page", [](platform::workdb::Recordset& rs) {
    rs.addNew();
    rs["PageNumber"] = 1;
    rs["GrandGrossWages"] = Currency::fromCents(100);
    rs.update();
  });
  shell::ChosenReport = ReportCode::CaDe9;
  port.onModal(QStringLiteral("frmDE6Wages"), [&](QWidget* form) {
    GridEditor* e = editor(form);
    ASSERT_NO_FATAL_FAILURE(typeInto(e, rowOf(e, QStringLiteral("Cole")), QStringLiteral("GrossWages"),
                                     QStringLiteral("2,000.00")));
    click(e, "cmdClose");
  });
  dispatch::EditEmployeeDetails();
  EXPECT_TRUE(port.allUsed()) << "nothing said after the grid";
  EXPECT_FALSE(shell::DE6PageRs.isOpen());
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_EQ(shell::EditMode, u"N");

  const Currency total = Currency::fromCents(500000 + 320050 + 200000);
  EXPECT_EQ(payroll::PeriodTotalWages, total);
  EXPECT_EQ(payroll::SumGrossWages, total);
  EXPECT_EQ(shell::Month1Employees, 3);
  platform::workdb::Database db = platform::workdb::Workspace().openDatabase(shell::WorkDbPath());
  platform::workdb::Recordset page = db.openQuery(QStringLiteral(
      "SELECT PageNumber, TotalPages, GrandGrossWages, EmpLastName1, GrossWages3 FROM \"DE-6_Page\""));
  ASSERT_FALSE(page.eof());
  EXPECT_EQ(page[0].toInt(), 1);
  EXPECT_EQ(page[1].toInt(), 1);
  EXPECT_EQ(page[2].toCurrency(), total);
  EXPECT_EQ(page[3].toString(), u"AVILA") << "the list in last-name order";
  EXPECT_EQ(page[4].toCurrency(), Currency::fromCents(200000));
  page.moveNext();
  EXPECT_TRUE(page.eof()) << "the earlier page is gone";
  page.close();
  db.close();
}

TEST_F(Grids, AReportWithoutAnEditorShowsNothingAndRebuildsNothing) {
  addEmployees(kThree);
  shell::ChosenReport = ReportCode::PaUc2a;
  dispatch::EditEmployeeDetails();
  shell::ChosenReport = ReportCode::NyNys1;
  dispatch::EditEmployeeDetails();
  EXPECT_TRUE(port.allUsed());
  EXPECT_EQ(shell::EditMode, u"N");
}

}  // namespace
}  // namespace dispatchtest
