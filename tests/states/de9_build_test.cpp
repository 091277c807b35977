// The California wage reports built from a working database as View Form leaves it: the DE 9 with
// its DE 9C pages, the DE-6 and the DE-3BHW, page by page into one file with nothing beside it,
// each page's fields kept apart by its number; nothing while the XML files are prepared; and the
// ways a build stops.

#include "base/wait.h"
#include "de9_wagelist.h"
#include "dispatch/field_cases.h"
#include "platform/pdfkit/pdfkit.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runerror.h"
#include "states/ca/de3bhwpdf.h"
#include "states/ca/de6pdf.h"
#include "states/ca/de9pdf.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

namespace {

using de9test::WageList;
using platform::pdfkit::PdfKit;

// Fixture for the builds. A test that expects a return fills the wage list and the company row
// first, since the builder reads both, then reopens the PDF from the work folder and reads its
// fields back by title. The recordsets, folders and flags are shell globals, so a test that builds
// twice has to clear what its previous round left.
class De9Build : public WageList {
 protected:
  // The built return, loaded; fails the test when there is none.
  void load(PdfKit& pdf, const char* name) {
    // A fatal assertion inside a helper returns from the helper alone. Callers therefore wrap the
    // call in ASSERT_NO_FATAL_FAILURE, or they would go on to read fields from a document that
    // never loaded.
    ASSERT_TRUE(pdf.LoadFromFile(workFile(QString::fromLatin1(name)))) << name;
  }
  static QString value(const PdfKit& pdf, const QString& title) {
    // An empty result cannot tell a field written empty from one never written. That difference is
    // tested on the field tables in de9_fields_test.cpp.
    return pdf.GetFormFieldValueByTitle(title);
  }
  // The work folder's files whose names begin with `stem`.
  static QStringList filesOf(const char* stem) {
    // The wildcard directly after the stem also catches a page file such as FilledInDE91.pdf.
    // Comparing the list with the single expected name therefore shows that no page file stayed
    // behind.
    return QDir(shell::WorkDir).entryList({QString::fromLatin1(stem) + u'*'}, QDir::Files, QDir::Name);
  }
};

// Seven employees fit on a DE 9C page, so 19 make pages of 7, 7 and 5. With the DE 9 in front the
// file has 1 + 3 = 4 pages.
TEST_F(De9Build, NineteenEmployeesGiveTheDe9AndThreeDe9cPages) {
  makeWageList(19);
  addCompanyRow();
  ASSERT_TRUE(states::ca::CreateDE9ViaAcrobat().isMade());

  // The flag is a second signal beside the build result; "N" here would mean a stop even though
  // the result says made.
  EXPECT_NE(shell::ContinueFlag, u"N");
  PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(load(pdf, "FilledInDE9.pdf"));
  ASSERT_EQ(pdf.PageCount(), 4);
  EXPECT_EQ(filesOf("FilledInDE9"), QStringList{QStringLiteral("FilledInDE9.pdf")}) << "no page files";
  // The DE 9 page is page 1; wage-list page p is page p + 1.
  EXPECT_EQ(value(pdf, QStringLiteral("1-1")), u"03/31/2025");
  // The rate and the tick boxes belong to the DE 9 page, hence the suffix -1. An unticked box
  // reads "Off", not empty.
  EXPECT_EQ(value(pdf, QStringLiteral("F1-1")), u"1.20%");
  EXPECT_EQ(value(pdf, QStringLiteral("Check Box B-1")), u"Yes");
  EXPECT_EQ(value(pdf, QStringLiteral("Check Box A-1")), u"Off");
  for (int p = 1; p <= 3; ++p) {
    // The suffix counts pages of the file, the DE 9 included: wage-list page 1 has the suffix -2
    // and page 3 has -4.
    const QString n = u'-' + QString::number(p + 1);
    SCOPED_TRACE(p);
    // Fields 1 and 2 count within the wage list, without the DE 9. The last page of this four-page
    // file therefore says 3 of 3.
    EXPECT_EQ(value(pdf, u"1" + n), QString::number(p));
    EXPECT_EQ(value(pdf, u"2" + n), u"3");
    EXPECT_EQ(value(pdf, u"3" + n), u"03/31/25");
    // The builder's table gives this box the value "On" (see De9cFields), yet the filled form
    // reads back "Yes".
    EXPECT_EQ(value(pdf, u"16" + n), u"Yes") << "Final Report";
    // Slot 1 of page p holds employee 7(p - 1) + 1, in last-name order.
    const int first = 7 * (p - 1) + 1;
    // The number is padded to four digits after 10010 and has no dashes: employee 8, first on page
    // 2, gives 100100008.
    EXPECT_EQ(value(pdf, u"18" + n), QStringLiteral("10010%1").arg(first, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(value(pdf, u"21" + n), lastName(first).toUpper());
    // Employee k earns 1000 times k, so an amount also tells whose it is: 8000.00 in slot 1 of
    // page 2 can come from employee 8 alone.
    EXPECT_EQ(value(pdf, u"22" + n), QStringLiteral("%1.00").arg(1000 * first));
    // The page's totals: employees first to the page's last.
    const int last = std::min(first + 6, 19);
    const int count = last - first + 1;
    // Sum of an arithmetic series. Page 1 has 1000 * (1 + 7) * 7 / 2 = 28000, page 2 has 77000,
    // and page 3, with employees 15 to 19, has 1000 * 34 * 5 / 2 = 85000. Multiplying before
    // dividing keeps the integer result exact.
    EXPECT_EQ(value(pdf, u"67" + n), QStringLiteral("%1.00").arg(1000 * (first + last) * count / 2));
  }
  // The quarter's totals on the first DE 9C page only: 1 + ... + 19 = 190.
  EXPECT_EQ(value(pdf, QStringLiteral("70-2")), u"190000.00");
  // PIT wages are 90% of the gross wages, 171000 of 190000, and the tax withheld is 1.025% of
  // them, 1947.50. The same proportions explain the other PIT figures in these tests.
  EXPECT_EQ(value(pdf, QStringLiteral("71-2")), u"171000.00");
  EXPECT_EQ(value(pdf, QStringLiteral("72-2")), u"1947.50");
  EXPECT_EQ(value(pdf, QStringLiteral("70-3")), u"");
  // The last page holds five employees: slots 6 and 7 show an empty number and nothing else.
  EXPECT_EQ(value(pdf, QStringLiteral("46-4")), u"100100019");
  // A slot takes seven fields from 18 on, so slot s starts at 18 + 7(s - 1). Employee 19 is in
  // slot 5 at field 46, slot 6 starts at 53, and 54 is its first name.
  EXPECT_EQ(value(pdf, QStringLiteral("53-4")), u"");
  EXPECT_EQ(value(pdf, QStringLiteral("54-4")), u"");
  // Every field of the return carries its page's suffix, so no two pages share a title.
  QSet<QString> titles;
  // Form fields are numbered from 1, so the loop includes the count itself.
  for (int i = 1; i <= pdf.FormFieldCount(); ++i) {
    const QString t = pdf.GetFormFieldTitle(i);
    EXPECT_FALSE(titles.contains(t)) << t.toStdString();
    titles.insert(t);
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("-[1-4]$")))) << t.toStdString();
  }
  EXPECT_TRUE(port.messages().empty());
  EXPECT_FALSE(base::waitCursorShown());
  dispatchtest::keepRendering(workFile(QStringLiteral("FilledInDE9.pdf")),
                              QStringLiteral("FilledInDE9-page1"));
  dispatchtest::keepRendering(workFile(QStringLiteral("FilledInDE9.pdf")),
                              QStringLiteral("FilledInDE9C-page1"), 2);
}

