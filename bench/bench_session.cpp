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
// process starting and ending. Beside them, the start over a work folder of 10,000 filled returns
// group-writable in the user's own group, against the same returns owner-only.
//
// Run it from a Release build (README, "Performance"): the tool is the build's
// build/tools/qmsession.

#include "samplecompany/generator.h"
#include "session_tool.h"
#include "spread.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <map>
#include <vector>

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

void runSessions(benchmark::State& state, const QStringList& script) {
  const QString company = companyFile(static_cast<int>(state.range(0)));
  static bench::SessionTool tool;
  double gather = 0, view = 0, peakMb = 0, whole = 0, opening = 0, answering = 0, waits = 0;
  for (auto _ : state) {
    const bench::ToolRun run = tool.run(company, script);
    state.SetIterationTime(run.seconds);
    if (!run.ok) {
      state.SkipWithError(run.output.toStdString().c_str());
      break;
    }
    const QString& output = run.output;
    whole += run.seconds;
    gather += bench::stepSeconds(output, QStringLiteral("get-payroll-data"));
    view += bench::stepSeconds(output, QStringLiteral("view-form"));
    opening += bench::printedSeconds(output, QStringLiteral("QuickBooks opening the company"));
    answering += bench::printedSeconds(output, QStringLiteral("QuickBooks building its answers"));
    waits += bench::printedSeconds(output, QStringLiteral("designed waits"));
    const QRegularExpressionMatch peak =
        QRegularExpression(QStringLiteral("^peak memory: (\\d+) MB$"), QRegularExpression::MultilineOption)
            .match(output);
    peakMb = std::max(peakMb, peak.captured(1).toDouble());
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

void BM_Session941Quarter(benchmark::State& state) { runSessions(state, bench::road941Quarter()); }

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
                         QStringLiteral("answer Yes Make the form?"),
                     });
}

// A documents folder whose work folder holds `files` filled returns of the user's with the rights
// `mode`, made once per run.
QString documentsWithReturns(int files, QFile::Permissions mode, const QString& name) {
  const QString documents = scratch().filePath(name);
  const QString work = documents + QStringLiteral("/NVK Software/Quillmate");
  if (QDir(work).exists()) return documents;
  QDir().mkpath(work);
  QFile::setPermissions(documents + QStringLiteral("/NVK Software"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  for (int i = 0; i < files; ++i) {
    QFile file(work + QStringLiteral("/FilledIn%1.pdf").arg(i, 5, 10, QChar(u'0')));
    if (!file.open(QIODevice::WriteOnly)) break;
    file.write("%PDF-1.4 a return of the user's\n");
    file.close();
    file.setPermissions(mode);
  }
  return documents;
}

int returnsIn(const QString& documents) {
  return int(QDir(documents + QStringLiteral("/NVK Software/Quillmate"))
                 .entryList({QStringLiteral("FilledIn*.pdf")}, QDir::Files)
                 .size());
}

// The start over a work folder of 10,000 filled returns of the user's, 0664 in the user's own group
// (as a umask of 002 leaves them; each one asks whether another user is in the group), against the
// same returns 0600 (nothing to ask), one start of each in every round: the tool's whole run, the
// start and choosing a report. Both keep every return; the user's group must have no other member.
void BM_StartOverGroupWritableReturns(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  const QString groupWritable =
      documentsWithReturns(files,
                           QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::WriteGroup | QFileDevice::ReadOther,
                           QStringLiteral("group-writable"));
  const QString ownerOnly = documentsWithReturns(files, QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                                 QStringLiteral("owner-only"));
  const QString company = companyFile(1000);
  static bench::SessionTool tool;
  const QStringList script = {QStringLiteral("report Federal 941")};
  std::vector<double> ratios;
  double groupSeconds = 0, ownerSeconds = 0;
  for (auto _ : state) {
    const bench::ToolRun group = tool.run(company, script, groupWritable);
    const bench::ToolRun owner = tool.run(company, script, ownerOnly);
    if (!group.ok || !owner.ok || returnsIn(groupWritable) != files || returnsIn(ownerOnly) != files) {
      state.SkipWithError("a start failed, or did not keep the returns (is another user in your group?)");
      break;
    }
    state.SetIterationTime(group.seconds);
    groupSeconds += group.seconds;
    ownerSeconds += owner.seconds;
    ratios.push_back(group.seconds / owner.seconds);
  }
  bench::setSpreadCounters(state, "group-writable / owner-only", ratios);
  state.counters["group-writable s"] = benchmark::Counter(groupSeconds, benchmark::Counter::kAvgIterations);
  state.counters["owner-only s"] = benchmark::Counter(ownerSeconds, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_StartOverGroupWritableReturns)
    ->Arg(10000)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(5);

BENCHMARK(BM_Session941Quarter)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_Session944Year)->Arg(1000)->Arg(5000)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
