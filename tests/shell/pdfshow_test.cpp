/*
 * Checks how a saved form reaches a PDF viewer, by driving shell::CheckAcrobat and
 * shell::OpenFilledPDF with the dialogs scripted and the desktop faked, while the work folder, its
 * files and their rights are real ones in a temporary folder. A test puts files and shell settings
 * in place, queues the dialogs it expects together with their answers, makes the call, and then
 * reads what the fake desktop recorded as started or opened. Expectations have to be queued before
 * the call that uses them up. Later tests change owners and rights of folders, and some of that
 * runs only as root.
 */
#include "shell/pdfshow.h"

#include "platform/desktop/desktop.h"

#include "shell/selection.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/qt_print.h"
#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The blank after the last full stop belongs to the expected text; trimming it here would change
// what the message is compared with.
const QString kBusyMessage = QStringLiteral(
    "Acrobat Reader is running. Please exit Acrobat Reader so Quillmate for QuickBooks can display your "
    "form. ");
// What the user is told when the desktop has no PDF viewer: where the form is.
QString locateMessage(const QString& document) {
  // The document's name is joined straight onto WorkDir, which works only because SetUp leaves a
  // slash at its end.
  return QStringLiteral(
             "No PDF viewer is set up on this desktop, so the form cannot be shown. It was saved as\n") +
         QDir::toNativeSeparators(shell::WorkDir + document) +
         QStringLiteral(
             "\n\nClick OK to choose the program that shows PDF files (Debian: \"sudo apt install "
             "evince\" installs one), or Cancel to open the file yourself.");
}

// Folders are listed along with files, but names starting with a dot are not, as QDir::Hidden is
// not asked for. Sorting minds case, so capitals come first: "FilledInOld.pdf" stands before
// "de8300.pdf". Expected lists have to be written in that order. A folder that does not exist
// gives an empty list, just like an empty one.
std::vector<std::string> filesIn(const QString& folder) {
  std::vector<std::string> names;
  for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
    names.push_back(name.toStdString());
  }
  return names;
}

// Gives each test its own work folder and the same starting flags. The tests never pass port_ or
// desktop_ to the shell; as members they live from before SetUp until after TearDown.
class PdfShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    // A work folder with blanks in its path, as under "My Documents".
    const QString work = root_.filePath(QStringLiteral("NVK Software/Quillmate"));
    ASSERT_TRUE(QDir().mkpath(work));
    // The slash at the end is a rule of WorkDir: the tests append bare file names to it, and so
    // does the expected argument of the viewer.
    shell::WorkDir = work + u'/';
    shell::IniFile = shell::WorkDir + u"BWK.Ini";
    // Both flags start at the value that means nothing happened, so a test that finds "Y" in
    // AcrobatBusy or "N" in ContinueFlag knows the call under test put it there.
    shell::AcrobatBusy = QStringLiteral("N");
    shell::ContinueFlag = QStringLiteral("Y");
  }
  // The shell's settings live outside the fixture and would carry over into the next test of the
  // same process. SetUp does not set AcrobatPath, yet some tests count on finding it empty.
  void TearDown() override {
    shell::resetPdfShowState();
    shell::resetSettings();
    shell::resetSelectionState();
  }
  // Makes an empty file in the work folder. A failed ASSERT leaves only this helper, not the test
  // that called it, so the test goes on with its failure already noted.
  void touch(const QString& name) {
    QFile f(shell::WorkDir + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A viewer program installed at `relative` in the test's folder, as its user installs one: a
  // file of theirs that they alone may change, which may be run.
  QString installedViewer(const QString& relative, mode_t mode = 0755) {
    // EXPECT is used throughout because ASSERT cannot stand in a function that returns a value.
    const QString path = root_.filePath(relative);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write("#!/bin/sh\nexit 0\n") > 0);
    f.close();
    // The rights are set by chmod and not left to the creation of the file, where the umask would
    // take bits away: with a umask of 022, a wanted 0777 would end up as 0755 and the test of a
    // changeable viewer would test nothing.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    // Links in the temporary folder's own path are resolved, so the tests compare and store one
    // settled spelling. The file has to exist by now, as canonicalFilePath gives an empty string
    // otherwise.
    return QFileInfo(path).canonicalFilePath();
  }

  // Deletes the whole tree when the fixture goes, so anything mounted inside it has to be
  // unmounted before the test ends.
  QTemporaryDir root_;
  test::ScriptedPort port_;
  test::FakeReaderDesktop desktop_;
};