// The page boundary from both sides: a full page must not bring an empty one after it, and one
// employee more must open a new page.
TEST_F(De9Build, SevenEmployeesFillOnePageAndEightStartASecond) {
  for (const int employees : {7, 8}) {
    SCOPED_TRACE(employees);
    // The second round would otherwise add its eight employees to a list that already holds seven.
    clearWageList();
    makeWageList(employees);
    addCompanyRow();
    ASSERT_TRUE(states::ca::CreateDE9ViaAcrobat().isMade());
    // The company recordset is shared and outlives the round. Its pending edit is dropped after
    // the build has read it and before the next round adds a row of its own.
    shell::CompanyInfoRs.cancelUpdate();
    PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(load(pdf, "FilledInDE9.pdf"));
    EXPECT_EQ(pdf.PageCount(), employees == 7 ? 2 : 3);
    // Field 60 is 18 + 7 * 6, the number of slot 7, so the seventh employee is still on the first
    // DE 9C page.
    EXPECT_EQ(value(pdf, QStringLiteral("60-2")), u"100100007");
    if (employees == 8) {
      EXPECT_EQ(value(pdf, QStringLiteral("18-3")), u"100100008");
      // Field 25 starts slot 2, which stays empty because employee 8 is alone on the page. The
      // page's PIT total is then that one employee's tax, 1.025% of 8000 = 82.00.
      EXPECT_EQ(value(pdf, QStringLiteral("25-3")), u"");
      EXPECT_EQ(value(pdf, QStringLiteral("69-3")), u"82.00");
    }
  }
}

