#include "update_machine.h"

#include "base/msgport.h"
#include "updater/install.h"

#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using test::snapshot;

const QString kRunning = QStringLiteral("Quillmate is running. Please exit Quillmate.");
const QString kRunningError = QStringLiteral("Quillmate is running. Please exit Quillmate");

QString damaged(const QString& problem) {
  return QStringLiteral("This update cannot be installed because its package is damaged or incomplete: ") +
         problem + QStringLiteral(". Nothing was changed.");
}

// The message of an installed file that could not be replaced, with the system's words for why.
QString notReplaced(const QString& target, int error) {
  return QStringLiteral(
             "The update could not be installed: %1 could not be replaced (%2). Nothing was changed.")
      .arg(target, QString::fromLocal8Bit(std::strerror(error)));
}

class Updater : public test::UpdateMachine {
 public:
  void SetUp() override {
    UpdateMachine::SetUp();
    base::setApplicationTitle(QStringLiteral("Update"));
  }
  void TearDown() override {
    base::setApplicationTitle(QStringLiteral("Quillmate for QuickBooks"));
    UpdateMachine::TearDown();
  }

  // Runs the updater, which must refuse with this message and change nothing at all.
  void expectRefusal(const QString& text, const QString& title) {
    const auto installBefore = snapshot(install_);
    const auto packageBefore = snapshot(package_);
    port_.expectMessage(text, base::Answer::Ok, title);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(snapshot(install_), installBefore) << "the installation is as it was";
    EXPECT_EQ(snapshot(package_), packageBefore) << "the update stays, to be run again";
    EXPECT_TRUE(port_.allUsed());
    for (const base::Message& shown : port_.messages()) {
      EXPECT_EQ(shown.buttons, base::Buttons::Ok);
      EXPECT_EQ(shown.icon, base::Icon::None);
    }
  }
};

TEST_F(Updater, AnUpdateReplacesTheProgramFilesAndHelpFilesAndIsThenUsedUp) {
  QFile::setPermissions(installed(QStringLiteral("quillmate")), QFile::ReadOwner | QFile::WriteOwner |
                                                                    QFile::ExeOwner | QFile::ReadOther |
                                                                    QFile::ExeOther);
  test::writeFile(inPackage(QStringLiteral("nvksoftwarefiles/.hidden")), "not part of the update");
  writeManifest();

  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(port_.messages().empty());

  const QMap<QString, QByteArray> expected = {
      {QStringLiteral("quillmate"), test::programFile(25, 12)},
      {QStringLiteral("BlankF941.pdf"), "new 941 form"},
      {QStringLiteral("BlankF940.pdf"), "new 940 form"},
      {QStringLiteral("Help/"), {}},
      {QStringLiteral("Help/quillmate.pdf"), "new help"},
  };
  EXPECT_EQ(snapshot(install_), expected) << "every file new, nothing staged or kept left behind";
  EXPECT_TRUE(QFileInfo(installed(QStringLiteral("quillmate"))).isExecutable())
      << "the program keeps the installed file's permissions";

  // The program files are used up; hidden files and the help files stay, as the folders do.
  const QMap<QString, QByteArray> left = {
      {QStringLiteral("nvksoftwarefiles/"), {}},
      {QStringLiteral("nvksoftwarefiles/.hidden"), "not part of the update"},
      {QStringLiteral("Help/"), {}},
      {QStringLiteral("Help/quillmate.pdf"), "new help"},
  };
  EXPECT_EQ(snapshot(package_), left);
}

TEST_F(Updater, AnUpdateOfHelpFilesOnlyMakesTheHelpFolder) {
  ASSERT_TRUE(QDir(installed(QStringLiteral("Help"))).removeRecursively());
  ASSERT_TRUE(QDir(inPackage(QStringLiteral("nvksoftwarefiles"))).removeRecursively());
  manifestPaths_ = QStringList{QStringLiteral("Help/quillmate.pdf")};
  writeManifest();

  EXPECT_EQ(run(), 0);
  EXPECT_EQ(test::readFile(installed(QStringLiteral("Help/quillmate.pdf"))), QByteArray("new help"));
  EXPECT_EQ(test::readFile(installed(QStringLiteral("BlankF941.pdf"))), QByteArray("old 941 form"));
}

