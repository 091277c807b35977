// Filling one quarter's Form 941 with its Schedule B as the builder does it: the year's template
// filled from the return's fields, retitled and saved as the first page file, the Schedule B
// template filled and saved as the second, and the two merged into FilledIn941.pdf.

#include "dispatch/formfill.h"
#include "f941_job.h"
#include "federal/f941/form941pdf.h"
#include "shell/settings.h"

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
// pypdf (bench/pypdf_941.py, Debian python3-pypdf), in the same run; seconds a job, or a negative
// number when it cannot run, with the reason in `why`. pypdf is given the values as they are; it does
// no retitling.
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

void BM_Fill941WithScheduleBAndMerge(benchmark::State& state) {
  QTemporaryDir work;
  shell::AppFolder = QStringLiteral(QM_PROGRAM_DIR "/");
  shell::WorkDir = work.path() + u'/';
  const Return941 r = semiweeklyQuarter();
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    if (!bench::build941(r)) {
      state.SkipWithError("the build failed");
      return;
    }
  }
  const double own =
      static_cast<double>(timer.nsecsElapsed()) / 1e9 / static_cast<double>(state.iterations());
  QString why;
  const double pypdf = pypdfSeconds(r, 10, &why);
  if (pypdf < 0) {
    state.SetLabel(QString(QStringLiteral("no pypdf baseline (/usr/bin/python3 with python3-pypdf): ") + why)
                       .toStdString());
    return;
  }
  state.counters["pypdf ms"] = pypdf * 1e3;
  state.counters["x faster than pypdf"] = pypdf / own;
}
BENCHMARK(BM_Fill941WithScheduleBAndMerge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