// No employees does not mean no wage report: the DE 9 is still followed by one DE 9C page, which
// counts itself as page 1 of 1.
TEST_F(De9Build, AQuarterWithoutEmployeesHasOneEmptyDe9cPage) {
  makeWageList(0);
  addCompanyRow();
  ASSERT_TRUE(states::ca::CreateDE9ViaAcrobat().isMade());
  PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(load(pdf, "FilledInDE9.pdf"));
  ASSERT_EQ(pdf.PageCount(), 2);
  EXPECT_EQ(value(pdf, QStringLiteral("2-2")), u"1");
  EXPECT_EQ(value(pdf, QStringLiteral("18-2")), u"");
  EXPECT_EQ(value(pdf, QStringLiteral("19-2")), u"");
  // A zero total is written as .00 rather than left blank, for the page and for the quarter alike.
  EXPECT_EQ(value(pdf, QStringLiteral("67-2")), u".00");
  EXPECT_EQ(value(pdf, QStringLiteral("70-2")), u".00");
}

TEST_F(De9Build, NothingWhileTheXmlFilesArePrepared) {
  makeWageList(3);
  addCompanyRow();
  // Marker texts stand in for earlier results. They must survive unchanged, because in this mode
  // the builders may neither rewrite nor delete what is there.
  test::writeFile(workFile(QStringLiteral("FilledInDE9.pdf")), "the return made before");
  test::writeFile(workFile(QStringLiteral("FilledInDE6.pdf")), "the report made before");
  // Both builders read this global. It is set back to "N" before the checks so that the mode does
  // not outlast the calls it is meant for.
  shell::XmlMode = QStringLiteral("Y");
  EXPECT_TRUE(states::ca::CreateDE9ViaAcrobat().isMade()) << "nothing is asked of it";
  EXPECT_TRUE(states::ca::CreateDE6ViaAcrobat().isMade()) << "nothing is asked of it";
  shell::XmlMode = QStringLiteral("N");
  EXPECT_EQ(test::readFile(workFile(QStringLiteral("FilledInDE9.pdf"))), "the return made before");
  EXPECT_EQ(test::readFile(workFile(QStringLiteral("FilledInDE6.pdf"))), "the report made before");
  EXPECT_FALSE(exists(QStringLiteral("FilledInDE91.pdf")));
  EXPECT_FALSE(base::waitCursorShown());
}

