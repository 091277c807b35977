#include "platform/qbsdk/session.h"
#include "platform/qbsdk/simulator.h"
#include "qbsdk_fixture.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

namespace {

using namespace platform::qbsdk;
using qbtest::renderRows;

// A session on the tiny company, opened as the program opens it.
struct Session {
  std::shared_ptr<SimulatedQuickBooks> qb;
  UseQuickBooks use;
  SessionManager sm;
  explicit Session(std::shared_ptr<SimulatedQuickBooks> host = std::make_shared<SimulatedQuickBooks>(
                       std::make_shared<const Company>(qbtest::tinyCompany())))
      : qb(host), use(host) {
    sm.authPreferences().setPersonalDataPref(value::PersonalDataNeeded);
    sm.openConnection(QStringLiteral("NVK Software"), QStringLiteral("NVK Software"));
    sm.beginSession(QString(), value::OpenDoNotCare);
  }
  std::shared_ptr<const MsgSetResponse> ask(const std::function<void(MsgSetRequest&)>& fill) {
    auto set = sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
    set->setOnError(value::ContinueOnError);
    fill(*set);
    return sm.doRequests(*set);
  }
};

void payrollQuery(MsgSetRequest& set, QDate from, QDate to, std::optional<int> entity = std::nullopt) {
  auto& q = set.appendPayrollReportQuery();
  q.setReportType(value::PayrollItemDetail);
  q.setSummarizeRowsBy(value::SummarizeByPayrollItem);
  for (int c : {column::TxnType, column::Date, column::Name, column::IncomeSubjectToTax, column::WageBase,
                column::Amount, column::SalesPrice, column::TxnNumber}) {
    q.includeColumn(c);
  }
  q.setFromDate(from);
  q.setToDate(to);
  q.setAccountType(value::AccountLiability);
  if (entity) q.setEntityType(*entity);
}

TEST(QbSdk, RequestSetTravelsAsQbxmlAndReadsBack) {
  MsgSetRequest set(QStringLiteral("US"), 2, 0);
  set.setOnError(value::ContinueOnError);
  set.appendCompanyQuery();
  set.appendEmployeeQuery().setActiveStatus(value::ActiveAll);
  auto& q = set.appendPayrollReportQuery();
  q.setReportType(value::PayrollItemDetail);
  q.includeColumn(column::TxnType);
  q.includeColumn(column::Amount);
  q.setFromDate(QDate(2025, 1, 1));
  q.setToDate(QDate(2025, 3, 31));
  q.setAccountType(value::AccountLiability);
  q.addTxnType(value::TxnLiabilityAdjustment);

  const QByteArray xml = set.toXml();
  EXPECT_EQ(QString::fromUtf8(xml), QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<?qbxml version="2.0"?>
<QBXML>
  <QBXMLMsgsRq onError="continueOnError">
    <CompanyQueryRq requestID="0"/>
    <EmployeeQueryRq requestID="1">
      <ActiveStatus>All</ActiveStatus>
    </EmployeeQueryRq>
    <PayrollDetailReportQueryRq requestID="2">
      <PayrollDetailReportType>PayrollItemDetail</PayrollDetailReportType>
      <ReportPeriod>
        <FromReportDate>2025-01-01</FromReportDate>
        <ToReportDate>2025-03-31</ToReportDate>
      </ReportPeriod>
      <ReportAccountFilter>
        <AccountTypeFilter>Liability</AccountTypeFilter>
      </ReportAccountFilter>
      <ReportTxnTypeFilter>
        <TxnTypeFilter>LiabilityAdjustment</TxnTypeFilter>
      </ReportTxnTypeFilter>
      <IncludeColumn>TxnType</IncludeColumn>
      <IncludeColumn>Amount</IncludeColumn>
    </PayrollDetailReportQueryRq>
  </QBXMLMsgsRq>
</QBXML>
)"));

  const MsgSetRequest back = MsgSetRequest::fromXml(xml);
  ASSERT_EQ(back.requestCount(), 3);
  EXPECT_EQ(back.onError(), value::ContinueOnError);
  EXPECT_EQ(static_cast<const ListQuery&>(back.requestAt(1)).activeStatus(), value::ActiveAll);
  const auto& r = static_cast<const ReportQuery&>(back.requestAt(2));
  EXPECT_EQ(r.includedColumns(), (std::vector<int>{column::TxnType, column::Amount}));
  EXPECT_EQ(r.toDate(), QDate(2025, 3, 31));
  EXPECT_EQ(r.txnTypes(), std::vector<int>{value::TxnLiabilityAdjustment});
}

TEST(QbSdk, UnknownSettingNumbersAreRefusedWhenSet) {
  MsgSetRequest set(QStringLiteral("US"), 2, 0);
  auto& q = set.appendPayrollReportQuery();
  EXPECT_THROW(q.includeColumn(999), Error);
  EXPECT_THROW(q.setAccountType(23), Error);
  EXPECT_THROW(set.setOnError(7), Error);
  EXPECT_TRUE(q.includedColumns().empty());
  EXPECT_THROW(MsgSetRequest(QStringLiteral("CA"), 2, 0), Error);
}

TEST(QbSdk, CompanyAndPeopleRecords) {
  Session s;
  const auto answer = s.ask([](MsgSetRequest& set) {
    set.appendHostQuery();
    set.appendPreferencesQuery();
    set.appendCompanyQuery();
    set.appendEmployeeQuery();  // active only, as QuickBooks assumes
    set.appendEmployeeQuery().setActiveStatus(value::ActiveAll);
    set.appendVendorQuery().setActiveStatus(value::InactiveOnly);  // none: nothing found
  });
  const ResponseList& list = answer->responseList();
  ASSERT_EQ(list.count(), 6);
  EXPECT_TRUE(list.getAt(0).hostRet());
  EXPECT_TRUE(list.getAt(1).preferencesRet()->isPersonalDataAccessAllowed.getValue());

  const CompanyRet* c = list.getAt(2).companyRet();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->companyName.getValue(), QStringLiteral("Acme & Sons"));
  EXPECT_FALSE(c->legalCompanyName.isSet());
  EXPECT_EQ(c->legalAddress->addr1.getValue(), QStringLiteral("1 Main St"));
  EXPECT_FALSE(c->legalAddress->addr2.isSet());
  EXPECT_EQ(c->ein.getValue(), QStringLiteral("12-3456789"));
  EXPECT_THROW(c->legalCompanyName.getValue(), Error);

