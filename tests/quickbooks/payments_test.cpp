// The previous payments of a gathering: which payroll items' payments belong to a report, the walk of
// a payment answer, and GetPayments over the simulated sample company, whose own liability checks and
// adjustments say what the totals must be.

#include "quickbooks/payments.h"
#include "base/format.h"
#include "base/wait.h"
#include "payroll/progress.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "quickbooks/employees.h"
#include "quickbooks/itemroads_fixture.h"
#include "quickbooks/sample_figures.h"
#include "shell/reportflags.h"
#include "support/case_name.h"

#include <QtCore/QFile>

namespace {

using namespace qbtest;
using base::Currency;
using quickbooks::PaymentFitRules;
using quickbooks::PaymentItemFields;

// ---- Which items' payments belong to a report -------------------------------------------------------

struct FitCase {
  const char* text;
  int code;
  const char* heading;
  PaymentItemFields item;  // W2Tracking, State, Locality
  const char* reportState;
  const char* stateFilter;
  bool fits;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.text; }

class ItemFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ItemFit, KeepsThePaymentsOfTheReportsItems) {
  const FitCase& c = GetParam();
  const shell::Report& report = shell::reportOf(shell::ReportCode{c.code});
  const PaymentFitRules rules{report.payments,
                              report.stateText(),
                              QString::fromLatin1(c.reportState),
                              QString::fromLatin1(c.stateFilter),
                              {QStringLiteral("CA - Withholding"), QStringLiteral("CA - Disability Employee"),
                               QStringLiteral("CA - Unemployment Company"), QString()}};
  EXPECT_EQ(quickbooks::PaymentItemFit(rules, QString::fromLatin1(c.heading), c.item), c.fits);
}

PaymentItemFields item(const char* tracking, const char* state = "", const char* locality = "") {
  return {QString::fromLatin1(tracking), QString::fromLatin1(state), QString::fromLatin1(locality)};
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ItemFit,
    ::testing::Values(
        FitCase{"941 social security", 20, "SS Co", item("Comp. SS Tax"), "All", "", true},
        FitCase{"941 additional Medicare in the workbook's wording", 20, "Addl",
                item("Medicare Additional Tax"), "All", "", true},
        FitCase{"941 FUTA", 20, "FUTA", item("FUTA"), "All", "", false},
        FitCase{"941 tracking in another case", 20, "Fed", item("federal"), "All", "", false},
        FitCase{"944 advance EIC", 50, "EIC", item("Advance EIC Payment"), "All", "", true},
        FitCase{"940 FUTA", 51, "FUTA", item("FUTA"), "All", "", true},
        FitCase{"940-EZ Medicare", 25, "Med", item("Medicare"), "All", "", false},
        FitCase{"943 federal withholding", 21, "Fed", item("Federal"), "All", "", true},
        FitCase{"DE 9 California SDI by its name", 52, "CA - Disability Employee", item("SDI", "CA"), "CA",
                "", true},
        FitCase{"DE-7 a California item not among the four", 2, "CA - Family Leave", item("SDI", "CA"), "CA",
                "", false},
        FitCase{"DE-3 no ETT item: an empty name fits nothing", 44, "", item("", "CA"), "CA", "", false},
        FitCase{"DE 9 name in another case", 52, "ca - withholding", item("SWH", "CA"), "CA", "", false},
        FitCase{"IL-941 Illinois", 27, "IL", item("SWH", "IL"), "IL", "", true},
        FitCase{"IL-941 another state without a filter", 27, "CA", item("SWH", "CA"), "IL", "", false},
        FitCase{"IL-941 another state named by the filter", 27, "CA", item("SWH", "CA"), "IL", "CA", true},
        FitCase{"IL-941 Illinois unemployment", 27, "IL UI", item("Comp. SUI", "IL"), "IL", "", false},
        FitCase{"A1-QRT Arizona", 37, "AZ", item("SWH", "AZ"), "AZ", "", true},
        FitCase{"A-6 Alabama", 34, "AL", item("SWH", "AL"), "AL", "", true},
        FitCase{"A-1 a filtered state", 32, "GA", item("SWH", "GA"), "AL", "GA", true},
        FitCase{"A-3 no state on the item", 33, "SWH", item("SWH", ""), "AL", "", false},
        FitCase{"NYS-45 New York", 10, "NY", item("SWH", "NY"), "NY", "", true},
        FitCase{"NYS-45 the report's state as the filter set it", 10, "NJ", item("SWH", "NJ"), "NJ", "",
                true},
        FitCase{"NYS-45 another state", 10, "NJ", item("SWH", "NJ"), "NY", "", false},
        FitCase{"NYS-45 Yonkers by its locality", 10, "Yonkers",
                item("Local Income Tax", "NY", "NY - Yonkers City Nonresident"), "NY", "", true},
        FitCase{"NYS-45 New York City", 10, "NYC", item("Local Income Tax", "NY", "NY - City Resident"), "NY",
                "", true},
        FitCase{"DE-6 none", 1, "CA - Withholding", item("SWH", "CA"), "CA", "", false}),
    test::NameByFirstField());