// A small company's DE-6 of 2010, and a larger one's.
TEST_F(De9Build, De6PagesInTheOrderOfTheListNumberedFromOne) {
  // Five employees make a single page and fifteen make three, so both a report of one page and one
  // of several are covered.
  for (const int employees : {5, 15}) {
    SCOPED_TRACE(employees);
    clearWageList();
    makeWageList(employees);
    addCompanyRow(2010);
    ASSERT_TRUE(states::ca::CreateDE6ViaAcrobat().isMade());
    shell::CompanyInfoRs.cancelUpdate();
    // Division rounded up: (5 + 6) / 7 = 1 and (15 + 6) / 7 = 3.
    const int pages = (employees + 6) / 7;
    PdfKit pdf;
    ASSERT_NO_FATAL_FAILURE(load(pdf, "FilledInDE6.pdf"));
    ASSERT_EQ(pdf.PageCount(), pages);
    EXPECT_EQ(filesOf("FilledInDE6"), QStringList{QStringLiteral("FilledInDE6.pdf")}) << "no page files";
    for (int p = 1; p <= pages; ++p) {
      // No cover page precedes the wage list here, so the suffix equals the page number, where the
      // DE 9 return has it one higher.
      const QString n = u'-' + QString::number(p);
      EXPECT_EQ(value(pdf, u"1" + n), QString::number(p));
      EXPECT_EQ(value(pdf, u"2" + n), QString::number(pages));
      EXPECT_EQ(value(pdf, u"3" + n), u"03/31/10");
      EXPECT_EQ(value(pdf, u"5" + n), u"10");
      EXPECT_EQ(value(pdf, u"18" + n),
                QStringLiteral("10010%1").arg(7 * (p - 1) + 1, 4, 10, QLatin1Char('0')));
    }
    // Gross wages of the whole quarter: 1000 * (1 + ... + 5) = 15000 and 1000 * (1 + ... + 15) =
    // 120000.
    EXPECT_EQ(value(pdf, QStringLiteral("70-1")), employees == 5 ? u"15000.00" : u"120000.00");
    // This says something about page 2 in the larger report alone. With five employees there is no
    // page 2, and asking for the missing title gives an empty value too.
    EXPECT_EQ(value(pdf, QStringLiteral("70-2")), u"");
  }
  // The rounds write to the same file name, so this renders the report of fifteen employees.
  dispatchtest::keepRendering(workFile(QStringLiteral("FilledInDE6.pdf")),
                              QStringLiteral("FilledInDE6-page1"));
}

TEST_F(De9Build, De3bhwFourToAPageWithTheHeaderOnEach) {
  // The second argument sets four employees to a page, as the household form has four slots. The
  // fifth employee opens page 2.
  makeWageList(5, 4);
  addCompanyRow();
  ASSERT_TRUE(states::ca::CreateDE3BHWViaAcrobat().isMade());
  PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(load(pdf, "FilledInDE3BHW.pdf"));
  ASSERT_EQ(pdf.PageCount(), 2);
  EXPECT_EQ(filesOf("FilledInDE3BHW"), QStringList{QStringLiteral("FilledInDE3BHW.pdf")}) << "no page files";
  EXPECT_EQ(value(pdf, QStringLiteral("Text6-1")), u"123-4567-8");
  EXPECT_EQ(value(pdf, QStringLiteral("Text6-2")), u"123-4567-8");
  // A month without employees appears as 0 on this form, where the DE 9C leaves it empty.
  EXPECT_EQ(value(pdf, QStringLiteral("Text11-2")), u"0");
  EXPECT_EQ(value(pdf, QStringLiteral("Text13-1")), u"100-10-0001");
  // Employee 1 has a middle initial and employee 2 has none. The second name must close up to one
  // blank between first and last name.
  EXPECT_EQ(value(pdf, QStringLiteral("Text14-1")), QStringLiteral("FIRST1 Q ") + lastName(1).toUpper());
  EXPECT_EQ(value(pdf, QStringLiteral("Text19-1")), QStringLiteral("FIRST2 ") + lastName(2).toUpper());
  // A slot takes five fields from Text13 on, so Text19 is the name in slot 2, empty on page 2
  // where employee 5 is alone.
  EXPECT_EQ(value(pdf, QStringLiteral("Text13-2")), u"100-10-0005");
  EXPECT_EQ(value(pdf, QStringLiteral("Text19-2")), u"");
  // The quarter's totals cover all five employees, not the four on page 1: 15000.00 in wages and
  // 1.025% of that, 153.75, withheld.
  EXPECT_EQ(value(pdf, QStringLiteral("Text33-1")), u"15000.00");
  EXPECT_EQ(value(pdf, QStringLiteral("Text35-1")), u"153.75");
  EXPECT_EQ(value(pdf, QStringLiteral("Text33-2")), u"");
  EXPECT_EQ(value(pdf, QStringLiteral("Check Box9-2")), u"Off");
  dispatchtest::keepRendering(workFile(QStringLiteral("FilledInDE3BHW.pdf")),
                              QStringLiteral("FilledInDE3BHW-page1"));
}

