// The sample company's California DE 9 of the first quarter of 2025 taken through the scripted-session
// tool as a user takes it (report, year, quarter, Get Payroll Data and its messages, View Form), then
// FilledInDE9.pdf read back against the wage list the gathering left in the working database; and a
// DE 9 of many wage pages, each page numbered in the whole return.

#include "base/currency.h"
#include "base/format.h"
#include "platform/pdfkit/pdfkit.h"
#include "samplecompany/generator.h"
#include "session_run.h"
#include "support/pdf_support.h"

#include <QtCore/QMap>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <vector>

namespace {

using base::Currency;
using sessiontest::Session;
using sessiontest::ToolRun;

// "#########.00", as the California forms write an amount.
QString plain(Currency amount) { return base::formatPattern(amount, QStringLiteral("#########.00")); }

struct Employee {
  QString ss, first, last;
  Currency gross, adjGross, pit;
};

// The employees of the quarter in the wage list's order (last names), from the run's working database.
std::vector<Employee> wageList(const QString& database) {
  std::vector<Employee> out;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("de9"));
    db.setDatabaseName(database);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT EmpSS, EmpFirstName, EmpLastName, GrossWages, AdjGrossWages, "
                              "PITWithheld FROM HoursWages ORDER BY EmpLastName COLLATE NOCASE, ID")));
    while (q.next()) {
      out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                     Currency::fromRaw(q.value(3).toLongLong()), Currency::fromRaw(q.value(4).toLongLong()),
                     Currency::fromRaw(q.value(5).toLongLong())});
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("de9"));
  return out;
}

TEST_F(Session, De9OfTheFirstQuarterOf2025ReadsBackFromThePdf) {
  const ToolRun r = run({
      QStringLiteral("report California DE-9/DE-9C"),
      QStringLiteral("year 2025"),
      QStringLiteral("quarter 1"),
      QStringLiteral("get-payroll-data"),
      QStringLiteral("press OK"),  // "Accessing company file", shown at the first gathering
      QStringLiteral("answer OK The program has gathered all the data."),
      QStringLiteral("view-form"),
  });
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString built = workFile("FilledInDE9.pdf");
  EXPECT_TRUE(r.out.contains(QStringLiteral("shown: ") + built)) << r.out.toStdString();

  const std::vector<Employee> employees = wageList(workFile("BWK.mdb"));
  ASSERT_GE(employees.size(), 2u);
  const int pages = int(employees.size() + 6) / 7;
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(built));
  ASSERT_EQ(pdf.PageCount(), 1 + pages);
  const auto field = [&](int title, int page) {
    return pdf.GetFormFieldValueByTitle(QStringLiteral("%1-%2").arg(title).arg(page));
  };
  // The DE 9 page.
  EXPECT_EQ(field(1, 1), u"03/31/2025");
  EXPECT_EQ(field(25, 1), u"25");
  EXPECT_EQ(field(26, 1), u"1");
  EXPECT_EQ(field(6, 1), u"94-3176582");
  EXPECT_TRUE(field(5, 1).startsWith(u"Harbor & Pine Outfitters, Inc.\r")) << field(5, 1).toStdString();
  // The DE 9C pages: every employee in the wage list's order, the page's totals and, on the first,
  // the quarter's, which the DE 9 carries as its total subject wages and PIT withheld.
  Currency gross, adjGross, pit;
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    const int page = p + 1;
    EXPECT_EQ(field(1, page), QString::number(p));
    EXPECT_EQ(field(2, page), QString::number(pages));
    EXPECT_EQ(field(3, page), u"03/31/25");
    Currency pageGross;
    for (int slot = 0; slot < 7; ++slot) {
      const std::size_t i = std::size_t(7 * (p - 1) + slot);
      const int b = 18 + 7 * slot;
      if (i >= employees.size()) {
        EXPECT_EQ(field(b + 3, page), u"");
        continue;
      }
      const Employee& e = employees[i];
      EXPECT_EQ(field(b, page), QString(e.ss).remove(u'-'));
      EXPECT_EQ(field(b + 1, page), e.first.toUpper());
      EXPECT_EQ(field(b + 3, page), e.last.toUpper());
      EXPECT_EQ(field(b + 4, page), plain(e.gross));
      EXPECT_EQ(field(b + 5, page), plain(e.adjGross));
      EXPECT_EQ(field(b + 6, page), plain(e.pit));
      pageGross += e.gross;
      gross += e.gross;
      adjGross += e.adjGross;
      pit += e.pit;
    }
    EXPECT_EQ(field(67, page), plain(pageGross));
  }
  ASSERT_GT(pit, Currency());
  EXPECT_EQ(field(70, 2), plain(gross));
  EXPECT_EQ(field(71, 2), plain(adjGross));
  EXPECT_EQ(field(72, 2), plain(pit));
  EXPECT_EQ(field(9, 1), plain(gross));
  EXPECT_EQ(field(17, 1), plain(pit));
}

