// The printed reports: the report file and sort each report code takes, the printer offsets, and
// wage reports and journals rendered to PDF and read back as text with their totals.

#include "dispatch/reports/printedreports.h"
#include "dispatch/report_fixture.h"
#include "shell/frmqbopt.h"
#include "support/case_name.h"

#include <QtCore/QFile>
#include <QtWidgets/QLineEdit>

namespace dispatchtest {
namespace {

using shell::ReportCode;

TEST(PrintedReportChoice, EachReportCodeTakesItsReportFileAndOnlyTheUnemploymentReportsSort) {
  struct Case {
    ReportCode code;
    const char* file;
    bool sorted;
  };
  for (const Case& c :
       {Case{ReportCode::UnemploymentWithTaxable, "USPay2.rpt", true},
        Case{ReportCode::UnemploymentWithoutTaxable, "USPay1.rpt", true},
        Case{ReportCode::UnemploymentWithExcess, "USPay3.rpt", true},
        Case{ReportCode::QuarterlyFuta, "FUTA.rpt", true},
        Case{ReportCode::JournalLandscape, "PayJDL.rpt", false},
        Case{ReportCode::JournalPortrait, "PayJDP.rpt", false},
        Case{ReportCode::JournalSummary, "PayJSN.rpt", false}, Case{ReportCode::GaDol4, "GAPay1.rpt", false},
        Case{ReportCode::NmDol903b, "NMPay1.rpt", false}, Case{ReportCode::VaVec21, "VAPay1.rpt", false},
        Case{ReportCode::MiUa1017, "MIPay1.rpt", false}, Case{ReportCode::CoUitr1a, "COPay1.rpt", false}}) {
    SCOPED_TRACE(shell::codeNumber(c.code));
    EXPECT_EQ(dispatch::printedReportFile(c.code), QString::fromLatin1(c.file));
    EXPECT_EQ(dispatch::reportSortsByEmployee(c.code), c.sorted);
  }
  // Reports that end in a PDF, or in nothing, print no report file.
  for (ReportCode code :
       {ReportCode::Federal941, ReportCode::NjWr30, ReportCode::AlUcWageFile, ReportCode::CaDe9}) {
    EXPECT_EQ(dispatch::printedReportFile(code), std::nullopt) << shell::codeNumber(code);
  }
}

TEST(PrintedReportChoice, OnlyTheExactSettingSsSortsBySocialSecurityNumber) {
  EXPECT_EQ(dispatch::employeeSortField(QStringLiteral("SS")), QStringLiteral("+{HoursWages.EmpSS}"));
  for (const char* other : {"Name", "ss", "", "SS "}) {
    EXPECT_EQ(dispatch::employeeSortField(QString::fromLatin1(other)),
              QStringLiteral("+{HoursWages.EmpLastName}"))
        << other;
  }
}

TEST(PrintedReportChoice, PrinterOffsetsAreHundredthsOfAnInchIn1200ths) {
  struct Case {
    const char* box;
    int margin;
  };
  for (const Case& c : {Case{"25", 300}, Case{"", 0}, Case{"-25", -300}, Case{" 10 ", 120}, Case{"abc", 0},
                        Case{"1.5", 18}, Case{"12x", 144}, Case{"-1", -12}}) {
    EXPECT_EQ(dispatch::marginFromBox(QString::fromLatin1(c.box)), c.margin) << '"' << c.box << '"';
  }
}

class PrintedReports : public Reports {
 protected:
  // Sixty employees of known wages: Employee 01 .. Employee 60, SSNs in the reverse order of the
  // names, employee i earning i * 1,000.25 of which i * 100 taxable.
  void addSixty() {
    static std::vector<QByteArray> names, ssns;
    names.clear();
    ssns.clear();
    std::vector<Employee> rows;
    for (int i = 1; i <= 60; ++i) {
      names.push_back(QStringLiteral("Employee%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8());
      ssns.push_back(QStringLiteral("500-10-%1").arg(100 - i, 4, 10, QLatin1Char('0')).toUtf8());
    }
    for (int i = 1; i <= 60; ++i) {
      rows.push_back({"Pat", "", names[static_cast<std::size_t>(i - 1)].constData(),
                      ssns[static_cast<std::size_t>(i - 1)].constData(), Currency::fromCents(i * 100025),
                      Currency::fromDollars(i * 100)});
    }
    addEmployees(rows);
  }
};

TEST_F(PrintedReports, AWageReportOverPagesHasPageTotalsThatAddUpToTheGrandTotal) {
  addCompany();
  addSixty();
  shell::EmployeeSortOrder = QStringLiteral("Name");
  ASSERT_TRUE(shell::runReportHook(ReportCode::UnemploymentWithExcess, shell::ReportHook::FormOutput));

  const QStringList pages = pdfPages(pdfOf("USPay3.pdf"));
  ASSERT_GE(pages.size(), 2) << "sixty employees fit on one page?";
  // Every page carries the company block, the title and its number.
  for (qsizetype p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Harbor & Pine Outfitters, Inc."))) << p;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Federal ID: 94-3176582"))) << p;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Quarterly Unemployment Wage Report"))) << p;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1").arg(p + 1))) << p;
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Period: 01/01/2025 to 03/31/2025"))) << p;
  }
  // Sum of i for i = 1..60 is 1830: 1,830,457.50 total, 183,000.00 taxable, the rest excess.
  EXPECT_EQ(lineWith(pages.last(), QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: 60 1,830,457.50 1,647,457.50 183,000.00"));
  // The page totals add up to the grand total, and each page's total is its own lines.
  Currency pageSum;
  int listed = 0;
  for (const QString& page : pages) {
    Currency lines;
    for (const QString& line : page.split(u'\n')) {
      const QString simple = line.simplified();
      if (!simple.startsWith(QStringLiteral("500-10-"))) continue;
      ++listed;
      lines += *Currency::parse(simple.section(u' ', -3, -3));
    }
    const QString total = lineWith(page, QStringLiteral("Page total"));
    const Currency pageTotal = *Currency::parse(total.section(u' ', 2, 2));
    EXPECT_EQ(pageTotal, lines) << total.toStdString();
    pageSum += pageTotal;
  }
  EXPECT_EQ(listed, 60);
  EXPECT_EQ(pageSum, Currency::fromCents(183045750));
  // In name order: Employee01 first, with the last SSN.
  EXPECT_LT(pages.first().indexOf(QStringLiteral("Employee01")),
            pages.first().indexOf(QStringLiteral("Employee02")));
  EXPECT_TRUE(
      pages.first().contains(QStringLiteral("500-10-0099 Employee01, Pat")) ||
      lineWith(pages.first(), QStringLiteral("500-10-0099")).contains(QStringLiteral("Employee01, Pat")));
}

TEST_F(PrintedReports, TheSortSettingSsPrintsInSocialSecurityOrder) {
  addCompany();
  addSixty();
  shell::EmployeeSortOrder = QStringLiteral("SS");
  ASSERT_TRUE(shell::runReportHook(ReportCode::UnemploymentWithTaxable, shell::ReportHook::FormOutput));
  EXPECT_EQ(dispatch::Report1.SortFields, QStringList{QStringLiteral("+{HoursWages.EmpSS}")});
  const QString text = pdfText(pdfOf("USPay2.pdf"));
  // The lowest SSN belongs to Employee60.
  const QString first = lineWith(text, QStringLiteral("500-10-"));
  EXPECT_TRUE(first.startsWith(QStringLiteral("500-10-0040 Employee60, Pat"))) << first.toStdString();
  EXPECT_EQ(lineWith(text, QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: 60 1,830,457.50 183,000.00"));
}

TEST_F(PrintedReports, TheOffsetsComeFromTheReportOptionsBoxes) {
  addCompany();
  addSixty();
  auto& options = base::Form<shell::frmQBOpt>::get();
  options.Text11->setText(QStringLiteral("25"));
  options.Text12->setText(QString());
  ASSERT_TRUE(shell::runReportHook(ReportCode::UnemploymentWithoutTaxable, shell::ReportHook::FormOutput));
  EXPECT_EQ(dispatch::Report1.MarginTop, 300);
  EXPECT_EQ(dispatch::Report1.MarginLeft, 0);
  EXPECT_EQ(dispatch::Report1.DataFiles, QStringList{shell::WorkDir + u"BWK.mdb"});
  EXPECT_EQ(dispatch::Report1.ReportFileName, shell::AppFolder + u"USPay1.rpt");
  EXPECT_FALSE(options.isVisible());
  // The report is shown in the PDF reader.
  ASSERT_EQ(desktop.starts.size(), 1u);
  EXPECT_TRUE(desktop.starts.front().arguments.join(u' ').endsWith(u"USPay1.pdf"));
}

TEST_F(PrintedReports, AnEmptyPeriodPrintsOnePageThatSaysSo) {
  addCompany();
  ASSERT_TRUE(shell::runReportHook(ReportCode::VaVec21, shell::ReportHook::FormOutput));
  const QStringList pages = pdfPages(pdfOf("VAPay1.pdf"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("No rows to report for this period.")));
  EXPECT_EQ(lineWith(pages[0], QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: 0 0.00"));
}

TEST_F(PrintedReports, AFailedRunSaysSoAndLeavesNoOldReportBehind) {
  addCompany();
  addSixty();
  // An earlier run's report, and a report file that no longer reads.
  test::writeFile(pdfOf("GAPay1.pdf"), "old");
  const QString program = folder.root() + u"/program/";
  ASSERT_TRUE(QDir().mkpath(program));
  test::writeFile(program + u"GAPay1.rpt",
                  "title | Broken\nsource | HoursWages\ncolumn | X | NoSuchField | 1 | text\n");
  shell::AppFolder = program;
  port.expectMessage(QStringLiteral("The report could not be printed. HoursWages has no field NoSuchField"));
  shell::runReportHook(ReportCode::GaDol4, shell::ReportHook::FormOutput);
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_FALSE(QFile::exists(pdfOf("GAPay1.pdf")));
  EXPECT_TRUE(desktop.starts.empty()) << "a report shown that this run did not make";
}

// ---- Journals ----------------------------------------------------------------------------------

struct JournalLine {
  const char* name;
  const char* ssn;
  const char* date;
  const char* item;
  Currency gross, fwh, fica, medicare, swh, sdi, other;
};

class Journals : public Reports {
 protected:
  void SetUp() override {
    Reports::SetUp();
    addCompany();
    const auto c = Currency::fromCents;
    const std::vector<JournalLine> lines = {
        {"Baker, Ann", "111-22-3333", "01/10/2025", "Salary", c(250000), c(30000), c(15500), c(3625),
         c(10000), c(2250), c(0)},
        {"Baker, Ann", "111-22-3333", "01/24/2025", "Salary", c(250000), c(30000), c(15500), c(3625),
         c(10000), c(2250), c(5000)},
        {"Avila, Tom", "222-33-4444", "01/10/2025", "Hourly", c(120050), c(9000), c(7443), c(1741), c(3000),
         c(1080), c(0)},
        {"Cole, Dee", "333-44-5555", "01/10/2025", "Hourly", c(80000), c(4000), c(4960), c(1160), c(1500),
         c(720), c(1000)},
        {"Cole, Dee", "333-44-5555", "01/24/2025", "Bonus", c(20000), c(4400), c(1240), c(290), c(600),
         c(180), c(0)},
    };
    withTable("Journal", [&](platform::workdb::Recordset& rs) {
      int trans = 100;
      for (const JournalLine& l : lines) {
        rs.addNew();
        rs["Trans #"] = QString::number(++trans);
        rs["Type"] = QStringLiteral("Paycheck");
        rs["Date"] = l.date;
        rs["Num"] = QString::number(trans + 900);
        rs["Name"] = l.name;
        rs["SS#"] = l.ssn;
        rs["Payroll Item"] = l.item;
        rs["Gross"] = l.gross;
        rs["FWH"] = l.fwh;
        rs["FICA"] = l.fica;
        rs["Medicare"] = l.medicare;
        rs["SWH"] = l.swh;
        rs["SDI"] = l.sdi;
        rs["OtherDeduct"] = l.other;
        rs.update();
      }
    });
  }
};

TEST_F(Journals, TheDetailJournalGroupsByEmployeeWithSubtotalsAndGrandTotals) {
  // The control still holds the sort field an unemployment report printed before left in it.
  dispatch::Report1.SortFields = QStringList{QStringLiteral("+{HoursWages.EmpSS}")};
  ASSERT_TRUE(shell::runReportHook(ReportCode::JournalLandscape, shell::ReportHook::FormOutput));
  const QString text = pdfText(pdfOf("PayJDL.pdf"));
  // Employees in name order, each line under its employee, subtotals in the report's column order:
  // Gross, Other, Federal, Social Security, Medicare, State, SDI.
  const qsizetype avila = text.indexOf(QStringLiteral("Employee: Avila, Tom"));
  const qsizetype baker = text.indexOf(QStringLiteral("Employee: Baker, Ann"));
  const qsizetype cole = text.indexOf(QStringLiteral("Employee: Cole, Dee"));
  ASSERT_NE(avila, -1);
  EXPECT_LT(avila, baker);
  EXPECT_LT(baker, cole);
  EXPECT_EQ(lineWith(text, QStringLiteral("Total Baker, Ann")),
            QStringLiteral("Total Baker, Ann 5,000.00 50.00 600.00 310.00 72.50 200.00 45.00"));
  EXPECT_EQ(lineWith(text, QStringLiteral("Total Cole, Dee")),
            QStringLiteral("Total Cole, Dee 1,000.00 10.00 84.00 62.00 14.50 21.00 9.00"));
  EXPECT_EQ(lineWith(text, QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: 3 7,200.50 60.00 774.00 446.43 104.41 251.00 64.80"));
  EXPECT_EQ(lineWith(text, QStringLiteral("01/24/2025 1005")),
            QStringLiteral("01/24/2025 1005 Bonus 200.00 0.00 44.00 12.40 2.90 6.00 1.80"));
}

TEST_F(Journals, TheSummaryJournalHasOneLinePerEmployee) {
  ASSERT_TRUE(shell::runReportHook(ReportCode::JournalSummary, shell::ReportHook::FormOutput));
  const QString text = pdfText(pdfOf("PayJSN.pdf"));
  // Gross, Federal, Social Security, Medicare, State, SDI, Other.
  EXPECT_EQ(lineWith(text, QStringLiteral("Baker, Ann")),
            QStringLiteral("Baker, Ann 111-22-3333 5,000.00 600.00 310.00 72.50 200.00 45.00 50.00"));
  EXPECT_EQ(lineWith(text, QStringLiteral("Avila, Tom")),
            QStringLiteral("Avila, Tom 222-33-4444 1,200.50 90.00 74.43 17.41 30.00 10.80 0.00"));
  EXPECT_EQ(text.count(QStringLiteral("Baker, Ann")), 1) << "detail lines in a summary";
  EXPECT_EQ(lineWith(text, QStringLiteral("Page total")),
            QStringLiteral("Page total 7,200.50 774.00 446.43 104.41 251.00 64.80 60.00"));
  EXPECT_EQ(lineWith(text, QStringLiteral("Grand total")),
            QStringLiteral("Grand total Employees: 3 7,200.50 774.00 446.43 104.41 251.00 64.80 60.00"));
}

}  // namespace
}  // namespace dispatchtest
