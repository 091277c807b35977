#include "handmade_report.h"
#include "support/case_name.h"

#include "base/ansi.h"
#include "base/savefile.h"
#include "payroll/itemclass.h"
#include "payroll/textfile.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace {

using namespace payrolltest;
using namespace Qt::StringLiterals;
using payroll::ItemChoice;
using payroll::ItemClass;

using PayrollFile = ImportFixture;

TEST_F(PayrollFile, HandMadeReportIsWrittenByteForByteWithItsSideResults) {
  chooseReport(20);
  storeHandMadeItems();
  answer(handMadeReport());
  payroll::AddlMedicareWages = base::Currency::fromDollars(999);  // a previous gathering's

  payroll::CreateQMPayrollFileBWR();

  EXPECT_EQ(payrollFile(), handMadeFile());
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  // Only the Additional Medicare row's Wage Base, from this run.
  EXPECT_EQ(payroll::AddlMedicareWages, base::Currency::fromDollars(500));
  // The last kept row with a rate decides, whatever its item, for the main window to show.
  EXPECT_EQ(payroll::StateUiRate, base::Currency::fromRaw(-9000));
  EXPECT_TRUE(payroll::StateUiRateRead);
  // The answer has been walked and is released.
  EXPECT_FALSE(shell::QbResponseList);
}

TEST_F(PayrollFile, Form943LayoutCarriesTheSourceNameAndLeavesTheRateAlone) {
  chooseReport(21);
  storeItem("Federal Withholding", "Federal");
  storeItem("Medicare Additional Tax", "Medicare Addl Tax");
  payroll::StateUiRate = base::Currency::fromRaw(27000);
  payroll::StateUiRateRead = true;  // a previous gathering's
  // 943 column ids: 6 Source Name, 7 Income Subject To Tax, 8 Wage Base, 9 Tips, 10 Amount,
  // 11 Balance, 12 Sales Price, 13 Trans #.
  ReportAnswer r;
  r.heading(QStringLiteral("Federal Withholding"))
      .data({{2, u"Paycheck"_s},
             {3, u"2025-02-07"_s},
             {4, u"88"_s},
             {5, u"Farm Hand"_s},
             {6, u"Luis Ortega"_s},
             {7, u"900.00"_s},
             {8, u"900.00"_s},
             {10, u"-50.00"_s},
             {11, u"-50.00"_s},
             {13, u"17"_s}})
      .heading(QStringLiteral("Medicare Additional Tax"))
      .data({{2, u"Paycheck"_s},
             {3, u"2025-02-07"_s},
             {6, u"Luis Ortega"_s},
             {7, u"210000.00"_s},
             {8, u"10000.00"_s},
             {10, u"-90.00"_s},
             {11, u"-90.00"_s},
             {12, u"-0.9"_s},
             {13, u"17"_s}});
  answer(r);

  payroll::CreateQMPayrollFileBWR();

  EXPECT_EQ(payrollFile(),
            crlfLines({"\tType\tDate\tNum\tName\tSource Name\tIncome Subject To Tax\tWage Base\tWage Base "
                       "(Tips)\tAmount\tBalance",
                       "Federal Withholding\t\t\t\t\t\t\t\t\t\t ",
                       "\tPaycheck\t2025-02-07\t88\tFarm Hand\tLuis Ortega\t900.00\t900.00\t\t-50.00\t-50.00",
                       "Medicare Additional Tax\t\t\t\t\t\t\t\t\t\t ",
                       "\tPaycheck\t2025-02-07\t\t\tLuis Ortega\t210000.00\t10000.00\t\t-90.00\t-90.00",
                       "TOTAL\t"}));
  // The wages over the threshold are the Wage Base here too, not the whole subject income.
  EXPECT_EQ(payroll::AddlMedicareWages, base::Currency::fromDollars(10000));
  EXPECT_EQ(payroll::StateUiRate, base::Currency::fromRaw(27000));
  EXPECT_FALSE(payroll::StateUiRateRead);
}