  const auto* active = list.getAt(3).employeeRetList();
  ASSERT_TRUE(active);
  ASSERT_EQ(active->count(), 1);
  const EmployeeRet& ann = active->getAt(0);
  EXPECT_EQ(ann.name.getValue(), QStringLiteral("Ann Lee"));
  EXPECT_EQ(ann.ssn.getValue(), QStringLiteral("123-45-6789"));
  EXPECT_EQ(ann.hiredDate.getValue(), QDate(2020, 5, 4));
  EXPECT_EQ(ann.payrollClassFullName.getValue(), QStringLiteral("Office"));
  EXPECT_FALSE(ann.middleName.isSet());
  EXPECT_EQ(list.getAt(4).employeeRetList()->count(), 2);
  EXPECT_EQ(list.getAt(4).employeeRetList()->getAt(1).releasedDate.getValue(), QDate(2025, 1, 24));

  EXPECT_EQ(list.getAt(5).statusCode(), 1);
  EXPECT_EQ(list.getAt(5).vendorRetList(), nullptr);
  EXPECT_THROW(list.getAt(6), Error);
}

TEST(QbSdk, PayrollDetailReportGroupsLiabilityLinesUnderTheirItems) {
  Session s;
  const auto answer = s.ask([](MsgSetRequest& set) {
    payrollQuery(set, QDate(2025, 1, 10), QDate(2025, 3, 31), value::EntityEmployee);
  });
  const ReportRet* r = answer->responseList().getAt(0).reportRet();
  ASSERT_TRUE(r);
  // Column 1 is the row label; the included columns follow from 2 in the order asked for.
  ASSERT_EQ(r->colDescs.size(), 9u);
  EXPECT_EQ(r->colDescs[1].title, QStringLiteral("Type"));
  EXPECT_EQ(r->colDescs[8].title, QStringLiteral("Trans #"));
  // Salary posts to no liability account, and the liability check is a vendor's: neither is here.
  // Both ends of the period are inside it.
  EXPECT_EQ(
      renderRows(*r),
      QStringList({
          QStringLiteral("text Federal Withholding"),
          QStringLiteral("data 2=Paycheck 3=2025-01-10 4=Ann Lee 5=1000.00 6=1000.00 7=-100.00 9=10"),
          QStringLiteral("data 2=Paycheck 3=2025-01-24 4=Bob Ray 5=500.00 6=500.00 7=-40.00 9=11"),
          QStringLiteral("subtotal 1=Total Federal Withholding 5=1500.00 6=1500.00 7=-140.00"),
          QStringLiteral("text CA - Unemployment Company"),
          QStringLiteral("data 2=Paycheck 3=2025-01-10 4=Ann Lee 5=1000.00 6=1000.00 7=-34.00 8=3.4 9=10"),
          QStringLiteral("data 2=Liability Adjust 3=2025-01-31 4=Ann Lee 5=0.00 6=0.00 7=-5.00 9=12"),
          QStringLiteral("subtotal 1=Total CA - Unemployment Company 5=1000.00 6=1000.00 7=-39.00"),
          QStringLiteral("total 1=TOTAL 5=2500.00 6=2500.00 7=-179.00"),
      }));
  EXPECT_EQ(r->numRows.getValue(), 9);
}

