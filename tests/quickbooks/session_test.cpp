// The QuickBooks session of a gathering against the simulated sample company: the request sets as
// QuickBooks receives them, the company block, the support file and each way QuickBooks fails.

#include "base/maskeddatebox.h"
#include "base/savefile.h"
#include "session_fixture.h"
#include "support/case_name.h"

namespace {

using namespace qbtest;
using quickbooks::RequestInputs;

// A request set as QuickBooks receives it, around its queries.
QString requestSet(const char* queries) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?qbxml version=\"2.0\"?>\n<QBXML>\n"
             "  <QBXMLMsgsRq onError=\"continueOnError\">\n") +
         QString::fromLatin1(queries) + QStringLiteral("  </QBXMLMsgsRq>\n</QBXML>\n");
}

constexpr const char* kPayrollColumns = R"(      <SummarizeRowsBy>PayrollItemDetail</SummarizeRowsBy>
      <IncludeColumn>TxnType</IncludeColumn>
      <IncludeColumn>Date</IncludeColumn>
      <IncludeColumn>RefNumber</IncludeColumn>
      <IncludeColumn>Name</IncludeColumn>
      <IncludeColumn>IncomeSubjectToTax</IncludeColumn>
      <IncludeColumn>WageBase</IncludeColumn>
      <IncludeColumn>WageBaseTips</IncludeColumn>
      <IncludeColumn>Amount</IncludeColumn>
      <IncludeColumn>RunningBalance</IncludeColumn>
      <IncludeColumn>SalesPrice</IncludeColumn>
      <IncludeColumn>TxnNumber</IncludeColumn>
)";

QString payrollReportBetween(const char* from, const char* to) {
  return QStringLiteral(R"(    <PayrollDetailReportQueryRq requestID="2">
      <PayrollDetailReportType>PayrollItemDetail</PayrollDetailReportType>
      <ReportPeriod>
        <FromReportDate>%1</FromReportDate>
        <ToReportDate>%2</ToReportDate>
      </ReportPeriod>
      <ReportAccountFilter>
        <AccountTypeFilter>Liability</AccountTypeFilter>
      </ReportAccountFilter>
      <ReportEntityFilter>
        <EntityTypeFilter>Employee</EntityTypeFilter>
      </ReportEntityFilter>
)")
             .arg(QLatin1StringView(from), QLatin1StringView(to)) +
         QString::fromLatin1(kPayrollColumns) + QStringLiteral("    </PayrollDetailReportQueryRq>\n");
}

constexpr const char* kCompanyAndEmployees = R"(    <CompanyQueryRq requestID="0"/>
    <EmployeeQueryRq requestID="1">
      <ActiveStatus>All</ActiveStatus>
    </EmployeeQueryRq>
)";

TEST_F(Gathering, Federal941AsksForTheQuartersLiabilityLinesOfEmployees) {
  choose(20, 2025, 1);
  gather();
  ASSERT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  ASSERT_EQ(qb->receivedRequests().size(), 2u);
  EXPECT_EQ(QString::fromUtf8(qb->receivedRequests()[0]),
            requestSet("    <HostQueryRq requestID=\"0\"/>\n    <PreferencesQueryRq requestID=\"1\"/>\n"));
  EXPECT_EQ(lastRequest(), requestSet(kCompanyAndEmployees)
                               .replace(QStringLiteral("  </QBXMLMsgsRq>"),
                                        payrollReportBetween("2025-01-01", "2025-03-31") +
                                            QStringLiteral("  </QBXMLMsgsRq>")));
  EXPECT_EQ(qb->applicationName(), QStringLiteral("NVK Software"));
  EXPECT_TRUE(qb->sessionOpen()) << "the caller ends the session";
  // QuickBooks is asked three times to let its windows close, between the preferences and the
  // long request; the program itself sleeps for nothing.
  EXPECT_EQ(qb->windowWaits, (std::vector<std::size_t>{1, 1, 1}));
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(shell::WholeYearPeriod, QStringLiteral("N"));
  EXPECT_EQ(shell::FromDateShort, QDate(2025, 1, 1));
  EXPECT_EQ(shell::ToDateShort, QDate(2025, 3, 31));

  // The answer stays for the readers: the company, the employees and the report, in that order.
  ASSERT_EQ(shell::QbResponseList.count(), 3);
  EXPECT_TRUE(shell::QbResponseList.getAt(0).companyRet());
  EXPECT_EQ(shell::QbResponseList.getAt(1).employeeRetList()->count(), 30);
  EXPECT_GT(shell::QbResponseList.getAt(2).reportRet()->rowCount(), 1000);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(base::waitCursorShown());
  EXPECT_TRUE(port->messages().empty());

  quickbooks::EndQuickBooksSession();
  EXPECT_FALSE(qb->connected());
}

