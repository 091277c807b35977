#include "base/savefile.h"
#include "hot_journal.h"
#include "platform/ini/profile.h"
#include "startup_fixture.h"
#include "support/qt_print.h"
#include "support/read_only_folder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QSysInfo>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

using test::kShippedFiles;

class Startup : public test::StartupMachine {};

// While it lives, no file of this process may grow beyond the limit (writes past it fail with
// "File too large" instead of ending the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(Startup, FirstStartMakesTheWorkFolderCopiesTheSixFilesAndUsesDefaults) {
  ASSERT_FALSE(QFileInfo::exists(documents_ + QStringLiteral("/NVK Software")));
  EXPECT_EQ(start(), 1) << "the main window is shown";

  EXPECT_EQ(shell::AppFolder, program_ + u'/');
  EXPECT_EQ(shell::WorkDir, workFolder());
  EXPECT_EQ(shell::IniFile, workFolder() + QStringLiteral("BWK.Ini"));
  EXPECT_EQ(shell::ExportFolder, workFolder());
  EXPECT_EQ(shell::ProductYear, QStringLiteral("2025"));
  EXPECT_EQ(shell::MonthCountMode, QStringLiteral("4"));
  for (const QString& name : kShippedFiles) {
    if (name == u"BWK.mdb") continue;  // emptied by the start-up's reset, so no longer byte-equal
    EXPECT_EQ(readFile(workFile(name)), readFile(programFile(name))) << name.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(workFile(QStringLiteral("BWK.mdb"))));
  EXPECT_FALSE(QFileInfo::exists(shell::IniFile)) << "reading the settings writes nothing";
  EXPECT_EQ(shell::PreparerPhone, QStringLiteral(" "));
  EXPECT_EQ(shell::LastReportIndex, QStringLiteral("0"));

  // The run flags start at "N"; the database was reset and closed again.
  EXPECT_EQ(shell::MergeFlag, QStringLiteral("N"));
  EXPECT_EQ(shell::UseSuiWagesForSwh, QStringLiteral("N"));
  EXPECT_EQ(shell::SupportFileMode, QStringLiteral("N"));
  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("N"));
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_EQ(rowsIn(workFile(QStringLiteral("BWK.mdb")), QStringLiteral("HoursWages")), 0)
      << "the file is free for others once the start-up ends";

  // The start-up window stays loaded, hidden, and this run now holds the instance lock.
  shell::frmStub* stub = base::Form<shell::frmStub>::peek();
  ASSERT_NE(stub, nullptr);
  EXPECT_EQ(stub->windowTitle(), QStringLiteral("Form7"));
  EXPECT_FALSE(stub->isVisible());
  EXPECT_NE(stub->windowHandle(), nullptr) << "a window of the desktop, where the updater finds it";
  EXPECT_TRUE(platform::desktop::isMainProgramRunning());
  EXPECT_FALSE(shell::SecondInstance);
  EXPECT_FALSE(endedWith_.has_value());
}

TEST_F(Startup, AnExistingMakerFolderGetsOnlyTheProductFolder) {
  ASSERT_TRUE(QDir().mkpath(documents_ + QStringLiteral("/NVK Software")));
  writeFile(documents_ + QStringLiteral("/NVK Software/other.txt"), "another product");
  start();
  EXPECT_TRUE(QFileInfo(workFolder()).isDir());
  EXPECT_EQ(readFile(documents_ + QStringLiteral("/NVK Software/other.txt")), QByteArray("another product"));
  EXPECT_EQ(readFile(workFile(QStringLiteral("webdisk.pdf"))),
            readFile(programFile(QStringLiteral("webdisk.pdf"))));
}

TEST_F(Startup, FoldersEndingInASeparatorAreNotDoubled) {
  platform::desktop::overrideDocumentsFolder(documents_ + u'/');
  platform::desktop::overrideProgramFolder(QStringLiteral("  ") + program_ + QStringLiteral("/ "));
  start();
  EXPECT_EQ(shell::WorkDir, workFolder());
  EXPECT_FALSE(shell::WorkDir.contains(QStringLiteral("//")));
  EXPECT_EQ(shell::AppFolder, program_ + u'/') << "blanks around it removed, one closing separator";
  EXPECT_TRUE(QFileInfo::exists(workFile(QStringLiteral("BWK.mdb"))));
}

TEST_F(Startup, ARestartBringsBackTheEmptyDatabaseAndKeepsEverythingElse) {
  start();
  addRowToEach(workFile(QStringLiteral("BWK.mdb")),
               {QStringLiteral("HoursWages"), QStringLiteral("StateIDTable")});
  ASSERT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("Pat Preparer")));
  writeFile(workFile(QStringLiteral("PI12-3456789.txt")), "cached items");
  writeFile(workFile(QStringLiteral("FilledIn941.pdf")), "%PDF earlier return");

  start();
  EXPECT_EQ(rowsIn(workFile(QStringLiteral("BWK.mdb")), QStringLiteral("HoursWages")), 0);
  EXPECT_EQ(rowsIn(workFile(QStringLiteral("BWK.mdb")), QStringLiteral("StateIDTable")), 0)
      << "state IDs last one run only";
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"));
  EXPECT_EQ(readFile(workFile(QStringLiteral("PI12-3456789.txt"))), QByteArray("cached items"));
  EXPECT_EQ(readFile(workFile(QStringLiteral("FilledIn941.pdf"))), QByteArray("%PDF earlier return"));
}

const QString kCannotGather =
    QStringLiteral("\n\nQuillmate cannot gather payroll data until this is put right.");
// What follows a failure to make the work folder safe.
const QString kTakesNothing = QStringLiteral(
    "\n\nQuillmate takes nothing from its work folder in this run: it cannot gather payroll data or make "
    "a return until this is put right and Quillmate is started again.");

TEST_F(Startup, AShippedFileMissingStopsTheCopyThereSaysWhichAndTheWindowStillShows) {
  ASSERT_TRUE(QFile::remove(programFile(QStringLiteral("PayItems.xlsx"))));
  port_.expectMessage(
      QStringLiteral("PayItems.xlsx is missing from the program folder ") + program_ + u"/." + kTakesNothing,
      base::Answer::Ok, QStringLiteral("Error"));
  EXPECT_EQ(start(), 1);
  for (const char* copied : {"Quillmate.mdb", "BWK.mdb", "PayItems.xls"}) {
    EXPECT_TRUE(QFileInfo::exists(workFile(QString::fromUtf8(copied)))) << copied;
  }
  for (const char* missing : {"PayItems.xlsx", "de8300.pdf", "webdisk.pdf"}) {
    EXPECT_FALSE(QFileInfo::exists(workFile(QString::fromUtf8(missing)))) << missing;
  }
  EXPECT_EQ(shell::WorkDbOpen, QString()) << "the database of a folder not made safe is not even opened";
}

TEST_F(Startup, FailingStepsAreSkippedAndOnlyTheFirstProblemIsSaid) {
  // No shipped file at all, and settings already written.
  for (const QString& name : kShippedFiles) QFile::remove(programFile(name));
  ASSERT_TRUE(QDir().mkpath(workFolder()));
  writeFile(workFile(QStringLiteral("BWK.Ini")), "[Options]\r\npname=Pat\r\n");
  port_.expectMessage(QStringLiteral("Quillmate.mdb is missing from the program folder ") + program_ + u"/." +
                      kTakesNothing);

  EXPECT_EQ(start(), 1);
  EXPECT_FALSE(shell::SecondInstance);
  EXPECT_EQ(shell::WorkDbOpen, QString()) << "the database is neither reset nor marked open";
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_TRUE(shell::PreparerName.isEmpty()) << "nothing is read from a folder the start did not make safe";
  EXPECT_EQ(shell::MonthCountMode, QStringLiteral("4")) << "the settings keep their defaults";
  EXPECT_EQ(shell::IniFile, workFile(QStringLiteral("BWK.Ini")));
}

