// The sample company's California quarters through the main window against the simulated
// QuickBooks: "Get Payroll Data", then "View Form", and the filled PDF the reader is given read back
// against the gathered wage list (the household DE-3BHW of the second quarter of 2024, several pages;
// the DE 9 of 2025 is read back through the scripted-session tool's tests); and a DE 9 build that
// stops.

#include "dispatch/field_cases.h"
#include "payroll/totals.h"
#include "state_gathering.h"
#include "states/common/fieldformats.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;

class SampleDe9 : public statestest::StateGathering {
 protected:
  // The employees of the wage list in its order (last names), read as another program would once
  // View Form has let go of the working database.
  struct Employee {
    QString ss, first, last;
    Currency gross, adjGross, pit;
  };
  std::vector<Employee> wageList() const {
    std::vector<Employee> out;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"read"_s);
      db.setDatabaseName(shell::WorkDbPath());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(
          q.exec(u"SELECT EmpSS, EmpFirstName, EmpLastName, GrossWages, AdjGrossWages, PITWithheld "
                 u"FROM HoursWages ORDER BY EmpLastName COLLATE NOCASE, ID"_s));
      while (q.next()) {
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                       Currency::fromRaw(q.value(3).toLongLong()), Currency::fromRaw(q.value(4).toLongLong()),
                       Currency::fromRaw(q.value(5).toLongLong())});
      }
    }
    QSqlDatabase::removeDatabase(u"read"_s);
    return out;
  }

  QString result() const { return shell::WorkDir + u"FilledInDE9.pdf"_s; }
};

// The household report of the second quarter of 2024, four employees a page: several pages, each with
// the employer's header, the quarter's totals on the first.
TEST_F(SampleDe9, TheHouseholdQuarterFillsSeveralPages) {
  choose(43, 2024, 2);
  pressGetPayrollData();
  viewForm();
  ASSERT_TRUE(port->allUsed()) << "no message";
  const QString built = shell::WorkDir + u"FilledInDE3BHW.pdf"_s;
  platform::pdfkit::PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(dispatchtest::expectShownAndLoad(reader, built, pdf));
  const std::vector<Employee> employees = wageList();
  ASSERT_GT(employees.size(), 4u) << "the quarter needs a second page";
  const int pages = int(employees.size() + 3) / 4;

  ASSERT_EQ(pdf.PageCount(), pages);
  const auto field = [&](int title, int page) {
    return pdf.GetFormFieldValueByTitle(QStringLiteral("Text%1-%2").arg(title).arg(page));
  };
  Currency gross, adjGross, pit;
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(field(4, p), u"24");
    EXPECT_EQ(field(5, p), u"2");
    EXPECT_EQ(field(6, p), box("Text1")->text().trimmed());
    for (int slot = 0; slot < 4; ++slot) {
      const std::size_t i = std::size_t(4 * (p - 1) + slot);
      const int b = 13 + 5 * slot;
      if (i >= employees.size()) {
        EXPECT_EQ(field(b + 1, p), u"");
        continue;
      }
      const Employee& e = employees[i];
      EXPECT_EQ(field(b, p), e.ss);
      EXPECT_TRUE(field(b + 1, p).startsWith(e.first.toUpper() + u' ')) << field(b + 1, p).toStdString();
      EXPECT_EQ(field(b + 2, p), states::common::plainAmount(e.gross));
      gross += e.gross;
      adjGross += e.adjGross;
      pit += e.pit;
    }
    if (p > 1) {
      EXPECT_EQ(field(33, p), u"");
    }
  }
  EXPECT_EQ(field(33, 1), states::common::plainAmount(gross));
  EXPECT_EQ(field(34, 1), states::common::plainAmount(adjGross));
  EXPECT_EQ(field(35, 1), states::common::plainAmount(pit));
  dispatchtest::keepRendering(built, u"SampleDE3BHW-2024Q2-page1"_s);
}

// A build that stops is reported by View Form's company step, which keeps no record, and View Form
// then shows nothing: no reader is started on a partial return or on last quarter's.
TEST_F(SampleDe9, ABuildThatStopsShowsNothing) {
  choose(52, 2025, 1);
  pressGetPayrollData();
  QTemporaryDir program;
  ASSERT_TRUE(QFile::copy(shell::AppFolder + u"BlankDE9.pdf"_s, program.filePath(u"BlankDE9.pdf"_s)));
  shell::AppFolder = program.path() + u'/';
  test::writeFile(result(), "last quarter's return");
  port->expectMessage(
      u"FilledInDE9.pdf was not made. "
      u"The blank form \"BlankDE9C.pdf\" is missing from the program folder (%1)."_s.arg(
          QDir::toNativeSeparators(shell::AppFolder)),
      base::Answer::Ok, u"Error"_s);

  viewForm();

  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(reader.starts.empty());
  EXPECT_FALSE(QFile::exists(result()));
  EXPECT_NE(dispatch::DataReady, u"Y");
}

}  // namespace