struct FilterCase {
  const char* text;
  std::function<void(ReportQuery&)> filter;
  QStringList rows;  // the data rows' type, name and transaction number
};

class PayrollDetailFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PayrollDetailFilters, KeepTheirRows) {
  Session s;
  const auto answer = s.ask([](MsgSetRequest& set) {
    auto& q = set.appendPayrollReportQuery();
    q.setReportType(value::PayrollItemDetail);
    for (int c : {column::TxnType, column::Name, column::PaidThroughDate, column::TxnNumber})
      q.includeColumn(c);
    q.setFromDate(QDate(2025, 1, 1));
    q.setToDate(QDate(2025, 12, 31));
    GetParam().filter(q);
  });
  QStringList data;
  for (const QString& row : renderRows(*answer->responseList().getAt(0).reportRet())) {
    if (row.startsWith(u"data")) data << row.mid(5);
  }
  EXPECT_EQ(data, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    QbSdk, PayrollDetailFilters,
    ::testing::Values(
        FilterCase{"no filter: wages too, and the agency's check",
                   [](ReportQuery&) {},
                   {QStringLiteral("2=Paycheck 3=Ann Lee 5=10"), QStringLiteral("2=Paycheck 3=Bob Ray 5=11"),
                    QStringLiteral("2=Paycheck 3=Ann Lee 5=17"), QStringLiteral("2=Paycheck 3=Ann Lee 5=10"),
                    QStringLiteral("2=Paycheck 3=Bob Ray 5=11"),
                    QStringLiteral("2=Liability Check 3=US Treasury 4=2025-01-31 5=13"),
                    QStringLiteral("2=Paycheck 3=Ann Lee 5=17"), QStringLiteral("2=Paycheck 3=Ann Lee 5=10"),
                    QStringLiteral("2=Liability Adjust 3=Ann Lee 5=12")}},
        FilterCase{"vendors: the liability check only",
                   [](ReportQuery& q) {
                     q.setAccountType(value::AccountLiability);
                     q.setEntityType(value::EntityVendor);
                   },
                   {QStringLiteral("2=Liability Check 3=US Treasury 4=2025-01-31 5=13")}},
        FilterCase{"liability adjustments only",
                   [](ReportQuery& q) {
                     q.setAccountType(value::AccountLiability);
                     q.addTxnType(value::TxnLiabilityAdjustment);
                   },
                   {QStringLiteral("2=Liability Adjust 3=Ann Lee 5=12")}},
        FilterCase{"1099 accounts hold no payroll",
                   [](ReportQuery& q) { q.setAccountType(value::AccountAllowedFor1099); },
                   {}}),
    test::NameByFirstField());

TEST(QbSdk, The1099DetailReportListsPaymentsOf1099VendorsTo1099Accounts) {
  Session s;
  const auto answer = s.ask([](MsgSetRequest& set) {
    auto& q = set.appendVendor1099ReportQuery();
    q.setReportType(value::Detail1099);
    q.setFromDate(QDate(2025, 1, 1));
    q.setToDate(QDate(2025, 3, 31));
    q.includeColumn(column::Name);
    q.includeColumn(column::Date);
    q.includeColumn(column::Amount);
    q.setAccountType(value::AccountAllowedFor1099);
  });
  EXPECT_EQ(renderRows(*answer->responseList().getAt(0).reportRet()),
            QStringList({QStringLiteral("text Joe Carpenter"),
                         QStringLiteral("data 2=Joe Carpenter 3=2025-03-03 4=700.00"),
                         QStringLiteral("subtotal 1=Total Joe Carpenter 4=700.00"),
                         QStringLiteral("total 1=TOTAL 4=700.00")}));
}

TEST(QbSdk, AReportWithoutRowsHasNoReportData) {
  Session s;
  const auto answer =
      s.ask([](MsgSetRequest& set) { payrollQuery(set, QDate(2024, 1, 1), QDate(2024, 12, 31)); });
  const Response& resp = answer->responseList().getAt(0);
  EXPECT_EQ(resp.statusCode(), 0);
  ASSERT_TRUE(resp.reportRet());
  EXPECT_FALSE(resp.reportRet()->hasReportData());
  EXPECT_FALSE(resp.reportRet()->hasRowList());
  EXPECT_THROW(resp.reportRet()->rowAt(0), Error);
}

// Where a failure shows: the operation that throws, or the response that carries the status.
struct FailureCase {
  const char* text;
  std::function<void(SimulatedQuickBooks&)> arrange;
  const char* failingStep;  // "open", "begin", "do" or "" when every step succeeds
  QString description;      // of the error thrown, or the status message of the preferences response
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, ReachTheCallerWithTheirDescription) {
  auto qb = std::make_shared<SimulatedQuickBooks>(std::make_shared<const Company>(qbtest::tinyCompany()));
  GetParam().arrange(*qb);
  UseQuickBooks use(qb);
  SessionManager sm;
  sm.authPreferences().setPersonalDataPref(value::PersonalDataNeeded);
  QString step;
  QString description;
  std::shared_ptr<const MsgSetResponse> answer;
  try {
    step = QStringLiteral("open");
    sm.openConnection(QStringLiteral("NVK Software"), QStringLiteral("NVK Software"));
    step = QStringLiteral("begin");
    sm.beginSession(QString(), value::OpenDoNotCare);
    step = QStringLiteral("do");
    auto set = sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
    set->appendHostQuery();
    set->appendPreferencesQuery();
    answer = sm.doRequests(*set);
    step.clear();
  } catch (const Error& e) {
    description = e.description();
  }
  EXPECT_EQ(step, QString::fromLatin1(GetParam().failingStep));
  if (!step.isEmpty()) {
    EXPECT_EQ(description, GetParam().description);
    EXPECT_TRUE(qb->receivedRequests().empty());
    return;
  }
  const Response& prefs = answer->responseList().getAt(1);
  if (prefs.statusCode() != 0) {
    EXPECT_EQ(prefs.statusMessage(), GetParam().description);
    EXPECT_EQ(prefs.preferencesRet(), nullptr);
  } else {
    EXPECT_TRUE(GetParam().description.isEmpty());
    EXPECT_FALSE(prefs.preferencesRet()->isPersonalDataAccessAllowed.getValue());
  }
}

INSTANTIATE_TEST_SUITE_P(
    QbSdk, Failures,
    ::testing::Values(
        FailureCase{"not running",
                    [](SimulatedQuickBooks& q) { q.setState(SimulatedQuickBooks::State::NotRunning); },
                    "open", QStringLiteral("Could not start QuickBooks.")},
        FailureCase{
            "no company file open",
            [](SimulatedQuickBooks& q) { q.setState(SimulatedQuickBooks::State::NoCompanyOpen); }, "begin",
            QStringLiteral("If the QuickBooks company data file is not open, a call to the \"BeginSession\" "
                           "method must include the name of the data file.")},
        FailureCase{"personal data refused", [](SimulatedQuickBooks& q) { q.setPersonalDataAllowed(false); },
                    "", QString()},
        FailureCase{"sdk error on the exchange",
                    [](SimulatedQuickBooks& q) {
                      q.failOperation(SimulatedQuickBooks::Operation::DoRequests,
                                      Error(kErrAccessDenied, QStringLiteral("The user denied access.")));
                    },
                    "do", QStringLiteral("The user denied access.")},
        FailureCase{"a request answered with an error status",
                    [](SimulatedQuickBooks& q) {
                      q.failRequests(QueryKind::Preferences, 0, 3250,
                                     QStringLiteral("This feature is not enabled."));
                    },
                    "", QStringLiteral("This feature is not enabled.")}),
    test::NameByFirstField());

TEST(QbSdk, PersonalDataIsRefusedToAnApplicationThatDidNotAskForIt) {
  auto qb = std::make_shared<SimulatedQuickBooks>(std::make_shared<const Company>(qbtest::tinyCompany()));
  UseQuickBooks use(qb);
  SessionManager sm;
  sm.openConnection(QStringLiteral("app"), QStringLiteral("app"));
  sm.beginSession(QString(), value::OpenDoNotCare);
  auto set = sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
  set->appendPreferencesQuery();
  set->appendEmployeeQuery();
  const auto answer = sm.doRequests(*set);
  EXPECT_FALSE(answer->responseList().getAt(0).preferencesRet()->isPersonalDataAccessAllowed.getValue());
  EXPECT_FALSE(answer->responseList().getAt(1).employeeRetList()->getAt(0).ssn.isSet());
}

TEST(QbSdk, StopOnErrorLeavesTheRestUnanswered) {
  auto qb = std::make_shared<SimulatedQuickBooks>(std::make_shared<const Company>(qbtest::tinyCompany()));
  qb->failRequests(QueryKind::Company, -1, 3200, QStringLiteral("broken"));
  Session s(qb);
  for (int onError : {value::StopOnError, value::ContinueOnError}) {
    auto set = s.sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
    set->setOnError(onError);
    set->appendHostQuery();
    set->appendCompanyQuery();
    set->appendEmployeeQuery();
    EXPECT_EQ(s.sm.doRequests(*set)->responseList().count(), onError == value::StopOnError ? 2 : 3);
  }
}

TEST(QbSdk, SessionRulesAndTheCompanyFile) {
  QTemporaryDir dir;
  const QString broken = dir.filePath(QStringLiteral("broken.xml"));
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<QuillmateCompany version=\"1\"><Employees><Employee/></Employees></QuillmateCompany>");
  f.close();
  auto qb = std::make_shared<SimulatedQuickBooks>(broken);
  UseQuickBooks use(qb);
  SessionManager sm;
  auto set = sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
  EXPECT_THROW(sm.doRequests(*set), Error);  // no connection yet
  sm.openConnection(QStringLiteral("a"), QStringLiteral("a"));
  EXPECT_THROW(sm.doRequests(*set), Error);  // no session yet
  try {
    sm.beginSession(QString(), value::OpenDoNotCare);
    ADD_FAILURE() << "a company file that cannot be read opened";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), kErrNoCompanyFileOpen);
    EXPECT_TRUE(e.description().contains(QStringLiteral("line 1: an employee without a name")))
        << e.description().toStdString();
  }
  EXPECT_FALSE(sm.hasSession());
  sm.closeConnection();
  EXPECT_FALSE(qb->connected());
}