// ---- The walk of one answer -------------------------------------------------------------------------

// A payment answer from compact rows: "#Item" a heading, "=Label" a subtotal row with an amount and
// a date, anything else the cells of a data row, "id:value" each, in order ("4" a cell without value).
std::shared_ptr<const qb::MsgSetResponse> paymentAnswer(const std::vector<const char*>& rows) {
  QString xml;
  for (const char* row : rows) {
    const QString text = QString::fromUtf8(row);
    if (text.startsWith(u'#')) {
      xml += QStringLiteral("<TextRow value=\"%1\"/>").arg(text.mid(1));
    } else if (text.startsWith(u'=')) {
      xml += QStringLiteral(R"(<SubtotalRow><ColData colID="1" value="%1"/><ColData colID="3" value="900"/>)"
                            R"(<ColData colID="4" value="2025-01-31"/></SubtotalRow>)")
                 .arg(text.mid(1));
    } else {
      xml += u"<DataRow>";
      for (const QString& cell : text.split(u';')) {
        const qsizetype colon = cell.indexOf(u':');
        xml += colon < 0 ? QStringLiteral("<ColData colID=\"%1\"/>").arg(cell)
                         : QStringLiteral("<ColData colID=\"%1\" value=\"%2\"/>")
                               .arg(cell.left(colon), cell.mid(colon + 1));
      }
      xml += u"</DataRow>";
    }
  }
  return qb::MsgSetResponse::fromXml(
      (uR"(<?xml version="1.0"?><QBXML><QBXMLMsgsRs><PayrollDetailReportQueryRs requestID="0" statusCode="0" )"
       uR"(statusSeverity="Info" statusMessage="Status OK"><ReportRet><ReportData>)" +
       xml + u"</ReportData></ReportRet></PayrollDetailReportQueryRs></QBXMLMsgsRs></QBXML>")
          .toUtf8());
}

// The first quarter of 2025, the items "Fed" and "SS" kept: "total|January|February|March".
QString walk(const std::vector<const char*>& rows) {
  const auto answer = paymentAnswer(rows);
  const auto fits = [](const QString& heading) { return heading == u"Fed" || heading == u"SS"; };
  const quickbooks::PaymentSums sums = quickbooks::sumPaymentReport(
      *answer->responseList().getAt(0).reportRet(), fits, QDate(2025, 1, 1), QDate(2025, 3, 31));
  QStringList out{base::currencyText(sums.total)};
  for (int m = 1; m <= 3; ++m) out << base::currencyText(sums.months[static_cast<std::size_t>(m)]);
  return out.join(u'|');
}

struct WalkCase {
  const char* text;
  std::vector<const char*> rows;
  const char* sums;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.text; }

class PaymentWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PaymentWalk, SumsTheReportsItemsPaidForThePeriod) {
  EXPECT_EQ(walk(GetParam().rows), QString::fromLatin1(GetParam().sums));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PaymentWalk,
    ::testing::Values(
        WalkCase{"both ends of the period count, the days beside them do not",
                 {"#Fed", "2:Liability Check;3:100;4:2025-01-01", "3:20.5;4:2025-03-31",
                  "3:1000;4:2024-12-31", "3:1000;4:2025-04-01"},
                 "120.5|100|0|20.5"},
        WalkCase{
            "rows before the first heading", {"3:100;4:2025-01-10", "#Fed", "3:5;4:2025-02-10"}, "5|0|5|0"},
        WalkCase{"each heading decides for the rows under it",
                 {"#Fed", "3:1;4:2025-01-10", "#Other", "3:100;4:2025-01-10", "#SS", "3:2;4:2025-01-10"},
                 "3|3|0|0"},
        WalkCase{"subtotal rows add nothing and keep the heading",
                 {"#Fed", "3:10;4:2025-01-10", "=Total Fed", "3:3;4:2025-01-11"},
                 "13|13|0|0"},
        WalkCase{"a row without a date adds nothing", {"#Fed", "3:50", "3:50;4"}, "0|0|0|0"},
        WalkCase{"a date before the amount adds 0, and no amount of the row before",
                 {"#Fed", "3:40;4:2025-01-10", "4:2025-01-11;3:50"},
                 "40|40|0|0"},
        WalkCase{"an adjustment lowers the payments",
                 {"#SS", "3:100;4:2025-02-14", "2:Liability Adjust;3:-30.25;4:2025-02-28"},
                 "69.75|0|69.75|0"},
        WalkCase{
            "an empty amount counts as 0", {"#Fed", "3:;4:2025-03-10", "3:10;4:2025-03-11"}, "10|0|0|10"}),
    test::NameByFirstField());

TEST(PaymentWalkErrors, AnAmountOrDateThatCannotBeReadFailsTheWalk) {
  EXPECT_THROW(walk({"#Fed", "3:ten;4:2025-01-10"}), payroll::RunError);
  EXPECT_THROW(walk({"#Fed", "3:10;4:01/32/2025"}), payroll::RunError);
  // Under a heading the report does not keep, nothing is read.
  EXPECT_EQ(walk({"#Other", "3:ten;4:never"}), QStringLiteral("0|0|0|0"));
}

TEST(PaymentPeriod, TheQueriesEndOnTheDelinquentDateOrForCaliforniaInJanuary) {
  EXPECT_EQ(
      quickbooks::paymentQueryEnd(shell::reportOf(shell::ReportCode{52}), 2024, QStringLiteral("10/31/2024")),
      QDate(2025, 1, 31));
  EXPECT_EQ(
      quickbooks::paymentQueryEnd(shell::reportOf(shell::ReportCode{2}), 2025, QStringLiteral("01/31/2026")),
      QDate(2026, 1, 31));
  EXPECT_EQ(
      quickbooks::paymentQueryEnd(shell::reportOf(shell::ReportCode{44}), 2025, QStringLiteral("01/31/2026")),
      QDate(2026, 1, 31));
  EXPECT_EQ(
      quickbooks::paymentQueryEnd(shell::reportOf(shell::ReportCode{20}), 2025, QStringLiteral("04/30/2025")),
      QDate(2025, 4, 30));
  EXPECT_THROW(quickbooks::paymentQueryEnd(shell::reportOf(shell::ReportCode{20}), 2025, QString()),
               payroll::RunError);
}

TEST(PreviousPayments, ShowsThePlainNumberWithABlankForItsSign) {
  EXPECT_EQ(quickbooks::previousPaymentsText(Currency()), QStringLiteral(" 0"));
  EXPECT_EQ(quickbooks::previousPaymentsText(Currency::fromRaw(123450000)), QStringLiteral(" 12345"));
  EXPECT_EQ(quickbooks::previousPaymentsText(Currency::fromRaw(12345678)), QStringLiteral(" 1234.5678"));
  EXPECT_EQ(quickbooks::previousPaymentsText(Currency::fromRaw(5000)), QStringLiteral(" .5"));
  EXPECT_EQ(quickbooks::previousPaymentsText(Currency::fromRaw(-122500)), QStringLiteral("-12.25"));
}

// ---- GetPayments over the sample company ------------------------------------------------------------

class Payments : public ItemRoads {
 protected:
  // Get Payroll Data as far as the payments: the session's answers and the payroll items.
  void gatherWithItems(int reportCode, int year, int quarter, bool journalRoad = false) {
    choose(reportCode, year, quarter);
    gather(journalRoad);
    quickbooks::GetPayItemList();
    ASSERT_EQ(shell::ContinueFlag, u"Y");
  }

