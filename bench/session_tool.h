#pragma once
// One run of the scripted-session tool (tools/session) as a benchmark takes it: the script written
// to a file, the tool started on a fresh documents folder of its own with the per-user folders kept
// apart from the machine's, and what it printed read back: each step's own time, the closing
// counts, the whole run's time.

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

namespace bench {

// The seconds of a line the tool printed, "<what>: <n> ms"; 0 when it printed none.
inline double printedSeconds(const QString& output, const QString& what) {
  const QRegularExpression line(QStringLiteral("^%1: (\\d+) ms$").arg(QRegularExpression::escape(what)),
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = line.match(output);
  return m.hasMatch() ? m.captured(1).toDouble() / 1000.0 : 0.0;
}
// A step's own time, printed indented under it ("  <step>: <n> ms"); the first such step.
inline double stepSeconds(const QString& output, const QString& step) {
  return printedSeconds(output, QStringLiteral("  ") + step);
}

// The first quarter's Form 941 of 2025 on the large company: Get Payroll Data with Schedule B, then
// View Form.
inline QStringList road941Quarter() {
  return {
      QStringLiteral("report Federal 941"),
      QStringLiteral("year 2025"),
      QStringLiteral("quarter 1"),
      QStringLiteral("get-payroll-data"),
      QStringLiteral("press OK"),
      QStringLiteral("answer Yes Do you need a 941 Schedule B?"),
      QStringLiteral("answer OK The program has gathered all the data."),
      QStringLiteral("view-form"),
      // The generated company's liability checks are rounded per paycheck.
      QStringLiteral("answer Yes Make the form?"),
  };
}

struct ToolRun {
  bool ok = false;
  QString output;  // what the tool printed; on failure, what it said on standard error
  double seconds = 0;
};

class SessionTool {
 public:
  SessionTool() {
    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) {
      const QString path = root_.filePath(QString::fromLatin1(folder));
      QDir().mkpath(path);
      QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      env_.insert(QString::fromLatin1(folder), path);
    }
  }

  // Runs the script on `company` in a new documents folder, removed afterwards; or in `kept`, a
  // documents folder the caller made and keeps.
  ToolRun run(const QString& company, const QStringList& script, const QString& kept = {}) {
    ToolRun r;
    const QString scriptFile = root_.filePath(QStringLiteral("script%1.txt").arg(++runs_));
    QFile file(scriptFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.join(u'\n').toUtf8()) < 0) {
      r.output = QStringLiteral("cannot write the script");
      return r;
    }
    file.close();
    const QString documents =
        kept.isEmpty() ? root_.filePath(QStringLiteral("documents%1").arg(runs_)) : kept;
    QProcess tool;
    tool.setProcessEnvironment(env_);
    QElapsedTimer timer;
    timer.start();
    tool.start(QStringLiteral(QM_SESSION_TOOL),
               {QStringLiteral("--documents"), documents, QStringLiteral("--company"), company, scriptFile});
    const bool ended = tool.waitForFinished(-1);
    r.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    r.ok = ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    r.output = QString::fromUtf8(r.ok ? tool.readAllStandardOutput() : tool.readAllStandardError());
    if (kept.isEmpty()) QDir(documents).removeRecursively();
    return r;
  }

 private:
  QTemporaryDir root_;
  QProcessEnvironment env_;
  int runs_ = 0;
};

}  // namespace bench