TEST(QbSdk, AnswersAreReadAsXml) {
  // What another writer of qbXML may do: single quotes, comments, CDATA, character references.
  const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<?qbxml version="2.0"?><!-- answer -->
<QBXML><QBXMLMsgsRs>
 <CompanyQueryRs requestID='0' statusCode='0' statusSeverity='Info' statusMessage='Status &quot;OK&quot;'>
  <CompanyRet><CompanyName>Caf&#233; &amp; Bar</CompanyName><LegalCompanyName><![CDATA[A<B> & Co]]></LegalCompanyName>
   <Unknown><Nested/></Unknown><EIN>  12-3456789 </EIN></CompanyRet>
 </CompanyQueryRs>
 <PayrollDetailReportQueryRs requestID="1" statusCode="0">
  <ReportRet><NumRows>2</NumRows><NumColumns>2</NumColumns><ReportData>
   <TextRow rowNumber="1" value="Tips &amp; Gratuities"/>
   <DataRow rowNumber="2"><RowData rowType="x" value="y"/><ColData colID="2" value="&#x41;&lt;1&gt;"/><ColData value="no id"/><ColData colID="3"></ColData></DataRow>
  </ReportData></ReportRet>
 </PayrollDetailReportQueryRs>
</QBXMLMsgsRs></QBXML>
)";
  const auto set = MsgSetResponse::fromXml(xml);
  const Response& c = set->responseList().getAt(0);
  EXPECT_EQ(c.statusMessage(), QStringLiteral("Status \"OK\""));
  EXPECT_EQ(c.companyRet()->companyName.getValue(), QStringLiteral("Caf\u00e9 & Bar"));
  EXPECT_EQ(c.companyRet()->legalCompanyName.getValue(), QStringLiteral("A<B> & Co"));
  EXPECT_EQ(c.companyRet()->ein.getValue(), QStringLiteral("  12-3456789 "));
  EXPECT_EQ(renderRows(*set->responseList().getAt(1).reportRet()),
            QStringList(
                {QStringLiteral("text Tips & Gratuities"), QStringLiteral("data 2=A<1> -=no id 3=(none)")}));
}