// One window title and whether it counts as a running reader. The text serves only to name the
// case, since the test body reads just the other two fields; it has to differ from case to case,
// because test names must be unique.
struct WindowCase {
  const char* text;
  const char* title;
  bool busy;
};

class ReaderWindows : public PdfShowTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ReaderWindows, OnlyATitleStartingWithAcrobatReaderCounts) {
  // The title under test stands between two harmless ones, so a check that looked at only the
  // first or the last window would miss it.
  desktop_.windowTitles = QStringList{QStringLiteral("Quillmate for QuickBooks"),
                                      QString::fromUtf8(GetParam().title), QStringLiteral("Terminal")};
  // Only the busy cases queue a message. The others go without one, as there is nothing to tell
  // the user.
  if (GetParam().busy)
    port_.expectMessage(kBusyMessage, base::Answer::Ok, QStringLiteral("Quillmate for QuickBooks"));
  shell::CheckAcrobat();
  EXPECT_EQ(shell::AcrobatBusy, GetParam().busy ? u"Y" : u"N");
  // A running reader is reported through AcrobatBusy alone; ContinueFlag turns to "N" only when
  // the check itself fails, as the test of the unlistable windows shows.
  EXPECT_EQ(shell::ContinueFlag, u"Y");
}

// The match is on the start of the title and minds case. "Adobe Acrobat Reader DC" holds the words
// from its seventh character on, so it does not count, and "Acrobat Read" is 12 characters long
// where the prefix needs 14. The empty title checks that a window without a name is passed over.
INSTANTIATE_TEST_SUITE_P(
    PdfShow, ReaderWindows,
    ::testing::Values(WindowCase{"reader with a document", "Acrobat Reader - FilledIn941.pdf", true},
                      WindowCase{"the bare prefix", "Acrobat Reader", true},
                      WindowCase{"the name later in the title", "Adobe Acrobat Reader DC", false},
                      WindowCase{"another case", "ACROBAT READER - FilledIn941.pdf", false},
                      WindowCase{"a shorter prefix", "Acrobat Read", false},
                      WindowCase{"an untitled window", "", false}),
    test::NameByFirstField{});

TEST_F(PdfShowTest, WindowsThatCannotBeListedStopTheStep) {
  // An unset list stands for a desktop that could not say which windows are open. That differs
  // from an empty list, which would mean that no window is open and no reader runs.
  desktop_.windowTitles.reset();
  port_.expectMessage(QStringLiteral("Unexpected Error has occured in CheckAcrobat. Try Again.\n\n"
                                     "The desktop's open windows could not be listed."),
                      base::Answer::Ok, QStringLiteral("Error"));
  shell::CheckAcrobat();
  EXPECT_EQ(shell::ContinueFlag, u"N");
  // Not knowing is not the same as busy: the flag keeps its starting value, and a caller has to
  // look at ContinueFlag to learn that the answer is missing.
  EXPECT_EQ(shell::AcrobatBusy, u"N");
}

TEST_F(PdfShowTest, OpenReaderWindowLeavesEverythingAsItIs) {
  touch(QStringLiteral("FilledIn941.pdf"));
  touch(QStringLiteral("FilledIn944.pdf"));
  // No file is made at this path. As the busy message is the only one expected, the test also
  // shows that the check for a running reader comes before the viewer itself is looked at.
  shell::AcrobatPath = QStringLiteral("/opt/reader/acroread");
  desktop_.windowTitles = QStringList{QStringLiteral("Acrobat Reader - FilledIn944.pdf")};
  port_.expectMessage(kBusyMessage);
  shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
  EXPECT_EQ(port_.messages().size(), 1U) << "the message is shown once";
  // FilledIn944.pdf is what a call that went ahead would have cleared away, so its presence shows
  // that the clearing waits for the busy check too.
  EXPECT_EQ(filesIn(shell::WorkDir), (std::vector<std::string>{"FilledIn941.pdf", "FilledIn944.pdf"}));
  EXPECT_TRUE(desktop_.starts.empty());
  EXPECT_TRUE(desktop_.openedFolders.empty());
}