TEST_F(Gathering, Nys45InTheFourthQuarterRunsFromJanuaryFirst) {
  choose(10, 2025, 4);
  gather();
  ASSERT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(lastRequest(), requestSet(kCompanyAndEmployees)
                               .replace(QStringLiteral("  </QBXMLMsgsRq>"),
                                        payrollReportBetween("2025-01-01", "2025-12-31") +
                                            QStringLiteral("  </QBXMLMsgsRq>")));
}

TEST_F(Gathering, De542AsksForThe1099VendorsAndTheir1099DetailFromJanuaryFirst) {
  choose(45, 2025, 3);
  gather();
  ASSERT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(lastRequest(), requestSet(R"(    <CompanyQueryRq requestID="0"/>
    <VendorQueryRq requestID="1">
      <ActiveStatus>All</ActiveStatus>
    </VendorQueryRq>
    <GeneralDetailReportQueryRq requestID="2">
      <GeneralDetailReportType>1099Detail</GeneralDetailReportType>
      <ReportPeriod>
        <FromReportDate>2025-01-01</FromReportDate>
        <ToReportDate>2025-09-30</ToReportDate>
      </ReportPeriod>
      <ReportAccountFilter>
        <AccountTypeFilter>AllowedFor1099</AccountTypeFilter>
      </ReportAccountFilter>
      <IncludeColumn>Name</IncludeColumn>
      <IncludeColumn>Date</IncludeColumn>
      <IncludeColumn>Amount</IncludeColumn>
    </GeneralDetailReportQueryRq>
)"));
  const auto* report = shell::QbResponseList.getAt(2).reportRet();
  ASSERT_TRUE(report && report->hasRowList());
  EXPECT_EQ(report->rowAt(0).textValue().getValue(), QStringLiteral("Rivera Design Studio"));
}

TEST_F(Gathering, De542sYearIsThePeriodsYearWhateverQuarterWasChosenBefore) {
  // A quarter of 2024 chosen first, then the period typed in 2025: the 1099 totals run from
  // January 1, 2025, so 2024's payments never count towards the 600 of 2025.
  choose(45, 2024, 2);
  w->MaskedEdit1->setText(QStringLiteral("04/01/2025"));
  w->MaskedEdit2->setText(QStringLiteral("06/30/2025"));
  gather();
  ASSERT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(shell::YearStart, QStringLiteral("01/01/2024"));
  EXPECT_TRUE(
      lastRequest().contains(QStringLiteral("<FromReportDate>2025-01-01</FromReportDate>\n"
                                            "        <ToReportDate>2025-06-30</ToReportDate>")))
      << lastRequest().toStdString();
}

// The second request set of each report, read back from what the builder appended.
QString summary(const platform::qbsdk::MsgSetRequest& set) {
  namespace qb = platform::qbsdk;
  QStringList parts;
  for (int i = 0; i < set.requestCount(); ++i) {
    const qb::Query& q = set.requestAt(i);
    QString part = q.requestName().chopped(7);  // "EmployeeQueryRq" -> "Employee"
    if (const auto* list = dynamic_cast<const qb::ListQuery*>(&q)) {
      part += QStringLiteral("(%1)").arg(list->activeStatus().value_or(-1));
    }
    if (const auto* r = dynamic_cast<const qb::ReportQuery*>(&q)) {
      QStringList cols;
      for (int c : r->includedColumns()) cols << QString::number(c);
      part +=
          QStringLiteral("[%1; %2..%3")
              .arg(cols.join(u','), r->fromDate().toString(Qt::ISODate), r->toDate().toString(Qt::ISODate));
      if (r->accountType()) part += QStringLiteral("; account %1").arg(*r->accountType());
      if (r->entityType()) part += QStringLiteral("; entity %1").arg(*r->entityType());
      part += u']';
    }
    parts << part;
  }
  return parts.join(QStringLiteral(" | "));
}

struct BatchCase {
  const char* text;
  RequestInputs in;
  bool journalRoad;
  const char* batch;
};

RequestInputs inputs(int code, const char* quarter, QDate from, QDate to) {
  RequestInputs in;
  in.reportCode = shell::ReportCode{code};
  in.quarterNumber = QString::fromLatin1(quarter);
  in.from = from;
  in.to = to;
  in.yearStart = QDate(to.year(), 1, 1);
  return in;
}

const QDate kQ2From(2025, 4, 1);
const QDate kQ2To(2025, 6, 30);

class SecondRequestSet : public ::testing::TestWithParam<BatchCase> {};

TEST_P(SecondRequestSet, FollowsTheReportCode) {
  platform::qbsdk::MsgSetRequest set(QStringLiteral("US"), 2, 0);
  if (GetParam().journalRoad) {
    quickbooks::appendJournalRequests(set, GetParam().in);
  } else {
    quickbooks::appendReportRequests(set, GetParam().in);
  }
  EXPECT_EQ(summary(set), QString::fromLatin1(GetParam().batch));
}

RequestInputs with(RequestInputs in, bool RequestInputs::*flag) {
  in.*flag = true;
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Quickbooks, SecondRequestSet,
    ::testing::Values(
        BatchCase{"943: source name after name, no entity filter", inputs(21, "2", kQ2From, kQ2To), false,
                  "Company | Employee(2) | PayrollDetailReport[66,12,52,26,58,18,70,71,2,53,67,65; "
                  "2025-04-01..2025-06-30; account 22]"},
        BatchCase{"NYS-45 second quarter covers the quarter", inputs(10, "2", kQ2From, kQ2To), false,
                  "Company | Employee(2) | PayrollDetailReport[66,12,52,26,18,70,71,2,53,67,65; "
                  "2025-04-01..2025-06-30; account 22; entity 1]"},
        BatchCase{"NYS-45 last return of year runs from January",
                  with(inputs(10, "2", kQ2From, kQ2To), &RequestInputs::lastReturnOfYear), false,
                  "Company | Employee(2) | PayrollDetailReport[66,12,52,26,18,70,71,2,53,67,65; "
                  "2025-01-01..2025-06-30; account 22; entity 1]"},
        BatchCase{"NYS-45 with the expense account has no account filter",
                  with(inputs(10, "2", kQ2From, kQ2To), &RequestInputs::nys45ExpenseAcctForSui), false,
                  "Company | Employee(2) | PayrollDetailReport[66,12,52,26,18,70,71,2,53,67,65; "
                  "2025-04-01..2025-06-30; entity 1]"},
        BatchCase{"1700-HI always from January", inputs(30, "2", kQ2From, kQ2To), false,
                  "Company | Employee(2) | PayrollDetailReport[66,12,52,26,18,70,71,2,53,67,65; "
                  "2025-01-01..2025-06-30; account 22; entity 1]"},
        BatchCase{"DE-542 with all 1099 vendors",
                  with(inputs(45, "2", kQ2From, kQ2To), &RequestInputs::all1099Vendors), false,
                  "Company | Vendor(2)"},
        BatchCase{"DE-34 new hires", inputs(24, "2", kQ2From, kQ2To), false, "Company | Employee(2)"},
        BatchCase{"Illinois new hires", inputs(49, "2", kQ2From, kQ2To), false, "Company | Employee(2)"},
        BatchCase{"DE-6 on the journal road", inputs(1, "2", kQ2From, kQ2To), true,
                  "Company | Employee(2) | PayrollDetailReport[65,66,12,52,26,70,18,2,67; "
                  "2025-04-01..2025-06-30; account 22; entity 1]"},
        BatchCase{"DE-7 on the journal road", inputs(44, "1", QDate(2025, 1, 1), QDate(2025, 12, 31)), true,
                  "Company | Employee(2) | PayrollDetailReport[65,66,70,18,2,67; "
                  "2025-01-01..2025-12-31; account 22; entity 1]"},
        BatchCase{"payroll journal with every account", inputs(18, "2", kQ2From, kQ2To), true,
                  "Company | Employee(2) | PayrollDetailReport[65,66,12,52,26,70,18,2,67; "
                  "2025-04-01..2025-06-30; entity 1]"}),
    test::NameByFirstField());

TEST(WholeYearPeriod, NeedsJanuaryToDecember) {
  EXPECT_EQ(quickbooks::wholeYearPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31)), QStringLiteral("Y"));
  EXPECT_EQ(quickbooks::wholeYearPeriod(QDate(2024, 10, 1), QDate(2024, 12, 31)), QStringLiteral("N"));
  EXPECT_EQ(quickbooks::wholeYearPeriod(QDate(2024, 1, 1), QDate(2024, 3, 31)), QStringLiteral("N"));
}

