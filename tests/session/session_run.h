#pragma once
// A run of the scripted-session tool as a process of its own, in a temporary documents folder with a
// runtime and settings folder of its own too (the instance lock and the per-user settings), so runs
// never meet; what it leaves in the work folder is read back by the tests.
//
// A road may be taken as an ordinary clerk (Session::asClerk): when the tests run as root, as CI
// does, the tool then runs as the user "nobody", since root may remove and read every file and what
// another user's files do to a clerk would not show. The clerk gets the test's documents, runtime,
// settings and home folders, and reaches the program folder and the tool through read-only views
// open to every user (the build's own folder may lie in a folder only root can enter).

#include "support/test_env.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace sessiontest {

struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// The example script of the README, as printed there: the indented lines between "one a line:" and
// the command that runs it, taken as they stand into a script file.
inline QStringList readmeExample() {
  const QStringList lines = QString::fromUtf8(test::readFile(QStringLiteral(QM_README))).split(u'\n');
  const qsizetype heading = lines.indexOf(QStringLiteral("## Scripted sessions (qmsession)"));
  QStringList script;
  for (qsizetype i = heading + 1; heading >= 0 && i < lines.size(); ++i) {
    if (lines[i].startsWith(QStringLiteral("    build/tools/qmsession"))) break;
    if (lines[i].startsWith(QStringLiteral("    "))) script << lines[i];
  }
  return script;
}

// The ordinary user a road is taken as when the tests run as root.
inline constexpr uid_t kClerk = 65534;  // "nobody"
inline constexpr gid_t kClerksGroup = 65534;

// Whether roads taken as the clerk run as another user than the tests: only root can start one.
inline bool clerkIsAnotherUser() { return ::geteuid() == 0; }

// A read-only view of the folder or file `source` at `target` (an empty folder or file): what the
// clerk runs, nothing of which the clerk's runs, nor the removal of the temporary folder holding the
// view, can change. False when it cannot be made.
inline bool readOnlyView(const QString& source, const QString& target) {
  const QByteArray from = QFile::encodeName(source);
  const QByteArray at = QFile::encodeName(target);
  if (::mount(from.constData(), at.constData(), nullptr, MS_BIND, nullptr) != 0) return false;
  if (::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) return true;
  ::umount2(at.constData(), MNT_DETACH);
  return false;
}

// Lets the clerk pass through the folders above `path` that this test program made for itself (its
// own folder "quillmate-test-*" and the temporary folder in it), which are its user's only: passing
// only, not listing.
inline void letClerkThrough(const QString& path) {
  for (QDir folder(path); folder.cdUp();) {
    struct stat st {};
    const QByteArray at = QFile::encodeName(folder.path());
    if (::stat(at.constData(), &st) != 0 || st.st_uid != ::geteuid()) return;
    if ((st.st_mode & S_IXOTH) == 0) ::chmod(at.constData(), (st.st_mode & 07777) | S_IXOTH);
    if (folder.dirName().startsWith(QStringLiteral("quillmate-test-"))) return;
  }
}

// The program folder and the tool as the clerk reaches them: the build's own, seen read-only in a
// folder every user may enter.
class ClerksProgram {
 public:
  ClerksProgram() {
    if (!root_.isValid()) return;
    letClerkThrough(root_.path());
    ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
    const QString folder = root_.filePath(QStringLiteral("program"));
    const QString tool = root_.filePath(QStringLiteral("qmsession"));
    QDir().mkpath(folder);
    QFile made(tool);
    if (!made.open(QIODevice::WriteOnly)) return;
    made.close();
    for (const auto& [source, target] :
         {std::pair{test::programDir(), folder}, std::pair{QStringLiteral(QM_SESSION_TOOL), tool}}) {
      ::chmod(QFile::encodeName(target).constData(), 0755);
      if (!readOnlyView(source, target)) return;
      mounted_ << target;
    }
    folder_ = folder;
    tool_ = tool;
  }
  ~ClerksProgram() {
    for (const QString& target : mounted_) ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);
  }
  ClerksProgram(const ClerksProgram&) = delete;
  ClerksProgram& operator=(const ClerksProgram&) = delete;

  // Empty when the views cannot be made.
  QString folder() const { return folder_; }
  QString tool() const { return tool_; }

 private:
  QTemporaryDir root_;
  QStringList mounted_;
  QString folder_;
  QString tool_;
};

