// The copy of the user's work folder that the start makes in place of a link (once the user answers
// Yes to it), for a folder of 10,000 small files, against `cp -a` of the same folder followed by one
// `sync`, timed in the same round. The copy is written whole and synced once before it takes the
// link's place; the ratio says what that costs beyond the plain copy.
//
// The folders lie in the system's temporary folder, or in the folder QM_BENCH_DIR names (a disk of
// its own gives figures less disturbed by other work on the machine).

#include "shell/workfoldercopy.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

constexpr int kFiles = 10'000;

// A folder of `count` small files of the user's (0600), as a work folder of many filled returns
// and page files has them.
void fillFolder(const QString& folder, int count) {
  QDir().mkpath(folder);
  const QByteArray bytes(1500, 'x');
  for (int i = 0; i < count; ++i) {
    QFile file(QDir(folder).filePath(QStringLiteral("FilledIn%1.pdf").arg(i, 5, 10, QLatin1Char('0'))));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

shell::HeldFolder hold(const QString& folder) {
  return shell::HeldFolder(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC),
                           folder);
}

// `cp -a` of the folder, then one `sync`: seconds, or a negative number when either failed.
double copyAndSyncSeconds(const QString& from, const QString& to) {
  QElapsedTimer clock;
  clock.start();
  if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) != 0) return -1;
  if (QProcess::execute(QStringLiteral("sync"), {}) != 0) return -1;
  return double(clock.nsecsElapsed()) / 1e9;
}

void BM_CopyInPlaceOfLink(benchmark::State& state) {
  const QString base = qEnvironmentVariable("QM_BENCH_DIR");
  QTemporaryDir root(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/foldercopy-XXXXXX")
                                    : QDir(base).filePath(QStringLiteral("foldercopy-XXXXXX")));
  const QString source = root.filePath(QStringLiteral("second disk/Quillmate"));
  const QString documents = root.filePath(QStringLiteral("documents"));
  fillFolder(source, kFiles);
  QDir().mkpath(documents);
  const shell::HeldFolder from = hold(source);
  const shell::HeldFolder parent = hold(documents);
  const QString link = QDir(documents).filePath(QStringLiteral("Quillmate"));
  double ours = 0;
  double plain = 0;
  int rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QDir(link).removeRecursively();
    QFile::remove(link);
    QFile::link(source, link);
    QDir(root.filePath(QStringLiteral("cp"))).removeRecursively();
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    try {
      benchmark::DoNotOptimize(shell::copyInPlaceOfLink(parent, QStringLiteral("Quillmate"), from));
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    state.PauseTiming();
    if (QDir(link).entryList(QDir::Files).size() != kFiles) {
      state.SkipWithError("the copy is not whole");
      return;
    }
    const double baseline = copyAndSyncSeconds(source, root.filePath(QStringLiteral("cp")));
    state.ResumeTiming();
    if (baseline <= 0) {
      state.SkipWithError("cp -a or sync failed");
      return;
    }
    ours += seconds;
    plain += baseline;
    ++rounds;
  }
  if (rounds > 0) {
    state.counters["s ours"] = ours / rounds;
    state.counters["s cp+sync"] = plain / rounds;
    state.counters["x cp -a + sync"] = ours / plain;
  }
}
BENCHMARK(BM_CopyInPlaceOfLink)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
