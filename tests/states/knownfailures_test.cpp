// What a user can do something about is said as what happened and what to do, never as an
// unexpected error: a work folder that cannot be written to, a full disk and an amount the agency's
// file cannot carry, each met through the main window as the user meets it (Get Payroll Data, then
// View Form, or the Alabama wage file's Create File), with the exact messages.

#include "base/savefile.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/grids/grideditor.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "support/case_name.h"
#include "support/read_only_folder.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <any>
#include <cerrno>
#include <functional>
#include <memory>

namespace {

using states::common::frmALMag;

class KnownFailures;

// What the user presses once the payroll data are there: View Form of the DE 9, or Create File of
// the Alabama UC wage file (its frame's "Create File", then the dialog's).
enum class Press { ViewForm, WageFile };

struct Case {
  const char* text;
  int report;
  Press press;
  // Done by the user once the payroll data are there; nothing when empty.
  std::function<void(KnownFailures&)> prepare;
  // Done just before the last press; what it returns is held until the message has been answered.
  std::function<std::any(KnownFailures&)> arrange;
  // The messages the press must show, in order, worked out while the trouble lasts.
  std::function<QStringList(const KnownFailures&)> messages;
};

class KnownFailures : public statestest::StateGathering, public ::testing::WithParamInterface<Case> {
 public:
  void SetUp() override {
    StateGathering::SetUp();
    dispatch::installEditEmployeeDetails();
  }

  QString work() const { return QDir::cleanPath(shell::WorkDir); }
  QString wageFile() const { return out.filePath(QStringLiteral("ALAWAGES.TXT")); }

  // A work folder nobody may write in, for as long as the result is held.
  std::any readOnlyWorkFolder() {
    auto folder = std::make_shared<test::ReadOnlyFolder>(work());
    EXPECT_TRUE(folder->ok()) << "the work folder still takes new files";
    readOnly = folder;
    return folder;
  }