TEST_F(PdfShowTest, OtherFilledReturnsGoAndTheReaderGetsTheWholePath) {
  // The names probe the edges of the clearing rule: "filledin944.PDF" goes although its case
  // differs, "FilledIn.txt" stays for its ending, and "BWK.mdb" and "de8300.pdf" stay for their
  // beginning.
  for (const char* name : {"FilledIn941.pdf", "FilledIn9411.pdf", "FilledIn9412.pdf", "FilledInDE88.pdf",
                           "filledin944.PDF", "FilledIn.txt", "BWK.mdb", "de8300.pdf"}) {
    touch(QString::fromLatin1(name));
  }
  ASSERT_TRUE(QDir(shell::WorkDir).mkdir(QStringLiteral("FilledInOld.pdf")));  // not a file: stays
  shell::AcrobatPath = installedViewer(QStringLiteral("Adobe Reader/acroread"));

  // The name asked for differs in case from the file on disk, FilledInDE88.pdf. That file has to
  // survive, so the form to keep is also told apart from the others without regard to case.
  shell::OpenFilledPDF(QStringLiteral("FilledInDe88.pdf"));

  EXPECT_EQ(filesIn(shell::WorkDir), (std::vector<std::string>{"BWK.mdb", "FilledIn.txt", "FilledInDE88.pdf",
                                                               "FilledInOld.pdf", "de8300.pdf"}));
  ASSERT_EQ(desktop_.starts.size(), 1U);
  EXPECT_EQ(desktop_.starts[0].program, shell::AcrobatPath);
  // The path goes over as a single argument although "NVK Software" has a blank in it; split at
  // the blank, it would reach the viewer as two names. It carries the caller's spelling of the
  // file name.
  EXPECT_EQ(desktop_.starts[0].arguments, QStringList{shell::WorkDir + u"FilledInDe88.pdf"});
  EXPECT_TRUE(desktop_.openedFolders.empty());
  EXPECT_TRUE(port_.messages().empty());
}

TEST_F(PdfShowTest, AnInstructionPdfClearsEveryFilledReturn) {
  for (const char* name : {"FilledIn941.pdf", "FilledInDE9C.pdf", "de8300.pdf"})
    touch(QString::fromLatin1(name));
  shell::AcrobatPath = installedViewer(QStringLiteral("bin/evince"));
  // This document does not start with FilledIn, so none of the filled returns is the one to keep,
  // and both go.
  shell::OpenFilledPDF(QStringLiteral("de8300.pdf"));
  EXPECT_EQ(filesIn(shell::WorkDir), std::vector<std::string>{"de8300.pdf"});
  ASSERT_EQ(desktop_.starts.size(), 1U);
  EXPECT_EQ(desktop_.starts[0].arguments, QStringList{shell::WorkDir + u"de8300.pdf"});
}

TEST_F(PdfShowTest, WithoutASettingTheRegisteredReaderOpensTheFile) {
  // AcrobatPath is empty here, which makes the desktop's own reader the next choice. Neither this
  // program nor the form is created, as the fake desktop only records what it is told to start.
  desktop_.registeredReader = QStringLiteral("/usr/bin/okular");
  shell::OpenFilledPDF(QStringLiteral("FilledIn940.pdf"));
  ASSERT_EQ(desktop_.starts.size(), 1U);
  EXPECT_EQ(desktop_.starts[0].program, QStringLiteral("/usr/bin/okular"));
  EXPECT_TRUE(shell::AcrobatPath.isEmpty()) << "the setting is the user's choice, not the desktop's";
  EXPECT_TRUE(port_.messages().empty());
}

