// The tax-item payroll file and its import for the large company's first quarter, at four company
// sizes: writing payroll.txt from the payroll detail report and reading it into the totals must take
// time in proportion to the report's rows. Four reports: Form 941 (the federal block), an
// unemployment report of every state (a HoursWages row edited for every line), the Illinois
// withholding return (the employees' monthly wages) and Form 940 (FUTA and the rows).

#include "base/msgport.h"
#include "base/wait.h"
#include "memory.h"
#include "payroll/taxitemfile.h"
#include "payroll/taxitemimport.h"
#include "payroll/totals.h"
#include "platform/qbsdk/session.h"
#include "platform/qbsdk/simulator.h"
#include "platform/qbsim/itemlist.h"
#include "quickbooks/employees.h"
#include "quickbooks/payitemlisting.h"
#include "quickbooks/session.h"
#include "samplecompany/generator.h"
#include "shell/qbstate.h"
#include "shell/reportflags.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

#include <benchmark/benchmark.h>
#ifdef QM_PUGIXML_BASELINE
#include <pugixml.hpp>
#endif

#include <time.h>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <array>
#include <map>

namespace {

namespace qb = platform::qbsdk;
using namespace Qt::StringLiterals;

// Any message means the run went wrong: it is remembered and the benchmark reports it.
class RecordingPort : public base::MessagePort {
 public:
  base::Answer showMessage(const base::Message& message) override {
    messages << message.text;
    return base::Answer::Ok;
  }
  std::optional<QString> openFileName(const base::FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> saveFileName(const base::FileDialogRequest&) override { return std::nullopt; }
  void showModal(QWidget*) override {}
  void showModeless(QWidget* form) override { form->show(); }
  QStringList messages;
};

// The large company of that many employees, its first quarter's answer for Form 941, and a work
// folder whose database holds the company's payroll items.
struct Quarter {
  std::shared_ptr<const qb::MsgSetResponse> answer;
  std::int64_t rows = 0;
  QStringList employees;
};

const Quarter& quarterOf(int employees) {
  static std::map<int, Quarter> made;
  auto it = made.find(employees);
  if (it != made.end()) return it->second;

  auto company = std::make_shared<const qb::Company>(samplecompany::makeLargeCompany(employees, 2025));
  qb::UseQuickBooks use(std::make_shared<qb::SimulatedQuickBooks>(company));
  qb::SessionManager sm;
  sm.authPreferences().setPersonalDataPref(qb::value::PersonalDataNeeded);
  sm.openConnection(QStringLiteral("NVK Software"), QStringLiteral("NVK Software"));
  sm.beginSession(QString(), qb::value::OpenDoNotCare);
  auto set = sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
  quickbooks::RequestInputs in;
  in.reportCode = shell::ReportCode::Federal941;
  in.from = QDate(2025, 1, 1);
  in.to = QDate(2025, 3, 31);
  in.yearStart = in.from;
  in.quarterNumber = QStringLiteral("1");
  quickbooks::appendReportRequests(*set, in);
  Quarter q;
  q.answer = sm.doRequests(*set);
  for (const qb::Employee& e : company->employees) q.employees << e.name;
  q.rows = q.answer->responseList().getAt(2).reportRet()->rowCount();

  // The items as the package prints its listing with the columns the program asks for, read by the
  // program's own listing reader.
  const QStringList wanted = {
      u"Payroll Item"_s,      u"Type"_s,  u"Amount"_s,   u"Annual Limit"_s, u"Expense Account"_s,
      u"Liability Account"_s, u"State"_s, u"Locality"_s, u"Tax Tracking"_s, u"Account ID"_s,
      u"Gross or Net"_s};
  std::vector<bool> shown;
  for (const auto& column : platform::qbsim::listingColumns()) shown.push_back(wanted.contains(column.title));
  QFile listing(QDir(shell::WorkDir).filePath(QStringLiteral("BenchItems.txt")));
  listing.open(QIODevice::WriteOnly);
  listing.write(
      platform::qbsim::printedListing(*company, shown, true, platform::qbsim::PrintFormat::TabDelimited));
  listing.close();
  quickbooks::GetPayItemBWR(QStringLiteral("BenchItems.txt"));
  return made.emplace(employees, std::move(q)).first->second;
}

// The employees' HoursWages rows, as the employee reader writes them at the start of a gathering.
void employeeRowsOf(const Quarter& q) {
  static const Quarter* rowsOf = nullptr;
  if (rowsOf == &q) return;
  rowsOf = &q;
  shell::WorkDb.execute(QStringLiteral("DeleteAll"));
  platform::workdb::Transaction writes(shell::WorkDb);
  for (const QString& name : q.employees) {
    shell::HoursWagesRs.addNew();
    shell::HoursWagesRs[QStringLiteral("EmpName")] = name;
    shell::HoursWagesRs[QStringLiteral("Date")] = QStringLiteral("0");
    shell::HoursWagesRs.update();
  }
  writes.commit();
}

// The report chosen in the main window, with the flags and state Get Payroll Data sets for it.
void chooseReport(int number) {
  const shell::ReportCode code{number};
  shell::ChosenReport = code;
  shell::SetReportGroupFlags(code);
  shell::SelectedReportState =
      code == shell::ReportCode::IlIl941 ? QStringLiteral("IL") : QStringLiteral("All");
}

void BM_WriteAndImportQuarter(benchmark::State& state, int code) {
  RecordingPort port;
  base::setPort(&port);
  const Quarter& q = quarterOf(static_cast<int>(state.range(0)));
  employeeRowsOf(q);
  chooseReport(code);
  for (auto _ : state) {
    shell::QbResponseList = shell::ResponseListHandle(q.answer);
    shell::ContinueFlag = QStringLiteral("Y");
    payroll::CreateQMPayrollFileBWR();
    payroll::GetPayrollDataTaxItemBWR();
    benchmark::DoNotOptimize(payroll::QuarterLiability[97]);
    benchmark::DoNotOptimize(payroll::AmountPaidToState);
  }
  // The benchmark library keeps the text's address until it reports, so the text must outlive the run.
  static std::string error;
  if (!port.messages.isEmpty()) {
    error = port.messages.join(u" / ").toStdString();
    state.SkipWithError(error.c_str());
  }
  base::setPort(nullptr);
  state.SetComplexityN(q.rows);
  state.counters["rows"] = static_cast<double>(q.rows);
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(q.rows), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB file"] = static_cast<double>(QFileInfo(payroll::payrollFilePath()).size()) / 1e6;
}
// ---- The road of Get Payroll Data as far as the totals --------------------------------------------
// The simulated QuickBooks builds its answer once, outside the timing (its time is reported apart as
// "QB ms"); each iteration then does the program's own part: the answer read, the employee rows
// written, the payroll file written and imported. "own MB" is the iteration's peak resident memory
// over what the process held before it (the company and the answer's text are held throughout).

struct Road {
  QByteArray answerXml;
  double quickBooksMs = 0;
  std::int64_t rows = 0;
};

const Road& roadOf(int employees, bool wholeYear) {
  static std::map<std::pair<int, bool>, Road> made;
  const auto key = std::pair{employees, wholeYear};
  if (auto it = made.find(key); it != made.end()) return it->second;
  quarterOf(employees);  // the payroll items of the company, in the working database
  auto company = std::make_shared<const qb::Company>(samplecompany::makeLargeCompany(employees, 2025));
  qb::SimulatedQuickBooks quickBooks(company);
  qb::AuthPreferences prefs;
  prefs.setPersonalDataPref(qb::value::PersonalDataNeeded);
  quickBooks.openConnection(QStringLiteral("NVK Software"), QStringLiteral("NVK Software"), prefs);
  quickBooks.beginSession(QString(), qb::value::OpenDoNotCare);
  auto set = std::make_unique<qb::MsgSetRequest>(QStringLiteral("US"), 2, 0);
  quickbooks::RequestInputs in;
  in.reportCode = wholeYear ? shell::ReportCode::Federal944 : shell::ReportCode::Federal941;
  in.from = QDate(2025, 1, 1);
  in.to = wholeYear ? QDate(2025, 12, 31) : QDate(2025, 3, 31);
  in.yearStart = in.from;
  in.quarterNumber = QStringLiteral("1");
  quickbooks::appendReportRequests(*set, in);
  const QByteArray request = set->toXml();
  Road road;
  QElapsedTimer timer;
  timer.start();
  road.answerXml = quickBooks.processRequest(request);
  road.quickBooksMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  road.rows = qb::MsgSetResponse::fromXml(road.answerXml)->responseList().getAt(2).reportRet()->rowCount();
  return made.emplace(key, std::move(road)).first->second;
}

// This thread's processor time so far, in milliseconds: the stages' own counters.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The baseline of the gathering: a bare pugixml parse of the same answer, into its document tree and
// nothing more, in milliseconds of processor time (0 when the build has no pugixml).
double pugixmlParseMs(const QByteArray& answer) {
#ifdef QM_PUGIXML_BASELINE
  double best = 0;
  for (int run = 0; run < 2; ++run) {
    pugi::xml_document doc;
    const double start = cpuMs();
    const pugi::xml_parse_result parsed =
        doc.load_buffer(answer.constData(), static_cast<size_t>(answer.size()));
    const double ms = cpuMs() - start;
    if (!parsed) return 0;
    best = run == 0 ? ms : std::min(best, ms);
  }
  return best;
#else
  static_cast<void>(answer);
  return 0;
#endif
}

void BM_GatherRoad(benchmark::State& state, bool wholeYear) {
  RecordingPort port;
  base::setPort(&port);
  const Road& road = roadOf(static_cast<int>(state.range(0)), wholeYear);
  const shell::ReportCode code = wholeYear ? shell::ReportCode::Federal944 : shell::ReportCode::Federal941;
  chooseReport(static_cast<int>(code));
  shell::ToDateShort = wholeYear ? QDate(2025, 12, 31) : QDate(2025, 3, 31);
  shell::WholeYearPeriod = wholeYear ? QStringLiteral("Y") : QStringLiteral("N");
  double ownMb = 0;
  // Each stage's processor time, summed over the iterations: the answer read, the employee rows
  // written, the payroll file written, the import.
  std::array<double, 4> stageMs{};
  for (auto _ : state) {
    state.PauseTiming();
    bench::resetPeakResident();
    const long before = bench::residentKb().first;
    state.ResumeTiming();
    double at = cpuMs();
    const auto stage = [&](std::size_t k) {
      const double now = cpuMs();
      stageMs[k] += now - at;
      at = now;
    };
    shell::QbResponseSet = qb::MsgSetResponse::fromXml(road.answerXml);
    shell::QbResponseList = shell::ResponseListHandle(shell::QbResponseSet);
    stage(0);
    shell::ContinueFlag = QStringLiteral("Y");
    shell::WorkDb.execute(QStringLiteral("DeleteAll"));
    shell::WorkDb.execute(QStringLiteral("DeleteEmployees"));
    quickbooks::GetEmployeeDataBWR();
    stage(1);
    payroll::CreateQMPayrollFileBWR();
    stage(2);
    payroll::GetPayrollDataTaxItemBWR();
    stage(3);
    benchmark::DoNotOptimize(payroll::IncomeTaxWithheld);
    state.PauseTiming();
    ownMb = std::max(ownMb, static_cast<double>(bench::residentKb().second - before) / 1024.0);
    state.ResumeTiming();
  }
  static std::string error;
  if (!port.messages.isEmpty() || shell::ContinueFlag != u"Y") {
    error = port.messages.join(u" / ").toStdString();
    if (error.empty()) error = "the gathering stopped";
    state.SkipWithError(error.c_str());
  }
  base::setPort(nullptr);
  shell::ToDateShort = QDate(2025, 3, 31);
  shell::WholeYearPeriod = QStringLiteral("N");
  state.counters["rows"] = static_cast<double>(road.rows);
  state.counters["QB ms"] = road.quickBooksMs;
  state.counters["own MB"] = ownMb;
  const double runs = static_cast<double>(state.iterations());
  state.counters["read ms"] = stageMs[0] / runs;
  state.counters["rows ms"] = stageMs[1] / runs;
  state.counters["file ms"] = stageMs[2] / runs;
  state.counters["import ms"] = stageMs[3] / runs;
  if (const double pugixml = pugixmlParseMs(road.answerXml); pugixml > 0) {
    state.counters["pugixml ms"] = pugixml;
    state.counters["x pugixml"] = (stageMs[0] + stageMs[1] + stageMs[2] + stageMs[3]) / runs / pugixml;
  }
}

// One benchmark a report, each fitted over the four company sizes.
void registerBenchmarks() {
  for (const bool wholeYear : {false, true}) {
    benchmark::RegisterBenchmark(wholeYear ? "BM_GatherRoad/year:944" : "BM_GatherRoad/quarter:941",
                                 BM_GatherRoad, wholeYear)
        ->ArgName("employees")
        ->Arg(5000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
  }
  for (const int code : {20, 14, 27, 51}) {
    benchmark::RegisterBenchmark(("BM_WriteAndImportQuarter/report:" + std::to_string(code)).c_str(),
                                 BM_WriteAndImportQuarter, code)
        ->ArgName("employees")
        ->Arg(625)
        ->Arg(1250)
        ->Arg(2500)
        ->Arg(5000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->Complexity(benchmark::oN);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  base::setPauser([](int) {});

  // A work folder with a fresh working database, and a main window with its report list.
  QTemporaryDir dir;
  shell::WorkDir = dir.path() + u'/';
  QFile::copy(QStringLiteral(QM_PROGRAM_DIR "/BWK.mdb"), shell::WorkDir + u"BWK.mdb");
  shell::MergeFlag = QStringLiteral("N");
  shell::ResetWorkDatabase();
  shell::QuarterNumber = QStringLiteral("1");
  shell::FromDateShort = QDate(2025, 1, 1);
  shell::ToDateShort = QDate(2025, 3, 31);
  // Form 940's own step at the end of the import belongs to the FUTA dialog, which is not linked here.
  shell::registerReportHook(shell::ReportCode::Federal940, shell::ReportHook::ImportEnd, [] {});

  registerBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shell::resetWorkDatabaseState();
  shell::resetQuickBooksState();
  return 0;
}