TEST_F(PayrollFile, AReportWithoutDataOrRowsGivesTheHeaderAndTheEndLine) {
  chooseReport(20);
  for (bool withData : {false, true}) {
    answer(ReportAnswer(), withData);
    payroll::CreateQMPayrollFileBWR();
    EXPECT_EQ(payrollFile(), crlfLines({kHeader, "TOTAL\t"})) << withData;
  }
}

TEST_F(PayrollFile, RepeatedAdjustmentRowsTypesAndHeldWagesAreEachRowsOwn) {
  chooseReport(20);
  storeItem("Medicare Additional Tax", "Medicare Addl Tax");
  ReportAnswer r;
  r.heading(QStringLiteral("Medicare Additional Tax"))
      // The item's first row: its number is compared with 0, so a YTD adjustment numbered 0 is changed.
      .row("YTD Adjustment", "2025-02-01", "", kBob, "10.00", "10.00", "", "-0.50", "", "", "0")
      .row("YTD Adjustment", "2025-02-01", "", kBob, "10.00", "10.00", "", "", "", "", "0")
      .row("Paycheck", "2025-02-14", "", kBob, "900.00", "700.00", "", "-6.30", "", "-0.9", "40")
      // No Type and no Wage Base: neither the paycheck's type nor its wage base carries over.
      .data({{5, kBob}, {9, u"-1.00"_s}, {11, u"-0.9"_s}, {12, u"40"_s}})
      .row("Liability Adjust", "2025-02-20", "", kBob, "5.00", "5.00", "", "-0.25", "", "", "41")
      .row("Liability Adjust", "2025-02-20", "", kBob, "5.00", "5.00", "", "-0.25", "", "", "41")
      .row("Liability Adjust", "2025-02-20", "", kBob, "5.00", "5.00", "", "-0.25", "", "", "41")
      .heading(QStringLiteral("Medicare Additional Tax"))
      // A new heading starts the comparison from 0 again.
      .row("Liability Adjust", "2025-02-20", "", kBob, "5.00", "5.00", "", "-0.25", "", "", "41");
  answer(r);

  payroll::CreateQMPayrollFileBWR();

  EXPECT_EQ(payrollFile(),
            crlfLines({kHeader, "Medicare Additional Tax\t\t\t\t\t\t\t\t\t ",
                       "\tYTD Adjustment\t2025-02-01\t\tBob Ruiz\t0.00\t0.00\t\t-1\t",
                       "\tYTD Adjustment\t2025-02-01\t\tBob Ruiz\t0.00\t0.00\t\t0\t",
                       "\tPaycheck\t2025-02-14\t\tBob Ruiz\t900.00\t700.00\t\t-6.30\t",
                       "\t\t\t\tBob Ruiz\t\t\t\t-1.00\t",
                       "\tLiability Adjust\t2025-02-20\t\tBob Ruiz\t5.00\t5.00\t\t-0.25\t",
                       "\tLiability Adjust\t2025-02-20\t\tBob Ruiz\t0.00\t0.00\t\t-.5\t",
                       "\tLiability Adjust\t2025-02-20\t\tBob Ruiz\t0.00\t0.00\t\t-.5\t",
                       "Medicare Additional Tax\t\t\t\t\t\t\t\t\t ",
                       "\tLiability Adjust\t2025-02-20\t\tBob Ruiz\t5.00\t5.00\t\t-0.25\t", "TOTAL\t"}));
  // Every row counts, rate or not, with the Wage Base the file gives it: the paycheck's 700 and the
  // 5 of each first adjustment row; the repeated rows (0.00) and the row without a Wage Base add nothing.
  EXPECT_EQ(payroll::AddlMedicareWages, base::Currency::fromDollars(710));
}

