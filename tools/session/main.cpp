// qmsession: runs Quillmate offscreen on a company file and a documents folder of your choice and
// takes the steps of a script as a user would (README.md beside this file). Exit code 0 when every
// step was taken; 1 when a step failed or a message came that the script does not answer; 2 for
// wrong arguments or a script that cannot be read.

#include "app/program.h"
#include "base/forms.h"
#include "base/lifecycle.h"
#include "base/wait.h"
#include "platform/desktop/desktop.h"
#include "platform/qbsdk/simulator.h"
#include "session.h"
#include "shell/form1bwr.h"
#include "shell/settings.h"
#include "shell/workfoldercopy.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// The most memory the process has held (Linux: its peak resident set), in MB; 0 when not known.
long peakMemoryMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
  }
  return 0;
}

[[noreturn]] void refuse(const QString& why) {
  std::fputs(qPrintable(QStringLiteral("qmsession: %1\n").arg(why)), stderr);
  std::exit(2);
}

QtMessageHandler qtMessages = nullptr;

// The offscreen platform cannot raise a window, and says so each time the program raises one it
// shows; that is no news in a session.
void withoutRaiseNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == u"This plugin does not support raise()") return;
  qtMessages(type, context, message);
}

QStringList linesOf(const QString& path) {
  QFile file(path);
  if (path == u"-" ? !file.open(stdin, QIODevice::ReadOnly)
                   : !file.open(QIODevice::ReadOnly | QIODevice::Text))
    refuse(QStringLiteral("cannot read the script %1: %2").arg(path, file.errorString()));
  return QString::fromUtf8(file.readAll()).split(u'\n');
}

}  // namespace

