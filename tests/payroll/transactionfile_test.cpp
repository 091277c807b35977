// The transaction layout of payroll.txt and the journal import that reads it into Journal.

#include "transaction_report.h"

#include "base/savefile.h"
#include "payroll/journalimport.h"
#include "shell/settings.h"

#include <QtCore/QDir>
#include <cerrno>
#include <cstring>

namespace {

using namespace payrolltest;
using namespace Qt::StringLiterals;

inline const QString kCarlos = u"Carlos Reyes"_s;

using TransactionFile = ImportFixture;

TEST_F(TransactionFile, HandMadeAnswerIsWrittenByteForByte) {
  chooseReport(52);
  ReportAnswer r;
  // Before any heading: no payroll item.
  r.data({{2, u"90"_s}, {3, u"Paycheck"_s}, {6, kCarlos}, {9, u"-1.00"_s}})
      .heading(u"CA - Withholding"_s)
      // Ids 1 and 12 are not in the file; a TAB inside a value becomes a blank; the later Amount wins.
      .data({{1, u"ignored"_s},
             {2, u"101"_s},
             {3, u"Paycheck"_s},
             {4, u"2025-04-15"_s},
             {5, u"DD\t7"_s},
             {6, kCarlos},
             {7, u"2500.00"_s},
             {8, u"2600.00"_s},
             {9, u"-75.00"_s},
             {9, u"-76.00"_s},
             {10, u"-1.1"_s},
             {11, u"2025-06-30"_s},
             {12, u"x"_s}})
      .subtotal(u"Total CA - Withholding"_s)
      // Two headings in a row: the second names the rows after it.
      .heading(u"CA - Unemployment Company"_s)
      .heading(u"CA - Disability Employee"_s)
      // A line break inside a value cannot end the line.
      .data({{2, u"102"_s},
             {3, u"Paycheck"_s},
             {4, u"2025-05-15"_s},
             {6, u"Ann\r\nLee"_s},
             {7, u"2500.00"_s},
             {9, u"-30.00"_s}})
      .data({})
      .subtotal(u"TOTAL"_s);
  answer(r);

  payroll::CreatePayrollTxtFile();

  EXPECT_EQ(
      payrollFile(),
      crlfLines(
          {kTxnHeader, "\t90\tPaycheck\t\t\tCarlos Reyes\t\t\t\t\t\t\t\t-1.00\t\t\t",
           "\t101\tPaycheck\t2025-04-15\tDD 7\tCarlos Reyes\t\tCA - Withholding\t2600.00\t2500.00\t\t\t\t-"
           "76.00\t\t-1.1\t2025-06-30",
           "\t102\tPaycheck\t2025-05-15\t\tAnn  Lee\t\tCA - Disability "
           "Employee\t\t2500.00\t\t\t\t-30.00\t\t\t",
           "\t\t\t\t\t\t\tCA - Disability Employee\t\t\t\t\t\t\t\t\t"}));
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_FALSE(shell::QbResponseList);
  // The readers' own check accepts what the writer wrote.
  EXPECT_TRUE(payroll::isTransactionHeader(QString::fromLatin1(kTxnHeader)));
}

TEST_F(TransactionFile, AReportWithoutRowsGivesTheHeaderAloneAndAMissingReportStops) {
  chooseReport(17);
  answer(ReportAnswer().heading(u"Salary"_s), false);
  payroll::CreatePayrollTxtFile();
  EXPECT_EQ(payrollFile(), crlfLines({kTxnHeader}));
  EXPECT_EQ(shell::ContinueFlag, u"Y");

  const auto set = platform::qbsdk::MsgSetResponse::fromXml(
      "<QBXML><QBXMLMsgsRs><CompanyQueryRs statusCode=\"0\"/><EmployeeQueryRs statusCode=\"0\"/>"
      "<PayrollDetailReportQueryRs statusCode=\"3150\" statusMessage=\"missing\"/></QBXMLMsgsRs></QBXML>");
  shell::QbResponseList = shell::ResponseListHandle(set);
  // QuickBooks' own reason for the missing report.
  port_.expectMessage(u"Unexpected Error has occured in CreatePayrollTxtFile. Try Again.\n\nmissing"_s,
                      base::Answer::Ok, u"Error"_s);
  payroll::CreatePayrollTxtFile();
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_EQ(payrollFile(), crlfLines({kTxnHeader}));
}

// A disk that fills while the file is written: the file of the last gathering stays whole, and the
// message says which file could not be written and why.
TEST_F(TransactionFile, AWriteThatFailsKeepsTheEarlierFileAndSaysWhy) {
  chooseReport(52);
  ReportAnswer r;
  r.heading(u"CA - Withholding"_s).data({{2, u"101"_s}, {3, u"Paycheck"_s}, {6, kCarlos}, {9, u"-75.00"_s}});
  answer(r);
  writeFile(payroll::payrollFilePath(), "the last gathering's file\r\n");
  port_.expectMessage(
      u"Could not write "_s + payroll::payrollFilePath() + u": "_s +
          QString::fromLocal8Bit(std::strerror(ENOSPC)) +
          u"\n\nMake room on the disk that holds %1, then try again."_s.arg(QDir::cleanPath(shell::WorkDir)),
      base::Answer::Ok, u"Error"_s);
  {
    const base::ScopedWriteFault fullDisk(40);
    payroll::CreatePayrollTxtFile();
  }
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_EQ(payrollFile(), "the last gathering's file\r\n");
}

TEST_F(TransactionFile, HeaderCheckAndFields) {
  const QString header = QString::fromLatin1(kTxnHeader);
  EXPECT_TRUE(payroll::isTransactionHeader(header));
  // The titles in another order still make the header ("Paid Thru" may end it); one missing or spelt
  // in another case does not.
  QStringList titles = header.mid(1).split(u'\t');
  std::reverse(titles.begin(), titles.end() - 1);
  EXPECT_TRUE(payroll::isTransactionHeader(u'\t' + titles.join(u'\t')));
  EXPECT_FALSE(payroll::isTransactionHeader(QString(header).replace(u"\tClr\t"_s, u"\tclr\t"_s)));
  EXPECT_FALSE(payroll::isTransactionHeader(QString::fromLatin1(kHeader)));

  const QStringList f =
      payroll::transactionFields(u"\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\textra"_s);
  ASSERT_EQ(f.size(), 17);
  EXPECT_EQ(f[16], u"16\textra");
  EXPECT_THROW(payroll::transactionFields(u"\t1\t2"_s), payroll::RunError);
  EXPECT_THROW(payroll::transactionFields(QString()), payroll::RunError);
}

// ---- Journal import ------------------------------------------------------------------------------

class JournalImport : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    chooseReport(17);
    addNamedEmployee(kCarlos, "Carlos", "M", "Reyes", "111-22-3333");
    addNamedEmployee(u"Ann Lee"_s, "Ann", " ", "Lee", "222-33-4444");
    addNamedEmployee(u"Bo Park"_s, nullptr, " ", "Park", nullptr);
  }

  static std::vector<QStringList> journal() {
    return queryRows(
        u"SELECT \"Payroll Item\", \"Num\", \"Name\", \"SS#\", \"Gross\", \"OtherDeduct\", \"FWH\", "
        u"\"FICA\", "
        u"\"Medicare\", \"SWH\", \"SDI\" FROM \"Journal\" ORDER BY rowid"_s);
  }
};