  // Edit Employee Details: the first employee's quarter wages made negative in the grid, as a
  // correction typed with the wrong sign; the employee's name as the message gives it.
  void negativeWagesInTheGrid() {
    port->onModal(QStringLiteral("frmGrossTaxable"), [this](QWidget* form) {
      auto* editor = static_cast<dispatch::grids::GridEditor*>(form);
      auto* model = editor->model();
      ASSERT_GT(model->rowCount(), 0);
      const auto column = [model](const char* name) { return model->columnOf(QString::fromLatin1(name)); };
      corrected = model->index(0, column("EmpFirstName")).data().toString().trimmed() + u' ' +
                  model->index(0, column("EmpLastName")).data().toString().trimmed();
      ASSERT_TRUE(model->setData(model->index(0, column("EmpTotalWages")), QStringLiteral("-120.00")));
      editor->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    w->Command13->click();
  }

  QString corrected;  // the employee whose wages were made negative
  std::weak_ptr<test::ReadOnlyFolder> readOnly;
  QTemporaryDir out;

 protected:
  // Create File of the Alabama frame, the dialog filled and its Create File pressed with the trouble
  // arranged.
  void pressWageFile(const Case& c) {
    box("Text1")->setText(QStringLiteral("R009437216"));
    port->onModal(QStringLiteral("frmALMag"), [&](QWidget* form) {
      auto& d = *static_cast<frmALMag*>(form);
      fillTransmitter(d);
      d.box("Text10")->setText(QStringLiteral("603184"));
      {
        const std::any trouble = c.arrange(*this);
        port->expectSaveFile(wageFile());
        for (const QString& m : c.messages(*this)) port->expectMessage(m, base::Answer::Ok);
        d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
      }
      d.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    });
    auto* button = w->findChild<QPushButton*>(QStringLiteral("Command10"));
    ASSERT_TRUE(button->isVisibleTo(w) && button->isEnabled()) << "Create File is offered";
    button->click();
  }
};

TEST_P(KnownFailures, AreToldWithWhatToDo) {
  const Case& c = GetParam();
  choose(c.report, 2025, 1);
  pressGetPayrollData();
  if (c.prepare) {
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
  }
  if (c.press == Press::WageFile) {
    ASSERT_NO_FATAL_FAILURE(pressWageFile(c));
    EXPECT_FALSE(QFile::exists(wageFile())) << "no file is made";
  } else {
    box("Text1")->setText(QStringLiteral("123-4567-8"));
    const std::any trouble = c.arrange(*this);
    for (const QString& m : c.messages(*this))
      port->expectMessage(m, base::Answer::Ok, QStringLiteral("Error"));
    viewForm();
  }
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::ContinueFlag, u"N");
  EXPECT_TRUE(reader.starts.empty()) << "nothing is shown";
  for (const base::Message& m : port->messages()) {
    EXPECT_FALSE(m.text.contains(u"Unexpected Error") || m.text.contains(u"Error has Occurred"))
        << m.text.toStdString();
  }
}

// The working database's reason as the database gives it for the work folder below.
QString readOnlyFolderProblem(const KnownFailures& f, const QString& reason) {
  return QStringLiteral(
             "The working database %1 cannot be used: the work folder %2/ cannot be written to (%3). Allow "
             "your user account to write to that folder, then try again.")
      .arg(shell::WorkDbPath(), f.work(), reason);
}
const Case kCases[] = {
    {"a read-only work folder at a wage file",
     31,
     Press::WageFile,
     {},
     [](KnownFailures& f) { return f.readOnlyWorkFolder(); },
     [](const KnownFailures& f) {
       return QStringList{readOnlyFolderProblem(
           f, QStringLiteral("The saved query 'DeleteZeroWages' failed: unable to open database file"))};
     }},
    {"a read-only work folder at View Form",
     52,
     Press::ViewForm,
     {},
     [](KnownFailures& f) { return f.readOnlyWorkFolder(); },
     [](const KnownFailures& f) {
       return QStringList{readOnlyFolderProblem(
           f, QStringLiteral("The saved query 'DeleteComp' failed: unable to open database file"))};
     }},
    {"a full disk at a wage file",
     31,
     Press::WageFile,
     {},
     [](KnownFailures&) { return std::make_shared<base::ScopedWriteFault>(0); },
     [](const KnownFailures& f) {
       return QStringList{
           QStringLiteral(
               "%1: No space left on device\n\nMake room on the disk that holds %2 (or choose another "
               "folder), then try again.")
               .arg(f.wageFile(), f.out.path())};
     }},
    {"a full disk at View Form",
     52,
     Press::ViewForm,
     {},
     [](KnownFailures&) { return std::make_shared<base::ScopedWriteFault>(0); },
     [](const KnownFailures& f) {
       const QString result = f.work() + QStringLiteral("/FilledInDE9.pdf");
       return QStringList{
           QStringLiteral("FilledInDE9.pdf was not made. The merged PDF \"%1\" could not be written: %1: "
                          "No space left on device\n\nMake room on the disk that holds %2, then try "
                          "again.")
               .arg(result, f.work())};
     }},
    // The advice follows the system's reason for the failed write, not the folder's look: the
    // folders here are writable and have room.
    {"a write refused at a wage file",
     31,
     Press::WageFile,
     {},
     [](KnownFailures&) { return std::make_shared<base::ScopedWriteFault>(0, EACCES); },
     [](const KnownFailures& f) {
       return QStringList{
           QStringLiteral("%1: Permission denied\n\nThe folder %2 cannot be written to. Allow your "
                          "user account to write to it (or choose another folder), then try again.")
               .arg(f.wageFile(), f.out.path())};
     }},
    {"a disk's failure at View Form",
     52,
     Press::ViewForm,
     {},
     [](KnownFailures&) { return std::make_shared<base::ScopedWriteFault>(0, EIO); },
     [](const KnownFailures& f) {
       const QString result = f.work() + QStringLiteral("/FilledInDE9.pdf");
       return QStringList{
           QStringLiteral("FilledInDE9.pdf was not made. The merged PDF \"%1\" could not be written: %1: "
                          "Input/output error")
               .arg(result)};
     }},
    // A merge that fails for a reason other than the disk's: something else holds the return's name
    // (a folder is there), so the merged pages cannot be put in its place. It is told as the merge's
    // failure in the system's words, with no advice about room or rights that would send the user the
    // wrong way.
    {"a merge that cannot be put in place at View Form",
     52,
     Press::ViewForm,
     {},
     [](KnownFailures& f) {
       const QString result = f.work() + QStringLiteral("/FilledInDE9.pdf");
       EXPECT_TRUE(QDir().mkdir(result)) << "a folder takes the return's name";
       return std::shared_ptr<void>(nullptr, [result](void*) { QDir().rmdir(result); });
     },
     [](const KnownFailures& f) {
       const QString result = f.work() + QStringLiteral("/FilledInDE9.pdf");
       return QStringList{QStringLiteral("FilledInDE9.pdf was not made. The merged PDF \"%1\" could not be "
                                         "written: %1: Is a directory")
                              .arg(result)};
     }},
    {"a negative quarter amount in a wage file", 31, Press::WageFile,
     [](KnownFailures& f) { f.negativeWagesInTheGrid(); }, [](KnownFailures&) { return std::any(); },
     [](const KnownFailures& f) {
       return QStringList{f.corrected +
                          QStringLiteral("'s \"Wages\" is -120.00, and the file takes no negative amount "
                                         "there. Correct it in QuickBooks and press Get Payroll Data again "
                                         "(or change it in Edit Employee Details), then create the file "
                                         "again.\n\nThe file was not written.")};
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, KnownFailures, ::testing::ValuesIn(kCases), test::NameByFirstField());

}  // namespace