TEST_F(PayrollFile, TheStateFilterReplacesTheReportsStateAtTheFirstHeading) {
  chooseReport(4);  // Florida UCT-6, an unemployment report
  shell::SelectedReportState = QStringLiteral("FL");
  shell::StateFilter = QStringLiteral("NY");
  storeItem("FL - Unemployment Company", "Comp. SUI", "FL");
  storeItem("NY - Unemployment Company", "Comp. SUI", "NY");
  ReportAnswer r;
  r.heading(QStringLiteral("FL - Unemployment Company"))
      .row("Paycheck", "2025-01-15", "", kAnn, "100.00", "100.00", "", "-2.70", "", "2.7", "1")
      .heading(QStringLiteral("NY - Unemployment Company"))
      .row("Paycheck", "2025-01-15", "", kBob, "100.00", "100.00", "", "-4.10", "", "4.1", "2");
  answer(r);

  payroll::CreateQMPayrollFileBWR();

  EXPECT_EQ(payrollFile(),
            crlfLines({kHeader, "NY - Unemployment Company\t\t\t\t\t\t\t\t\t ",
                       "\tPaycheck\t2025-01-15\t\tBob Ruiz\t100.00\t100.00\t\t-4.10\t", "TOTAL\t"}));
  EXPECT_EQ(shell::SelectedReportState, u"NY");
  EXPECT_EQ(payroll::StateUiRate, base::Currency::fromRaw(41000));
}

// The file is written whole at the end: a run that fails half-way leaves the earlier file as it was.
TEST_F(PayrollFile, AFailureKeepsTheEarlierFileAndStopsTheGathering) {
  chooseReport(20);
  writeFile(payroll::payrollFilePath(), "the last gathering's file\r\n");
  storeItem("Federal Withholding", "Federal");
  ReportAnswer r;
  r.heading(QStringLiteral("Federal Withholding"))
      .row("Paycheck", "2025-01-15", "", kAnn, "2000.00", "2000.00", "", "-180.00", "", "", "101")
      .row("Paycheck", "2025-01-29", "", kAnn, "2000.00", "n/a", "", "-180.00", "", "", "102");
  answer(r);
  port_.expectMessage(
      QStringLiteral("Error in CreateQMPayrollFileBWR - 13 Type mismatch: \"n/a\" is not an amount"),
      base::Answer::Ok, QStringLiteral("Error"));

  payroll::CreateQMPayrollFileBWR();

  EXPECT_EQ(payrollFile(), "the last gathering's file\r\n");
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(shell::QbResponseList);  // left as it was
}

TEST_F(PayrollFile, AnAnswerWithoutAReportAtPositionTwoIsReportedWithTheSdksNumber) {
  chooseReport(20);
  // QuickBooks' reason when it refused the report; our own words when it said nothing.
  const struct {
    const char* status;
    const char* shown;
  } answers[] = {{R"(statusCode="3150" statusMessage="missing")", "missing"},
                 {R"(statusCode="0")", "The response carries no report."}};
  writeFile(payroll::payrollFilePath(), "the last gathering's file\r\n");
  for (const auto& a : answers) {
    const auto set = platform::qbsdk::MsgSetResponse::fromXml(
        QByteArray("<QBXML><QBXMLMsgsRs><CompanyQueryRs statusCode=\"0\"/><EmployeeQueryRs statusCode=\"0\"/>"
                   "<PayrollDetailReportQueryRs ") +
        a.status + "/></QBXMLMsgsRs></QBXML>");
    shell::QbResponseList = shell::ResponseListHandle(set);
    port_.expectMessage(QStringLiteral("Error in CreateQMPayrollFileBWR - %1 %2")
                            .arg(platform::qbsdk::kErrValueNotSet)
                            .arg(QString::fromLatin1(a.shown)),
                        base::Answer::Ok, QStringLiteral("Error"));
    shell::ContinueFlag = QStringLiteral("Y");
    payroll::CreateQMPayrollFileBWR();
    EXPECT_EQ(payrollFile(), "the last gathering's file\r\n");
    EXPECT_EQ(shell::ContinueFlag, u"N");
  }
}

// Which items the file keeps, by report and item.
struct KeepCase {
  const char* text;
  int code;
  const char* reportState;
  const char* tracking;
  const char* state;
  const char* locality;
  bool kept;
};

class KeepTable : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepTable, DecidesByTheGroupFlagFirstThenByCode) {
  const KeepCase& c = GetParam();
  shell::SetReportGroupFlags(shell::ReportCode{c.code});
  const ItemChoice choice{shell::reportOf(shell::ReportCode{c.code}).items, shell::IsUIReport == u"Y",
                          shell::IsStateWHReport == u"Y", shell::IsFederalReport == u"Y",
                          QString::fromUtf8(c.reportState)};
  const ItemClass item{QString::fromUtf8(c.tracking), QString::fromUtf8(c.state),
                       QString::fromUtf8(c.locality)};
  EXPECT_EQ(payroll::keepsItem(choice, item), c.kept);
  shell::resetReportFlags();
}