  // The payment request sets GetPayments sent, oldest first.
  std::vector<qb::MsgSetRequest> paymentRequests() const {
    std::vector<qb::MsgSetRequest> out;
    const auto& all = qb->receivedRequests();
    for (std::size_t i = all.size() >= 2 ? all.size() - 2 : 0; i < all.size(); ++i)
      out.push_back(qb::MsgSetRequest::fromXml(all[i]));
    return out;
  }

  QString text14() const { return box("Text14")->text(); }
  static std::array<Currency, 13> monthlyPayments() {
    std::array<Currency, 13> out{};
    for (int m = 1; m <= 12; ++m) out[static_cast<std::size_t>(m)] = payroll::MonthlyPayments[m];
    return out;
  }
};

TEST_F(Payments, Form941sQuarterMatchesTheCompanysFederalDepositsAndAdjustments) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  ASSERT_EQ(shell::QuarterDelinquentDate, QStringLiteral("04/30/2025"));
  box("Text14")->setText(QStringLiteral("left from before"));
  base::Form<payroll::Form2BWR>::get();  // left shown by an earlier reader

  quickbooks::GetPayments();

  const CompanyPayments expected = federalPayments(QDate(2025, 1, 1), QDate(2025, 3, 31), QDate(2025, 4, 30));
  // The quarter's semiweekly deposits, the ones made in April for March among them; not the
  // deposit made in January for December, nor the rounding adjustment of March 31, which the
  // import counts in the liability.
  ASSERT_GT(expected.total, Currency::fromDollars(50000));
  ASSERT_EQ(expected.adjustments, Currency::fromCents(-2));
  ASSERT_GT(expected.checksDatedAfterThePeriod, 0);
  ASSERT_GT(expected.checksForAnEarlierPeriod, 0);
  EXPECT_EQ(payroll::TotalDeposits, expected.total);
  EXPECT_EQ(monthlyPayments(), expected.months);
  EXPECT_EQ(text14(), quickbooks::previousPaymentsText(expected.total));
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  EXPECT_TRUE(port->messages().empty());
  EXPECT_FALSE(base::waitCursorShown());
  EXPECT_FALSE(shell::QbResponseList);
  EXPECT_FALSE(base::Form<payroll::Form2BWR>::loaded());

  // The two queries: payments to vendors, then liability adjustments, over the liability accounts.
  const auto requests = paymentRequests();
  ASSERT_EQ(requests.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(requests[i].requestCount(), 1);
    const auto& q = static_cast<const qb::ReportQuery&>(requests[i].requestAt(0));
    EXPECT_EQ(requests[i].onError(), qb::value::ContinueOnError);
    EXPECT_EQ(q.kind(), qb::QueryKind::PayrollDetailReport);
    EXPECT_EQ(q.reportType(), 0);
    EXPECT_EQ(q.summarizeRowsBy(), 15);
    EXPECT_EQ(q.includedColumns(), (std::vector<int>{66, 2, 40}));
    EXPECT_EQ(q.fromDate(), QDate(2025, 1, 1));
    EXPECT_EQ(q.toDate(), QDate(2025, 4, 30));
    EXPECT_EQ(q.accountType(), 22);
    EXPECT_EQ(q.entityType(), i == 0 ? std::optional(3) : std::nullopt);
    EXPECT_EQ(q.txnTypes(), i == 0 ? std::vector<int>{} : std::vector<int>{17});
  }
}

