// The simulated QuickBooks answering a large company: 5,000 employees paid weekly for a year.
// A gathering's payroll detail report has to come back, and be read, in seconds.

#include "memory.h"
#include "platform/qbsdk/session.h"
#include "platform/qbsdk/simulator.h"
#include "platform/qbsdk/xmlscan.h"
#include "samplecompany/generator.h"
#include "spread.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <map>
#include <optional>

namespace {

using namespace platform::qbsdk;

std::shared_ptr<const Company> largeCompany() {
  static const auto company = std::make_shared<const Company>(samplecompany::makeLargeCompany(5000, 2025));
  return company;
}

// The payroll detail report of a federal return over the period: every liability item of the
// employees, with the columns the program asks for.
void payrollReport(benchmark::State& state, QDate from, QDate to) {
  auto qb = std::make_shared<SimulatedQuickBooks>(largeCompany());
  UseQuickBooks use(qb);
  SessionManager sm;
  sm.authPreferences().setPersonalDataPref(value::PersonalDataNeeded);
  sm.openConnection(QStringLiteral("NVK Software"), QStringLiteral("NVK Software"));
  sm.beginSession(QString(), value::OpenDoNotCare);
  auto set = sm.createMsgSetRequest(QStringLiteral("US"), 2, 0);
  set->setOnError(value::ContinueOnError);
  auto& q = set->appendPayrollReportQuery();
  q.setReportType(value::PayrollItemDetail);
  q.setSummarizeRowsBy(value::SummarizeByPayrollItem);
  for (int c : {66, 12, 52, 26, 18, 70, 71, 2, 53, 67, 65}) q.includeColumn(c);
  q.setFromDate(from);
  q.setToDate(to);
  q.setAccountType(value::AccountLiability);
  q.setEntityType(value::EntityEmployee);
  std::int64_t rows = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const auto answer = sm.doRequests(*set);
    rows = answer->responseList().getAt(0).reportRet()->rowCount();
    bytes = answer->toXmlString().size();
    benchmark::DoNotOptimize(rows);
    qb->clearReceived();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_YearPayrollDetail(benchmark::State& state) {
  payrollReport(state, QDate(2025, 1, 1), QDate(2025, 12, 31));
}
BENCHMARK(BM_YearPayrollDetail)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_QuarterPayrollDetail(benchmark::State& state) {
  payrollReport(state, QDate(2025, 4, 1), QDate(2025, 6, 30));
}
BENCHMARK(BM_QuarterPayrollDetail)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MakeLargeCompany(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(samplecompany::makeLargeCompany(5000, 2025).transactions().size());
}
BENCHMARK(BM_MakeLargeCompany)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Opening a company ------------------------------------------------------------------------
// The simulated QuickBooks reads its company file whenever a session begins: the user waits for it.
// Each round loads the large company's file of that many employees and, right after, the project's
// XML scanner alone walks the same bytes: the reader can be no faster, and "x scan" says how far it
// is from that, the median of the rounds' ratios with the least and the most. The first round is
// not counted. "held MB" is what the open company keeps, "peak MB" the most the load needed over
// what the process held before it, both against the file's size ("held/file").

QTemporaryDir& scratch() {
  static QTemporaryDir dir;
  return dir;
}

QString companyFile(int employees) {
  static std::map<int, QString> made;
  if (auto it = made.find(employees); it != made.end()) return it->second;
  const QString path = scratch().filePath(QStringLiteral("large%1.xml").arg(employees));
  samplecompany::makeLargeCompany(employees, 2025).save(path);
  bench::resetPeakResident();  // the generated company is gone; its pages go back
  return made.emplace(employees, path).first->second;
}

// Every token of the file, as a reader that does nothing with them sees it.
double scanSeconds(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const qint64 size = f.size();
  const uchar* data = f.map(0, size);
  if (!data) return 0;
  QElapsedTimer timer;
  timer.start();
  XmlScanner scanner(QByteArrayView(data, static_cast<qsizetype>(size)));
  std::int64_t tokens = 0;
  while (scanner.next() != XmlScanner::EndOfDocument) ++tokens;
  benchmark::DoNotOptimize(tokens);
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void BM_OpenCompany(benchmark::State& state) {
  const QString path = companyFile(static_cast<int>(state.range(0)));
  const double fileMb = static_cast<double>(QFile(path).size()) / 1e6;
  double heldMb = 0, peakMb = 0;
  std::vector<double> loadMbPerS, overScan, heldOverFile;
  std::optional<Company> company;
  bool first = true;
  for (auto _ : state) {
    state.PauseTiming();
    company.reset();
    bench::resetPeakResident();
    const long before = bench::residentKb().first;
    QElapsedTimer timer;
    timer.start();
    state.ResumeTiming();
    company.emplace(Company::load(path));
    state.PauseTiming();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const auto [now, peak] = bench::residentKb();
    heldMb = static_cast<double>(now - before) / 1024.0;
    peakMb = std::max(peakMb, static_cast<double>(peak - before) / 1024.0);
    benchmark::DoNotOptimize(company->transactions().size());
    const double scan = scanSeconds(path);
    if (!first && scan > 0) {
      loadMbPerS.push_back(fileMb / seconds);
      overScan.push_back(seconds / scan);
      heldOverFile.push_back(heldMb / fileMb);
    }
    first = false;
    state.ResumeTiming();
  }
  state.counters["file MB"] = fileMb;
  state.counters["MB/s"] = bench::spreadOf(loadMbPerS).median;
  bench::setSpreadCounters(state, "x scan", overScan);
  state.counters["held MB"] = heldMb;
  state.counters["peak MB"] = peakMb;
  bench::setSpreadCounters(state, "held/file", heldOverFile);
}
BENCHMARK(BM_OpenCompany)
    ->ArgName("employees")
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kSecond)
    ->Iterations(6);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