TEST_F(PdfShowTest, UnknownReaderIsAskedForOnceAndStored) {
  QString shown;
  // The hook holds a reference to a local variable, so it must not be called once the test body
  // has ended.
  shell::setReaderPathShownHook([&](const QString& path) { shown = path; });
  const QString viewer = installedViewer(QStringLiteral("bin/evince"));
  port_.expectMessage(locateMessage(QStringLiteral("FilledIn940.pdf")));
  // The blanks around the path are there to be trimmed: the checks below expect the bare path in
  // AcrobatPath, in the hook and in the settings file.
  port_.expectOpenFile(QStringLiteral("  ") + viewer + u' ');
  shell::OpenFilledPDF(QStringLiteral("FilledIn940.pdf"));

  ASSERT_EQ(port_.fileDialogs().size(), 1U);
  EXPECT_EQ(port_.fileDialogs()[0].title, QStringLiteral("Select the PDF viewer"));
  EXPECT_TRUE(port_.fileDialogs()[0].fileName.isEmpty());
  EXPECT_EQ(port_.fileDialogs()[0].filter, u"All programs|*") << "no Windows program names to look for";
  EXPECT_EQ(shell::AcrobatPath, viewer);
  EXPECT_EQ(shown, viewer) << "the Report Options dialog is told";
  QFile ini(shell::IniFile);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << "acroread is written at once";
  EXPECT_TRUE(ini.readAll().contains(QByteArray(QByteArray("acroread=") + viewer.toUtf8())));
  ASSERT_EQ(desktop_.starts.size(), 1U);
  EXPECT_EQ(desktop_.starts[0].program, viewer);

  // Nothing is queued for this call. It can start the viewer only by taking the path stored by the
  // first one.
  shell::OpenFilledPDF(QStringLiteral("FilledIn940.pdf"));  // no second question
  EXPECT_EQ(desktop_.starts.size(), 2U);
}

TEST_F(PdfShowTest, CancelledReaderChoiceOpensNothingAndAsksAgainNextTime) {
  touch(QStringLiteral("FilledIn941.pdf"));
  // Cancel of the message, then of the file dialog: the form stays where the message said.
  port_.expectMessage(locateMessage(QStringLiteral("FilledIn941.pdf")), base::Answer::Cancel);
  shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
  // The same message is expected once more, so a refusal is not remembered. This time it is
  // answered with OK, and it is the file dialog that is cancelled, for which the empty optional
  // stands.
  port_.expectMessage(locateMessage(QStringLiteral("FilledIn941.pdf")));
  port_.expectOpenFile(std::nullopt);
  shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
  EXPECT_TRUE(port_.allUsed());
  EXPECT_TRUE(QFile::exists(shell::WorkDir + u"FilledIn941.pdf"));
  EXPECT_TRUE(shell::AcrobatPath.isEmpty());
  // A cancelled choice must not write the settings file either, or an empty viewer path could be
  // stored as if the user had chosen it.
  EXPECT_FALSE(QFile::exists(shell::IniFile));
  EXPECT_TRUE(desktop_.starts.empty());
  EXPECT_TRUE(desktop_.openedFolders.empty());
}

TEST_F(PdfShowTest, ReaderThatWillNotStartOpensTheWorkFolderAndSaysWhereTheFormIs) {
  shell::AcrobatPath = installedViewer(QStringLiteral("bin/acroread"));
  // The fake still records the attempt, which is why two starts are counted below although neither
  // succeeds.
  desktop_.startSucceeds = false;
  const QString saved = QDir::toNativeSeparators(shell::WorkDir + u"FilledIn941.pdf");
  // The message may claim that the folder is shown only if it really opened. With folderOpens true
  // the text ends in "Its folder is shown."; with false that line is left out, though the attempt
  // to open the folder is recorded both times.
  for (const bool folderOpens : {true, false}) {
    desktop_.folderOpens = folderOpens;
    port_.expectMessage(QStringLiteral("The PDF viewer ") + shell::AcrobatPath +
                            QStringLiteral(" could not be started. The form was saved as\n") + saved +
                            (folderOpens ? QStringLiteral("\nIts folder is shown.") : QString()),
                        base::Answer::Ok, QStringLiteral("PDF Viewer Not Started"));
    shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
  }
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(desktop_.starts.size(), 2U);
  ASSERT_EQ(desktop_.openedFolders.size(), 2);
  // Compared as folders and not as strings, so a slash at the end of one of the two makes no
  // difference.
  EXPECT_EQ(QDir(desktop_.openedFolders[0]), QDir(shell::WorkDir));
}