INSTANTIATE_TEST_SUITE_P(
    Items, KeepTable,
    ::testing::Values(
        KeepCase{"UI report keeps its states employer SUI", 4, "FL", "Comp. SUI", "FL", "", true},
        KeepCase{"UI report drops another states SUI", 4, "FL", "Comp. SUI", "GA", "", false},
        KeepCase{"UI report for All keeps every states SUI", 22, "All", "Comp. SUI", "GA", "", true},
        KeepCase{"UI report drops employee SUI", 4, "FL", "SUI", "FL", "", false},
        KeepCase{"UI flag wins over code 10 rules", 30, "MA", "SWH", "MA", "", false},
        KeepCase{"withholding report keeps its states SWH", 27, "IL", "SWH", "IL", "", true},
        KeepCase{"withholding report has no All", 27, "All", "SWH", "IL", "", false},
        KeepCase{"withholding report drops SUI", 32, "AL", "Comp. SUI", "AL", "", false},
        KeepCase{"941 keeps income tax", 20, "All", "Federal", "", "", true},
        KeepCase{"944 keeps Additional Medicare in the other wording", 50, "All", "Medicare Additional Tax",
                 "", "", true},
        KeepCase{"943 keeps advance EIC", 21, "All", "Advance EIC Payment", "", "", true},
        KeepCase{"941 drops FUTA", 20, "All", "FUTA", "", "", false},
        KeepCase{"class names compare with case", 20, "All", "federal", "", "", false},
        KeepCase{"DE-88 keeps anything", 23, "CA", "Other", "TX", "", true},
        KeepCase{"940 keeps FUTA", 51, "All", "FUTA", "", "", true},
        KeepCase{"940-EZ keeps its states SUI", 25, "NJ", "Comp. SUI", "NJ", "", true},
        KeepCase{"940 drops another states SUI", 51, "NJ", "Comp. SUI", "NY", "", false},
        KeepCase{"Quarterly FUTA drops SUI", 46, "All", "Comp. SUI", "NY", "", false},
        KeepCase{"NYS-1 keeps NY SWH whatever the report state", 26, "All", "SWH", "NY", "", true},
        KeepCase{"NYS-1 keeps a Yonkers locality", 26, "NY", "Local Income Tax", "",
                 "NY - Yonkers City Resident", true},
        KeepCase{"NYS-1 drops NY SUI", 26, "NY", "Comp. SUI", "NY", "", false},
        KeepCase{"NYS-45 keeps NY SUI", 10, "NY", "Comp. SUI", "NY", "", true},
        KeepCase{"another report keeps nothing", 45, "All", "Federal", "", "", false}),
    test::NameByFirstField());

}  // namespace

