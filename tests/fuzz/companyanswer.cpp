// The round trip of the simulated QuickBooks: a company file read by the company reader, answered
// by the simulator for the request sets a gathering sends, and each answer read back by the
// program's qbXML reader. Whatever company the reader accepts, the answers must read back whole.
#include "fuzz_support.h"
#include "platform/qbsdk/company.h"
#include "platform/qbsdk/request.h"
#include "platform/qbsdk/response.h"
#include "platform/qbsdk/simulator.h"
#include "quickbooks/session.h"

#include <memory>

namespace {

namespace qb = platform::qbsdk;

// Reads every response the way the gathering's readers reach them.
void walk(const qb::MsgSetResponse& set) {
  const qb::ResponseList& list = set.responseList();
  for (int i = 0; i < list.count(); ++i) {
    const qb::Response& response = list.getAt(i);
    if (const auto* employees = response.employeeRetList()) {
      for (int e = 0; e < employees->count(); ++e) static_cast<void>(employees->getAt(e).name.isSet());
    }
    if (const auto* vendors = response.vendorRetList()) {
      for (int v = 0; v < vendors->count(); ++v) static_cast<void>(vendors->getAt(v).name.isSet());
    }
    const qb::ReportRet* report = response.reportRet();
    if (!report || !report->hasRowList()) continue;
    for (int r = 0; r < report->rowCount(); ++r) {
      const qb::ReportRow row = report->rowAt(r);
      if (row.kind() == qb::kTextRow) static_cast<void>(row.textValue().isSet());
      for (int c = 0; c < row.colDataCount(); ++c) static_cast<void>(row.colDataAt(c).value().isSet());
    }
  }
}

// The second request set of a gathering for a report and period.
qb::MsgSetRequest gatheringRequests(int code, const QDate& from, const QDate& to, bool journalRoad) {
  quickbooks::RequestInputs in;
  in.reportCode = shell::ReportCode{code};
  in.quarterNumber = QString::number((from.month() - 1) / 3 + 1);
  in.from = from;
  in.to = to;
  in.yearStart = QDate(from.year(), 1, 1);
  qb::MsgSetRequest set(QStringLiteral("US"), 13, 0);
  set.setOnError(qb::value::ContinueOnError);
  if (journalRoad)
    quickbooks::appendJournalRequests(set, in);
  else
    quickbooks::appendReportRequests(set, in);
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<qb::Company> company;
  try {
    company = std::make_shared<qb::Company>(qb::Company::fromXml(fuzz::bytesOf(data, size)));
  } catch (const qb::CompanyFileError&) {
    return 0;
  }
  // The period of the company's first payroll, so the reports have rows to answer with.
  QDate from(2025, 1, 1);
  if (!company->transactions().empty() && company->transactions().front().date.isValid())
    from = QDate(company->transactions().front().date.year(), 1, 1);
  const QDate to = from.addYears(1).addDays(-1);

  qb::SimulatedQuickBooks quickBooks{std::shared_ptr<const qb::Company>(company)};
  qb::AuthPreferences prefs;
  prefs.setPersonalDataPref(qb::value::PersonalDataNeeded);
  quickBooks.openConnection(QString(), QStringLiteral("NVK Software"), prefs);
  quickBooks.beginSession(QString(), qb::value::OpenDoNotCare);

  qb::MsgSetRequest first(QStringLiteral("US"), 13, 0);
  first.appendHostQuery();
  first.appendPreferencesQuery();
  qb::MsgSetRequest sets[] = {
      std::move(first),
      gatheringRequests(21, from, to, false),  // 943: the payroll detail report, every employee
      gatheringRequests(10, from, to, false),  // NYS-45: employees' lines only
      gatheringRequests(45, from, to, false),  // DE-542: the vendors and their 1099 detail report
      gatheringRequests(1, from, to, true),    // DE-6 on the journal road
  };
  for (const qb::MsgSetRequest& set : sets) {
    QByteArray answer;
    try {
      answer = quickBooks.processRequest(set.toXml());
    } catch (const qb::Error&) {
      continue;  // QuickBooks refusing a request set is an answer the program handles
    }
    try {
      walk(*qb::MsgSetResponse::fromXml(answer));
    } catch (const qb::Error&) {
      std::abort();  // the simulator wrote an answer its own reader cannot read
    }
  }
  return 0;
}
