// Filling one quarter's Form 941 with its Schedule B as the builder does it: the year's template
// filled from the return's fields, retitled and saved as the first page file, the Schedule B
// template filled and saved as the second, and the two merged into FilledIn941.pdf.

#include "dispatch/formfill.h"
#include "f941_job.h"
#include "federal/f941/form941pdf.h"
#include "shell/settings.h"
#include "spread.h"

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

using bench::semiweeklyQuarter;
using federal::f941::Return941;

// The baseline: the same two page files filled (the first without its fifth page) and merged by
// pypdf (bench/pypdf_941.py, Debian python3-pypdf), in the same run: the seconds a job, the median of
// `runs` runs after one not counted; a negative number when it cannot run, with the reason in `why`.
// pypdf is given the values as they are; it does no retitling.
double pypdfSeconds(const Return941& r, int runs, QString* why) {
  QTemporaryDir dir;
  const auto part = [](const QString& templateName, const dispatch::FormFields& fields, QJsonArray drop) {
    QJsonObject values;
    for (const auto& [title, value] : fields.values()) values.insert(title, value);
    return QJsonObject{
        {QStringLiteral("template"), QDir(QStringLiteral(QM_PROGRAM_DIR)).filePath(templateName)},
        {QStringLiteral("drop"), drop},
        {QStringLiteral("values"), values}};
  };
  const QJsonObject job{
      {QStringLiteral("parts"),
       QJsonArray{
           part(federal::f941::template941(2025, 2), federal::f941::fields941(r), QJsonArray{5}),
           part(federal::f941::scheduleBTemplate(2025), federal::f941::scheduleBFields(r), QJsonArray{})}}};
  QFile file(dir.filePath(QStringLiteral("job.json")));
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(job).toJson()) < 0) return -1;
  file.close();
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(QM_SOURCE_DIR "/bench/pypdf_941.py"), file.fileName(), QString::number(runs)});
  if (!python.waitForFinished(600000) || python.exitStatus() != QProcess::NormalExit ||
      python.exitCode() != 0) {
    const QStringList said = QString::fromUtf8(python.readAllStandardError()).trimmed().split(u'\n');
    *why = said.last().isEmpty() ? python.errorString() : said.last();
    return -1;
  }
  bool ok = false;
  const double seconds = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble(&ok);
  return ok ? seconds : -1;
}

// Rounds of the program's job and pypdf's, one after the other: each round's ratio compares the two
// under the same load, and the counters give the median of the rounds with the least and the most.
constexpr int kRounds = 11;
constexpr int kRunsARound = 3;

void BM_Fill941WithScheduleBAndMerge(benchmark::State& state) {
  QTemporaryDir work;
  shell::AppFolder = QStringLiteral(QM_PROGRAM_DIR "/");
  shell::WorkDir = work.path() + u'/';
  const Return941 r = semiweeklyQuarter();
  std::vector<double> ownMs, pypdfMs, faster;
  QString why;  // why there is no baseline
  for (auto _ : state) {
    // The program's job, warmed as pypdf's is: the median of a few runs after one not counted.
    std::vector<double> runs;
    for (int run = 0; run <= kRunsARound; ++run) {
      QElapsedTimer timer;
      timer.start();
      if (!bench::build941(r)) {
        state.SkipWithError("the build failed");
        return;
      }
      if (run > 0) runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    const double own = bench::spreadOf(runs).median;
    ownMs.push_back(own * 1e3);
    if (!why.isEmpty()) continue;  // no baseline: the program's times alone
    state.PauseTiming();
    const double pypdf = pypdfSeconds(r, kRunsARound, &why);
    state.ResumeTiming();
    if (pypdf < 0) {
      if (why.isEmpty()) why = QStringLiteral("it failed");
      state.SetLabel(
          QString(QStringLiteral("no pypdf baseline (/usr/bin/python3 with python3-pypdf): ") + why)
              .toStdString());
      continue;
    }
    pypdfMs.push_back(pypdf * 1e3);
    faster.push_back(pypdf / own);
  }
  state.counters["own ms"] = bench::spreadOf(ownMs).median;
  if (faster.empty()) return;
  state.counters["pypdf ms"] = bench::spreadOf(pypdfMs).median;
  bench::setSpreadCounters(state, "x faster than pypdf", faster);
}
BENCHMARK(BM_Fill941WithScheduleBAndMerge)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

}  // namespace

BENCHMARK_MAIN();