TEST_F(Updater, TheEarlierProgramNameAndAPathOfAnyLengthAreFollowed) {
  // An installation deep enough that its path is far longer than 128 bytes, found only under the
  // earlier program name, registered with blanks around the path and rubbish after a NUL.
  install_ = root_.filePath(QStringLiteral("a long folder name for an installation/") + QString(120, u'x'));
  ASSERT_TRUE(QDir().mkpath(install_));
  test::writeFile(installed(QStringLiteral("bwk")), test::programFile(18, 0));
  QFile::remove(QDir(appPaths_).filePath(QStringLiteral("quillmate")));
  register_(QStringLiteral("bwk"),
            "   " + installed(QStringLiteral("bwk")).toUtf8() + "  " + '\0' + "/tmp/bwk");
  writeManifest();

  EXPECT_EQ(run(), 0);
  EXPECT_EQ(updater::InstallFolder, install_ + u'/');
  EXPECT_EQ(test::readFile(installed(QStringLiteral("BlankF941.pdf"))), QByteArray("new 941 form"));
  EXPECT_EQ(test::readFile(installed(QStringLiteral("Help/quillmate.pdf"))), QByteArray("new help"));
}

// ---- The package check -------------------------------------------------------------------------

struct Tampering {
  const char* name;
  std::function<void(test::UpdateMachine&)> tamper;  // after the manifest was written
  QString problem;
};
void PrintTo(const Tampering& c, std::ostream* os) { *os << c.name; }

class TamperedPackage : public Updater, public ::testing::WithParamInterface<Tampering> {};