// The viewer of the settings is started only while nobody else could have put another program in
// its place: a program that is not there or not a program, one others can change, one in a folder
// others can change, one of another user's. The form is then shown with the desktop's viewer, and
// the user is told why, once a run.
TEST_F(PdfShowTest, AViewerSomeoneElseCouldHavePutThereIsNotStarted) {
  // The viewer is a function so that its file is made, and its rights changed, only when its case
  // comes up. A null because stands for the reason that names the folder, which can be worded only
  // once the path is known.
  struct Case {
    const char* what;
    std::function<QString()> viewer;
    const char* because;
  };
  std::vector<Case> cases = {
      {"not there", [] { return QStringLiteral("/no/longer/there/acroread"); }, "it is not there"},
      {"not a program", [this] { return installedViewer(QStringLiteral("plain/acroread"), 0644); },
       "it is not a program"},
      {"others can change it", [this] { return installedViewer(QStringLiteral("open/acroread"), 0777); },
       "other users can change it"},
      {"in a folder others can change",
       [this] {
         const QString path = installedViewer(QStringLiteral("shared/acroread"));
         // Only the folder is opened to others; the viewer keeps its 0755. Whoever may write to
         // the folder can replace the file without having any right to the file itself.
         EXPECT_EQ(::chmod(QFile::encodeName(QFileInfo(path).path()).constData(), 0777), 0);
         return path;
       },
       nullptr},
  };
  // Giving a file to another user takes root's rights, so these two cases are left out in an
  // ordinary run.
  if (::geteuid() == 0) {
    cases.push_back({"another user's",
                     [this] {
                       const QString path = installedViewer(QStringLiteral("theirs/acroread"));
                       // A group of -1 tells chown to leave the group as it is, so the owner is
                       // the one thing that changes.
                       EXPECT_EQ(::chown(QFile::encodeName(path).constData(), 65534, gid_t(-1)), 0);
                       return path;
                     },
                     "it belongs to another user"});
    // A sticky folder keeps others to their own entries, but not its owner: they may rename the
    // viewer away and put their own program in its place.
    cases.push_back({"in another user's sticky folder",
                     [this] {
                       const QString path = installedViewer(QStringLiteral("sticky/acroread"));
                       const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
                       EXPECT_EQ(::chown(folder.constData(), 65534, gid_t(-1)), 0);
                       EXPECT_EQ(::chmod(folder.constData(), 01777), 0);
                       return path;
                     },
                     nullptr});
  }
  desktop_.registeredReader = QStringLiteral("/usr/bin/okular");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell::AcrobatPath = c.viewer();
    // For shared/acroread the reason names the folder "shared" by its full path, not the viewer in
    // it.
    const QString because = c.because ? QString::fromLatin1(c.because)
                                      : QStringLiteral("other users can change the folder %1 that holds it")
                                            .arg(QFileInfo(shell::AcrobatPath).path());
    // Both values go into one call of arg, which fills the markers in a single pass; a percent
    // sign in the path would not be taken for a marker.
    port_.expectMessage(
        QStringLiteral("The PDF viewer chosen in Options, %1, was not started, because %2. The "
                       "form is shown with the desktop's PDF viewer instead.")
            .arg(shell::AcrobatPath, because),
        base::Answer::Ok, QStringLiteral("PDF Viewer Not Used"));
    desktop_.starts.clear();
    // Two calls face one queued message, so the second has to stay silent and still fall back to
    // the desktop's viewer. Nothing is reset between the cases, yet each expects its own message:
    // having been told about one viewer does not silence the word about the next.
    shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
    shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
    EXPECT_TRUE(port_.allUsed()) << "told once";
    ASSERT_EQ(desktop_.starts.size(), 2U);
    EXPECT_EQ(desktop_.starts[1].program, QStringLiteral("/usr/bin/okular"));
  }
}

}  // namespace