// Without a runtime folder of the user's own to keep the instance lock in, the start cannot tell
// whether another Quillmate runs: it says so, naming the folder and what to do, and ends before it
// makes or touches anything of the work folder.
TEST_F(Startup, NoRuntimeFolderOfTheUsersOwnEndsTheStartWithWhatToDo) {
  const QString run = root_.filePath(QStringLiteral("run-case"));
  const QString cure = QStringLiteral(
      " Make a folder for you alone and name it in XDG_RUNTIME_DIR, then start Quillmate again from the same "
      "terminal (in a terminal: mkdir -p -m 700 ~/.quillmate-runtime && export "
      "XDG_RUNTIME_DIR=~/.quillmate-runtime). To have it named in the terminals you open later too, add this "
      "line to the file .bashrc in your home folder:\n\n    [ ! -L \"$XDG_RUNTIME_DIR\" ] && [ -O "
      "\"$XDG_RUNTIME_DIR\" ] && [ \"$(stat -c %a \"$XDG_RUNTIME_DIR\")\" = 700 ] || export "
      "XDG_RUNTIME_DIR=~/.quillmate-runtime");
  struct Case {
    const char* name;
    std::function<void()> make;
    QString says;
    bool needsRoot = false;
  };
  const auto folderOfMode = [&run](mode_t mode) {
    return [&run, mode] {
      ASSERT_TRUE(QDir().mkpath(run));
      ASSERT_EQ(::chmod(QFile::encodeName(run).constData(), mode), 0);
    };
  };
  const Case cases[] = {
      {"a file", [&] { writeFile(run, "x"); },
       QStringLiteral("Your runtime folder %1, which is not a folder.") + cure},
      {"a link of the user's own", [&] { ASSERT_TRUE(QFile::link(root_.path(), run)); },
       QStringLiteral(
           "Your runtime folder %1, which is a link of yours, not a folder: the folder must be yours, "
           "not one a link could lead elsewhere.") +
           cure},
      {"open to every user", folderOfMode(0777),
       QStringLiteral("Your runtime folder %1, which other users of this computer can change (its rights are "
                      "0777; a runtime folder is for you alone). Close it to them (in a terminal: chmod 700 "
                      "'%1'), then start Quillmate again.")},
      {"open for others to read", folderOfMode(0755),
       QStringLiteral("Your runtime folder %1, which other users of this computer can reach (its rights are "
                      "0755; a runtime folder is for you alone). Close it to them (in a terminal: chmod 700 "
                      "'%1'), then start Quillmate again.")},
      {"another user's",
       [&] {
         ASSERT_TRUE(QDir().mkpath(run));
         ASSERT_EQ(::chown(QFile::encodeName(run).constData(), 4242, 4242), 0);
       },
       QStringLiteral("Your runtime folder %1, which belongs to the user number 4242, another user of this "
                      "computer.") +
           cure,
       true},
  };
  ASSERT_TRUE(QDir().mkpath(workFolder()));
  writeFile(workFile(QStringLiteral("BWK.Ini")), "[Options]\r\npname=Pat\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    QFile::remove(run);
    ASSERT_TRUE(QDir(run).removeRecursively());
    ASSERT_NO_FATAL_FAILURE(c.make());
    platform::desktop::overrideRuntimeFolder(run);
    port_.expectMessage(c.says.arg(run), base::Answer::Ok, QStringLiteral("Error"));
    endedWith_.reset();
    EXPECT_EQ(start(), 0) << "no main window";
    EXPECT_EQ(endedWith_, 0);
    EXPECT_TRUE(port_.allUsed());
    EXPECT_EQ(QDir(workFolder()).entryList(QDir::Files), QStringList{QStringLiteral("BWK.Ini")})
        << "nothing copied into the work folder";
    EXPECT_EQ(readFile(workFile(QStringLiteral("BWK.Ini"))), QByteArray("[Options]\r\npname=Pat\r\n"));
  }
}

// A database template that cannot serve: said at start-up with the working copy's path and why.
TEST_F(Startup, ATemplateThatCannotServeIsSaidAtStartUp) {
  const QString shipped = programFile(QStringLiteral("BWK.mdb"));
  const QByteArray whole = readFile(shipped);
  const QString copy = workFile(QStringLiteral("BWK.mdb"));
  const std::vector<std::pair<QByteArray, QString>> templates = {
      {QByteArray(), QStringLiteral("Cannot read the saved queries: no such table: SavedQueries")},
      {QByteArray("Standard Jet DB\0\0garbage", 25), copy + QStringLiteral(": file is not a database")},
      {whole.left(3000), copy + QStringLiteral(": database disk image is malformed")},
  };
  for (const auto& [bytes, why] : templates) {
    writeFile(shipped, bytes);
    port_.expectMessage(QStringLiteral("The working database ") + copy + QStringLiteral(" cannot be used: ") +
                        why + kCannotGather);
    start();
    EXPECT_NE(shell::WorkDbOpen, QStringLiteral("Y")) << why.toStdString();
  }
  writeFile(shipped, whole);
  start();
  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("N"));
}

// A copy that fails half-way (here the process may write no file over 4 KB, as a full disk would
// stop it) leaves the earlier copy whole, not a cut-off one, and is said with the file and folders.
TEST_F(Startup, ACopyThatFailsHalfWayLeavesNoCutOffFileAndIsSaid) {
  start();
  const QByteArray earlier = readFile(workFile(QStringLiteral("Quillmate.mdb")));
  ASSERT_GT(earlier.size(), 4096);
  port_.expectMessage(
      QStringLiteral("Quillmate.mdb could not be copied from %1/ into the work folder: %2: %3.")
          .arg(program_, workFile(QStringLiteral("Quillmate.mdb")),
               QString::fromLocal8Bit(std::strerror(EFBIG))) +
      kTakesNothing);
  ASSERT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("Pat Preparer")));
  {
    const FileSizeLimit limit(4096);
    start();
  }
  EXPECT_EQ(readFile(workFile(QStringLiteral("Quillmate.mdb"))), earlier);
  EXPECT_EQ(QDir(workFolder()).entryList(QDir::Files | QDir::Hidden).filter(u".part").size(), 0);

  // Nothing is taken from the folder, nor put into it, for the rest of that run, and every action
  // that would use it says why.
  EXPECT_TRUE(shell::PreparerName.isEmpty());
  EXPECT_FALSE(base::readablePath(workFile(QStringLiteral("BWK.Ini"))));
  EXPECT_FALSE(base::writeWholeFile(workFile(QStringLiteral("payroll.txt")), QByteArray("x")));
  port_.expectMessage(
      QStringLiteral(
          "When Quillmate started, it could not make its work folder safe:\n\n"
          "Quillmate.mdb could not be copied from %1/ into the work folder: %2: %3.\n\nSo it takes "
          "nothing from the folder in this run: it cannot gather payroll data, show details, make "
          "a return or write a wage file. Put this right, then start Quillmate again.")
          .arg(program_, workFile(QStringLiteral("Quillmate.mdb")),
               QString::fromLocal8Bit(std::strerror(EFBIG))),
      base::Answer::Ok, QStringLiteral("Error"));
  EXPECT_FALSE(shell::workFolderUsable());
  EXPECT_TRUE(port_.allUsed());

  start();
  EXPECT_TRUE(shell::workFolderUsable()) << "the next start makes it safe";
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"));
}

TEST_F(Startup, AReadOnlyWorkFolderIsSaidAtStartUp) {
  start();
  const test::ReadOnlyFolder readOnly(workFolder());
  if (!readOnly.ok()) GTEST_SKIP() << "no way to make a folder read-only here";
  port_.expectMessage(
      QStringLiteral(
          "Quillmate.mdb could not be copied from %1/ into the work folder: %2: %3.\n\nThe folder %4 "
          "cannot be written to. Allow your user account to write to it, then try again.")
          .arg(program_, workFile(QStringLiteral("Quillmate.mdb")), readOnly.refusal(),
               QDir::cleanPath(workFolder())) +
      kTakesNothing);
  start();
}

// A work folder where the lock cannot be made (read-only before this instance took it) is said
// with the folder and the system's reason.
TEST_F(Startup, AWorkFolderThatCannotBeLockedIsSaidWithTheFolderAndWhy) {
  start();
  shell::resetWorkDatabaseState();
  platform::desktop::releaseWorkFolder();
  const test::ReadOnlyFolder readOnly(workFolder());
  if (!readOnly.ok()) GTEST_SKIP() << "no way to make a folder read-only here";
  const QString folder = documents_ + QStringLiteral("/NVK Software/Quillmate");
  port_.expectMessage(
      QStringLiteral(
          "The work folder %1 cannot be locked for this Quillmate: %1/Quillmate.lock: %2. Allow your "
          "user account to write to the folder (in a terminal: chmod u+w '%1'), then start Quillmate "
          "again.")
          .arg(folder, readOnly.refusal()) +
      kTakesNothing);
  start();
  EXPECT_TRUE(port_.allUsed());
}

