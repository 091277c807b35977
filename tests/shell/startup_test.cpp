#include "startup_fixture.h"
#include "support/read_only_folder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <csignal>
#include <cstring>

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

TEST_F(Startup, AShippedFileMissingStopsTheCopyThereSaysWhichAndTheWindowStillShows) {
  ASSERT_TRUE(QFile::remove(programFile(QStringLiteral("PayItems.xlsx"))));
  port_.expectMessage(
      QStringLiteral("PayItems.xlsx is missing from the program folder ") + program_ + u"/." + kCannotGather,
      base::Answer::Ok, QStringLiteral("Error"));
  EXPECT_EQ(start(), 1);
  for (const char* copied : {"Quillmate.mdb", "BWK.mdb", "PayItems.xls"}) {
    EXPECT_TRUE(QFileInfo::exists(workFile(QString::fromUtf8(copied)))) << copied;
  }
  for (const char* missing : {"PayItems.xlsx", "de8300.pdf", "webdisk.pdf"}) {
    EXPECT_FALSE(QFileInfo::exists(workFile(QString::fromUtf8(missing)))) << missing;
  }
  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("N")) << "the steps after the copy still ran";
}

TEST_F(Startup, FailingStepsAreSkippedAndOnlyTheFirstProblemIsSaid) {
  // No shipped file at all, no usable place for the instance lock, and settings already written.
  for (const QString& name : kShippedFiles) QFile::remove(programFile(name));
  writeFile(root_.filePath(QStringLiteral("notafolder")), "x");
  platform::desktop::overrideRuntimeFolder(root_.filePath(QStringLiteral("notafolder/run")));
  ASSERT_TRUE(QDir().mkpath(workFolder()));
  writeFile(workFile(QStringLiteral("BWK.Ini")), "[Options]\r\npname=Pat\r\n");
  port_.expectMessage(QStringLiteral("Quillmate.mdb is missing from the program folder ") + program_ + u"/." +
                      kCannotGather);

  EXPECT_EQ(start(), 1);
  EXPECT_FALSE(shell::SecondInstance) << "an instance check that cannot run does not stop the program";
  EXPECT_EQ(shell::WorkDbOpen, QString()) << "the reset failed and the database is not marked open";
  EXPECT_FALSE(shell::WorkDb.isOpen());
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat"));
  EXPECT_EQ(shell::IniFile, workFile(QStringLiteral("BWK.Ini")));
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
      kCannotGather);
  {
    const FileSizeLimit limit(4096);
    start();
  }
  EXPECT_EQ(readFile(workFile(QStringLiteral("Quillmate.mdb"))), earlier);
  EXPECT_EQ(QDir(workFolder()).entryList(QDir::Files | QDir::Hidden).filter(u".part").size(), 0);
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
      kCannotGather);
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
      kCannotGather);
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
      kCannotGather);
  EXPECT_EQ(start(), 1) << "the window shows";
  EXPECT_TRUE(port_.allUsed());
  EXPECT_FALSE(endedWith_.has_value()) << "not ended as if another Quillmate held the folder";
}

// What the start says of a documents folder other users can change.
QString documentsNotice(const QString& folder) {
  return QStringLiteral(
             "Other users of this computer can change your documents folder %1: one of "
             "them could move Quillmate's folder away and put a folder of their own in "
             "its place. Quillmate refuses to work in such a folder, but it cannot stop "
             "the change. To close your documents folder to them, run this command in "
             "a terminal:\n\n    chmod go-w '%1'")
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
                         "open them now.")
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

// A work folder that leads into another user's folder, or that another user owns, is refused
// before anything is copied into it.
TEST_F(Startup, AWorkFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const QString elsewhere = root_.filePath(QStringLiteral("someone-else/Quillmate"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QDir().mkpath(documents_ + QStringLiteral("/NVK Software")));
  ASSERT_TRUE(QFile::link(elsewhere, documents_ + QStringLiteral("/NVK Software/Quillmate")));
  struct Case {
    const char* name;
    QString chowned;
    QString message;
  };
  const QString link = documents_ + QStringLiteral("/NVK Software/Quillmate");
  const QString target = QFileInfo(elsewhere).canonicalFilePath();
  const QString parent = QFileInfo(target).absolutePath();
  const Case cases[] = {
      {"a link into another user's folder", parent,
       QStringLiteral("The folder %1 (which leads to %2) lies in %3, which belongs to another user.")
           .arg(link, target, parent)},
      {"a folder of another user", target,
       QStringLiteral("The folder %1 (which leads to %2) belongs to another user.").arg(link, target)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::chown(QFile::encodeName(c.chowned).constData(), 4242, 4242), 0) << c.name;
    port_.expectMessage(
        c.message + QStringLiteral(" Quillmate keeps payroll data only in a folder of your own."),
        base::Answer::Ok, QStringLiteral("Error"));
    endedWith_.reset();
    EXPECT_EQ(start(), 0) << c.name;
    EXPECT_EQ(endedWith_, 0) << c.name;
    EXPECT_TRUE(port_.allUsed()) << c.name;
    EXPECT_TRUE(QDir(elsewhere).entryList(QDir::Files).isEmpty()) << c.name << ": nothing copied there";
    ASSERT_EQ(::chown(QFile::encodeName(c.chowned).constData(), 0, 0), 0) << c.name;
  }
}

TEST_F(Startup, ASecondInstanceOnAFreshMachineCreatesNoFolder) {
  ASSERT_TRUE(QDir().mkpath(runtime_));
  QLockFile firstInstance(platform::desktop::mainProgramLockPath());
  ASSERT_TRUE(firstInstance.tryLock(0));
  EXPECT_EQ(start(), 0);
  EXPECT_FALSE(QFileInfo::exists(documents_ + QStringLiteral("/NVK Software")));
}

TEST_F(Startup, TheDocumentsFolderIsTheOnlySpecialFolder) {
  EXPECT_EQ(shell::GetSpecialFolder(shell::CSIDL_PERSONAL), documents_);
  EXPECT_EQ(shell::GetSpecialFolder(0), QString());
}

}  // namespace