namespace {

// The viewer opens the form by its path after the check. Where users other than the user and root
// can change a folder on the way to the work folder, it is handed a copy of the form, in a folder
// of the runtime folder only the user can reach (the copy handed before goes); where there is no
// such folder, no viewer is started and the user is told why and how to close the folder. Nor is
// the work folder then shown in the file manager when the viewer will not start.
TEST_F(PdfShowTest, AFormBehindAFolderOthersCanChangeIsHandedAsACopyOnlyTheUserCanReach) {
  // This is the parent of the work folder. Whoever can write to it can rename the work folder away
  // and put another in its place, even though the work folder's own rights are untouched.
  const QString maker = root_.filePath(QStringLiteral("NVK Software"));
  ASSERT_EQ(::chmod(QFile::encodeName(maker).constData(), 0777), 0);
  {
    // The block closes the file, and so writes out its contents, before the shell comes to copy
    // it.
    QFile form(shell::WorkDir + u"FilledIn941.pdf");
    ASSERT_TRUE(form.open(QIODevice::WriteOnly));
    form.write("%PDF the user's 941");
  }
  desktop_.registeredReader = QStringLiteral("/usr/bin/okular");
  // The value of because selects the branch of the loop: empty means a copy is handed over,
  // otherwise it is the part of the refusal that differs from case to case.
  struct Case {
    const char* name;
    QString runtime;
    mode_t runtimeMode;
    QString aboveRuntime;       // a folder above the runtime folder that others can change; empty: none
    QString because;            // empty: shown from a copy
    bool linkedCopies = false;  // the user's own link stands where the copies' folder goes
  };
  const QString privateRun = root_.filePath(QStringLiteral("run"));
  const QString openAbove = root_.filePath(QStringLiteral("open"));
  const QString sharedRun = root_.filePath(QStringLiteral("shared-run"));
  const QString linkedRun = root_.filePath(QStringLiteral("linked-run"));
  // The last reason starts with a blank on purpose. The loop takes such a text as it is, while the
  // others are put between " instead: " and a full stop, so the one sentence frame serves both
  // forms.
  const Case cases[] = {
      {"a runtime folder only the user can reach", privateRun, 0700, QString(), QString()},
      {"the user's own link where the copies go", linkedRun, 0700, QString(),
       QStringLiteral("%1/Quillmate forms is a link, not a folder: Quillmate puts the copies it hands the "
                      "viewer only in a folder of its own there. Remove the link (in a terminal: rm "
                      "'%1/Quillmate forms'; what it leads to stays as it is), then show the form again")
           .arg(linkedRun),
       true},
      {"a runtime folder in a folder others can change", openAbove + QStringLiteral("/run"), 0700, openAbove,
       QStringLiteral("other users can change the folder %1 on the way to your runtime folder %1/run")
           .arg(openAbove)},
      // The runtime folder's own words stand apart, with their own command: each folder is named with its
      // own.
      {"a runtime folder others may enter", sharedRun, 0755, QString(),
       QStringLiteral(
           " instead, as there is no runtime folder for you alone.\n\nYour runtime folder %1, which "
           "other users of this computer can reach (its rights are 0755; a runtime folder is for you "
           "alone). Close it to them (in a terminal: chmod 700 '%1'), then start Quillmate again.\n\n"
           "Or put the folder %2 right.")
           .arg(sharedRun, maker)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir().mkpath(c.runtime));
    // Set outright, because the rights mkpath gives depend on the umask, and the refusal for the
    // shared folder quotes 0755 word for word.
    ASSERT_EQ(::chmod(QFile::encodeName(c.runtime).constData(), c.runtimeMode), 0);
    if (!c.aboveRuntime.isEmpty()) {
      ASSERT_EQ(::chmod(QFile::encodeName(c.aboveRuntime).constData(), 0777), 0);
    }
    platform::desktop::overrideRuntimeFolder(c.runtime);
    if (c.linkedCopies) {
      ASSERT_TRUE(QDir().mkpath(root_.filePath(QStringLiteral("elsewhere"))));
      // The link leads to a real folder that could take the copy, so the refusal is for its being
      // a link and not for a missing target.
      ASSERT_TRUE(QFile::link(root_.filePath(QStringLiteral("elsewhere")),
                              c.runtime + QStringLiteral("/Quillmate forms")));
    }
    desktop_.starts.clear();
    if (!c.because.isEmpty()) {
      port_.expectMessage(
          QStringLiteral(
              "The form was saved as\n%1FilledIn941.pdf\nbut it is not shown: other users of this computer "
              "can change the folder %2 on the way to it, so one of them could put a file of their own in "
              "its place before the PDF viewer opens it; and Quillmate could not give the viewer a copy from "
              "a folder only you can reach%3 To close it to them, run this command in a "
              "terminal:\n\n    chmod go-w '%2'")
              .arg(shell::WorkDir, maker,
                   c.because.startsWith(u' ') ? c.because : QStringLiteral(" instead: ") + c.because + u'.'),
          base::Answer::Ok, QStringLiteral("Form Not Shown"));
      shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
      EXPECT_TRUE(port_.allUsed());
      EXPECT_TRUE(desktop_.starts.empty()) << "no viewer started";
      continue;
    }
    const QString copies = c.runtime + QStringLiteral("/Quillmate forms");
    ASSERT_TRUE(QDir().mkpath(copies));
    // A copy left from an earlier form, planted so that the listing below can show it was removed.
    QFile earlier(copies + QStringLiteral("/FilledIn940.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
    ASSERT_EQ(desktop_.starts.size(), 1U);
    const QString copy = copies + QStringLiteral("/FilledIn941.pdf");
    EXPECT_EQ(desktop_.starts[0].arguments, QStringList{copy});
    QFile handed(copy);
    ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
    EXPECT_EQ(handed.readAll(), QByteArray("%PDF the user's 941"));
    struct stat st {};
    // The rights are read from the file itself; the mask drops the bits for the file type and
    // keeps the permission and special bits, so a stray setuid or sticky bit would fail the test
    // as well.
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600U) << "the user's alone";
    EXPECT_EQ(filesIn(copies), std::vector<std::string>{"FilledIn941.pdf"}) << "the copy handed before goes";

    // The second round lets the viewer fail. Unlike in the test of the plain work folder, the
    // message must not say that a folder is shown, as none may be opened here.
    desktop_.startSucceeds = false;
    port_.expectMessage(
        QStringLiteral("The PDF viewer /usr/bin/okular could not be started. The form was saved as\n") +
            shell::WorkDir + QStringLiteral("FilledIn941.pdf"),
        base::Answer::Ok, QStringLiteral("PDF Viewer Not Started"));
    shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
    EXPECT_TRUE(port_.allUsed());
    EXPECT_TRUE(desktop_.openedFolders.empty()) << "the work folder is not handed to the file manager";
    desktop_.startSucceeds = true;
  }
  // The override is set apart from the fixture's members, so it is taken back here to keep later
  // tests from using a folder that is deleted with root_.
  platform::desktop::overrideRuntimeFolder(std::nullopt);
}

// A runtime folder without room for the copy (it often lies in memory) is told with the form's size:
// as full, with the room there, where making room would do; as too small, with how to name a larger
// one, where the whole folder is smaller than the form. Nothing is left of the copy.
TEST_F(PdfShowTest, ARuntimeFolderWithoutRoomForTheCopyIsToldAsItIs) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small disk for the runtime folder needs root";
  const QString maker = root_.filePath(QStringLiteral("NVK Software"));
  ASSERT_EQ(::chmod(QFile::encodeName(maker).constData(), 0777), 0);
  {
    QFile form(shell::WorkDir + u"FilledIn941.pdf");
    ASSERT_TRUE(form.open(QIODevice::WriteOnly));
    // 262144 bytes, the 256 KB that both messages quote as the size of the form.
    form.write(QByteArray(256 * 1024, 'x'));
  }
  struct Case {
    const char* name;
    const char* size;
    qint64 filled;  // bytes a file of the user's already takes there
    QString because;
  };
  // The form needs 256 KB. In the first case 400 of 512 KB are taken, so at most 112 KB are free,
  // but emptying the folder would make room. In the second the disk holds 64 KB, so no clearing
  // could help and the advice has to be another one. The free space stays open as %2, as it is
  // known only after mounting.
  const Case cases[] = {
      {"full", "512k", 400 * 1024,
       QStringLiteral(
           "your runtime folder %1 is full: the form takes 256 KB, and %2 KB is free there. Make room "
           "there (remove what you no longer need from it), then show the form again")},
      {"smaller than the form", "64k", 0,
       QStringLiteral("your runtime folder %1 holds 64 KB in all, and the form takes 256 KB. Name a larger "
                      "folder for you alone in XDG_RUNTIME_DIR, then start Quillmate again from the same "
                      "terminal (in a terminal: mkdir -p -m 700 ~/.quillmate-runtime && export "
                      "XDG_RUNTIME_DIR=~/.quillmate-runtime)")},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString run = root_.filePath(QStringLiteral("small-run%1").arg(++n));
    ASSERT_TRUE(QDir().mkpath(run));
    // Mounting a tmpfs puts a disk of exactly the wanted size at the folder. The mode is given as
    // an option because the mounted root brings its own rights and hides those of the folder
    // beneath.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"),
                                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                 QStringLiteral("size=%1,mode=0700").arg(QLatin1String(c.size)),
                                 QStringLiteral("tmpfs"), run}),
              0);
    if (c.filled > 0) {
      QFile kept(run + QStringLiteral("/kept"));
      ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
      kept.write(QByteArray(c.filled, 'k'));
    }
    const QString copies = run + QStringLiteral("/Quillmate forms");
    ASSERT_TRUE(QDir().mkpath(copies));
    // Measured and not computed, since the message must quote the figure the file system itself
    // gives, and taken after the copies' folder is made, so that anything it uses is counted. With
    // blocks of 4096 bytes, 28 free ones would give 112 KB.
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(QFile::encodeName(copies).constData(), &disk), 0);
    const qint64 freeKb = qint64(disk.f_bavail) * qint64(disk.f_frsize) / 1024;
    platform::desktop::overrideRuntimeFolder(run);
    desktop_.registeredReader = QStringLiteral("/usr/bin/okular");
    // Only the first reason has a second marker for the free space; the other has %1 alone, and a
    // further arg would find nothing to fill.
    port_.expectMessage(
        QStringLiteral("The form was saved as\n%1FilledIn941.pdf\nbut it is not shown: other "
                       "users of this computer can change the folder %2 on the way to it, so "
                       "one of them could put a file of their own in its place before the PDF "
                       "viewer opens it; and Quillmate could not give the viewer a copy from a "
                       "folder only you can reach instead: %3. To close it to them, run this "
                       "command in a terminal:\n\n    chmod go-w '%2'")
            .arg(shell::WorkDir, maker, c.filled > 0 ? c.because.arg(run).arg(freeKb) : c.because.arg(run)),
        base::Answer::Ok, QStringLiteral("Form Not Shown"));
    shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
    EXPECT_TRUE(port_.allUsed());
    EXPECT_TRUE(desktop_.starts.empty()) << "no viewer started";
    EXPECT_TRUE(filesIn(copies).empty()) << "nothing of the copy left";
    platform::desktop::overrideRuntimeFolder(std::nullopt);
    // The disk has to go before root_ is deleted, as a folder in use as a mount point cannot be
    // removed. MNT_DETACH takes it out of the tree at once, even if something still holds a file
    // on it.
    EXPECT_EQ(::umount2(QFile::encodeName(run).constData(), MNT_DETACH), 0);
  }
}

}  // namespace