// A work folder made read-only that still holds the lock file of a Quillmate that has ended: the
// folder is told as one that cannot be written to, with what to do, never as in use by another
// Quillmate.
TEST_F(Startup, AStaleLockInAReadOnlyWorkFolderIsToldAsTheFolderThatCannotBeWritten) {
  start();
  shell::resetWorkDatabaseState();
  platform::desktop::releaseWorkFolder();
  // The lock file a Quillmate left when it ended without letting go of it.
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  writeFile(workFile(QStringLiteral("Quillmate.lock")),
            QStringLiteral("%1\nquillmate\n%2\n").arg(ended).arg(QSysInfo::machineHostName()).toUtf8());
  const test::ReadOnlyFolder readOnly(workFolder());
  if (!readOnly.ok()) GTEST_SKIP() << "no way to make a folder read-only here";
  const QString folder = documents_ + QStringLiteral("/NVK Software/Quillmate");
  port_.expectMessage(
      QStringLiteral("The work folder %1 cannot be written to, so the lock file %1/Quillmate.lock "
                     "that an earlier Quillmate left there cannot be replaced. Allow your user "
                     "account to write to the folder (in a terminal: chmod u+w '%1'), then "
                     "start Quillmate again.")
          .arg(folder) +
      kTakesNothing);
  EXPECT_EQ(start(), 1) << "the window shows";
  EXPECT_TRUE(port_.allUsed());
  EXPECT_FALSE(endedWith_.has_value()) << "not ended as if another Quillmate held the folder";
}

// What the start says of a documents folder other users can change.
QString documentsNotice(const QString& folder) {
  return QStringLiteral(
             "Other users of this computer can change your documents folder %1: one of them could move "
             "Quillmate's folder away and put a folder of their own in its place. Quillmate then writes "
             "nothing more there until it is started again, and it shows and prints each form from a "
             "copy in a folder only you can reach; but it cannot stop the change. To close it to them, "
             "run this command in a terminal:\n\n    chmod go-w '%1'")
      .arg(folder);
}

// Folders on the way to the payroll data that are the user's own but open to others (made before,
// under a umask that lets everyone in) are closed to them at the start, and the user is told; a
// documents folder that others can change is told with the command that closes it, and the
// program goes on.
TEST_F(Startup, FoldersOpenToOthersAreClosedAndADocumentsFolderOthersCanChangeIsTold) {
  const mode_t umaskBefore = ::umask(0);
  const QString maker = documents_ + QStringLiteral("/NVK Software");
  ASSERT_TRUE(QDir().mkpath(workFolder()));
  for (const QString& folder : {documents_, maker, QDir::cleanPath(workFolder())})
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0) << folder.toStdString();
  port_
      .expectMessage(
          QStringLiteral("Other users of this computer could change %1 and %2, where Quillmate keeps "
                         "payroll data. Quillmate has made them private: only your user account can "
                         "open them now. As one of them could have changed what was in it, Quillmate "
                         "takes nothing from it: the working databases and the payroll-item workbooks "
                         "were copied again from the program folder, and the payroll file, the "
                         "payroll-item lists and the filled returns were removed (Get Payroll Data and "
                         "View Form make them again).")
              .arg(maker, QDir::cleanPath(workFolder())),
          base::Answer::Ok, QStringLiteral("Quillmate"))
      .expectMessage(documentsNotice(documents_), base::Answer::Ok, QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 1);
  ::umask(umaskBefore);
  EXPECT_TRUE(port_.allUsed());
  const auto modeOf = [](const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
  };
  EXPECT_EQ(modeOf(maker), 0700U);
  EXPECT_EQ(modeOf(workFolder()), 0700U);
  EXPECT_EQ(modeOf(documents_), 0777U) << "the documents folder is the user's to change";
  EXPECT_TRUE(QFileInfo::exists(workFile(QStringLiteral("BWK.mdb")))) << "the program went on";

  // Told once: closed now, the next start says nothing of them.
  ASSERT_EQ(::chmod(QFile::encodeName(documents_).constData(), 0755), 0);
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(port_.messages().size(), 2U) << "no further notice";

  // Open again as it stood when told: not said again.
  ASSERT_EQ(::chmod(QFile::encodeName(documents_).constData(), 0777), 0);
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(port_.messages().size(), 2U) << "said once for the folder as it stands";

  // Only the folder above the work folder open: what the work folder holds is kept, and told so.
  test::writeFile(workFile(QStringLiteral("payroll.txt")), "the gathered payroll");
  ASSERT_EQ(::chmod(QFile::encodeName(workFile(QStringLiteral("payroll.txt"))).constData(), 0600), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(maker).constData(), 0777), 0);
  port_.expectMessage(QStringLiteral("Other users of this computer could change %1, which holds Quillmate's "
                                     "work folder. Quillmate has made it private: only your user account can "
                                     "open it now. The work folder itself was yours alone, so what is in it "
                                     "was kept.")
                          .arg(maker),
                      base::Answer::Ok, QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(modeOf(maker), 0700U);
  EXPECT_EQ(readFile(workFile(QStringLiteral("payroll.txt"))), "the gathered payroll");
}