// A return of many pages made from two templates, the DE 9 and its DE 9C wage pages: every employee
// of the sample company reported to California, so the wage list runs over several pages, and each
// page says its own number in the whole return, in order.
TEST_F(Session, EachPageOfAManyPageDe9SaysItsNumberInTheReturn) {
  const QString company = root.filePath(QStringLiteral("california.xml"));
  test::writeFile(
      company,
      samplecompany::withUnemploymentMoved(samplecompany::makeSampleCompany(), QStringLiteral("CA")).toXml());
  const ToolRun r = run(
      {
          QStringLiteral("report California DE-9/DE-9C"),
          QStringLiteral("year 2025"),
          QStringLiteral("quarter 1"),
          QStringLiteral("get-payroll-data"),
          QStringLiteral("press OK"),  // "Accessing company file"
          QStringLiteral("answer OK The program has gathered all the data."),
          QStringLiteral("view-form"),
      },
      {QStringLiteral("--company"), company});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  const QString built = workFile("FilledInDE9.pdf");
  const int pages = 1 + (int(wageList(workFile("BWK.mdb")).size()) + 6) / 7;
  ASSERT_GE(pages, 3) << "the DE 9 and at least two wage pages";
  platform::pdfkit::PdfKit pdf;
  ASSERT_TRUE(pdf.LoadFromFile(built));
  ASSERT_EQ(pdf.PageCount(), pages);
  for (int page = 1; page <= pages; ++page) {
    const QString text = test::pdf::pageText(built, page);
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)))
        << page << ": " << text.left(300).toStdString();
  }
}

// The quarter the DE 9 is made for is the one chosen, whatever report and period came before: the
// second quarter chosen for the 941, then the 940's whole year, then the DE 9 gives the same DE 9 as
// choosing the DE 9's second quarter straight away.
TEST_F(Session, De9AfterTheWholeYearOfThe940IsTheQuarterChosen) {
  const QStringList tail = {
      QStringLiteral("report California DE-9/DE-9C"),
      QStringLiteral("get-payroll-data"),
      QStringLiteral("press OK"),  // "Accessing company file"
      QStringLiteral("answer OK The program has gathered all the data."),
      QStringLiteral("view-form"),
  };
  const auto de9Page = [&](const QStringList& script) {
    QMap<QString, QString> fields;
    const ToolRun r = run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    platform::pdfkit::PdfKit pdf;
    if (!pdf.LoadFromFile(workFile("FilledInDE9.pdf"))) {
      ADD_FAILURE() << "no DE 9";
      return fields;
    }
    for (int title = 1; title <= 26; ++title) {
      const QString name = QStringLiteral("%1-1").arg(title);
      fields[name] = pdf.GetFormFieldValueByTitle(name);
    }
    return fields;
  };
  const QMap<QString, QString> afterThe940 =
      de9Page(QStringList{QStringLiteral("report Federal 941"), QStringLiteral("year 2025"),
                          QStringLiteral("quarter 2"), QStringLiteral("report Federal 940")} +
              tail);
  EXPECT_EQ(afterThe940.value(QStringLiteral("1-1")), u"06/30/2025");
  EXPECT_EQ(afterThe940.value(QStringLiteral("26-1")), u"2");

  const QMap<QString, QString> straight =
      de9Page(QStringList{QStringLiteral("report California DE-9/DE-9C"), QStringLiteral("year 2025"),
                          QStringLiteral("quarter 2")} +
              tail);
  ASSERT_FALSE(straight.value(QStringLiteral("9-1")).isEmpty());
  EXPECT_EQ(afterThe940, straight);
}

}  // namespace