// Rows are read in any order, and a value already taken stays as it was while other rows are read,
// whether its row had a value to decode or not.
TEST(QbSdk, ReportRowsReadInAnyOrder) {
  const QByteArray xml = R"(<QBXML><QBXMLMsgsRs><PayrollDetailReportQueryRs requestID="1" statusCode="0">
  <ReportRet><ReportData>
   <TextRow rowNumber="1" value="Federal"/>
   <DataRow rowNumber="2"><ColData colID="2" value="Paycheck"/><ColData colID="5" value="Ann Lee"/></DataRow>
   <DataRow rowNumber="3"><ColData colID="2" value="Paycheck"/><ColData colID="5" value="Bo &amp; Co"/></DataRow>
   <DataRow rowNumber="4"><ColData colID="2" value="Check"/><ColData colID="5" value="Cy Dee"/><ColData/></DataRow>
   <SubtotalRow rowNumber="5"><ColData colID="1" value="Total Federal"/></SubtotalRow>
  </ReportData></ReportRet></PayrollDetailReportQueryRs></QBXMLMsgsRs></QBXML>)";
  const auto set = MsgSetResponse::fromXml(xml);
  const ReportRet& report = *set->responseList().getAt(0).reportRet();
  const auto value = [&](int row, int cell) { return *report.rowAt(row).colDataAt(cell).utf8Value(); };
  const QByteArrayView last = value(3, 1);
  const QByteArrayView decoded = value(2, 1);
  const QByteArrayView first = value(1, 1);
  EXPECT_EQ(value(4, 0), "Total Federal");
  EXPECT_EQ(value(3, 0), "Check");
  EXPECT_EQ(report.rowAt(3).colDataCount(), 3);
  EXPECT_FALSE(report.rowAt(3).colDataAt(2).colId().isSet());
  EXPECT_FALSE(report.rowAt(3).colDataAt(2).utf8Value().has_value());
  EXPECT_EQ(value(1, 0), "Paycheck");
  EXPECT_EQ(last, "Cy Dee");
  EXPECT_EQ(decoded, "Bo & Co");
  EXPECT_EQ(first, "Ann Lee");
  EXPECT_EQ(report.rowAt(2).colDataAt(1).colId().getValue(), 5);
  EXPECT_EQ(report.rowAt(0).textValue().getValue(), QStringLiteral("Federal"));
  EXPECT_THROW(report.rowAt(1).colDataAt(2), Error);
}