// A folder its group may change is open to other users only when the group has one: a group of the
// user's own (a umask of 002 makes every folder group-writable) lets nobody else in.
TEST_F(Startup, ADocumentsFolderWritableByAGroupIsToldOnlyWhenTheGroupHasAnotherUser) {
  const passwd* me = ::getpwuid(::geteuid());
  const group* nogroup = ::getgrnam("nogroup");
  ASSERT_NE(me, nullptr);
  // Our own group, as long as no other user is in it (root's on a test machine), and then "nogroup",
  // the own group of the user "nobody".
  if (::getgrgid(me->pw_gid) == nullptr || ::getgrgid(me->pw_gid)->gr_mem[0] != nullptr)
    GTEST_SKIP() << "our group has members named";
  const QByteArray folder = QFile::encodeName(documents_);
  ASSERT_EQ(::chown(folder.constData(), ::geteuid(), me->pw_gid), 0);
  ASSERT_EQ(::chmod(folder.constData(), 0775), 0);
  setpwent();
  bool shared = false;
  while (const passwd* user = ::getpwent())
    shared = shared || (user->pw_gid == me->pw_gid && user->pw_uid != me->pw_uid);
  endpwent();
  if (shared) GTEST_SKIP() << "another user has our group as their own";
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(port_.messages().empty()) << "no other user can change the folder";

  if (!nogroup || ::chown(folder.constData(), ::geteuid(), nogroup->gr_gid) != 0)
    GTEST_SKIP() << "no group of another user to give the folder to";
  ASSERT_EQ(::chmod(folder.constData(), 0775), 0);
  port_.expectMessage(documentsNotice(documents_), base::Answer::Ok, QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(port_.messages().size(), 1U) << "said once";
}

// The work folder and the working databases are reachable by their owner only.
TEST_F(Startup, TheWorkFolderAndItsDatabasesAreTheOwnersOnly) {
  // Whatever the umask lets a new folder or file be.
  const mode_t umaskBefore = ::umask(0);
  start();
  ::umask(umaskBefore);
  const auto modeOf = [](const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
  };
  // Every folder made on the way leads to the payroll data.
  EXPECT_EQ(modeOf(documents_ + QStringLiteral("/NVK Software")), 0700U);
  EXPECT_EQ(modeOf(workFolder()), 0700U);
  EXPECT_EQ(modeOf(workFile(QStringLiteral("BWK.mdb"))), 0600U);
  EXPECT_EQ(modeOf(workFile(QStringLiteral("Quillmate.mdb"))), 0600U);
}

TEST_F(Startup, ASecondInstanceEndsSilentlyAndTouchesNothing) {
  // The first instance: it has run, gathered data and holds the lock.
  start();
  addRowToEach(workFile(QStringLiteral("BWK.mdb")), {QStringLiteral("HoursWages")});
  const QByteArray database = readFile(workFile(QStringLiteral("BWK.mdb")));
  shell::resetWorkDatabaseState();
  platform::desktop::releaseMainProgramInstance();
  QLockFile firstInstance(platform::desktop::mainProgramLockPath());
  ASSERT_TRUE(firstInstance.tryLock(0));
  writeFile(programFile(QStringLiteral("BWK.mdb")), "a newer template that must not be copied");

  EXPECT_EQ(start(), 0) << "no window";
  EXPECT_TRUE(shell::SecondInstance);
  EXPECT_EQ(endedWith_, 0) << "the program ended";
  EXPECT_TRUE(port_.messages().empty()) << "silently";
  EXPECT_EQ(readFile(workFile(QStringLiteral("BWK.mdb"))), database);
  EXPECT_EQ(rowsIn(workFile(QStringLiteral("BWK.mdb")), QStringLiteral("HoursWages")), 1);
  EXPECT_EQ(shell::WorkDir, QString()) << "the work folder was not even looked for";
  EXPECT_EQ(shell::WorkDbOpen, QString());
  EXPECT_TRUE(platform::desktop::isMainProgramRunning());

  firstInstance.unlock();
  EXPECT_FALSE(platform::desktop::isMainProgramRunning());
}

// Another login on the same documents folder has its own runtime folder: the work folder's own
// lock stops this start before the shipped databases replace the running one's.
TEST_F(Startup, AnInstanceOfAnotherLoginOnTheSameWorkFolderIsSaidAndKeepsItsData) {
  start();
  addRowToEach(workFile(QStringLiteral("BWK.mdb")), {QStringLiteral("HoursWages")});
  const QByteArray database = readFile(workFile(QStringLiteral("BWK.mdb")));
  shell::resetWorkDatabaseState();
  platform::desktop::releaseWorkFolder();
  QLockFile otherLogin(workFile(QStringLiteral("Quillmate.lock")));
  ASSERT_TRUE(otherLogin.tryLock(0));
  platform::desktop::overrideRuntimeFolder(root_.filePath(QStringLiteral("other-run")));

  port_.expectMessage(
      QStringLiteral("The work folder %1 is in use by another Quillmate (perhaps under another "
                     "login). Close it before starting Quillmate again.")
          .arg(documents_ + QStringLiteral("/NVK Software/Quillmate")),
      base::Answer::Ok, QStringLiteral("Error"));
  EXPECT_EQ(start(), 0) << "no window";
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(endedWith_, 0);
  EXPECT_EQ(readFile(workFile(QStringLiteral("BWK.mdb"))), database);
  EXPECT_EQ(rowsIn(workFile(QStringLiteral("BWK.mdb")), QStringLiteral("HoursWages")), 1);
  EXPECT_EQ(shell::WorkDbOpen, QString());

  otherLogin.unlock();
  endedWith_.reset();
  EXPECT_EQ(start(), 1) << "free again once the other instance ended";
  EXPECT_FALSE(endedWith_);
}

// The work folder is reached from the documents folder one folder at a time, each a folder of the
// user's own: a link of the user's into another user's folder, or into a folder of the user's own
// through a folder others can change, and another user's folder are refused before anything is made,
// changed or copied, naming them and what to do; what a link leads to is left exactly as it was.
TEST_F(Startup, ALinkOrAnotherUsersFolderOnTheWayIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const QString maker = documents_ + QStringLiteral("/NVK Software");
  const QString product = maker + QStringLiteral("/Quillmate");
  const QString theirs = root_.filePath(QStringLiteral("someone-else/Quillmate"));
  const QString taxes = root_.filePath(QStringLiteral("taxes"));
  ASSERT_TRUE(QDir().mkpath(theirs));
  for (const QString& folder : {QFileInfo(theirs).path(), theirs})
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 4242, 4242), 0);
  ASSERT_TRUE(QDir().mkpath(taxes));
  writeFile(taxes + QStringLiteral("/payroll.txt"), "the user's own payroll");
  writeFile(taxes + QStringLiteral("/FilledIn 2024 Q4 signed.pdf"), "signed");
  ASSERT_EQ(::chmod(QFile::encodeName(taxes).constData(), 0755), 0);
  struct Case {
    const char* name;
    std::function<void()> make;
    QString message;
    bool asked = false;  // a question, answered No
  };
  const Case cases[] = {
      {"a link of the user's to a folder of his holding none of Quillmate's files",
       [&] { ASSERT_TRUE(QFile::link(taxes, product)); },
       QStringLiteral(
           "%1 is a link of yours to %2, which holds none of Quillmate's files: no work folder of an "
           "earlier start is there. Quillmate has made nothing there. If your work folder is on a "
           "disk that is not mounted now (the folder where it is mounted stands empty without it), "
           "answer No, mount the disk, then start Quillmate again. %2 holds files of yours at names "
           "Quillmate writes or removes there: FilledIn 2024 Q4 signed.pdf, payroll.txt. Answered Yes, "
           "Quillmate sets each aside in the same folder under a name that says so (\"FilledIn 2024 Q4 "
           "signed (yours, set aside by Quillmate).pdf\"), and never writes over them or removes them. "
           "Make %2 Quillmate's work folder now?")
           .arg(product, taxes),
       true},
      {"a link of the user's into another user's folder", [&] { ASSERT_TRUE(QFile::link(theirs, product)); },
       QStringLiteral("%1 is a link of yours to %2, a folder of the user number 4242's. Quillmate keeps "
                      "payroll data only in folders of your own, so it has changed nothing there. Remove "
                      "the link (in a terminal: rm '%1'; what it leads to stays as it is), then start "
                      "Quillmate again.")
           .arg(product, theirs)},
      {"a link of the user's into a folder of theirs that others can change the way to",
       [&] {
         ASSERT_EQ(::chmod(QFile::encodeName(root_.path()).constData(), 0777), 0);
         ASSERT_TRUE(QFile::link(taxes, product));
       },
       QStringLiteral(
           "%1 is a link of yours to your folder %2, but other users of this computer can change the "
           "folder %3 on the way to it: one of them could make it lead to a folder of their own. So "
           "Quillmate will not use what is in %2 in this run, and it has changed nothing there or on the "
           "way. Close it to them (in a terminal: chmod go-w '%3'), then start Quillmate again: it works "
           "in %2 then, as before.")
           .arg(product, taxes, root_.path())},
      {"another user's folder",
       [&] {
         ASSERT_TRUE(QDir().mkpath(product));
         ASSERT_EQ(::chown(QFile::encodeName(product).constData(), 4242, 4242), 0);
       },
       QStringLiteral(
           "The folder %1 belongs to the user number 4242, another user of this computer. Quillmate "
           "keeps payroll data only in folders of your own, so it has changed nothing there. Move "
           "it out of the way (in a terminal: mv '%1' '%1 (the user number 4242)'), then start "
           "Quillmate again.")
           .arg(product)},
  };
  const QDateTime taxesChanged = QFileInfo(taxes).lastModified();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::chmod(QFile::encodeName(root_.path()).constData(), 0700), 0);
    ASSERT_TRUE(QDir(maker).removeRecursively() || !QFileInfo::exists(maker));
    ASSERT_TRUE(QDir().mkpath(maker));
    ASSERT_NO_FATAL_FAILURE(c.make());
    port_.expectMessage(c.message, c.asked ? base::Answer::No : base::Answer::Ok,
                        c.asked ? QStringLiteral("Quillmate") : QStringLiteral("Error"));
    endedWith_.reset();
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(endedWith_, 0);
    EXPECT_TRUE(port_.allUsed());
    if (c.asked && !port_.messages().empty()) {
      EXPECT_EQ(port_.messages().back().defaultAnswer, std::optional(base::Answer::No))
          << "Return answers No";
      EXPECT_EQ(port_.messages().back().escapeAnswer, std::optional(base::Answer::No)) << "Esc answers No";
    }
    EXPECT_TRUE(QDir(theirs).isEmpty()) << "nothing copied there";
    EXPECT_EQ(QDir(taxes).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("FilledIn 2024 Q4 signed.pdf"), QStringLiteral("payroll.txt")}));
    EXPECT_EQ(readFile(taxes + QStringLiteral("/payroll.txt")), QByteArray("the user's own payroll"));
    EXPECT_EQ(QFileInfo(taxes).lastModified(), taxesChanged);
    EXPECT_EQ(QFile::permissions(taxes) & QFileDevice::ReadOther, QFileDevice::ReadOther) << "not closed";
    EXPECT_TRUE(QFileInfo(product).isSymLink() || QDir(product).isEmpty()) << "nothing made in it";
  }
}

TEST_F(Startup, ASecondInstanceOnAFreshMachineCreatesNoFolder) {
  // The runtime folder is made for the user alone, as the desktop makes it.
  ASSERT_FALSE(platform::desktop::mainProgramLockPath().isEmpty());
  QLockFile firstInstance(platform::desktop::mainProgramLockPath());
  ASSERT_TRUE(firstInstance.tryLock(0));
  EXPECT_EQ(start(), 0);
  EXPECT_FALSE(QFileInfo::exists(documents_ + QStringLiteral("/NVK Software")));
}