TEST_F(De9Build, OneHouseholdPageIsSavedWithoutAMerge) {
  makeWageList(4, 4);
  addCompanyRow();
  ASSERT_TRUE(states::ca::CreateDE3BHWViaAcrobat().isMade());
  PdfKit pdf;
  ASSERT_NO_FATAL_FAILURE(load(pdf, "FilledInDE3BHW.pdf"));
  EXPECT_EQ(pdf.PageCount(), 1);
  // Text28 is 13 + 5 * 3, the number in slot 4. The title carries the suffix -1 although the
  // report has one page, so fields are named alike however many pages there are.
  EXPECT_EQ(value(pdf, QStringLiteral("Text28-1")), u"100-10-0004");
  EXPECT_EQ(filesOf("FilledInDE3BHW"), QStringList{QStringLiteral("FilledInDE3BHW.pdf")});
}

// "Use Acrobat Reader" unticked prints the DE-6 listing of the quarter's employees instead.
TEST_F(De9Build, De6ListingPrintsEveryEmployeeWithTotals) {
  makeWageList(9);
  platform::reports::ReportControl report;
  report.ReportFileName = shell::AppFolder + u"PayDE6.rpt";
  // The report reads its rows from the working database itself and not through the page recordset
  // the PDF builders use.
  report.DataFiles = QStringList{shell::WorkDbPath()};
  const platform::reports::RunSummary summary = report.run(workFile(QStringLiteral("PayDE6.pdf")));
  EXPECT_EQ(summary.lines, 9);
  const QString text = test::pdf::pageText(workFile(QStringLiteral("PayDE6.pdf")), 1);
  EXPECT_TRUE(text.contains(u"100-10-0009")) << text.toStdString();
  EXPECT_TRUE(text.contains(lastName(9) + u", First9 Q"));
  // Nine employees earn 1000 * (1 + ... + 9) = 45,000.00, of which 90% is 40,500.00 and 1.025% is
  // 461.25. The listing groups thousands, unlike the form fields.
  EXPECT_TRUE(text.contains(u"45,000.00")) << "the subject wages of the quarter";
  EXPECT_TRUE(text.contains(u"40,500.00")) << "its PIT wages";
  EXPECT_TRUE(text.contains(u"461.25")) << "its PIT withheld";
  dispatchtest::keepRendering(workFile(QStringLiteral("PayDE6.pdf")), QStringLiteral("PayDE6-listing-page1"));
}

// ---- The ways a build stops ---------------------------------------------------------------------