TEST_F(Payments, Form944sYearMatchesTheCompanysDepositsAndLeavesItsRecordOfLiabilityAlone) {
  choose(50, 2025, 0);
  shell::SetReportGroupFlags(shell::ReportCode::Federal944);
  gather();
  quickbooks::GetEmployeeDataBWR();
  quickbooks::GetPayItemList();
  payroll::CreateQMPayrollFileBWR();
  payroll::GetPayrollDataTaxItemBWR();
  ASSERT_EQ(shell::ContinueFlag, u"Y");
  ASSERT_EQ(shell::FromDateShort, QDate(2025, 1, 1));
  ASSERT_EQ(shell::ToDateShort, QDate(2025, 12, 31));
  const payroll::LiabilityTable imported = payroll::LiabilityGrid;
  ASSERT_FALSE(imported(1, 32).isZero());

  quickbooks::GetPayments();

  const CompanyPayments expected =
      federalPayments(QDate(2025, 1, 1), QDate(2025, 12, 31), QDate(2026, 1, 31));
  ASSERT_GT(expected.checksForAnEarlierPeriod, 0);  // January's deposit for December 2024 is not counted
  EXPECT_EQ(payroll::TotalDeposits, expected.total);
  EXPECT_EQ(monthlyPayments(), expected.months);
  EXPECT_EQ(text14(), quickbooks::previousPaymentsText(expected.total));
  // Day 2 of every month still holds that day's liability: the payments went elsewhere.
  for (int m = 1; m <= 12; ++m) {
    for (int column = 1; column <= 32; ++column)
      EXPECT_EQ(payroll::LiabilityGrid(m, column), imported(m, column)) << m << "/" << column;
  }
}

TEST_F(Payments, TheCaliforniaQuarterlyReportAsksUntilJanuaryButSumsOnlyItsQuarter) {
  const auto california = [](const qb::PayrollItem& i) {
    return QStringList{QStringLiteral("CA - Withholding"), QStringLiteral("CA - Disability Employee"),
                       QStringLiteral("CA - Unemployment Company"),
                       QStringLiteral("CA - Employee Training Tax")}
        .contains(i.name);
  };
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(52, 2024, 2, true));

  quickbooks::GetPayments();

  ASSERT_EQ(paymentRequests().back().requestCount(), 1);
  EXPECT_EQ(static_cast<const qb::ReportQuery&>(paymentRequests().back().requestAt(0)).toDate(),
            QDate(2025, 1, 31));
  const CompanyPayments expected =
      companyPayments(QDate(2024, 4, 1), QDate(2024, 6, 30), QDate(2025, 1, 31), california);
  ASSERT_EQ(expected.adjustments,
            Currency::fromDollars(-12) + Currency::fromCents(-40));  // the SUI rate correction
  EXPECT_EQ(payroll::TotalDeposits, expected.total);
  EXPECT_EQ(monthlyPayments(), expected.months);
  // Later quarters' deposits, made before the end of January, are no payment of this quarter.
  EXPECT_LT(payroll::TotalDeposits,
            companyPayments(QDate(2024, 4, 1), QDate(2024, 12, 31), QDate(2025, 1, 31), california).total);
}

TEST_F(Payments, AnUnmergedGatheringStartsItsPaymentsFromNothing) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  payroll::TotalDeposits = Currency::fromDollars(1000);
  payroll::MonthlyPayments[2] = Currency::fromDollars(1000);  // left by an earlier gathering

  quickbooks::GetPayments();

  const CompanyPayments company = federalPayments(QDate(2025, 1, 1), QDate(2025, 3, 31), QDate(2025, 4, 30));
  EXPECT_EQ(payroll::TotalDeposits, company.total);
  EXPECT_EQ(monthlyPayments(), company.months);
}

TEST_F(Payments, AMergedCompanysPaymentsAddToThoseGatheredBefore) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  shell::MergeFlag = QStringLiteral("Y");
  payroll::TotalDeposits = Currency::fromDollars(1000);
  payroll::MonthlyPayments[2] = Currency::fromDollars(1000);

  quickbooks::GetPayments();

  const CompanyPayments company = federalPayments(QDate(2025, 1, 1), QDate(2025, 3, 31), QDate(2025, 4, 30));
  EXPECT_EQ(payroll::TotalDeposits, company.total + Currency::fromDollars(1000));
  EXPECT_EQ(payroll::MonthlyPayments[2], company.months[2] + Currency::fromDollars(1000));
  EXPECT_EQ(text14(), quickbooks::previousPaymentsText(company.total + Currency::fromDollars(1000)));
}