TEST_F(JournalImport, EachLineGoesToTheColumnOfItsItemsClass) {
  payroll::PayrollItemNames items = californiaItems();
  // An item listed twice with two tags sets both columns.
  items.payItemNames << u"Bonus"_s;
  items.payItemTags << u"Deduction"_s;
  ASSERT_TRUE(items.aeic.isEmpty());
  writeTransactionFile({
      {.trans = "1",
       .date = "2025-04-15",
       .num = "1001",
       .name = kCarlos,
       .item = "Federal Withholding",
       .amount = "-200.00"},
      {.trans = "1", .name = kCarlos, .item = "Social Security Employee", .amount = "-124.00"},
      {.trans = "1", .name = kCarlos, .item = "Medicare Additional Tax", .amount = "-9.00"},
      {.trans = "1", .name = kCarlos, .item = "NY - Withholding", .amount = "-5.00"},
      {.trans = "1", .name = kCarlos, .item = "CA - Disability Employee", .amount = "-30.00"},
      {.trans = "1", .name = kCarlos, .item = "Direct Deposit", .amount = "1500.00"},
      {.trans = "1", .name = kCarlos, .item = "Salary", .amount = "2500.00"},
      {.trans = "1", .name = kCarlos, .item = "401(k)", .amount = "-100.00"},
      {.trans = "1", .name = kCarlos, .item = "Mileage", .amount = "40.00"},
      {.trans = "1", .name = kCarlos, .item = "Bonus", .amount = "300.00"},
      // The company has no advance EIC item: an empty item cell is no class at all.
      {.trans = "1", .name = kCarlos, .item = "", .amount = "7.00"},
      {.trans = "2", .name = u"ann lee"_s, .item = "Salary", .amount = ""},
      {.trans = "3", .name = u"Former Employee"_s, .item = "Salary", .amount = "900.00"},
      {.trans = "4", .name = QString(), .item = "Salary", .amount = "900.00"},
      {.trans = "5", .name = u"Bo Park"_s, .item = "Salary", .amount = "800.00"},
  });

  payroll::ReadTransactionReport(items);

  ASSERT_EQ(shell::ContinueFlag, u"Y");
  const QString carlos = u"Reyes, Carlos M"_s;
  const QString ss = u"111-22-3333"_s;
  // item, Num, Name, SS#, Gross, OtherDeduct, FWH, FICA, Medicare, SWH, SDI
  const std::vector<QStringList> expected = {
      {u"Federal Withholding"_s, u"1001"_s, carlos, ss, u"0"_s, u"0"_s, u"-200"_s, u"0"_s, u"0"_s, u"0"_s,
       u"0"_s},
      {u"Social Security Employee"_s, u" "_s, carlos, ss, u"0"_s, u"0"_s, u"0"_s, u"-124"_s, u"0"_s, u"0"_s,
       u"0"_s},
      {u"Medicare Additional Tax"_s, u" "_s, carlos, ss, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"-9"_s, u"0"_s,
       u"0"_s},
      {u"NY - Withholding"_s, u" "_s, carlos, ss, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"-5"_s, u"0"_s},
      {u"CA - Disability Employee"_s, u" "_s, carlos, ss, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
       u"-30"_s},
      {u"Direct Deposit"_s, u" "_s, carlos, ss, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      {u"Salary"_s, u" "_s, carlos, ss, u"2500"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      {u"401(k)"_s, u" "_s, carlos, ss, u"0"_s, u"-100"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      {u"Mileage"_s, u" "_s, carlos, ss, u"0"_s, u"40"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      {u"Bonus"_s, u" "_s, carlos, ss, u"300"_s, u"300"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      {QString(), u" "_s, carlos, ss, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
      // The name is found without regard to case; an empty amount is 0.
      {u"Salary"_s, u" "_s, u"Lee, Ann  "_s, u"222-33-4444"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
       u"0"_s},
      // A part of the name missing leaves the whole name empty.
      {u"Salary"_s, u" "_s, u"<null>"_s, u"<null>"_s, u"800"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
       u"0"_s},
  };
  std::vector<QStringList> rows = journal();
  for (QStringList& row : rows) {
    if (row[0] == u"<null>") row[0] = QString();
  }
  EXPECT_EQ(rows, expected);
}

TEST_F(JournalImport, TheSsnFilterKeepsOnlyThatEmployeesRows) {
  writeTransactionFile({
      {.trans = "1", .name = kCarlos, .item = "Salary", .amount = "2500.00"},
      {.trans = "2", .name = u"Ann Lee"_s, .item = "Salary", .amount = "2000.00"},
      {.trans = "3", .name = u"Bo Park"_s, .item = "Salary", .amount = "800.00"},
      {.trans = "4", .name = kCarlos, .item = "Federal Withholding", .amount = "-200.00"},
  });
  shell::JournalSsnFilter = u"  111-22-3333 "_s;

  payroll::ReadTransactionReport(californiaItems());

  EXPECT_EQ(shell::ContinueFlag, u"Y");
  // Bo Park has no number: he is not the employee asked for either.
  const auto rows = queryRows(u"SELECT \"Trans #\", \"SS#\" FROM \"Journal\" ORDER BY rowid"_s);
  EXPECT_EQ(rows, (std::vector<QStringList>{{u"1"_s, u"111-22-3333"_s}, {u"4"_s, u"111-22-3333"_s}}));
  shell::JournalSsnFilter.clear();
}

TEST_F(JournalImport, AFileItCannotReadStopsTheGatheringAndKeepsTheRowsBefore) {
  const struct {
    const char* what;
    QByteArray bytes;
    int rowsKept;
  } cases[] = {
      {"no file at all", QByteArray(), -1},
      {"the tax-item layout", crlfLines({kHeader, "TOTAL\t"}), 0},
      {"an empty file", QByteArray(), 0},
      {"a short line",
       QByteArray(kTxnHeader) + "\r\n" +
           TxnLine{.trans = "1", .name = kCarlos, .item = "Salary", .amount = "1.00"}.bytes() +
           "\r\n\t1\tPaycheck\r\n",
       1},
      {"an amount that is no number",
       QByteArray(kTxnHeader) + "\r\n" + TxnLine{.name = kCarlos, .item = "Salary", .amount = "n/a"}.bytes() +
           "\r\n",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shell::WorkDb.execute(u"DeleteJourn"_s);
    QFile::remove(payroll::payrollFilePath());
    if (c.rowsKept >= 0) test::writeFile(payroll::payrollFilePath(), c.bytes);
    shell::ContinueFlag = u"Y"_s;
    port_.expectMessage(u"Error reading Transaction Report. Try Again."_s, base::Answer::Ok, u"Link Error"_s);
    payroll::ReadTransactionReport(californiaItems());
    EXPECT_TRUE(port_.allUsed());
    EXPECT_EQ(shell::ContinueFlag, u"N");
    EXPECT_EQ(static_cast<int>(journal().size()), std::max(c.rowsKept, 0));
  }
}

}  // namespace