QByteArray sha256Hex(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

const Tampering kTamperings[] = {
    {"FileChanged",
     [](test::UpdateMachine& m) {
       test::writeFile(m.inPackage(QStringLiteral("nvksoftwarefiles/BlankF941.pdf")), "edited 941 form");
     },
     QStringLiteral("nvksoftwarefiles/BlankF941.pdf does not match its checksum")},
    {"HelpFileChanged",
     [](test::UpdateMachine& m) {
       test::writeFile(m.inPackage(QStringLiteral("Help/quillmate.pdf")), "other help");
     },
     QStringLiteral("Help/quillmate.pdf does not match its checksum")},
    {"FileAdded",
     [](test::UpdateMachine& m) {
       test::writeFile(m.inPackage(QStringLiteral("nvksoftwarefiles/libextra.so")), "unlisted code");
     },
     QStringLiteral("nvksoftwarefiles/libextra.so is not in SHA256SUMS")},
    {"FileMissing",
     [](test::UpdateMachine& m) {
       QFile::remove(m.inPackage(QStringLiteral("nvksoftwarefiles/BlankF940.pdf")));
     },
     QStringLiteral("SHA256SUMS names nvksoftwarefiles/BlankF940.pdf, which the package does not have")},
    {"HiddenFileNamed",
     [](test::UpdateMachine& m) {
       test::writeFile(m.inPackage(QStringLiteral("nvksoftwarefiles/.profile")), "x");
       m.appendToManifest(sha256Hex("x") + "  nvksoftwarefiles/.profile\n");
     },
     QStringLiteral("SHA256SUMS names nvksoftwarefiles/.profile, which the package does not have")},
    {"AbsolutePath", [](test::UpdateMachine& m) { m.appendToManifest(sha256Hex("x") + "  /etc/passwd\n"); },
     QStringLiteral("SHA256SUMS names a file outside the update's folders: /etc/passwd")},
    {"ParentFolder",
     [](test::UpdateMachine& m) {
       m.appendToManifest(sha256Hex("x") + "  nvksoftwarefiles/../../outside\n");
     },
     QStringLiteral("SHA256SUMS names a file outside the update's folders: nvksoftwarefiles/../../outside")},
    {"DeeperFolder",
     [](test::UpdateMachine& m) { m.appendToManifest(sha256Hex("x") + "  Help/sub/page.pdf\n"); },
     QStringLiteral("SHA256SUMS names a file outside the update's folders: Help/sub/page.pdf")},
    {"OtherFolder",
     [](test::UpdateMachine& m) { m.replaceInManifest("  Help/quillmate.pdf", "  Docs/quillmate.pdf"); },
     QStringLiteral("SHA256SUMS names a file outside the update's folders: Docs/quillmate.pdf")},
    {"LinkLeadingOut",
     [](test::UpdateMachine& m) {
       const QString outside = QDir(m.root_.path()).filePath(QStringLiteral("outside.so"));
       test::writeFile(outside, "code from elsewhere");
       ASSERT_TRUE(QFile::link(outside, m.inPackage(QStringLiteral("nvksoftwarefiles/libfrom.so"))));
       m.appendToManifest(sha256Hex("code from elsewhere") + "  nvksoftwarefiles/libfrom.so\n");
     },
     QStringLiteral("nvksoftwarefiles/libfrom.so is a link or not a plain file")},
    {"FolderIsALink",
     [](test::UpdateMachine& m) {
       const QString outside = QDir(m.root_.path()).filePath(QStringLiteral("otherhelp"));
       ASSERT_TRUE(QDir().rename(m.inPackage(QStringLiteral("Help")), outside));
       ASSERT_TRUE(QFile::link(outside, m.inPackage(QStringLiteral("Help"))));
     },
     QStringLiteral("the folder Help is a link")},
    {"NoManifest", [](test::UpdateMachine& m) { QFile::remove(m.inPackage(QStringLiteral("SHA256SUMS"))); },
     QStringLiteral("it has no readable list of its files (SHA256SUMS)")},
    {"MalformedLine",
     [](test::UpdateMachine& m) {
       m.replaceInManifest("  nvksoftwarefiles/BlankF941.pdf", " nvksoftwarefiles/BlankF941.pdf");
     },
     QStringLiteral("line 2 of SHA256SUMS is not a checksum line")},
    {"ManifestTooLarge",
     [](test::UpdateMachine& m) { m.appendToManifest(QByteArray(128 * 1024, ' ') + '\n'); },
     QStringLiteral("its list of files (SHA256SUMS) is longer than 128 KB")},
    {"ManifestOfBlankLines", [](test::UpdateMachine& m) { m.appendToManifest(QByteArray(1000, '\n')); },
     QStringLiteral("its list of files (SHA256SUMS) has more than 1000 lines")},
    {"ListedTwice",
     [](test::UpdateMachine& m) { m.appendToManifest(sha256Hex("new help") + "  Help/quillmate.pdf\n"); },
     QStringLiteral("SHA256SUMS names Help/quillmate.pdf twice")},
};

TEST_P(TamperedPackage, IsRefusedAndNothingChanges) {
  writeManifest();
  GetParam().tamper(*this);
  expectRefusal(damaged(GetParam().problem), QStringLiteral("Update"));
}

INSTANTIATE_TEST_SUITE_P(Updater, TamperedPackage, ::testing::ValuesIn(kTamperings),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Updater, AManifestWrittenBySha256sumIsAccepted) {
  if (QStandardPaths::findExecutable(QStringLiteral("sha256sum")).isEmpty()) GTEST_SKIP() << "no sha256sum";
  // Binary mode marks each name with "*"; the text mode's two blanks are what the fixture writes.
  QProcess sha256sum;
  sha256sum.setWorkingDirectory(package_);
  sha256sum.setStandardOutputFile(inPackage(QStringLiteral("SHA256SUMS")));
  sha256sum.start(QStringLiteral("sha256sum"), QStringList{QStringLiteral("--binary")} + manifestPaths_);
  ASSERT_TRUE(sha256sum.waitForFinished());
  ASSERT_EQ(sha256sum.exitCode(), 0);
  ASSERT_TRUE(
      test::readFile(inPackage(QStringLiteral("SHA256SUMS"))).contains(" *nvksoftwarefiles/quillmate\n"));

  EXPECT_EQ(run(), 0);
  EXPECT_EQ(test::readFile(installed(QStringLiteral("quillmate"))), test::programFile(25, 12));
}

// ---- Refusals before the package is looked at --------------------------------------------------

TEST_F(Updater, TheRunningMainProgramBlocksTheUpdateByItsLockOrItsWindow) {
  writeManifest();
  {
    // The lock the main program takes at its start, held as a running instance holds it.
    QLockFile lock(platform::desktop::mainProgramLockPath());
    ASSERT_TRUE(QDir().mkpath(root_.filePath(QStringLiteral("run"))));
    ASSERT_TRUE(lock.tryLock(0));
    expectRefusal(kRunning, QStringLiteral("Update"));
  }
  desktop_.windowTitles = QStringList{QStringLiteral("Quillmate for QuickBooks"), QStringLiteral("Form7")};
  expectRefusal(kRunning, QStringLiteral("Update"));

  // Once the program has ended, the same update goes in.
  desktop_.windowTitles = QStringList{QStringLiteral("Form71"), QStringLiteral("form7")};
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(test::readFile(installed(QStringLiteral("quillmate"))), test::programFile(25, 12));
}

struct Refusal {
  const char* name;
  std::function<void(test::UpdateMachine&)> arrange;
  QString text;
  QString title;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RefusedInstallation : public Updater, public ::testing::WithParamInterface<Refusal> {};

const QString kNotInstalled1 =
    QStringLiteral("Can't find Quillmate - 1. Quillmate has to be installed before update can be applied.");
const QString kNotInstalled2 =
    QStringLiteral("Can't find Quillmate - 2. Quillmate has to be installed before update can be applied.");

const Refusal kRefusals[] = {
    {"NoEntry",
     [](test::UpdateMachine& m) { QFile::remove(QDir(m.appPaths_).filePath(QStringLiteral("quillmate"))); },
     kNotInstalled1, QStringLiteral("Updater")},
    {"ProgramFileMissing",
     [](test::UpdateMachine& m) { QFile::remove(m.installed(QStringLiteral("quillmate"))); }, kNotInstalled2,
     QStringLiteral("Updater")},
    {"EmptyEntry", [](test::UpdateMachine& m) { m.register_(QStringLiteral("quillmate"), "  \n"); },
     kNotInstalled2, QStringLiteral("Updater")},
    {"RelativePath", [](test::UpdateMachine& m) { m.register_(QStringLiteral("quillmate"), "quillmate"); },
     kNotInstalled2, QStringLiteral("Updater")},
    {"NoVersionData",
     [](test::UpdateMachine& m) {
       test::writeFile(m.installed(QStringLiteral("quillmate")), test::elfFile({{".text", "code"}}));
     },
     kNotInstalled2, QStringLiteral("Updater")},
    {"Version17",
     [](test::UpdateMachine& m) {
       test::writeFile(m.installed(QStringLiteral("quillmate")), test::programFile(17, 99));
     },
     QStringLiteral(
         "Your Version of Quillmate is not supported. Please visit www.nvksoftware.com to check for "
         "available upgrades."),
     QStringLiteral("Update")},
    {"NameInOtherLetterCase",
     [](test::UpdateMachine& m) {
       test::writeFile(m.installed(QStringLiteral("Quillmate")), test::programFile(25, 0));
       m.register_(QStringLiteral("quillmate"), m.installed(QStringLiteral("Quillmate")).toUtf8());
     },
     QStringLiteral("Unexpected error has occurred: the registered program file <install>/Quillmate is not "
                    "named quillmate. Please contact Tech Support"),
     QStringLiteral("Update")},
    {"OtherProgramRegistered",
     [](test::UpdateMachine& m) {
       test::writeFile(m.installed(QStringLiteral("quillmate-old")), test::programFile(25, 0));
       m.register_(QStringLiteral("quillmate"), m.installed(QStringLiteral("quillmate-old")).toUtf8());
     },
     QStringLiteral("Unexpected error has occurred: the registered program file <install>/quillmate-old is "
                    "not named quillmate. Please contact Tech Support"),
     QStringLiteral("Update")},
    {"ProgramFiles101", [](test::UpdateMachine& m) { m.addProgramFiles(98); },
     damaged(QStringLiteral("the folder nvksoftwarefiles holds more than 100 files")),
     QStringLiteral("Update")},
};

TEST_P(RefusedInstallation, ChangesNothing) {
  GetParam().arrange(*this);
  writeManifest();
  expectRefusal(QString(GetParam().text).replace(QStringLiteral("<install>"), install_), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Updater, RefusedInstallation, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Updater, AHundredProgramFilesAreAllInstalled) {
  addProgramFiles(97);
  writeManifest();
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(updater::FileCount, 0);
  EXPECT_EQ(QDir(install_).entryList(QDir::Files).size(), 100);
  EXPECT_EQ(test::readFile(installed(QStringLiteral("file096.dat"))), QByteArray("96"));
}

// ---- Failures while the files are replaced -----------------------------------------------------

struct CopyFailure {
  const char* name;
  QString failingTarget;  // the installed file whose replacing fails
  int error;              // errno
  bool inUse;             // said as the main program still running
};
void PrintTo(const CopyFailure& c, std::ostream* os) { *os << c.name; }

class FailingCopy : public Updater, public ::testing::WithParamInterface<CopyFailure> {};

// Files are replaced program files first (in name order), then help files: BlankF940.pdf,
// BlankF941.pdf, quillmate, Help/quillmate.pdf.
// A failure says its cause: a full disk or a refused permission is not a running program.
const CopyFailure kCopyFailures[] = {
    {"LastHelpFileFails", QStringLiteral("Help/quillmate.pdf"), EIO, false},
    {"HelpFileDiskFull", QStringLiteral("Help/quillmate.pdf"), ENOSPC, false},
    {"ProgramFileDenied", QStringLiteral("BlankF941.pdf"), EACCES, false},
    {"FileBusy", QStringLiteral("BlankF941.pdf"), ETXTBSY, true},
    {"MainProgramFileDiskFull", QStringLiteral("quillmate"), ENOSPC, false},
};

TEST_P(FailingCopy, LeavesTheOldInstallationWorking) {
  writeManifest();
  const QString failing = installed(GetParam().failingTarget);
  int renames = 0;
  updater::setRename([&](const QString& from, const QString& to) {
    if (to == failing && from.endsWith(u".qltupdate-new"))
      return std::error_code(GetParam().error, std::generic_category());
    ++renames;
    return test::renameForReal(from, to);
  });
  expectRefusal(GetParam().inUse ? kRunningError : notReplaced(failing, GetParam().error),
                QStringLiteral("Error"));
  if (GetParam().failingTarget.startsWith(u"Help")) {
    // The 940 form is new: undoing it removes it, with no old file to rename back.
    EXPECT_EQ(renames, 3 + 2) << "three files were replaced and undone before the help file failed";
  }
}

INSTANTIATE_TEST_SUITE_P(Updater, FailingCopy, ::testing::ValuesIn(kCopyFailures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Updater, AFolderInTheWayOfTheLastFileUndoesTheWholeUpdate) {
  // No injected failure: the installation itself cannot take the last file.
  addFile(QStringLiteral("Help/zz-index.pdf"), "new index");
  ASSERT_TRUE(QDir().mkpath(installed(QStringLiteral("Help/zz-index.pdf/page"))));
  writeManifest();
  expectRefusal(notReplaced(installed(QStringLiteral("Help/zz-index.pdf")), EISDIR), QStringLiteral("Error"));
}

// ---- A hostile package ------------------------------------------------------------------------

TEST_F(Updater, TheCleanUpNeverFollowsAFolderSwappedForALinkAfterTheCheck) {
  writeManifest();
  // Files of the same names elsewhere, which a link put in the folder's place leads to.
  const QString elsewhere = root_.filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  for (const char* name : {"quillmate", "BlankF941.pdf", "BlankF940.pdf", "notes.txt"})
    test::writeFile(QDir(elsewhere).filePath(QString::fromLatin1(name)), "not the package's");
  const auto elsewhereBefore = snapshot(elsewhere);
  const QString moved = root_.filePath(QStringLiteral("moved"));
  bool swapped = false;
  updater::setRename([&](const QString& from, const QString& to) {
    if (!swapped) {
      swapped = QDir().rename(inPackage(QStringLiteral("nvksoftwarefiles")), moved) &&
                QFile::link(elsewhere, inPackage(QStringLiteral("nvksoftwarefiles")));
    }
    return test::renameForReal(from, to);
  });

  EXPECT_EQ(run(), 0);
  ASSERT_TRUE(swapped);
  EXPECT_EQ(snapshot(elsewhere), elsewhereBefore) << "the files the link leads to are untouched";
  EXPECT_EQ(QDir(moved).entryList(QDir::Files), QStringList()) << "the package's own files are used up";
  EXPECT_EQ(test::readFile(installed(QStringLiteral("BlankF941.pdf"))), QByteArray("new 941 form"));
}

TEST_F(Updater, InstalledFilesGetTheInstallationsModesNeverSetIdOrWorldWritableBits) {
  addFile(QStringLiteral("nvksoftwarefiles/qmhelper"), "a new helper program");
  writeManifest();
  const auto setMode = [](const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
  };
  setMode(inPackage(QStringLiteral("nvksoftwarefiles/qmhelper")), 04777);
  setMode(inPackage(QStringLiteral("nvksoftwarefiles/BlankF940.pdf")), 02666);
  setMode(inPackage(QStringLiteral("nvksoftwarefiles/quillmate")), 0600);
  setMode(installed(QStringLiteral("quillmate")), 0755);
  setMode(installed(QStringLiteral("BlankF941.pdf")), 0666);

  EXPECT_EQ(run(), 0);
  const struct {
    const char* file;
    mode_t mode;
  } expected[] = {
      {"qmhelper", 0755},       // a new program
      {"BlankF940.pdf", 0644},  // new data
      {"quillmate", 0755},      // keeps the installed program's mode, whatever the package's
      {"BlankF941.pdf", 0644},  // keeps the installed file's mode, less the world's write
  };
  for (const auto& e : expected) {
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(installed(QString::fromLatin1(e.file))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, e.mode) << e.file;
  }
}

}  // namespace