// QuickBooks writes every column datum as <ColData colID="n" value="..."/>; any other spelling of
// the same datum, alone or among those, reads alike, and each row reads the same again after others.
TEST(QbSdk, EverySpellingOfAColumnDatumReadsAlike) {
  const QByteArray xml = R"(<QBXML><QBXMLMsgsRs><PayrollDetailReportQueryRs requestID="1" statusCode="0">
  <ReportRet><ReportData>
   <DataRow rowNumber="1"><ColData colID="2" value="Paycheck"/>
     <ColData colID="12" value="1.50"/><ColData colID="3" value=""/></DataRow>
   <DataRow rowNumber="2"><ColData colID="2" value="a"/><ColData value='b' colID='3'/><ColData colID="4" value="c"/></DataRow>
   <DataRow rowNumber="3"><ColData colID="2" value="d" /><ColData  colID="3" value="e"/></DataRow>
   <DataRow rowNumber="4"><ColData colID="0000000005" value="f"/><ColData colID="99999999999" value="g"/></DataRow>
   <DataRow rowNumber="5"><ColData colID="2" value="Bo &amp; Co"/><ColData colID="3" value="h>i"/></DataRow>
   <DataRow rowNumber="6"><ColData colID="2" value="j"></ColData><ColData colID="3" value="k"/></DataRow>
   <DataRow rowNumber="7"><ColData colID="2" value="l"/>text<ColData colID="3" value="m"/><!-- n --></DataRow>
   <DataRow rowNumber="8"/>
  </ReportData></ReportRet></PayrollDetailReportQueryRs></QBXMLMsgsRs></QBXML>)";
  const auto set = MsgSetResponse::fromXml(xml);
  const ReportRet& report = *set->responseList().getAt(0).reportRet();
  const QStringList expected = {QStringLiteral("data 2=Paycheck 12=1.50 3="),
                                QStringLiteral("data 2=a 3=b 4=c"),
                                QStringLiteral("data 2=d 3=e"),
                                QStringLiteral("data 5=f -=g"),
                                QStringLiteral("data 2=Bo & Co 3=h>i"),
                                QStringLiteral("data 2=j 3=k"),
                                QStringLiteral("data 2=l 3=m"),
                                QStringLiteral("data")};
  EXPECT_EQ(renderRows(report), expected);
  // Backwards, so that every row is read again from the text after another one.
  for (int i = report.rowCount() - 1; i >= 0; --i) {
    QString line = QStringLiteral("data");
    const ReportRow row = report.rowAt(i);
    for (int k = 0; k < row.colDataCount(); ++k) {
      const ColData d = row.colDataAt(k);
      const QString id = d.colId().isSet() ? QString::number(d.colId().getValue()) : QStringLiteral("-");
      line += QStringLiteral(" %1=%2").arg(id, QString::fromUtf8(*d.utf8Value()));
    }
    EXPECT_EQ(line, expected[i]);
  }
}

