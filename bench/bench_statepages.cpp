// A state return of many pages as its builder makes it: the Florida UCT-6 of one quarter with 1,000,
// 5,000 and 20,000 employees in the state, its return page and a continuation page for every 22
// employees after the first ten, each page filled, retitled with its number and written into
// FilledInUCT6.pdf (the numbered-page road the multi-page state returns share).
//
// The baseline is the 941 with its Schedule B filled and merged in the same round (bench/f941_job.h):
// "x 941 a page" is the state return's time a page over the 941's, so it stays put when the whole
// return grows in proportion to its pages. "own MB" is the most memory the build held over what the
// process held before it. At 20,000 the growth from 1,000 and from 5,000 employees is printed, for
// the time and for the memory ("growth" counters).

#include "f941_job.h"
#include "memory.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/settings.h"
#include "spread.h"
#include "states/fl/uct6pdf.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>

#include <map>

namespace {

using base::Currency;

// A quarter's return of `employees` Florida employees with ordinary names and wages.
states::fl::Uct6Return floridaQuarter(int employees) {
  states::fl::Uct6Return r;
  r.year = 2025;
  r.quarter = QStringLiteral("1");
  r.quarterEnded = QStringLiteral("03/31/2025");
  r.dueDate = QStringLiteral("04/30/2025");
  r.delinquentDate = QStringLiteral("05/01/2025");
  r.stateId = QStringLiteral("2718436");
  r.federalId = QStringLiteral("94-3176582");
  r.name = QStringLiteral("Harbor & Pine Outfitters (large)");
  r.nameAddress = r.name + QStringLiteral("\r\n1450 Mission Street\r\nOrlando, FL 32801");
  r.frame.paidInMonth = {employees, employees, employees};
  r.frame.rate = QStringLiteral("2.7");
  for (Currency* amount : {&r.frame.grossWages, &r.frame.excessWages, &r.frame.taxableWages, &r.frame.taxDue,
                           &r.frame.totalDue}) {
    *amount = Currency::fromCents(123'456'789);
  }
  r.frame.title = QStringLiteral("Payroll Manager");
  for (int i = 0; i < employees; ++i) {
    states::common::QuarterWageRow row;
    row.ssn = QStringLiteral("%1-%2-%3").arg(100 + i % 800).arg(10 + i % 89).arg(1000 + i % 9000);
    row.lastName = QStringLiteral("Lastname%1").arg(i, 6, 10, QChar(u'0'));
    row.firstName = QStringLiteral("Mary");
    row.middle = QStringLiteral("A");
    row.totalWages = Currency::fromCents(1234567 + i);
    r.employees.push_back(row);
  }
  return r;
}

// Seconds of one 941 job, the median of a few.
double seconds941() {
  const federal::f941::Return941 r = bench::semiweeklyQuarter();
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer timer;
    timer.start();
    if (!bench::build941(r)) return -1;
    runs.push_back(double(timer.nsecsElapsed()) / 1e9);
  }
  return bench::spreadOf(runs).median;
}

int pagesOf(const QString& path) {
  platform::pdfkit::PdfKit kit;
  return kit.LoadFromFile(path) ? kit.PageCount() : 0;
}

struct Figures {
  double seconds = 0, ownMb = 0;
};

// Each round times the 941 baseline, then the state return: "x 941 a page" is the median of the
// rounds' ratios, with the least and the most; the other figures are the rounds' medians (memory:
// the most).
void BM_FloridaUct6FillAndMerge(benchmark::State& state) {
  static std::map<int, double> timeTaken, memoryTaken;
  const int employees = static_cast<int>(state.range(0));
  QTemporaryDir work;
  shell::AppFolder = QStringLiteral(QM_PROGRAM_DIR "/");
  shell::WorkDir = work.path() + u'/';
  const states::fl::Uct6Return r = floridaQuarter(employees);
  int pages941 = 0;
  std::vector<double> seconds, per941, overPage941;
  Figures f;
  for (auto _ : state) {
    state.PauseTiming();
    const double job941 = seconds941();
    if (job941 < 0) {
      state.SkipWithError("the 941 baseline failed");
      state.ResumeTiming();
      return;
    }
    if (pages941 == 0) pages941 = pagesOf(work.filePath(QStringLiteral("FilledIn941.pdf")));
    bench::resetPeakResident();
    const long before = bench::residentKb().first;
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    try {
      dispatch::FormBuild build(QStringLiteral("FilledInUCT6.pdf"), {}, dispatch::BuildFailure::Raised);
      if (!states::fl::writeUct6Pages(build, r)) {
        state.SkipWithError("the UCT-6 pages were not made");
        return;
      }
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    per941.push_back(job941);
    f.ownMb = std::max(f.ownMb, double(bench::residentKb().second - before) / 1024.0);
  }
  const int pages = pagesOf(work.filePath(QStringLiteral("FilledInUCT6.pdf")));
  if (pages != states::common::pageCount(states::fl::kUct6Pages, qsizetype(r.employees.size())) ||
      pages941 == 0) {
    state.SkipWithError("the merged return lacks pages");
    return;
  }
  for (std::size_t i = 0; i < seconds.size(); ++i)
    overPage941.push_back((seconds[i] / pages) / (per941[i] / pages941));
  f.seconds = bench::spreadOf(seconds).median;
  state.counters["pages"] = pages;
  state.counters["ms a page"] = f.seconds * 1e3 / pages;
  state.counters["941 ms a page"] = bench::spreadOf(per941).median * 1e3 / pages941;
  bench::setSpreadCounters(state, "x 941 a page", overPage941);
  state.counters["own MB"] = f.ownMb;
  bench::setGrowthCounters(state, timeTaken, employees, f.seconds, {1000, 5000}, "time ");
  bench::setGrowthCounters(state, memoryTaken, employees, f.ownMb, {1000, 5000}, "memory ");
}
BENCHMARK(BM_FloridaUct6FillAndMerge)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