TEST_F(Startup, TheDocumentsFolderIsTheOnlySpecialFolder) {
  EXPECT_EQ(shell::GetSpecialFolder(shell::CSIDL_PERSONAL), documents_);
  EXPECT_EQ(shell::GetSpecialFolder(0), QString());
}

// A time as the questions say it: "on 03/14/2025 at 2:05 PM".
QString inWords(const QDateTime& time) {
  return time.isValid()
             ? QLocale::c().toString(time.toLocalTime(), QStringLiteral("'on' MM/dd/yyyy 'at' h:mm AP"))
             : QString();
}

// The work folder used last from the documents folder `documents`, as the user's program settings
// keep it: its id, where it was, when.
struct UsedLast {
  QByteArray id;
  QString where;
  QString when;  // as the questions say it
};
UsedLast usedLastIn(const QString& settingsFolder, const QString& documents) {
  const QString file = settingsFolder + QStringLiteral("/Quillmate.ini");
  const QString key =
      QString::fromLatin1(QCryptographicHash::hash(documents.toUtf8(), QCryptographicHash::Sha256).toHex());
  const auto value = [&](const char* name) {
    return platform::ini::readProfileString(file, QStringLiteral("Work folders used last"),
                                            key + u' ' + QString::fromLatin1(name), QString(), 32768);
  };
  return {value("Id").toLatin1(), value("Where"), inWords(QDateTime::fromString(value("When"), Qt::ISODate))};
}

// The id in the work folder `folder`, as its file holds it.
QByteArray idIn(const QString& folder) {
  return test::readFile(folder + QStringLiteral("/Quillmate.id")).trimmed();
}

// The question for a new work folder at `work`, where `lead` says what the start found, once `used`
// was the work folder used last.
QString newWorkFolderQuestion(const QString& lead, const UsedLast& used, const QString& work) {
  return lead +
         QStringLiteral(
             " Quillmate has made nothing there. The work folder you used last is %1 (last used %2), with "
             "your settings and payroll data. If it is on a disk that is not mounted now (the folder "
             "where the disk is mounted stands empty without it), answer No, mount the disk, then start "
             "Quillmate again. Answered Yes, Quillmate makes a new work folder at %3 for this start "
             "only, without your settings: a later start asks again before it uses it. Make a new work "
             "folder at %3 now? (No ends Quillmate.)")
             .arg(used.where, used.when, work);
}

