// The check every agency output runs on its employees' social security numbers before it writes a
// thing: each number's nine digits, whether it is one that is issued, the employee's name, and the
// search for a number that two employees of the company share (the company's Employees table read
// as the gathering left it, each number with its holders). 1,000 to 20,000 employees, every one on
// the output and in the company, with numbers of their own ("sound"), and the same with one number
// given to a second employee ("one shared"), the case that ends in a refusal naming both.
//
// BM_SsnCheckAsOutputsRunIt times the check as the outputs run it, the company's Employees table
// read from a working database first.
//
// The check must grow with the employees, never with their square: at 20,000 the growth of the
// time from 1,000 and from 5,000 employees is printed ("growth" counters; 4 and 20 for a check in
// linear time, 16 and 400 for one in quadratic time). The check works on memory the process has
// touched before (the first rounds are not counted), so the figures are of the work, not of the
// machine's first touch of fresh pages.

#include "platform/workdb/workdb.h"
#include "spread.h"
#include "states/common/ssns.h"

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <map>

namespace {

using states::common::SsnHolder;

// The employees as an output lists them: QuickBooks names, ordinary names, issued numbers of their
// own stored with hyphens; with `shared`, the last one has the first one's number.
QList<SsnHolder> listed(int employees, bool shared) {
  QList<SsnHolder> rows;
  rows.reserve(employees);
  for (int i = 0; i < employees; ++i) {
    SsnHolder e;
    e.ssn = QStringLiteral("%1-%2-%3")
                .arg(100 + i % 500)
                .arg(10 + (i / 500) % 89, 2, 10, QChar(u'0'))
                .arg(1000 + i / (500 * 89), 4, 10, QChar(u'0'));
    e.firstName = QStringLiteral("Mary");
    e.lastName = QStringLiteral("Lastname%1").arg(i, 6, 10, QChar(u'0'));
    e.key = e.lastName + QStringLiteral(", Mary");
    rows.append(e);
  }
  if (shared && employees > 1) rows.last().ssn = rows.first().ssn;
  return rows;
}

// The company's employees as the check reads them from the Employees table.
states::common::CompanyNumbers company(const QList<SsnHolder>& rows) {
  states::common::CompanyNumbers numbers;
  for (const SsnHolder& e : rows) {
    numbers.byNumber[states::common::ssnNumber(states::common::ssnDigits(e.ssn))].append(
        {e.key, states::common::fullName(e.firstName, e.lastName)});
  }
  return numbers;
}

void BM_SsnCheck(benchmark::State& state) {
  static std::map<int, double> taken[2];  // sound, and with one number shared
  const int employees = static_cast<int>(state.range(0));
  const bool shared = state.range(1) != 0;
  const QList<SsnHolder> rows = listed(employees, shared);
  const states::common::CompanyNumbers numbers = company(rows);
  bench::keepFreedMemory();
  // The first rounds touch the memory the check will use again; they are not counted.
  for (int warm = 0; warm < 3; ++warm) benchmark::DoNotOptimize(states::common::ssnRefusal(rows, numbers));
  std::vector<double> seconds;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> refusal = states::common::ssnRefusal(rows, numbers);
    seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    if (refusal.has_value() != shared) {
      state.SkipWithError(shared ? "the shared number was not refused" : "a sound company was refused");
      return;
    }
    benchmark::DoNotOptimize(refusal);
  }
  const double median = bench::spreadOf(seconds).median;
  bench::setSpreadCounters(state, "ms", [&] {
    std::vector<double> ms;
    for (double s : seconds) ms.push_back(s * 1e3);
    return ms;
  }());
  bench::setGrowthCounters(state, taken[shared ? 1 : 0], employees, median, {1000, 5000});
}
// The check as an output runs it: the company's Employees table read from the working database (a
// copy of the template holding the same employees), then the check of the output's rows.
void BM_SsnCheckAsOutputsRunIt(benchmark::State& state) {
  static std::map<int, double> taken;
  const int employees = static_cast<int>(state.range(0));
  const QList<SsnHolder> rows = listed(employees, false);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("BWK.mdb"));
  QFile::copy(QDir(QStringLiteral(QM_PROGRAM_DIR)).filePath(QStringLiteral("BWK.mdb")), path);
  platform::workdb::Database db = platform::workdb::Workspace().openDatabase(path);
  {
    platform::workdb::Recordset rs = db.openTable(QStringLiteral("Employees"));
    platform::workdb::Transaction tx(db);
    for (const SsnHolder& e : rows) {
      rs.addNew();
      rs[QStringLiteral("EmployeeName")] = e.key;
      rs[QStringLiteral("FirstName")] = e.firstName;
      rs[QStringLiteral("LastName")] = e.lastName;
      rs[QStringLiteral("SS#")] = e.ssn;
      rs.update();
    }
    tx.commit();
  }
  bench::keepFreedMemory();
  for (int warm = 0; warm < 3; ++warm) benchmark::DoNotOptimize(states::common::ssnRefusal(db, rows));
  std::vector<double> ms;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> refusal = states::common::ssnRefusal(db, rows);
    ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    if (refusal) {
      state.SkipWithError("a sound company was refused");
      return;
    }
  }
  bench::setSpreadCounters(state, "ms", ms);
  bench::setGrowthCounters(state, taken, employees, bench::spreadOf(ms).median, {1000, 5000});
}
BENCHMARK(BM_SsnCheckAsOutputsRunIt)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SsnCheck)
    ->ArgNames({"employees", "shared"})
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
