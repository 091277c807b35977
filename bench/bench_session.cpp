// The whole road through the scripted-session tool (tools/session) on the large company, paid
// weekly: the program started on a fresh documents folder, Get Payroll Data and View Form for the
// first quarter's Form 941 and for the year's Form 944, each timed as the whole run of the tool's
// process, at two company sizes. The simulated QuickBooks answers inside that process, so its time
// to build the answers is part of the figure. "gather s" and "view s" are the two steps' own times
// as the tool measured them, "peak MB" the most memory the tool's process held (the company, the
// answers and the program's work together). The whole run is told apart as the tool counted it:
// "QB open s", the simulated QuickBooks reading its company file; "QB answers s", it building its
// answers; "waits s", the program's pauses (the simulated QuickBooks shows no window, so nothing
// is waited for on its account); and "rest s", everything else: the program's own work, with the
// process starting and ending.
//
// Run it from a Release build (README, "Performance"): the tool is the build's
// build/tools/qmsession.

#include "samplecompany/generator.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <map>

namespace {

QTemporaryDir& scratch() {
  static QTemporaryDir dir;
  return dir;
}

// The large company of that many employees for 2025, written once per run.
QString companyFile(int employees) {
  static std::map<int, QString> made;
  auto it = made.find(employees);
  if (it != made.end()) return it->second;
  const QString path = scratch().filePath(QStringLiteral("large%1.xml").arg(employees));
  samplecompany::makeLargeCompany(employees, 2025).save(path);
  return made.emplace(employees, path).first->second;
}

// The seconds of a line the tool printed, "<what>: <n> ms"; 0 when it printed none. A step's own
// time is printed indented under it ("  <step>: <n> ms"), the closing counts are not.
double printedSeconds(const QString& output, const QString& what) {
  const QRegularExpression line(QStringLiteral("^%1: (\\d+) ms$").arg(QRegularExpression::escape(what)),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = line.match(output);
  return m.hasMatch() ? m.captured(1).toDouble() / 1000.0 : 0.0;
}
double stepSeconds(const QString& output, const QString& step) {
  return printedSeconds(output, QStringLiteral("  ") + step);
}

void runSessions(benchmark::State& state, const QStringList& script) {
  const QString company = companyFile(static_cast<int>(state.range(0)));
  QTemporaryDir root;
  const QString scriptFile = root.filePath(QStringLiteral("script.txt"));
  QFile file(scriptFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(script.join(u'\n').toUtf8()) < 0) {
    state.SkipWithError("cannot write the script");
    return;
  }
  file.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) {
    const QString path = root.filePath(QString::fromLatin1(folder));
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QString::fromLatin1(folder), path);
  }
  double gather = 0, view = 0, peakMb = 0, whole = 0, opening = 0, answering = 0, waits = 0;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString documents = root.filePath(QStringLiteral("documents%1").arg(++run));
    QProcess tool;
    tool.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    state.ResumeTiming();
    tool.start(QStringLiteral(QM_SESSION_TOOL),
               {QStringLiteral("--documents"), documents, QStringLiteral("--company"), company, scriptFile});
    const bool ended = tool.waitForFinished(-1);
    state.PauseTiming();
    whole += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const QString output = QString::fromUtf8(tool.readAllStandardOutput());
    if (!ended || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
      const std::string why = tool.readAllStandardError().toStdString();
      state.SkipWithError(why.c_str());
      break;
    }
    gather += stepSeconds(output, QStringLiteral("get-payroll-data"));
    view += stepSeconds(output, QStringLiteral("view-form"));
    opening += printedSeconds(output, QStringLiteral("QuickBooks opening the company"));
    answering += printedSeconds(output, QStringLiteral("QuickBooks building its answers"));
    waits += printedSeconds(output, QStringLiteral("designed waits"));
    const QRegularExpressionMatch peak =
        QRegularExpression(QStringLiteral("^peak memory: (\\d+) MB$"), QRegularExpression::MultilineOption)
            .match(output);
    peakMb = std::max(peakMb, peak.captured(1).toDouble());
    QDir(documents).removeRecursively();
    state.ResumeTiming();
  }
  state.counters["gather s"] = benchmark::Counter(gather, benchmark::Counter::kAvgIterations);
  state.counters["view s"] = benchmark::Counter(view, benchmark::Counter::kAvgIterations);
  state.counters["peak MB"] = peakMb;
  state.counters["QB open s"] = benchmark::Counter(opening, benchmark::Counter::kAvgIterations);
  state.counters["QB answers s"] = benchmark::Counter(answering, benchmark::Counter::kAvgIterations);
  state.counters["waits s"] = benchmark::Counter(waits, benchmark::Counter::kAvgIterations);
  state.counters["rest s"] =
      benchmark::Counter(whole - opening - answering - waits, benchmark::Counter::kAvgIterations);
}

void BM_Session941Quarter(benchmark::State& state) {
  runSessions(state, {
                         QStringLiteral("report Federal 941"),
                         QStringLiteral("year 2025"),
                         QStringLiteral("quarter 1"),
                         QStringLiteral("get-payroll-data"),
                         QStringLiteral("press OK"),
                         QStringLiteral("answer Yes Do you need a 941 Schedule B?"),
                         QStringLiteral("answer OK The program has gathered all the data."),
                         QStringLiteral("view-form"),
                         // The generated company's liability checks are rounded per paycheck.
                         QStringLiteral("answer Yes Make the form as it stands?"),
                     });
}

// The dates are typed as well: a report of a whole year takes its period from From and To.
void BM_Session944Year(benchmark::State& state) {
  runSessions(state, {
                         QStringLiteral("report Federal 944 Annual Tax Return"),
                         QStringLiteral("year 2025"),
                         QStringLiteral("from 01/01/2025"),
                         QStringLiteral("to 12/31/2025"),
                         QStringLiteral("get-payroll-data"),
                         QStringLiteral("answer OK is not available yet"),
                         QStringLiteral("press OK"),
                         QStringLiteral("answer OK The program has gathered all the data."),
                         QStringLiteral("view-form"),
                         // The generated company's liability checks are rounded per paycheck.
                         QStringLiteral("answer Yes Make the form as it stands?"),
                     });
}

BENCHMARK(BM_Session941Quarter)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_Session944Year)->Arg(1000)->Arg(5000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