// Quillmate knows the work folder used last from each documents folder by the folder's own id. The
// first start gives its folder an id (owner-only) and keeps it, and asks nothing; nor does a start in
// that folder moved whole into another documents folder, which keeps it as its own, nor one back in the
// first. In place of it (taken away, as a disk not mounted), the start asks before it makes anything:
// Return answers No, and No makes nothing; Yes makes a new work folder for that start only, and the
// next start asks whether to use it from now on, saying when the id of the one found at the very path
// of the one used last was written; a Yes makes it the one used last. His own folder back is then
// asked about the same way: its id file open to others, as one whose id cannot be taken, whose Yes gives
// it a new one.
TEST_F(Startup, TheWorkFolderUsedLastIsToldByItsOwnIdAndAnotherIsAskedAbout) {
  const QString settings = root_.filePath(QStringLiteral("settings"));
  const QString work = documents_ + QStringLiteral("/NVK Software/Quillmate");
  const auto newWorkFolder = [&](const QString& lead, const UsedLast& used) {
    return newWorkFolderQuestion(lead, used, work);
  };
  const auto anotherWorkFolder = [&](const QString& found, const UsedLast& used) -> QString {
    return found + QStringLiteral(
                       " Quillmate has used nothing there. The work folder you used last is %1 (last "
                       "used %2), with your settings and payroll data. If your work folder is on a disk "
                       "that is not mounted now (the folder where it is mounted stands without it, or "
                       "another disk, such as your backup disk, is mounted there), answer No, mount your "
                       "disk, then start Quillmate again. Answered Yes, Quillmate works in %3 from now "
                       "on, with the settings and files it holds. Use %3 as your work folder from now "
                       "on? (No ends Quillmate.)")
                       .arg(used.where, used.when, work);
  };
  // A start answered with `answer`: whether it went on to the main window.
  const auto asked = [&](const QString& question, base::Answer answer) {
    port_.expectMessage(question, answer, QStringLiteral("Quillmate"));
    endedWith_.reset();
    const bool shown = start() == 1;
    EXPECT_TRUE(port_.allUsed());
    if (!port_.messages().empty()) {
      EXPECT_EQ(port_.messages().back().defaultAnswer, std::optional(base::Answer::No))
          << "Return answers No";
    }
    EXPECT_EQ(endedWith_.has_value(), !shown);
    return shown;
  };

  EXPECT_EQ(start(), 1) << "the first start asks nothing";
  const QByteArray his = idIn(work);
  EXPECT_EQ(his.size(), 32) << his.toStdString();
  EXPECT_EQ(
      QFile::permissions(work + QStringLiteral("/Quillmate.id")),
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
  EXPECT_EQ(usedLastIn(settings, documents_).id, his);
  EXPECT_EQ(usedLastIn(settings, documents_).where, work);

  // Moved whole into another documents folder: the same folder.
  const QString moved = root_.filePath(QStringLiteral("Moved"));
  ASSERT_TRUE(QDir().mkpath(moved));
  // The lock of a run goes with the run.
  platform::desktop::releaseWorkFolder();
  ASSERT_TRUE(
      QDir().rename(documents_ + QStringLiteral("/NVK Software"), moved + QStringLiteral("/NVK Software")));
  platform::desktop::overrideDocumentsFolder(moved);
  EXPECT_EQ(start(), 1) << "nothing asked";
  platform::desktop::releaseWorkFolder();
  EXPECT_EQ(idIn(QString(moved + QStringLiteral("/NVK Software/Quillmate"))), his);
  EXPECT_EQ(usedLastIn(settings, moved).id, his);
  EXPECT_EQ(usedLastIn(settings, moved).where, QString(moved + QStringLiteral("/NVK Software/Quillmate")));
  EXPECT_EQ(usedLastIn(settings, documents_).where, work) << "each documents folder keeps its own";
  ASSERT_TRUE(
      QDir().rename(moved + QStringLiteral("/NVK Software"), documents_ + QStringLiteral("/NVK Software")));
  platform::desktop::overrideDocumentsFolder(documents_);
  EXPECT_EQ(start(), 1) << "nothing asked";

  // Taken away: the start asks before it makes anything.
  const QString away = documents_ + QStringLiteral("/NVK Software/Quillmate away");
  platform::desktop::releaseWorkFolder();
  ASSERT_TRUE(QDir().rename(work, away));
  const UsedLast before = usedLastIn(settings, documents_);
  const QString noQuillmate = newWorkFolder(
      QStringLiteral("The folder %1/NVK Software holds no folder \"Quillmate\", Quillmate's work folder.")
          .arg(documents_),
      before);
  EXPECT_FALSE(asked(noQuillmate, base::Answer::No));
  EXPECT_FALSE(QFileInfo::exists(work)) << "nothing made";
  // An empty folder in its place (where a disk is mounted on the work folder itself) is a new one too.
  ASSERT_TRUE(QDir().mkpath(work));
  EXPECT_FALSE(asked(
      newWorkFolder(
          QStringLiteral("The folder %1 is empty: no work folder of an earlier start is there.").arg(work),
          before),
      base::Answer::No));
  EXPECT_TRUE(QDir(work).isEmpty()) << "nothing made";
  EXPECT_EQ(QFile::permissions(work) & QFileDevice::ReadOther, QFileDevice::ReadOther) << "nor closed";
  ASSERT_TRUE(QDir().rmdir(work));
  EXPECT_TRUE(asked(noQuillmate, base::Answer::Yes));
  const QByteArray made = idIn(work);
  EXPECT_EQ(made.size(), 32);
  EXPECT_NE(made, his);
  EXPECT_EQ(usedLastIn(settings, documents_).id, his) << "a new work folder serves that start only";

  // The new folder at the next start, at the very path of the one used last: asked, saying when its id
  // was written; Yes makes it the one used from now on.
  const QString atTheSamePath =
      QStringLiteral(
          "Quillmate found at %1 a work folder other than the one you used last, though that one was at this "
          "very path: the folder there now carries an id of its own, written into its file Quillmate.id %2. "
          "Quillmate writes it when a start makes a new work folder (as one does, once you answer Yes, in "
          "the "
          "folder a disk is mounted on while the disk is not mounted), or first works in one an earlier "
          "version made.")
          .arg(work, inWords(QFileInfo(work + QStringLiteral("/Quillmate.id")).lastModified()));
  EXPECT_FALSE(asked(anotherWorkFolder(atTheSamePath, before), base::Answer::No));
  EXPECT_EQ(usedLastIn(settings, documents_).id, his);
  EXPECT_TRUE(asked(anotherWorkFolder(atTheSamePath, before), base::Answer::Yes));
  EXPECT_EQ(usedLastIn(settings, documents_).id, made);
  EXPECT_EQ(start(), 1) << "nothing asked";

  // His own folder back in its place, its id file open to others: one whose id cannot be taken.
  platform::desktop::releaseWorkFolder();
  ASSERT_TRUE(QDir(work).removeRecursively());
  ASSERT_TRUE(QDir().rename(away, work));
  ASSERT_EQ(::chmod(QFile::encodeName(work + QStringLiteral("/Quillmate.id")).constData(), 0666), 0);
  const UsedLast now = usedLastIn(settings, documents_);
  const QString noId = anotherWorkFolder(
      QStringLiteral(
          "Quillmate found at %1 a work folder, but cannot tell whether it is the one you used last: "
          "its file Quillmate.id, which holds a work folder's id, could not be taken as its id, "
          "because other users can change it.")
          .arg(work),
      now);
  EXPECT_FALSE(asked(noId, base::Answer::No));
  EXPECT_EQ(QFile::permissions(work + QStringLiteral("/Quillmate.id")) & QFileDevice::WriteOther,
            QFileDevice::WriteOther)
      << "nothing of it changed";
  EXPECT_TRUE(asked(noId, base::Answer::Yes));
  const QByteArray renewed = idIn(work);
  EXPECT_EQ(renewed.size(), 32);
  EXPECT_NE(renewed, his) << "an id others could have written is not kept";
  EXPECT_EQ(QFile::permissions(work + QStringLiteral("/Quillmate.id")) & QFileDevice::WriteOther, 0);
  EXPECT_EQ(usedLastIn(settings, documents_).id, renewed);
}

// The version before this update kept one work folder used last for the user, his in his documents
// folder. A start given another documents folder, which the start makes (as a scripted session's is),
// asks nothing and keeps its own. The one it lay in takes it as its own: with his work folder taken away
// (a disk not mounted), the start asks before it makes anything, naming it; with it back, nothing is
// asked.
TEST_F(Startup, ThePreviousVersionsWorkFolderUsedLastServesTheDocumentsFolderItLiesIn) {
  const QString settings = root_.filePath(QStringLiteral("settings"));
  const QString work = documents_ + QStringLiteral("/NVK Software/Quillmate");
  const QByteArray his = "HisWorkFolderOfThePreviousVers10";
  ASSERT_TRUE(QDir().mkpath(work));
  writeFile(work + QStringLiteral("/Quillmate.id"), his + '\n');
  ASSERT_EQ(::chmod(QFile::encodeName(work + QStringLiteral("/Quillmate.id")).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(settings));
  writeFile(settings + QStringLiteral("/Quillmate.ini"), "[Work folder used last]\r\nWhere=" + work.toUtf8() +
                                                             "\r\nWhen=2025-03-14T19:05:00Z\r\nId=" + his +
                                                             "\r\n");

  const QString other = root_.filePath(QStringLiteral("qm-run"));
  platform::desktop::overrideDocumentsFolder(other);
  EXPECT_EQ(start(), 1) << "nothing asked";
  platform::desktop::releaseWorkFolder();
  EXPECT_EQ(usedLastIn(settings, other).where, QString(other + QStringLiteral("/NVK Software/Quillmate")));

  platform::desktop::overrideDocumentsFolder(documents_);
  ASSERT_TRUE(QDir().rename(work, work + QStringLiteral(" away")));
  port_.expectMessage(
      newWorkFolderQuestion(
          QStringLiteral("The folder %1/NVK Software holds no folder \"Quillmate\", Quillmate's work folder.")
              .arg(documents_),
          {his, work, inWords(QDateTime(QDate(2025, 3, 14), QTime(19, 5), Qt::UTC))}, work),
      base::Answer::No, QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 0);
  EXPECT_TRUE(port_.allUsed());
  EXPECT_FALSE(QFileInfo::exists(work)) << "nothing made";

  ASSERT_TRUE(QDir().rename(work + QStringLiteral(" away"), work));
  endedWith_.reset();
  EXPECT_EQ(start(), 1) << "nothing asked";
  EXPECT_EQ(usedLastIn(settings, documents_).id, his);
}

// The first start after the update from a version that kept no work folder used last, in a documents
// folder that was there before it, asks before it makes a new work folder where the program settings
// show that the clerk used Quillmate before: answered No, as Return does, nothing is made. Answered Yes,
// the new work folder is made and kept as the one used last: the next start asks nothing.
TEST_F(Startup, TheFirstStartAfterTheUpdateAsksBeforeMakingAWorkFolderWhereQuillmateWasUsed) {
  const QString settings = root_.filePath(QStringLiteral("settings"));
  const QString work = documents_ + QStringLiteral("/NVK Software/Quillmate");
  struct Case {
    const char* name;
    const char* file;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"the payroll-item query Get Payroll Data keeps", "QBXLADIN.ini",
       "[Options]\r\nqbQueryType=qbPayrollItems\r\n"},
      {"the disk the version before found through a link", "Quillmate.ini",
       "[Work folder disks]\r\n0f3c2e=0123456789abcdef\r\n"},
      {"the work folder the version before used last, in another documents folder", "Quillmate.ini",
       "[Work folder used last]\r\nWhere=/media/disk/NVK Software/Quillmate\r\nId=" + QByteArray(32, 'x') +
           "\r\n"},
  };
  const QString question =
      QStringLiteral(
          "Your documents folder %1 holds no folder \"NVK Software\", where Quillmate keeps its work folder. "
          "Quillmate has made nothing there. This version of Quillmate notes the work folder you use, and "
          "has "
          "noted none yet, but your program settings show that an earlier version of Quillmate was used "
          "under "
          "your user account. If your work folder is on a disk that is not mounted now (the folder where the "
          "disk is mounted stands empty without it), answer No, mount the disk, then start Quillmate again. "
          "Answered Yes, Quillmate makes a new work folder at %2, without your settings, and works in it "
          "from "
          "now on. Make a new work folder at %2 now? (No ends Quillmate.)")
          .arg(documents_, work);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir(settings).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(settings));
    writeFile(settings + u'/' + QString::fromLatin1(c.file), c.bytes);
    port_.expectMessage(question, base::Answer::No, QStringLiteral("Quillmate"));
    endedWith_.reset();
    EXPECT_EQ(start(), 0);
    EXPECT_TRUE(port_.allUsed());
    ASSERT_FALSE(port_.messages().empty());
    EXPECT_EQ(port_.messages().back().defaultAnswer, std::optional(base::Answer::No)) << "Return answers No";
    EXPECT_TRUE(QDir(documents_).isEmpty()) << "nothing made";
  }

  port_.expectMessage(question, base::Answer::Yes, QStringLiteral("Quillmate"));
  endedWith_.reset();
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(port_.allUsed());
  const QByteArray made = idIn(work);
  EXPECT_EQ(made.size(), 32);
  EXPECT_EQ(usedLastIn(settings, documents_).id, made) << "kept as the one used last";
  platform::desktop::releaseWorkFolder();
  EXPECT_EQ(start(), 1) << "nothing asked";
}

}  // namespace

namespace {

const QString kTenfold = QStringLiteral(
    "UPDATE \"HoursWages\" SET \"EmpTotalWages\" = \"EmpTotalWages\" * 10, \"EmpTaxable\" = \"EmpTaxable\" * "
    "10");

// The uid of a user other than the one running the tests, when the tests may give a file away (as
// root); nothing otherwise.
std::optional<uid_t> anotherUser() {
  if (::geteuid() != 0) return std::nullopt;
  return uid_t(65534);  // "nobody"
}

void giveAway(const QString& path, uid_t user) {
  ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), user, gid_t(-1)), 0) << path.toStdString();
}

void setMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// What the start says of a work folder `folder` that others could change, in which the user's own
// settings file was kept.
QString openWorkFolderKeptSettings(const QString& folder) {
  return QStringLiteral(
             "Other users of this computer could change %1, where Quillmate keeps payroll data. Quillmate "
             "has "
             "made it private: only your user account can open it now. As one of them could have changed "
             "what "
             "was in it, Quillmate takes nothing from it: the working databases and the payroll-item "
             "workbooks "
             "were copied again from the program folder, and the payroll file, the payroll-item lists and "
             "the "
             "filled returns were removed (Get Payroll Data and View Form make them again).\n\nYour settings "
             "file BWK.Ini was kept: it is yours, and nobody else could change it.")
      .arg(folder);
}

class StartupLeftovers : public test::StartupMachine {
 protected:
  QString templateSql() const {
    return test::savedQuerySql(programFile(QStringLiteral("BWK.mdb")), "DeleteZeroWages");
  }
  // A journal that, played back onto the program folder's BWK.mdb, makes every gathering multiply
  // the wages by ten; checked on a copy of the template first, so a test that sees no tenfold
  // wages shows that it was not played back, not that it could not be.
  QByteArray tenfoldJournal() {
    const QString scratch = root_.filePath(QStringLiteral("scratch.mdb"));
    const QByteArray journal = test::hotJournalRestoring(
        test::databaseWithTenfoldWages(programFile(QStringLiteral("BWK.mdb")), scratch));
    const QString proof = root_.filePath(QStringLiteral("proof.mdb"));
    QFile::remove(proof);
    EXPECT_TRUE(QFile::copy(programFile(QStringLiteral("BWK.mdb")), proof));
    writeFile(proof + QStringLiteral("-journal"), journal);
    EXPECT_EQ(test::savedQuerySql(proof, "DeleteZeroWages"), kTenfold) << "SQLite plays such a journal back";
    return journal;
  }
  void expectFreshDatabases() {
    EXPECT_EQ(test::savedQuerySql(workFile(QStringLiteral("BWK.mdb")), "DeleteZeroWages"), templateSql());
    for (const char* leftover : {"BWK.mdb-journal", "BWK.mdb-wal", "BWK.mdb-shm", "Quillmate.mdb-journal"})
      EXPECT_FALSE(base::entryStatus(workFile(QString::fromLatin1(leftover))))
          << leftover << " is still there";
  }
};

}  // namespace

// A crash in the middle of a gathering leaves a journal beside the working database, which SQLite
// would play back onto the fresh copy of the next start (and so would one another user put there,
// of any kind). The start removes it without opening or following it, and says nothing: the working
// data is made afresh at every start. A folder there (his own, which another user may have renamed
// there) is never removed: it is set aside whole, and said.
TEST_F(StartupLeftovers, AJournalBesideTheWorkingDatabaseIsRemovedNeverPlayedBackOrOpened) {
  ASSERT_EQ(start(), 1);
  const QByteArray journal = tenfoldJournal();
  const QString outside = root_.filePath(QStringLiteral("outside.txt"));
  struct Case {
    const char* what;
    std::function<void(const QString& path)> plant;
  };
  std::vector<Case> cases = {
      {"the user's own hot journal",
       [&](const QString& path) {
         writeFile(path, journal);
         setMode(path, 0600);
       }},
      {"a FIFO, which would hold the start for ever",
       [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"a link to a file elsewhere",
       [&](const QString& path) {
         writeFile(outside, journal);
         ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()), 0);
       }},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner"))); }},
  };
  if (const std::optional<uid_t> other = anotherUser()) {
    cases.push_back({"another user's hot journal", [&, other](const QString& path) {
                       writeFile(path, journal);
                       giveAway(path, *other);
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(c.plant(workFile(QStringLiteral("BWK.mdb-journal"))));
    ASSERT_NO_FATAL_FAILURE(c.plant(workFile(QStringLiteral("Quillmate.mdb-journal"))));
    writeFile(workFile(QStringLiteral("BWK.mdb-wal")), "a write-ahead log of another run");
    writeFile(workFile(QStringLiteral("BWK.mdb-shm")), "its index");
    const bool folder = c.what == std::string("a folder");
    QStringList told;
    for (const char* name : {"BWK.mdb-journal", "Quillmate.mdb-journal"}) {
      const QString path = workFile(QString::fromLatin1(name));
      const QString aside = path + QStringLiteral(" (your folder, set aside by Quillmate)");
      told << QStringLiteral(
                  "Your folder %1 stood at a name where Quillmate keeps a file of its own. Quillmate set it "
                  "aside "
                  "as \"%2\" in the same folder (%3), as it was: nothing in it was used or changed.")
                  .arg(path, QFileInfo(aside).fileName(), aside);
    }
    const size_t said = port_.messages().size();
    if (folder) port_.expectMessage(told.join(QStringLiteral("\n\n")));
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(port_.allUsed());
    EXPECT_EQ(port_.messages().size(), said + (folder ? 1 : 0)) << "nothing else is said";
    for (const char* name : {"BWK.mdb-journal", "Quillmate.mdb-journal"}) {
      if (folder) {
        EXPECT_TRUE(QFileInfo(workFile(QString::fromLatin1(name)) +
                              QStringLiteral(" (your folder, set aside by Quillmate)/inner"))
                        .isDir())
            << "whole";
      }
    }
    expectFreshDatabases();
    EXPECT_FALSE(QFile::exists(outside) && readFile(outside) != journal)
        << "what a link led to is left as it was";
    QFile::remove(outside);
  }
}

// A work folder that other users could change until this start: it is made private, and nothing in
// it is taken for the user's own. The working databases and workbooks are copied again, the files
// the program makes again are removed, a settings file that is not the user's alone is set aside
// under a name that says so (not deleted), and the message says so, once, in words that are true.
TEST_F(StartupLeftovers, AFolderOthersCouldChangeGivesNothingOfWhatWasInIt) {
  ASSERT_EQ(start(), 1);
  const QString maker = documents_ + QStringLiteral("/NVK Software");
  const QByteArray journal = tenfoldJournal();
  const QByteArray settings =
      "[Options]\r\npname=Planted Preparer\r\npstreet=1 Elsewhere Road\r\nacroread=/tmp/theirs/viewer\r\n"
      "TOP=10\r\nLastReport=4\r\naltsidFL=1234567\r\n";
  writeFile(workFile(QStringLiteral("BWK.Ini")), settings);
  writeFile(workFile(QStringLiteral("BWK.mdb-journal")), journal);
  const QStringList madeAgain = {QStringLiteral("payroll.txt"), QStringLiteral("BWKPayItem.txt"),
                                 QStringLiteral("PI12-3456789.txt"), QStringLiteral("FilledInUCT6.pdf"),
                                 QStringLiteral("FilledInUCT61.pdf")};
  for (const QString& name : madeAgain) writeFile(workFile(name), "theirs");
  writeFile(workFile(QStringLiteral("UCT62501.txt")), "the user's own wage file, saved here");
  const std::optional<uid_t> other = anotherUser();
  for (const char* name : {"BWK.Ini", "BWK.mdb-journal", "payroll.txt", "FilledInUCT6.pdf"}) {
    const QString path = workFile(QString::fromLatin1(name));
    if (other) {
      giveAway(path, *other);
    } else {
      setMode(path, 0666);
    }
  }
  for (const QString& folder : {maker, QDir::cleanPath(workFolder())}) setMode(folder, 0777);
  const QString why =
      other ? QStringLiteral("it belongs to another user") : QStringLiteral("other users can change it");
  port_.expectMessage(
      QStringLiteral(
          "Other users of this computer could change %1 and %2, where Quillmate keeps payroll data. "
          "Quillmate "
          "has made them private: only your user account can open them now. As one of them could have "
          "changed what was in it, Quillmate takes nothing from it: the working databases and the "
          "payroll-item workbooks were copied again from the program folder, and the payroll file, the "
          "payroll-item lists and the filled returns were removed (Get Payroll Data and View Form make them "
          "again).\n\nThe settings file BWK.Ini in the work folder was not used, because %3. It was set "
          "aside "
          "as \"BWK (not yours alone).Ini\" in the same folder, and none of its settings were taken: the "
          "printer alignment (Options), the paid preparer (Options), the alternate transmitter (wage-file "
          "dialogs), the PDF viewer (Options). Type the ones you use again there.")
          .arg(maker, QDir::cleanPath(workFolder()), why),
      base::Answer::Ok, QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(port_.allUsed());

  EXPECT_TRUE(shell::PreparerName.isEmpty());
  EXPECT_TRUE(shell::PreparerStreet.isEmpty());
  EXPECT_TRUE(shell::AcrobatPath.isEmpty());
  EXPECT_TRUE(shell::transmitterStateId(QStringLiteral("FL")).isEmpty());
  EXPECT_EQ(shell::PrintTopMargin, QStringLiteral("0"));
  EXPECT_FALSE(base::entryStatus(workFile(QStringLiteral("BWK.Ini"))));
  EXPECT_EQ(readFile(workFile(QStringLiteral("BWK (not yours alone).Ini"))), settings) << "kept to copy from";
  for (const QString& name : madeAgain) EXPECT_FALSE(base::entryStatus(workFile(name))) << name.toStdString();
  EXPECT_EQ(readFile(workFile(QStringLiteral("UCT62501.txt"))),
            QByteArray("the user's own wage file, saved here"));
  expectFreshDatabases();

  // Said once: the folder is private now, and a settings file the user writes is theirs alone.
  ASSERT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("Pat Preparer")));
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(port_.messages().size(), 1U);
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"));
}

// The user's own settings file, that nobody else could change, is kept from a folder that was
// open, and the message says so; one that others can change is set aside even from a folder that
// was always private.
TEST_F(StartupLeftovers, TheUsersOwnSettingsAreKeptAndOnlyThose) {
  ASSERT_EQ(start(), 1);
  ASSERT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("Pat Preparer")));
  setMode(QDir::cleanPath(workFolder()), 0777);
  port_.expectMessage(openWorkFolderKeptSettings(QDir::cleanPath(workFolder())), base::Answer::Ok,
                      QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"));

  setMode(workFile(QStringLiteral("BWK.Ini")), 0666);
  port_.expectMessage(
      QStringLiteral("The settings file BWK.Ini in the work folder was not used, because other users can "
                     "change it. It was set aside as \"BWK (not yours alone).Ini\" in the same folder, and "
                     "none of its settings were taken: the paid preparer (Options). Type the ones you use "
                     "again there."),
      base::Answer::Ok, QStringLiteral("Quillmate"));
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(port_.allUsed());
  EXPECT_TRUE(shell::PreparerName.isEmpty());
}

