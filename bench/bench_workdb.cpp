// The working database under a large company: a gathering adds one HoursWages row per employee
// and the payroll import then finds each employee's row by name, line after line.

#include "platform/workdb/workdb.h"
#include "spread.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <optional>

namespace {

using platform::workdb::Database;
using platform::workdb::Recordset;
using platform::workdb::Transaction;

QString employeeName(int i) { return QStringLiteral("Employee %1, Test").arg(i, 5, 10, QLatin1Char('0')); }

// A fresh copy of the template.
struct WorkFile {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("BWK.mdb"));
  WorkFile() { QFile::copy(QDir(QStringLiteral(QM_PROGRAM_DIR)).filePath(QStringLiteral("BWK.mdb")), path); }
};

void addEmployees(Database& db, Recordset& rs, int count) {
  Transaction tx(db);
  for (int i = 0; i < count; ++i) {
    rs.addNew();
    rs[QStringLiteral("EmpName")] = employeeName(i);
    rs[QStringLiteral("EmpLastName")] = QStringLiteral("Test");
    rs[QStringLiteral("Date")] = QStringLiteral("0");
    rs.update();
  }
  tx.commit();
}

// A template copy whose HoursWages holds `count` employees, opened as the gathering has it.
struct FilledTable {
  explicit FilledTable(int count) { addEmployees(db, rs, count); }
  WorkFile file;
  Database db = platform::workdb::Workspace().openDatabase(file.path);
  Recordset rs = db.openTable(QStringLiteral("HoursWages"));
};

// The baseline of the row writes: plain SQLite on a copy of the same template, the same three values
// bound into one prepared insert per row, in one transaction; its time in seconds, or a negative
// number when SQLite refused.
double plainSqliteInsertSeconds(int count) {
  WorkFile file;
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  const QByteArray path = file.path.toUtf8();
  bool ok = sqlite3_open(path.constData(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db,
                               "INSERT INTO \"HoursWages\" (\"EmpName\", \"EmpLastName\", \"Date\") "
                               "VALUES (?, ?, ?)",
                               -1, &insert, nullptr) == SQLITE_OK;
  // The working database's own settings: a scratch file, no waiting for the disk.
  for (const char* setting :
       {"PRAGMA synchronous = OFF", "PRAGMA locking_mode = EXCLUSIVE", "PRAGMA cache_size = -32768"})
    ok = ok && sqlite3_exec(db, setting, nullptr, nullptr, nullptr) == SQLITE_OK;
  QElapsedTimer timer;
  timer.start();
  ok = ok && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int i = 0; ok && i < count; ++i) {
    // The name made as the working database's callers make it, and handed over as UTF-8.
    const QByteArray name = employeeName(i).toUtf8();
    ok = sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_bind_text(insert, 2, "Test", 4, SQLITE_STATIC) == SQLITE_OK &&
         sqlite3_bind_text(insert, 3, "0", 1, SQLITE_STATIC) == SQLITE_OK &&
         sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
  }
  ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return ok ? seconds : -1;
}

// Each iteration adds the rows through the working database, timed, and then through plain SQLite
// (the baseline, outside the timing); "x sqlite" is the first over the second: the median of the
// iterations' ratios, with the least and the most.
void BM_InsertHoursWages(benchmark::State& state) {
  const int count = int(state.range(0));
  std::vector<double> plainMs, overPlain;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<WorkFile> file(std::in_place);
    std::optional<Database> db(platform::workdb::Workspace().openDatabase(file->path));
    std::optional<Recordset> rs(db->openTable(QStringLiteral("HoursWages")));
    QElapsedTimer timer;
    timer.start();
    state.ResumeTiming();
    addEmployees(*db, *rs, count);
    state.PauseTiming();
    const double own = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    rs.reset();
    db.reset();
    file.reset();
    const double baseline = plainSqliteInsertSeconds(count);
    if (baseline <= 0) {
      state.SkipWithError("plain SQLite refused the rows");
      state.ResumeTiming();
      break;
    }
    plainMs.push_back(baseline * 1e3);
    overPlain.push_back(own / baseline);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["sqlite ms"] = bench::spreadOf(plainMs).median;
  bench::setSpreadCounters(state, "x sqlite", overPlain);
}
BENCHMARK(BM_InsertHoursWages)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(11);

// Each employee sought by name and one amount added, as the payroll import does per line.
void BM_SeekAndEditHoursWages(benchmark::State& state) {
  const int count = int(state.range(0));
  FilledTable table(count);
  Database& db = table.db;
  Recordset& rs = table.rs;
  rs.setIndex(QStringLiteral("EmpName"));
  const auto cent = base::Currency::fromCents(1);
  for (auto _ : state) {
    Transaction tx(db);
    for (int i = count - 1; i >= 0; --i) {
      rs.seek(employeeName(i));
      if (rs.noMatch()) state.SkipWithError("an employee was not found");
      rs.edit();
      rs[QStringLiteral("GrossWages")] = rs[QStringLiteral("GrossWages")].toCurrency() + cent;
      rs.update();
    }
    tx.commit();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SeekAndEditHoursWages)->Arg(5000)->Unit(benchmark::kMillisecond);

// A walk in last-name order, as every wage page and wage file does.
void BM_WalkHoursWagesByLastName(benchmark::State& state) {
  const int count = int(state.range(0));
  FilledTable table(count);
  Recordset& rs = table.rs;
  rs.setIndex(QStringLiteral("EmpLastName"));
  for (auto _ : state) {
    int rows = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++rows;
    if (rows != count) state.SkipWithError("the walk missed rows");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WalkHoursWagesByLastName)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // loads the database driver
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