// A program folder holding only the templates named.
QString programFolderWith(const QTemporaryDir& dir, const QStringList& templates) {
  // An empty list copies nothing and gives a folder without templates.
  for (const QString& t : templates) QFile::copy(QDir(test::programDir()).filePath(t), dir.filePath(t));
  // The trailing slash is needed because file names are appended directly to shell::AppFolder.
  return dir.path() + u'/';
}

TEST_F(De9Build, AMissingTemplateStopsTheBuildAndLeavesNoReturn) {
  makeWageList(9);
  addCompanyRow();
  // A row names the templates that are present and the one whose absence must be reported. The
  // builder is a plain function pointer, so one loop can run three different reports.
  const struct {
    const char* text;
    QStringList templates;  // what the program folder holds
    QString missing;
    const char* result;
    base::BuildResult (*build)();
  } cases[] = {
      {"no DE 9",
       {states::ca::kDe9cTemplate},
       states::ca::kDe9Template,
       "FilledInDE9.pdf",
       states::ca::CreateDE9ViaAcrobat},
      // The DE 9 page was saved under the result's name before the first DE 9C page failed.
      {"no DE 9C",
       {states::ca::kDe9Template},
       states::ca::kDe9cTemplate,
       "FilledInDE9.pdf",
       states::ca::CreateDE9ViaAcrobat},
      {"no DE-6", {}, states::ca::kDe6Template, "FilledInDE6.pdf", states::ca::CreateDE6ViaAcrobat},
      {"no DE-3BHW",
       {},
       states::ca::kDe3bhwTemplate,
       "FilledInDE3BHW.pdf",
       states::ca::CreateDE3BHWViaAcrobat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The folder lives for one round and is deleted at its end; the next round points
    // shell::AppFolder to a new one before it builds.
    QTemporaryDir program;
    shell::AppFolder = programFolderWith(program, c.templates);
    const QString result = QString::fromLatin1(c.result);
    // An old return under the result's name must go as well, or a failed build would leave last
    // quarter's figures to be opened as the new ones.
    test::writeFile(workFile(result), "last quarter's return");
    // The failed result, for View Form's company step to report; nothing is shown here.
    const base::BuildResult built = c.build();
    ASSERT_TRUE(built.isFailure()) << "a missing template must stop the build";
    EXPECT_EQ(built.number(), platform::errnum::kPathAccess);
    // The sentence names the result, the missing template and the folder, the last with the
    // platform's own separators as the user knows them.
    EXPECT_EQ(built.sentence(), QStringLiteral("%1 was not made. The blank form \"%2\" is missing from the "
                                               "program folder (%3).")
                                    .arg(result, c.missing, QDir::toNativeSeparators(shell::AppFolder)));
    EXPECT_TRUE(port.messages().empty());
    EXPECT_FALSE(exists(result)) << "no return, old or partial, is left to be shown";
    EXPECT_FALSE(base::waitCursorShown());
  }
}

TEST_F(De9Build, AWageListAmountWithoutAValueStopsTheRunBeforeAnyFile) {
  makeWageList(3);
  addCompanyRow();
  platform::workdb::Recordset& pages = shell::DE6PageRs;
  pages.edit();
  // Three employees fit on one page, so the current record is that page and slot 2 belongs to a
  // real employee. The amount is made null, which is not the same as zero.
  pages["GrossWages2"] = nullptr;
  pages.update();
  // The edit must be stored and the recordset put back on its first page before the build reads
  // it.
  pages.moveFirst();
  test::writeFile(workFile(QStringLiteral("FilledInDE9.pdf")), "last quarter's return");
  const base::BuildResult built = states::ca::CreateDE9ViaAcrobat();
  ASSERT_TRUE(built.isFailure());
  // The failure is a database error, unlike the path error of a missing template, and the old
  // return is removed in this case too.
  EXPECT_EQ(built.number(), platform::errnum::kDatabase);
  EXPECT_FALSE(exists(QStringLiteral("FilledInDE9.pdf")));
  EXPECT_FALSE(base::waitCursorShown());
}

}  // namespace