// An access list entry naming another user on the work folder: where its mask lets them change the
// folder, the folder was open as it was found, and it is told and cleaned as an open folder, whatever
// taking the entry off then does; where the mask lets them in nowhere yet, the entry is taken off and
// told as such, and the user's files are kept.
TEST_F(StartupLeftovers, AWorkFolderOpenThroughANamedEntryIsToldAsOpenAsItWasFound) {
  ASSERT_EQ(start(), 1);
  ASSERT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("Pat Preparer")));
  const QString work = QDir::cleanPath(workFolder());
  struct Case {
    const char* name;
    QString mask;
    QString says;
    bool kept;
  };
  const Case cases[] = {
      {"the mask lets the other user change it", QStringLiteral("rwx"), openWorkFolderKeptSettings(work),
       false},
      {"the mask lets nobody in yet", QStringLiteral("---"),
       QStringLiteral(
           "Quillmate's folder %1 carried an access list naming other users, which lets them in as "
           "soon as a change of the folder's rights allows it. Quillmate keeps payroll data for you "
           "alone, so it took those entries off it. Nothing else was changed.")
           .arg(work),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"payroll.txt", "PI12-3456789.txt"}) {
      writeFile(workFile(QString::fromLatin1(name)), "the user's own");
      setMode(workFile(QString::fromLatin1(name)), 0600);
    }
    setMode(work, 0700);
    ASSERT_EQ(QProcess::execute(QStringLiteral("setfacl"),
                                {QStringLiteral("-m"), QStringLiteral("u:4242:rwx,m::%1").arg(c.mask), work}),
              0);
    port_.expectMessage(c.says, base::Answer::Ok, QStringLiteral("Quillmate"));
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(port_.allUsed());
    for (const char* name : {"payroll.txt", "PI12-3456789.txt"})
      EXPECT_EQ(base::entryStatus(workFile(QString::fromLatin1(name))).has_value(), c.kept) << name;
    EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"))
        << "his own settings, nobody else could change";
    EXPECT_EQ(QFile::permissions(work) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup), 0) << "private";
  }
}

// Whatever stands at the lock's name but a plain file of the user's is cleared before the lock is
// taken, unopened: a FIFO or a link to an endless device would hold the start for ever, and a folder
// would be taken for another Quillmate's lock. The start goes on, takes the lock, and says nothing,
// but of a folder, which it sets aside whole rather than remove, and names.
TEST_F(StartupLeftovers, WhatStandsAtTheLocksNameIsClearedUnopened) {
  ASSERT_EQ(start(), 1);
  const QString lock = workFile(QStringLiteral("Quillmate.lock"));
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  std::vector<Case> cases = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0); }},
      {"a link to an endless device",
       [&] { ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(lock).constData()), 0); }},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(lock + QStringLiteral("/inner"))); }},
  };
  if (const std::optional<uid_t> other = anotherUser()) {
    cases.push_back({"another user's file", [&, other] {
                       writeFile(lock, "99999\nquillmate\nelsewhere\n");
                       giveAway(lock, *other);
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::desktop::releaseWorkFolder();
    QFile::remove(lock);
    ASSERT_NO_FATAL_FAILURE(c.plant());
    const bool folder = c.what == std::string("a folder");
    const QString aside = lock + QStringLiteral(" (your folder, set aside by Quillmate)");
    if (folder) {
      port_.expectMessage(
          QStringLiteral(
              "Your folder %1 stood at a name where Quillmate keeps a file of its own. Quillmate set it "
              "aside as \"%2\" in the same folder (%3), as it was: nothing in it was used or changed.")
              .arg(lock, QFileInfo(aside).fileName(), aside));
    }
    const size_t said = port_.messages().size();
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(port_.allUsed());
    EXPECT_EQ(port_.messages().size(), said + (folder ? 1 : 0)) << "nothing else is said";
    if (folder) {
      EXPECT_TRUE(QFileInfo(aside + QStringLiteral("/inner")).isDir()) << "whole";
    }
    EXPECT_FALSE(endedWith_.has_value()) << "not taken for another Quillmate's lock";
    const std::optional<struct stat> st = base::entryStatus(lock);
    ASSERT_TRUE(st);
    EXPECT_TRUE(S_ISREG(st->st_mode) && st->st_uid == ::geteuid()) << "the lock is this run's own file";
  }
}

// A settings file that is not a plain file is set aside and named for what the program would have
// read through it: a link's settings are read through the link when it leads to a plain file, and
// said to be unread when it leads elsewhere; what it led to is left as it was.
TEST_F(StartupLeftovers, ASettingsFileThatIsNoPlainFileIsSetAsideNamingWhatItHeld) {
  ASSERT_EQ(start(), 1);
  const QString settings = workFile(QStringLiteral("BWK.Ini"));
  const QString elsewhere = root_.filePath(QStringLiteral("elsewhere.ini"));
  const QByteArray planted = "[Options]\r\npname=Planted Preparer\r\n";
  const QString setAside = workFile(QStringLiteral("BWK (not yours alone).Ini"));
  struct Case {
    const char* what;
    std::function<void()> plant;
    QString told;
  };
  const Case cases[] = {
      {"a link to a plain file",
       [&] {
         writeFile(elsewhere, planted);
         ASSERT_EQ(
             ::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(settings).constData()), 0);
       },
       QStringLiteral(
           "because it is a link to another file. It was set aside as \"BWK (not yours alone).Ini\" in "
           "the same folder, and none of its settings were taken: the paid preparer (Options). Type "
           "the ones you use again there.")},
      {"a link to an endless device",
       [&] { ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(settings).constData()), 0); },
       QStringLiteral(
           "because it is a link to another file. It was set aside as \"BWK (not yours alone).Ini\" in "
           "the same folder, and none of its settings were taken; what it held was not read.")},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0); },
       QStringLiteral(
           "because it is not a plain file. It was set aside as \"BWK (not yours alone).Ini\" in the "
           "same folder, and none of its settings were taken; what it held was not read.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(c.plant());
    port_.expectMessage(
        QStringLiteral("The settings file BWK.Ini in the work folder was not used, ") + c.told,
        base::Answer::Ok, QStringLiteral("Quillmate"));
    EXPECT_EQ(start(), 1);
    EXPECT_TRUE(port_.allUsed());
    EXPECT_TRUE(shell::PreparerName.isEmpty());
    EXPECT_FALSE(base::entryStatus(settings));
    ASSERT_TRUE(base::entryStatus(setAside));
    ASSERT_TRUE(base::removeEntry(setAside));
  }
  EXPECT_EQ(readFile(elsewhere), planted) << "what the link led to is left as it was";
}