int main(int argc, char* argv[]) {
  // Never on the user's screen: the session is the user.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qtMessages = qInstallMessageHandler(withoutRaiseNotes);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Runs Quillmate offscreen and takes the steps of a script, one step a line "
                     "(tools/session/README.md)."));
  parser.addHelpOption();
  const QCommandLineOption documents(
      QStringLiteral("documents"),
      QStringLiteral("The documents folder of the run (made by the start if missing): Quillmate works in "
                     "<dir>/NVK Software/Quillmate/."),
      QStringLiteral("dir"));
  const QCommandLineOption company(QStringLiteral("company"),
                                   QStringLiteral("The company file the simulated QuickBooks has open "
                                                  "(default: SampleCompany.xml of the program folder)."),
                                   QStringLiteral("file"));
  const QCommandLineOption programDir(QStringLiteral("program-dir"),
                                      QStringLiteral("The program folder: templates and databases "
                                                     "(default: the build's, %1).")
                                          .arg(QStringLiteral(QM_PROGRAM_DIR)),
                                      QStringLiteral("dir"), QStringLiteral(QM_PROGRAM_DIR));
  const QCommandLineOption step(
      QStringLiteral("step"), QStringLiteral("A step taken after those of the script file; may be repeated."),
      QStringLiteral("step"));
  const QCommandLineOption viewer(
      QStringLiteral("viewer"),
      QStringLiteral("A program standing for the desktop's PDF viewer: started with each document "
                     "shown, the session waiting for it to end (default: none is started)."),
      QStringLiteral("program"));
  const QCommandLineOption pauseAtCopy(
      QStringLiteral("pause-at-copy"),
      QStringLiteral("Once a copy the start makes in place of a link is written whole, before it takes the "
                     "link's place: write <dir>/copy-written, then wait until <dir>/go-on is there (two "
                     "minutes at most), so that a test can act at that moment."),
      QStringLiteral("dir"));
  parser.addOptions({documents, company, programDir, step, viewer, pauseAtCopy});
  parser.addPositionalArgument(QStringLiteral("script"),
                               QStringLiteral("The script file (\"-\": standard input)."),
                               QStringLiteral("[script]"));
  if (!parser.parse(QCoreApplication::arguments())) refuse(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (!parser.isSet(documents))
    refuse(QStringLiteral("--documents <dir> is needed: the run's documents folder"));
  if (parser.positionalArguments().size() > 1) refuse(QStringLiteral("one script file at most"));

  std::vector<qmsession::Step> steps;
  try {
    if (!parser.positionalArguments().isEmpty()) {
      const QString path = parser.positionalArguments().front();
      steps = qmsession::stepsOfLines(linesOf(path), path);
    }
    const QStringList extra = parser.values(step);
    for (qsizetype i = 0; i < extra.size(); ++i)
      steps.push_back(qmsession::stepOfText(extra[i], QStringLiteral("--step %1").arg(i + 1)));
  } catch (const qmsession::ScriptError& e) {
    refuse(QString::fromStdString(e.what()));
  }
  if (steps.empty()) refuse(QStringLiteral("no steps: give a script file or --step"));

  const QString programFolder = QFileInfo(parser.value(programDir)).absoluteFilePath();
  const QString companyFile =
      QFileInfo(parser.isSet(company) ? parser.value(company)
                                      : QDir(programFolder).filePath(QStringLiteral("SampleCompany.xml")))
          .absoluteFilePath();
  if (!QFileInfo(companyFile).isFile()) refuse(QStringLiteral("no company file %1").arg(companyFile));
  // Made by the start where it is missing, as the desktop's is: a documents folder the start finds
  // there was there before it.
  const QString documentsFolder = QFileInfo(parser.value(documents)).absoluteFilePath();

  // Where the program looks for them.
  qputenv("QUILLMATE_QB_COMPANY", QFile::encodeName(companyFile));
  platform::desktop::overrideDocumentsFolder(documentsFolder);
  platform::desktop::overrideProgramFolder(programFolder);

  if (parser.isSet(pauseAtCopy)) {
    const QDir at(QFileInfo(parser.value(pauseAtCopy)).absoluteFilePath());
    shell::setCopyWrittenStep([at] {
      QFile written(at.filePath(QStringLiteral("copy-written")));
      if (!written.open(QIODevice::WriteOnly)) return;
      written.close();
      for (int waited = 0; waited < 2400 && !QFileInfo::exists(at.filePath(QStringLiteral("go-on")));
           ++waited)
        QThread::msleep(50);
    });
  }

  qmsession::Session session(std::move(steps));
  if (parser.isSet(viewer)) session.setViewer(QFileInfo(parser.value(viewer)).absoluteFilePath());
  base::setPort(&session);
  platform::desktop::setReaderDesktop(&session);
  base::setProgramEnder([&session](int code) { session.programEnded(code); });

  if (!app::startUp()) {
    // A start that refused the work folder ends the program, once its message is answered.
    if (session.ended() && session.allStepsTaken()) {
      std::printf("the program ended at its start\n");
      return 0;
    }
    session.fail(
        QStringLiteral("the program ended at its start (another Quillmate running, its instance lock "
                       "%1, or a message of the start not answered)")
            .arg(platform::desktop::mainProgramLockPath()));
  }
  std::printf("work folder: %s\n", qPrintable(shell::WorkDir));
  shell::Form1BWR* mainWindow = base::Form<shell::Form1BWR>::peek();
  if (!mainWindow) session.fail(QStringLiteral("the main window did not open"));
  session.run(*mainWindow);

  app::shutDown();
  base::setPort(nullptr);
  platform::desktop::setReaderDesktop(nullptr);
  // What the whole-road benchmark tells apart from the program's own work.
  const auto qb = platform::qbsdk::simulatorTimes();
  std::printf("all steps taken\npeak memory: %ld MB\n", peakMemoryMb());
  std::printf(
      "QuickBooks opening the company: %lld ms\nQuickBooks building its answers: %lld ms\n"
      "designed waits: %lld ms\n",
      qb.openingMs, qb.answeringMs, base::pausedMilliseconds());
  return 0;
}