// The row and column counts an answer claims only size storage ahead; claims far beyond what the
// answer holds cost nothing and the rows that are there are read.
TEST(QbSdk, AnAnswerClaimingMoreRowsThanItHoldsIsReadAsItIs) {
  const QByteArray xml = R"(<QBXML><QBXMLMsgsRs><PayrollDetailReportQueryRs requestID="1" statusCode="0">
  <ReportRet><NumRows>2147483647</NumRows><NumColumns>2147483647</NumColumns><ReportData>
   <TextRow rowNumber="1" value="Medicare"/><DataRow rowNumber="2"><ColData colID="2" value="Paycheck"/></DataRow>
  </ReportData></ReportRet></PayrollDetailReportQueryRs></QBXMLMsgsRs></QBXML>)";
  const auto set = MsgSetResponse::fromXml(xml);
  EXPECT_EQ(renderRows(*set->responseList().getAt(0).reportRet()),
            QStringList({QStringLiteral("text Medicare"), QStringLiteral("data 2=Paycheck")}));
}

// A text row without a value and a cell with an empty one read as empty texts.
TEST(QbSdk, ATextRowWithoutAValueIsEmpty) {
  const QByteArray xml = R"(<QBXML><QBXMLMsgsRs><PayrollDetailReportQueryRs requestID="1" statusCode="0">
  <ReportRet><ReportData><TextRow rowNumber="1"/><DataRow rowNumber="2"><ColData colID="2" value=""/></DataRow>
  </ReportData></ReportRet></PayrollDetailReportQueryRs></QBXMLMsgsRs></QBXML>)";
  const auto set = MsgSetResponse::fromXml(xml);
  const ReportRet& report = *set->responseList().getAt(0).reportRet();
  EXPECT_EQ(report.rowAt(0).textValue().getValue(), QString());
  EXPECT_TRUE(report.rowAt(0).textValue().isSet());
  EXPECT_EQ(*report.rowAt(1).colDataAt(0).utf8Value(), "");
}

