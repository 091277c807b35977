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
#include "payroll/textfile.h"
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
#include "spread.h"

#include <benchmark/benchmark.h>
#ifdef QM_PUGIXML_BASELINE
#include <sys/mman.h>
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
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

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
// "QB ms"); each iteration, a round, then does the program's own part: the answer read, the employee
// rows written, the payroll file written and imported. Its baseline, in the same round just before
// it: pugixml parsing the same answer into its document tree and nothing more.
//
// Both sides are timed on memory the process has touched before: freed memory stays with the
// process (bench::keepFreedMemory in main), pugixml parses in place a copy of the answer made
// outside its timing and builds its tree in a region of its own (PugixmlArena), and the first rounds, which
// touch that memory, are not counted (on a virtual machine the first touch of a page can cost far more than
// the work done on it). The times are the thread's processor time; each round gives a ratio, printed as its
// median with the least and the most ("x pugixml min/max"): the work of both sides, not the machine's page
// faults or load. "read x pugixml" is the answer read alone against the same parse. "own MB" is the first
// round's peak resident memory over what the process held before it (the company and the answer's text are
// held throughout).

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

// The rounds of BM_GatherRoad and BM_PayrollFileText: the first ones touch the memory and are not
// counted.
constexpr int kWarmRounds = 2;
constexpr int kGatherRounds = kWarmRounds + 7;

#ifdef QM_PUGIXML_BASELINE
// Where pugixml's document trees live: one region mapped once, handed out from its start again for
// each parse, so that every parse after the first works on pages already touched (a document of the
// 20,000-employee answer is larger than the heap keeps after it is freed). What does not fit goes
// to malloc.
class PugixmlArena {
 public:
  static PugixmlArena& get() {
    static PugixmlArena arena;
    return arena;
  }
  // Room for a document of an answer of that many bytes; from the region's start again.
  void startParse(std::size_t answerBytes) {
    const std::size_t want = answerBytes * 6 + (std::size_t{64} << 20);
    if (want > size_) {
      if (base_) munmap(base_, size_);
      void* at =
          mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      base_ = at == MAP_FAILED ? nullptr : static_cast<char*>(at);
      size_ = base_ ? want : 0;
    }
    used_ = 0;
  }
  static void* allocate(std::size_t bytes) {
    PugixmlArena& a = get();
    const std::size_t rounded = (bytes + 15) & ~std::size_t{15};
    if (a.base_ && a.used_ + rounded <= a.size_) {
      void* p = a.base_ + a.used_;
      a.used_ += rounded;
      return p;
    }
    return std::malloc(bytes);
  }
  static void deallocate(void* p) {
    const PugixmlArena& a = get();
    if (a.base_ && static_cast<char*>(p) >= a.base_ && static_cast<char*>(p) < a.base_ + a.size_) return;
    std::free(p);
  }

 private:
  PugixmlArena() {
    pugi::set_memory_management_functions(&PugixmlArena::allocate, &PugixmlArena::deallocate);
  }
  char* base_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
};

// The baseline of a round: pugixml parsing the answer in place, in milliseconds of processor time.
// The copy it parses is made, and so its pages touched, outside the timing. Negative when the
// answer does not parse.
double pugixmlParseMs(const QByteArray& answer, std::vector<char>& copy) {
  copy.assign(answer.constData(), answer.constData() + answer.size());
  PugixmlArena::get().startParse(copy.size());
  pugi::xml_document doc;
  const double start = cpuMs();
  const pugi::xml_parse_result parsed = doc.load_buffer_inplace(copy.data(), copy.size());
  const double ms = cpuMs() - start;
  return parsed ? ms : -1;
}
#endif

