// The work folder checked at the start is the only folder the working database is read from or
// written into: someone who can write to the folder above may move it away and put a folder of
// their own under its path, hoping to receive the employees' names and numbers there. Such a swap is
// told as the folder-replaced message, and the other folder receives nothing.

#include "base/forms.h"
#include "base/savefile.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/test_env.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using states::common::frmALMag;

class SwappedWorkFolder : public statestest::StateGathering {
 protected:
  void SetUp() override {
    StateGathering::SetUp();
    work = QDir::cleanPath(shell::WorkDir);
    // What the start-up does once it has checked the work folder.
    ASSERT_TRUE(base::pinFolder(work));
  }
  void TearDown() override {
    base::unpinFolder();
    StateGathering::TearDown();
  }

  // The checked folder moved away and another put under its path, holding a working database of
  // its own that anybody may write.
  void swap() {
    ASSERT_TRUE(QDir().rename(work, work + QStringLiteral(".checked")));
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(QFile::copy(work + QStringLiteral(".checked/BWK.mdb"), planted()));
    ASSERT_TRUE(QFile::setPermissions(planted(), QFileDevice::Permissions(0x6666)));
    plantedBytes = test::readFile(planted());
  }
  void swapBack() {
    ASSERT_TRUE(QDir(work).removeRecursively());
    ASSERT_TRUE(QDir().rename(work + QStringLiteral(".checked"), work));
  }
  QString planted() const { return work + QStringLiteral("/BWK.mdb"); }
  // The other folder received nothing: its database as it was put there, and no journal or other
  // file beside it.
  void expectOtherFolderUntouched() {
    EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("BWK.mdb")});
    EXPECT_TRUE(test::readFile(planted()) == plantedBytes) << "the planted database was written";
  }
  QString replaced() const {
    return QDir::toNativeSeparators(shell::WorkDbPath()) +
           QStringLiteral(
               ": the folder was replaced by another since Quillmate checked it; nothing was "
               "written. Start Quillmate again.");
  }

  // A button of the main window, pressed as the user presses it: it must be shown and enabled.
  void pressShown(const char* name) {
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisibleTo(w) && button->isEnabled()) << name << " is not offered";
    button->click();
  }

  QString work;
  QByteArray plantedBytes;
  QTemporaryDir out;
};

TEST_F(SwappedWorkFolder, TheGatheringIsRefusedAndTheOtherFolderGetsNothing) {
  choose(12, 2025, 1);
  ASSERT_NO_FATAL_FAILURE(swap());
  port->expectMessage(QStringLiteral("The working database %1 cannot be used: %2")
                          .arg(QDir::toNativeSeparators(shell::WorkDbPath()), replaced()),
                      base::Answer::Ok, QStringLiteral("Error"));
  w->Command3->click();
  EXPECT_TRUE(port->allUsed());
  expectOtherFolderUntouched();
  EXPECT_FALSE(w->Command1->isEnabled()) << "nothing was gathered to view";
}

// Another user swaps the work folder the moment the payroll file has been written, with a payroll
// file of their own in the folder put in its place, and puts the checked folder back once the
// gathering has ended: the import reads nothing from their folder, and the gathering is refused
// with the folder-replaced message, never an unexpected error with a number.
TEST_F(SwappedWorkFolder, APayrollFileSwappedInBeforeTheImportIsNeverRead) {
  choose(12, 2025, 1);
  bool swapped = false;
  const base::ScopedCommitWatch watch([&](const QString& path) {
    if (swapped || QFileInfo(path).fileName() != u"payroll.txt") return;
    swapped = true;
    ASSERT_NO_FATAL_FAILURE(swap());
    // Theirs: the same lines, so only where it is read from could tell them apart.
    ASSERT_TRUE(
        QFile::copy(work + QStringLiteral(".checked/payroll.txt"), work + QStringLiteral("/payroll.txt")));
  });
  port->expectMessage(QDir::toNativeSeparators(work + QStringLiteral("/payroll.txt")) +
                          QStringLiteral(": the folder was replaced by another since Quillmate checked it; "
                                         "nothing was read from it. Start Quillmate again."),
                      base::Answer::Ok, QStringLiteral("Error"));
  w->Command3->click();
  EXPECT_TRUE(swapped) << "the payroll file was written";
  EXPECT_TRUE(port->allUsed());
  for (const base::Message& m : port->messages())
    EXPECT_FALSE(m.text.contains(u"Unexpected Error") || m.text.contains(u"Error Number"))
        << m.text.toStdString();
  ASSERT_NO_FATAL_FAILURE(swapBack());
  EXPECT_FALSE(w->Command1->isEnabled()) << "nothing was gathered to view";
}

TEST_F(SwappedWorkFolder, AWageFileIsRefusedAndTheOtherFolderGetsNothing) {
  choose(12, 2025, 1);
  pressGetPayrollData();
  box("Text11")->setText(QStringLiteral("12-3456789"));
  box("Text1")->setText(QStringLiteral("18-462097-3"));
  for (const auto& [name, text] :
       {std::pair{"Text23", "2"}, {"Text18", "2"}, {"Text24", "2"}, {"Text20", "227"}, {"Text19", "0"}}) {
    box(name)->setText(QString::fromLatin1(text));
  }
  const QString file = out.filePath(QStringLiteral("TX-UTAX-12-3456789.txt"));
  port->onModal(QStringLiteral("frmALMag"), [&](QWidget* form) {
    auto& d = *static_cast<frmALMag*>(form);
    fillTransmitter(d);
    ASSERT_NO_FATAL_FAILURE(swap());
    port->expectSaveFile(file);
    port->expectMessage(QStringLiteral("The working database %1 cannot be used: %2")
                            .arg(QDir::toNativeSeparators(shell::WorkDbPath()), replaced()),
                        base::Answer::Ok, QStringLiteral("Error"));
    d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(QFile::exists(file));
    expectOtherFolderUntouched();
    // Put back, the checked folder serves again.
    ASSERT_NO_FATAL_FAILURE(swapBack());
    port->expectSaveFile(file);
    port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
    d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    d.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  });
  pressShown("Command4");
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(QFile::exists(file));
}

}  // namespace