namespace {

// A write that fails for a full disk says so, whichever way the system reports it; the file
// written before stays whole, as does the one of a run that ended without close().
TEST(PayrollTextFile, AFullDiskIsSaidAndKeepsTheEarlierFile) {
  EXPECT_EQ(platform::fileFailureReason(std::make_error_code(std::errc::no_space_on_device)),
            u"not enough space on the disk");
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("payroll.txt"));
  test::writeFile(path, "earlier\r\n");
  payroll::AnsiTextWriter out;
  out.open(path);
  out.writeLine(u"\tPaycheck\t2025-01-15");
  try {
    const base::ScopedWriteFault fullDisk(5);
    out.close();
    ADD_FAILURE() << "the write went through";
  } catch (const payroll::RunError& e) {
    EXPECT_EQ(e.number(), platform::errnum::kDiskFull);
    EXPECT_EQ(
        e.description(),
        QStringLiteral("Could not write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(ENOSPC))));
  }
  EXPECT_EQ(test::readFile(path), "earlier\r\n");

  out.open(path);
  out.writeLine(u"\tPaycheck\t2025-01-15");
  out.closeQuietly();
  EXPECT_EQ(test::readFile(path), "earlier\r\n");
  out.open(path);
  out.writeLine(u"\tPaycheck\t2025-01-15");
  out.close();
  EXPECT_EQ(test::readFile(path), "\tPaycheck\t2025-01-15\r\n");
  EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

// A file of several megabytes goes out in blocks while it is written: a disk that fills after the
// first blocks, or a run that ends without close(), still leaves the earlier file whole and nothing
// beside it; a finished one holds every line in order.
TEST(PayrollTextFile, ALargeFileIsWrittenWholeOrNotAtAll) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("payroll.txt"));
  const auto writeLines = [&](payroll::AnsiTextWriter& out) {
    out.open(path);
    for (int i = 0; i < 100000; ++i) out.writeLine(QStringLiteral("\tPaycheck\t2025-01-15\t%1").arg(i));
  };
  const auto files = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
  for (const bool fault : {true, false}) {
    test::writeFile(path, "earlier\r\n");
    payroll::AnsiTextWriter out;
    if (fault) {
      const base::ScopedWriteFault fullDisk(1500000);
      EXPECT_THROW(
          {
            writeLines(out);
            out.close();
          },
          payroll::RunError);
    } else {
      writeLines(out);
      out.closeQuietly();
    }
    EXPECT_EQ(test::readFile(path), "earlier\r\n") << fault;
    EXPECT_EQ(files(), QStringList{QStringLiteral("payroll.txt")}) << fault;
  }
  payroll::AnsiTextWriter out;
  writeLines(out);
  out.close();
  const QByteArray written = test::readFile(path);
  EXPECT_GT(written.size(), 2000000);
  EXPECT_TRUE(written.startsWith("\tPaycheck\t2025-01-15\t0\r\n\tPaycheck\t2025-01-15\t1\r\n"));
  EXPECT_TRUE(written.endsWith("\t99998\r\n\tPaycheck\t2025-01-15\t99999\r\n"));
  EXPECT_EQ(written.count('\n'), 100000);
  EXPECT_EQ(files(), QStringList{QStringLiteral("payroll.txt")});
}

}  // namespace

namespace {

// The reader takes its file in blocks of 64 KiB: a CR LF split between two blocks is one ending, a
// line longer than a block comes back whole, a lone CR or LF ends a line, and a last line without
// an ending is still a line; the bytes as the file has them, the text in the code page.
TEST(PayrollTextFile, LinesAcrossTheReadBlocksComeBackWhole) {
  constexpr qsizetype kBlock = 1 << 16;
  const QByteArray first(kBlock - 1, 'a');         // its CR ends the first block, its LF begins the next
  const QByteArray longLine(2 * kBlock + 5, 'b');  // over two blocks
  const QByteArray bytes =
      first + "\r\n" + longLine + "\r\n" + "lone CR\r" + "lone LF\n" + "\r\n" + "caf\xE9 \x80 5\r\n" + "last";
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("payroll.txt"));
  test::writeFile(path, bytes);

  const std::vector<QByteArray> lines = {first, longLine, "lone CR", "lone LF", "", "caf\xE9 \x80 5", "last"};
  payroll::AnsiLineReader bytesIn;
  bytesIn.open(path);
  payroll::AnsiLineReader textIn;
  textIn.open(path);
  for (const QByteArray& line : lines) {
    ASSERT_FALSE(bytesIn.atEnd()) << line.left(10).toStdString();
    EXPECT_EQ(bytesIn.readLineBytes(), line) << line.left(10).toStdString();
    EXPECT_EQ(textIn.readLine(), base::fromAnsi(line)) << line.left(10).toStdString();
  }
  EXPECT_TRUE(textIn.atEnd());
  EXPECT_TRUE(bytesIn.atEnd());
  EXPECT_EQ(bytesIn.position(), bytes.size());
  EXPECT_EQ(base::fromAnsi("caf\xE9 \x80 5"), u"caf\u00E9 \u20AC 5");
  EXPECT_THROW(bytesIn.readLineBytes(), payroll::RunError);
}

}  // namespace