class Session : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(root.isValid()); }
  // The clerk's views are let go with the suite, before the test program removes its folders.
  static void TearDownTestSuite() { clerksProgram().reset(); }

  static std::unique_ptr<ClerksProgram>& clerksProgram() {
    static std::unique_ptr<ClerksProgram> program;
    return program;
  }

  // The road of `script` in the documents folder of the test, or in `documentsFolder`.
  ToolRun run(const QStringList& script, QStringList arguments = {}, const QString& documentsFolder = {},
              int waitMs = 600'000) {
    const QString scriptFile = root.filePath(QStringLiteral("script.txt"));
    test::writeFile(scriptFile, script.join(u'\n').toUtf8());
    ::chmod(QFile::encodeName(scriptFile).constData(), 0644);
    arguments << QStringLiteral("--documents") << (documentsFolder.isEmpty() ? documents() : documentsFolder)
              << scriptFile;
    QProcess tool;
    start(tool, arguments);
    ToolRun r;
    if (!tool.waitForFinished(waitMs)) {
      tool.kill();
      tool.waitForFinished();
      ADD_FAILURE() << "the tool did not end";
      return r;
    }
    return endedRun(tool);
  }

  // What the tool gave once it ended: its exit code (-1 where it did not end of itself) and what it
  // printed.
  static ToolRun endedRun(QProcess& tool) {
    ToolRun r;
    r.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    r.out = QString::fromUtf8(tool.readAllStandardOutput());
    r.err = QString::fromUtf8(tool.readAllStandardError());
    return r;
  }

  // Starts the tool with `arguments`, with the test's own runtime and settings folders (and, as the
  // clerk, a home folder and the clerk's view of the program folder).
  void start(QProcess& tool, QStringList arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const bool other = asClerk && clerkIsAnotherUser();
    const qsizetype documentsAt = arguments.indexOf(QStringLiteral("--documents"));
    const QString documentsFolder =
        documentsAt >= 0 && documentsAt + 1 < arguments.size() ? arguments[documentsAt + 1] : documents();
    QStringList own = {QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("XDG_CONFIG_HOME")};
    if (other) own << QStringLiteral("HOME") << QStringLiteral("XDG_CACHE_HOME");
    for (const QString& name : own) {
      const QString path = name == u"XDG_CONFIG_HOME" ? configFolder(documentsFolder) : root.filePath(name);
      QDir().mkpath(path);
      QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      if (other) {
        ASSERT_NO_FATAL_FAILURE(giveToClerk(path));
      }
      env.insert(name, path);
    }
    QString program = QStringLiteral(QM_SESSION_TOOL);
    if (other) {
      if (!clerksProgram()) clerksProgram() = std::make_unique<ClerksProgram>();
      ASSERT_FALSE(clerksProgram()->folder().isEmpty())
          << "no view of the program for the clerk (a bind mount, as root)";
      program = clerksProgram()->tool();
      arguments.prepend(clerksProgram()->folder());
      arguments.prepend(QStringLiteral("--program-dir"));
      // The clerk enters the test's folder, and owns the documents folder it works in (what a test
      // put in it stays whose it is).
      letClerkThrough(root.path());
      ::chmod(QFile::encodeName(root.path()).constData(), 0755);
      if (!documentsMadeByTheStart || QFileInfo::exists(documentsFolder)) {
        QDir().mkpath(documentsFolder);
        if (documentsAreTheClerks) {
          ASSERT_EQ(::chown(QFile::encodeName(documentsFolder).constData(), kClerk, clerksGroup), 0);
        }
      }
    }
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) env.insert(it.key(), it.value());
    for (const QString& name : unsetEnvironment) env.remove(name);
    if (!runUnder.isEmpty()) {
      arguments.prepend(program);
      arguments = runUnder.mid(1) + arguments;
      program = runUnder.first();
    }
    if (!shellFirst.isEmpty()) {
      // As in a terminal: the command, then the tool started from the same shell.
      arguments =
          QStringList{QStringLiteral("-c"), shellFirst + QStringLiteral(" && exec \"$0\" \"$@\""), program} +
          arguments;
      program = QStringLiteral("/bin/sh");
    }
    const gid_t group = clerksGroup;
    const mode_t mask = clerksUmask.value_or(mode_t(-1));
    if (other || clerksUmask) {
      tool.setChildProcessModifier([other, group, mask] {
        // Between fork and exec: plain system calls only.
        if (mask != mode_t(-1)) ::umask(mask);
        if (other && (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(kClerk) != 0))
          ::_exit(125);
      });
    }
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
  }

  // The entry and all it holds become the clerk's (when the clerk is another user).
  void giveToClerk(const QString& path) {
    if (!clerkIsAnotherUser()) return;
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kClerk, clerksGroup), 0) << path.toStdString();
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString entry = it.next();
      ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), kClerk, clerksGroup), 0)
          << entry.toStdString();
    }
  }

  QString documents() const { return root.filePath(QStringLiteral("documents")); }
  // The desktop's settings folder (XDG_CONFIG_HOME) of the clerk whose documents folder is
  // `documentsFolder`: each documents folder of a test is a clerk's of his own, with his own program
  // settings (among them the work folder he used last).
  QString configFolder(const QString& documentsFolder) const {
    if (documentsFolder == documents()) return root.filePath(QStringLiteral("XDG_CONFIG_HOME"));
    QString name = QDir(root.path()).relativeFilePath(documentsFolder);
    name.replace(u'/', u'_');
    return root.filePath(QStringLiteral("XDG_CONFIG_HOME of ") + name);
  }
  QString workFile(const char* name) const {
    return documents() + QStringLiteral("/NVK Software/Quillmate/") + QString::fromLatin1(name);
  }

  QTemporaryDir root;
  bool asClerk = false;                  // take the roads as an ordinary clerk (when the tests run as root)
  gid_t clerksGroup = kClerksGroup;      // the group the clerk's runs and folders are in
  std::optional<mode_t> clerksUmask;     // the umask of the runs; the tests' own when not set
  bool documentsAreTheClerks = true;     // the documents folder is given to the clerk before a run
  bool documentsMadeByTheStart = false;  // a missing documents folder is left for the start to make
  QMap<QString, QString> environment;    // variables of the runs, over those of the test's own folders
  QStringList unsetEnvironment;          // variables the runs go without
  QStringList runUnder;                  // a program the tool runs under, with its arguments (strace)
  QString shellFirst;                    // a shell command the clerk runs before the tool, in its shell
};

}  // namespace sessiontest