TEST(QbSdk, ABrokenAnswerIsAnError) {
  const char* const broken[] = {
      "",
      "<QBXML><QBXMLMsgsRs><HostQueryRs requestID=\"0\"/></QBXMLMsgsRs></QBXML>",  // no status code
      "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\">",                        // cut short
      "<QBXML><QBXMLMsgsRs></QBXML></QBXMLMsgsRs>",                                // crossed tags
      "<QBXML><QBXMLMsgsRs/></QBXML><QBXML/>",                                     // two roots
      "<!DOCTYPE x><QBXML><QBXMLMsgsRs/></QBXML>",                                 // document type
      "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\" statusMessage=\"a &nbsp; "
      "b\"/></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\" statusCode=\"1\"/></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=0/></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><HostQueryRs statusCode=\"0\"><HostRet><ProductName>a<b/></ProductName></HostRet>"
      "</HostQueryRs></QBXMLMsgsRs></QBXML>",
      // The column data of a report row, which are read in a step of their own.
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData colID=\"1\" "
      "colID=\"2\"/></DataRow></ReportData></ReportRet></R></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData value=\"a<b\"/>"
      "</DataRow></ReportData></ReportRet></R></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData value=\"&bad;\"/>"
      "</DataRow></ReportData></ReportRet></R></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData value=\"x\"/",
      // The same, written as QuickBooks writes its column data.
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData colID=\"1\" "
      "value=\"a<b\"/></DataRow></ReportData></ReportRet></R></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData colID=\"1\" "
      "value=\"&bad;\"/></DataRow></ReportData></ReportRet></R></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData colID=\"1\" "
      "value=\"x\"/></ColData></DataRow></ReportData></ReportRet></R></QBXMLMsgsRs></QBXML>",
      "<QBXML><QBXMLMsgsRs><R statusCode=\"0\"><ReportRet><ReportData><DataRow><ColData colID=\"1\" "
      "value=\"x",
  };
  for (const char* xml : broken) EXPECT_THROW(MsgSetResponse::fromXml(QByteArray(xml)), Error) << xml;
}

}  // namespace