TEST_F(Gathering, JournalRoadLeavesWholeYearPeriodAlone) {
  shell::WholeYearPeriod = QStringLiteral("Y");
  choose(1, 2025, 2);
  gather(/*journalRoad=*/true);
  ASSERT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(shell::WholeYearPeriod, QStringLiteral("Y"));
  EXPECT_TRUE(lastRequest().contains(QStringLiteral("<FromReportDate>2025-04-01</FromReportDate>")));
  EXPECT_TRUE(
      lastRequest().contains(QStringLiteral("<IncludeColumn>TxnNumber</IncludeColumn>\n      "
                                            "<IncludeColumn>TxnType</IncludeColumn>")));
}

TEST_F(Gathering, SupportFileHoldsTheSecondAnswerOnlyWhenAskedFor) {
  const QString support = shell::WorkDir + u"QBData.xml";
  QFile old(support);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("earlier run");
  old.close();

  choose(20, 2025, 2);
  shell::SupportFileMode = QStringLiteral("N");
  gather();
  QFile f(support);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("earlier run"));
  f.close();

  shell::SupportFileMode = QStringLiteral("Y");
  gather();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == shell::QbResponseSet->toXmlString() + "\r\n");
  EXPECT_TRUE(shell::QbResponseSet->toXmlString().contains("<PayrollDetailReportQueryRs"));
}

TEST_F(Gathering, ASupportCopyThatCannotBeWrittenKeepsTheOldOneAndSaysWhy) {
  const QString support = shell::WorkDir + u"QBData.xml";
  QFile old(support);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("earlier run");
  old.close();

  choose(20, 2025, 2);
  shell::SupportFileMode = QStringLiteral("Y");
  port->expectMessage(
      QStringLiteral("Could not write %1: No space left on device").arg(QDir::toNativeSeparators(support)),
      base::Answer::Ok, QStringLiteral("Error"));
  {
    const base::ScopedWriteFault fullDisk(100);
    gather();
  }
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("earlier run"));
  // The copy that was made is the user's own.
  shell::SupportFileMode = QStringLiteral("Y");
  gather();
  EXPECT_EQ(QFileInfo(support).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

}  // namespace