TEST_F(Payments, APeriodWithoutPaymentsShowsZeroAndStillKeepsBothSupportCopies) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2023, 2));  // before the company's first payroll
  shell::SupportFileMode = QStringLiteral("Y");
  payroll::TotalDeposits = Currency::fromDollars(5);

  quickbooks::GetPayments();

  EXPECT_TRUE(payroll::TotalDeposits.isZero());
  EXPECT_EQ(text14(), QStringLiteral(" 0"));
  EXPECT_EQ(shell::ContinueFlag, u"Y");
  for (const char* name : {"QBPayments.xml", "QBLiabAdj.xml"}) {
    QFile copy(shell::WorkDir + QString::fromLatin1(name));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = copy.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml")) << name;
    EXPECT_TRUE(bytes.contains("<PayrollDetailReportQueryRs")) << name;
    EXPECT_TRUE(bytes.endsWith("</QBXML>\n\r\n")) << name;
  }
}

TEST_F(Payments, WithoutSupportFilesTheCopiesOfAnEarlierRunStayAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  QFile earlier(shell::WorkDir + u"QBPayments.xml");
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier");
  earlier.close();

  quickbooks::GetPayments();

  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier");
  EXPECT_FALSE(QFile::exists(shell::WorkDir + u"QBLiabAdj.xml"));
  EXPECT_FALSE(payroll::TotalDeposits.isZero());
}

TEST_F(Payments, ARefusedPaymentsAnswerStillSendsTheAdjustmentsButShowsNoPartialTotal) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  shell::MergeFlag = QStringLiteral("Y");
  payroll::TotalDeposits = Currency::fromDollars(700);
  box("Text14")->setText(QStringLiteral(" 700"));
  // The gathering's own payroll report was the first; the payments query is the second.
  qb->failRequests(qb::QueryKind::PayrollDetailReport, 1, 3200,
                   QStringLiteral("The report could not be made."));
  const std::size_t requestsBefore = qb->receivedRequests().size();
  port->expectMessage(QStringLiteral("Error in GetPaymentDataBWR. Try Again."), base::Answer::Ok,
                      QStringLiteral("Link Error"));

  quickbooks::GetPayments();

  ASSERT_EQ(port->messages().size(), 1u);
  EXPECT_EQ(port->messages()[0].icon, base::Icon::None);
  EXPECT_EQ(qb->receivedRequests().size(), requestsBefore + 2);  // the adjustments were still asked for
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_EQ(payroll::TotalDeposits, Currency::fromDollars(700));
  EXPECT_EQ(monthlyPayments(), (std::array<Currency, 13>{}));
  EXPECT_EQ(text14(), QString());
}

TEST_F(Payments, AFailingQuickBooksEndsTheStepWithItsErrorAndShowsNoTotal) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  box("Text14")->setText(QStringLiteral(" 123"));
  qb->failOperation(qb::SimulatedQuickBooks::Operation::DoRequests,
                    qb::Error(-2147220445, QStringLiteral("The connection to QuickBooks has been lost.")));
  port->expectMessage(QStringLiteral("Error has Occurred in GetPayments. Try Again.\r\n-2147220445 The "
                                     "connection to QuickBooks has been lost."),
                      base::Answer::Ok, QStringLiteral("Error"));

  quickbooks::GetPayments();

  ASSERT_EQ(port->messages().size(), 1u);
  EXPECT_EQ(port->messages()[0].icon, base::Icon::Exclamation);
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(payroll::TotalDeposits.isZero());
  EXPECT_EQ(text14(), QString());
  EXPECT_TRUE(base::waitCursorShown());  // the gathering puts the pointer back at its end
}

TEST_F(Payments, ASupportCopyThatCannotBeWrittenEndsTheStepBeforeTheAdjustments) {
  ASSERT_NO_FATAL_FAILURE(gatherWithItems(20, 2025, 1));
  shell::SupportFileMode = QStringLiteral("Y");
  ASSERT_TRUE(QDir(shell::WorkDir).mkdir(QStringLiteral("QBPayments.xml")));  // a folder where the copy goes
  const std::size_t requestsBefore = qb->receivedRequests().size();
  port->expectMessage(
      QStringLiteral("Error has Occurred in GetPayments. Try Again.\r\n%1 Could not write %2: Is a directory")
          .arg(qb::kErrBadRequest)
          .arg(QDir::toNativeSeparators(shell::WorkDir + u"QBPayments.xml")),
      base::Answer::Ok, QStringLiteral("Error"));

  quickbooks::GetPayments();

  EXPECT_EQ(qb->receivedRequests().size(), requestsBefore + 1);
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(payroll::TotalDeposits.isZero());
}

}  // namespace