void BM_GatherRoad(benchmark::State& state, bool wholeYear) {
  RecordingPort port;
  base::setPort(&port);
  const Road& road = roadOf(static_cast<int>(state.range(0)), wholeYear);
  const shell::ReportCode code = wholeYear ? shell::ReportCode::Federal944 : shell::ReportCode::Federal941;
  chooseReport(static_cast<int>(code));
  shell::ToDateShort = wholeYear ? QDate(2025, 12, 31) : QDate(2025, 3, 31);
  shell::WholeYearPeriod = wholeYear ? QStringLiteral("Y") : QStringLiteral("N");
  double ownMb = 0;
  // Each counted round's processor time of each stage: the answer read, the employee rows written,
  // the payroll file written, the import; and of the baseline.
  std::array<std::vector<double>, 4> stageMs;
  std::vector<double> pugixmlMs;
  [[maybe_unused]] std::vector<char> copy;
  int round = 0;
  for (auto _ : state) {
    const bool first = round == 0;
    const bool counted = round++ >= kWarmRounds;
    state.PauseTiming();
    double baseline = 0;
#ifdef QM_PUGIXML_BASELINE
    baseline = pugixmlParseMs(road.answerXml, copy);
#endif
    if (first) {
      bench::resetPeakResident();
    }
    const long before = bench::residentKb().first;
    state.ResumeTiming();
    std::array<double, 4> ms{};
    double at = cpuMs();
    const auto stage = [&](std::size_t k) {
      const double now = cpuMs();
      ms[k] = now - at;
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
    if (first) ownMb = static_cast<double>(bench::residentKb().second - before) / 1024.0;
    if (counted) {
      for (std::size_t k = 0; k < ms.size(); ++k) stageMs[k].push_back(ms[k]);
      pugixmlMs.push_back(baseline);
    }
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
  state.counters["read ms"] = bench::spreadOf(stageMs[0]).median;
  state.counters["rows ms"] = bench::spreadOf(stageMs[1]).median;
  state.counters["file ms"] = bench::spreadOf(stageMs[2]).median;
  state.counters["import ms"] = bench::spreadOf(stageMs[3]).median;
  if (pugixmlMs.empty() || *std::min_element(pugixmlMs.begin(), pugixmlMs.end()) <= 0) return;
  std::vector<double> own, read;
  for (std::size_t i = 0; i < pugixmlMs.size(); ++i) {
    own.push_back((stageMs[0][i] + stageMs[1][i] + stageMs[2][i] + stageMs[3][i]) / pugixmlMs[i]);
    read.push_back(stageMs[0][i] / pugixmlMs[i]);
  }
  state.counters["pugixml ms"] = bench::spreadOf(pugixmlMs).median;
  bench::setSpreadCounters(state, "x pugixml", own);
  state.counters["read x pugixml"] = bench::spreadOf(read).median;
}

// ---- The payroll file's text ----------------------------------------------------------------------
// payroll.txt of the 941 quarter as the gathering writes it, written again line by line through the
// program's writer and read back line by line through its reader (each line a QString, as the
// import takes it); against the same lines written with stdio's buffered fwrite and read back with
// getline. "write x plain" and "read x plain" are the medians of the rounds' ratios, with the least
// and the most; processor time of the thread, the first rounds not counted.

void BM_PayrollFileText(benchmark::State& state) {
  RecordingPort port;
  base::setPort(&port);
  const Road& road = roadOf(static_cast<int>(state.range(0)), false);
  chooseReport(static_cast<int>(shell::ReportCode::Federal941));
  shell::QbResponseSet = qb::MsgSetResponse::fromXml(road.answerXml);
  shell::QbResponseList = shell::ResponseListHandle(shell::QbResponseSet);
  shell::ContinueFlag = QStringLiteral("Y");
  payroll::CreateQMPayrollFileBWR();
  base::setPort(nullptr);
  QFile made(payroll::payrollFilePath());
  if (!port.messages.isEmpty() || !made.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the payroll file was not written");
    return;
  }
  const QByteArray bytes = made.readAll();
  made.close();
  std::vector<QByteArrayView> lines;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype end = bytes.indexOf("\r\n", at);
    if (end < 0) break;
    lines.push_back(QByteArrayView(bytes).sliced(at, end - at));
    at = end + 2;
  }
  const QString own = QDir(shell::WorkDir).filePath(QStringLiteral("own.txt"));
  const QByteArray plain = QFile::encodeName(QDir(shell::WorkDir).filePath(QStringLiteral("plain.txt")));
  std::vector<double> writeRatio, readRatio;
  int round = 0;
  for (auto _ : state) {
    double at = cpuMs();
    const auto lap = [&at] {
      const double now = cpuMs();
      return now - std::exchange(at, now);
    };
    payroll::AnsiTextWriter writer;
    writer.open(own);
    for (const QByteArrayView line : lines) writer.writeAnsiLine(line);
    writer.close();
    const double ownWrite = lap();
    payroll::AnsiLineReader reader;
    reader.open(own);
    qsizetype chars = 0;
    while (!reader.atEnd()) chars += reader.readLine().size();
    reader.close();
    const double ownRead = lap();

    std::FILE* out = std::fopen(plain.constData(), "wb");
    if (!out) {
      state.SkipWithError("cannot write the plain file");
      break;
    }
    for (const QByteArrayView line : lines) {
      std::fwrite(line.data(), 1, static_cast<std::size_t>(line.size()), out);
      std::fwrite("\r\n", 1, 2, out);
    }
    std::fclose(out);
    const double plainWrite = lap();
    std::FILE* in = std::fopen(plain.constData(), "rb");
    if (!in) {
      state.SkipWithError("cannot read the plain file");
      break;
    }
    char* line = nullptr;
    std::size_t capacity = 0;
    std::int64_t read = 0;
    for (ssize_t n; (n = getline(&line, &capacity, in)) > 0;) read += n;
    std::free(line);
    std::fclose(in);
    const double plainRead = lap();
    benchmark::DoNotOptimize(chars);
    benchmark::DoNotOptimize(read);
    if (round++ >= kWarmRounds) {
      writeRatio.push_back(ownWrite / plainWrite);
      readRatio.push_back(ownRead / plainRead);
    }
  }
  state.counters["MB file"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["lines"] = static_cast<double>(lines.size());
  bench::setSpreadCounters(state, "write x plain", writeRatio);
  bench::setSpreadCounters(state, "read x plain", readRatio);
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
        ->Iterations(kGatherRounds);
  }
  benchmark::RegisterBenchmark("BM_PayrollFileText", BM_PayrollFileText)
      ->ArgName("employees")
      ->Arg(5000)
      ->Arg(20000)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kGatherRounds);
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
  bench::keepFreedMemory();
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
