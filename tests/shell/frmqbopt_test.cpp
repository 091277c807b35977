// Report Options: what OK stores and in which order, the options that hold for one gathering
// only, the DE-34 company block, Locate, Load Payroll Items and Open Work Dir, and the dialog as
// the main window's "Options" shows it.

#include "shell/frmqbopt.h"

#include "base/forms.h"
#include "platform/ini/profile.h"
#include "shell/commands.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "support/case_name.h"
#include "support/fake_reader_desktop.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace {

using shell::frmQBOpt;

// The shell settings are globals and the dialog is one shared instance held by base::Form, so
// whatever one test leaves behind would reach the next. Each test therefore starts and ends with a
// reset, and gets its own temporary folder for the settings file. As no settings file is created
// in that folder beforehand, its mere existence tells a test whether something was stored.
class ReportOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    reset();
    // The paths are set after reset(), so that the reset cannot undo them. WorkDir must end in a
    // slash because file names are appended to it directly, as on the next line.
    shell::WorkDir = work.path() + u'/';
    shell::IniFile = shell::WorkDir + QStringLiteral("BWK.Ini");
    shell::ContinueFlag = QStringLiteral("Y");
    port = std::make_unique<test::ScriptedPort>();
  }
  // The forms go first, while the message port and the settings they may use still exist; only
  // then are the port and the globals put back. GoogleTest calls this even when an assertion in
  // SetUp has failed.
  void TearDown() override {
    base::unloadAllForms();
    port.reset();
    reset();
  }
  static void reset() {
    shell::resetWorkDatabaseState();
    shell::resetMainWindowCommands();
    shell::resetPdfShowState();
    shell::resetSelectionState();
    shell::resetSettings();
  }
  // Boxes are filled from the shell settings, so a test sets those globals before it calls this
  // and types into the boxes afterwards.
  frmQBOpt& open() {
    frmQBOpt& f = base::Form<frmQBOpt>::get();
    f.show();
    return f;
  }
  // Looks the control up by object name in the shared dialog, as a QLineEdit unless another type
  // is given. ASSERT_NE cannot be used in a function that returns a value, so a wrong name is
  // reported here and the null pointer still goes back to the caller.
  template <class T = QLineEdit>
  T* find(const char* name) {
    T* c = base::Form<frmQBOpt>::get().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void click(const char* button) { find<QPushButton>(button)->click(); }
  QString setting(const char* key) const {
    return platform::ini::readProfileString(shell::IniFile, QStringLiteral("Options"),
                                            QString::fromLatin1(key), QStringLiteral("<none>"), 256);
  }
  // The keys of the settings file, in the file's order.
  QStringList writtenKeys() const {
    // A section header such as [Options] has no equals sign and is passed over. Only the part
    // before the first equals sign is kept, so a line "a=b=c" yields "a" even though its value
    // contains another one.
    QStringList keys;
    for (const QString& line : QString::fromUtf8(test::readFile(shell::IniFile)).split(u'\n')) {
      if (line.contains(u'=')) keys << line.section(u'=', 0, 0);
    }
    return keys;
  }

  QTemporaryDir work;
  test::FakeReaderDesktop desktop;
  std::unique_ptr<test::ScriptedPort> port;
};

TEST_F(ReportOptions, OkWritesItsKeysInOrderWithTheBoxesValues) {
  shell::ShowPayrollItemWarning = QStringLiteral("Y");
  shell::EmployeeSortOrder.clear();  // no key stored: "Sort by Name"
  shell::UseExcelSource = QStringLiteral("Y");
  shell::PreparerPhone = QStringLiteral(" ");
  open();
  EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(find("MaskEdBox1")->text(), QString());  // a phone of blanks is not shown

  // The blanks around these entries are deliberate: " 12" must read back as "12" and "5 " as "5",
  // and the lower-case state "ny" must become "NY". The reader path and the rate below carry
  // blanks too, but those have to survive.
  find("Text11")->setText(QStringLiteral(" 12"));
  find("Text12")->setText(QStringLiteral("5 "));
  find("Text2")->setText(QStringLiteral("ny"));
  find("Text3")->setText(QStringLiteral("  Pat Preparer "));
  find("Text4")->setText(QStringLiteral("1 Main St"));
  find("Text10")->setText(QStringLiteral("Albany"));
  find("Text13")->setText(QStringLiteral("NY"));
  find("Text14")->setText(QStringLiteral("12207"));
  find("Text16")->setText(QStringLiteral(" /usr/bin/evince "));
  find("Text17")->setText(QStringLiteral(" .012 "));
  find<QCheckBox>("Check2")->setChecked(true);
  find<QCheckBox>("Check10")->setChecked(true);
  click("Command1");

  // TOP and LEFT come before the keys the program lists itself, which gives 2 + 20 = 22. The list
  // is shared with the program, so a key dropped or moved there could go unnoticed by the
  // comparison alone; the fixed count, the three keys from index 2 and the last key guard against
  // that.
  QStringList expected = {QStringLiteral("TOP"), QStringLiteral("LEFT")};
  for (const char16_t* key : shell::okSettingKeys()) expected << QString::fromUtf16(key);
  EXPECT_EQ(writtenKeys(), expected);
  EXPECT_EQ(expected.size(), 22);
  EXPECT_EQ(expected.mid(2, 3), QStringList({"payrollmessage", "ptelephone", "pself"}));
  EXPECT_EQ(expected.last(), QStringLiteral("sdirate"));

  EXPECT_EQ(setting("TOP"), QStringLiteral("12"));
  EXPECT_EQ(setting("LEFT"), QStringLiteral("5"));
  EXPECT_EQ(setting("payrollmessage"), QStringLiteral("Y"));
  EXPECT_EQ(setting("pname"), QStringLiteral("Pat Preparer"));
  EXPECT_EQ(setting("pself"), QStringLiteral("Y"));
  EXPECT_EQ(setting("sortseq"), QStringLiteral("Name"));
  // UseExcelSource was "Y" before the dialog opened, so "N" here shows that OK wrote a new value
  // and did not pass the old one through.
  EXPECT_EQ(setting("useexcel"), QStringLiteral("N"));
  // The reader path and the SDI rate are stored as typed.
  EXPECT_EQ(shell::AcrobatPath, QStringLiteral(" /usr/bin/evince "));
  EXPECT_EQ(shell::SdiRateOverride, QStringLiteral(" .012 "));
  EXPECT_EQ(shell::StateFilter, QStringLiteral("NY"));
  // The four address boxes are joined into one line, with one space between street, city and state
  // and two before the postal code.
  EXPECT_EQ(shell::PreparerAddressLine, QStringLiteral("1 Main St Albany NY  12207"));
  EXPECT_EQ(shell::PreparerPhone, QString());
  // OK only hides the dialog. It stays loaded, which is why peek() still has a form to ask.
  EXPECT_FALSE(base::Form<frmQBOpt>::peek()->isVisible());
}

// The options for the next gathering start empty or unticked every time the dialog opens, so OK
// sets them back; the lasting ones are shown as stored.
TEST_F(ReportOptions, OptionsForTheNextGatheringStartEmptyEveryTime) {
  // Every option is given a value first, so that an unticked or empty box below can only come from
  // the dialog's own rule and not from a setting that was blank anyway.
  shell::RoundToDollar = QStringLiteral("Y");
  shell::SupportFileMode = QStringLiteral("Y");
  shell::UseSuiWagesForSwh = QStringLiteral("Y");
  shell::LastReturnOfYear = QStringLiteral("Y");
  shell::StateFilter = QStringLiteral("NY");
  shell::EmployeeClassFilter = QStringLiteral("Hourly");
  shell::JournalSsnFilter = QStringLiteral("123-45-6789");
  shell::Nys45ExpenseAcctForSui = QStringLiteral("Y");
  shell::CalcSuiOption = QStringLiteral("Y");
  shell::EmployeeSortOrder = QStringLiteral("SS");
  shell::PrintTopMargin = QStringLiteral(" 7 ");
  open();
  for (const char* name : {"Check1", "Check5", "Check7", "Check9", "Check4"})
    EXPECT_FALSE(find<QCheckBox>(name)->isChecked()) << name;
  EXPECT_FALSE(find<QCheckBox>("Check4")->isEnabled());
  for (const char* name : {"Text2", "Text1", "Text15"}) EXPECT_EQ(find(name)->text(), QString()) << name;
  EXPECT_TRUE(find<QCheckBox>("Check8")->isChecked());
  EXPECT_TRUE(find<QCheckBox>("Check6")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
  EXPECT_EQ(find("Text11")->text(), QStringLiteral("7"));
  click("Command1");

  // MergeFlag is not set at the start of this test, yet OK must leave it at "N" like the others.
  for (QString* v : {&shell::RoundToDollar, &shell::SupportFileMode, &shell::UseSuiWagesForSwh,
                     &shell::LastReturnOfYear, &shell::MergeFlag})
    EXPECT_EQ(*v, QStringLiteral("N"));
  EXPECT_EQ(shell::StateFilter, QString());
  EXPECT_EQ(shell::EmployeeClassFilter, QString());
  EXPECT_EQ(shell::JournalSsnFilter, QString());
  EXPECT_EQ(shell::EmployeeSortOrder, QStringLiteral("SS"));
  EXPECT_EQ(setting("nys45useexpacct"), QStringLiteral("Y"));
}

TEST_F(ReportOptions, TheDe34CompanyBlockIsKeptForTheRunAndTheCloseBoxKeepsNothing) {
  // OK leaves the form loaded with its text still in the boxes. The explicit unload after it
  // discards them, so the values found later must have come from the shell settings.
  open();
  find("Text60")->setText(QStringLiteral("Branch 7"));
  find("Text61")->setText(QStringLiteral("Lee Contact"));
  find("MaskEdBox7")->setText(QStringLiteral("(916) 555-0100"));
  click("Command1");
  base::Form<frmQBOpt>::unload();

  // A builder reading the boxes while the dialog is not loaded loads it, hidden, with them filled.
  frmQBOpt& hidden = base::Form<frmQBOpt>::get();
  EXPECT_FALSE(hidden.isVisible());
  EXPECT_EQ(hidden.Text60->text(), QStringLiteral("Branch 7"));
  EXPECT_EQ(hidden.Text61->text(), QStringLiteral("Lee Contact"));
  EXPECT_EQ(hidden.MaskEdBox7->text(), QStringLiteral("(916) 555-0100"));

  // Typed, then closed by its close box: nothing is kept, nothing written.
  QFile::remove(shell::IniFile);
  // The reset in SetUp covers the main window's commands, so the dialog has to be installed before
  // showOptions is called. What the user does is scripted beforehand, because the call returns
  // only when the dialog has closed.
  shell::installReportOptions();
  port->onModal(QStringLiteral("frmQBOpt"), [](QWidget* f) {
    f->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("Typed"));
    f->findChild<QLineEdit*>(QStringLiteral("Text60"))->setText(QStringLiteral("Other"));
    f->close();
  });
  shell::mainWindowCommands().showOptions();
  // Unlike OK by itself, the main window's command unloads the form once it is done, so the
  // reference `hidden` must not be used from here on.
  EXPECT_FALSE(base::Form<frmQBOpt>::loaded());
  EXPECT_EQ(shell::PreparerName, QString());
  // This is still the value from the first OK; the "Other" typed before closing was dropped.
  EXPECT_EQ(shell::De34Branch, QStringLiteral("Branch 7"));
  EXPECT_FALSE(QFile::exists(shell::IniFile));
}

// A phone is taken however it is typed, an extension after it included, with no limit on its
// length; one that has not ten digits is refused naming its box, and OK stores nothing.
TEST_F(ReportOptions, OkTakesAPhoneByItsDigitsAndRefusesOneWithoutTen) {
  // The expectation has to be queued before the click that provokes the message, because the port
  // answers while the click is still running. allUsed() afterwards confirms that the message
  // really appeared.
  const auto expectPhoneRefused = [this](const char* box) {
    port->expectMessage(
        QStringLiteral("The box \"%1\" takes a telephone number of ten digits with its area "
                       "code, as (602) 555-0100 or 602-555-0100, and an extension after it if "
                       "there is one, as x123.")
            .arg(QString::fromLatin1(box)),
        base::Answer::Ok, QStringLiteral("Invalid Phone"));
  };
  shell::PreparerPhone = QStringLiteral("___-___-____");  // an older masked box's empty picture
  open();
  EXPECT_EQ(find("MaskEdBox1")->text(), QString()) << "an empty mask is no phone to show";
  find("Text3")->setText(QStringLiteral("Pat Preparer"));
  // This has 3 + 3 + 3 = 9 digits, one short. The company phone is left empty and draws no
  // message: an empty phone is allowed, only an incomplete one is refused.
  find("MaskEdBox1")->setText(QStringLiteral("602-555-010"));
  expectPhoneRefused("Preparer Info: Phone");
  click("Command1");
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(base::Form<frmQBOpt>::peek()->isVisible()) << "the dialog stays open";
  // The name was typed before the click, so finding it unstored shows that the phones are checked
  // before anything is saved.
  EXPECT_EQ(shell::PreparerName, QString()) << "nothing stored";
  EXPECT_FALSE(QFile::exists(shell::IniFile));

  find("MaskEdBox1")->setText(QStringLiteral("(602) 555-0100 extension 12345"));
  find("MaskEdBox7")->setText(QStringLiteral("+1 916 555 0100 x7"));
  EXPECT_EQ(find("MaskEdBox1")->text(), QStringLiteral("(602) 555-0100 extension 12345"))
      << "no length limit";
  EXPECT_EQ(find("MaskEdBox7")->text(), QStringLiteral("+1 916 555 0100 x7"));
  // The last two characters are the letter O, not zeros, which leaves 1 + 3 + 3 + 2 = 9 digits.
  // The preparer's phone is valid by now, so only the company box is named. The number it replaces
  // was checked only as text in the box and never went through OK.
  find("MaskEdBox7")->setText(QStringLiteral("1-916-555-01OO"));
  expectPhoneRefused("Company Info: Phone");
  click("Command1");
  EXPECT_TRUE(port->allUsed());
  EXPECT_EQ(shell::De34Phone, QString());

  find("MaskEdBox7")->setText(QStringLiteral("916.555.0100"));
  click("Command1");
  EXPECT_EQ(setting("ptelephone"), QStringLiteral("(602) 555-0100 extension 12345")) << "kept as typed";
  EXPECT_EQ(shell::De34Phone, QStringLiteral("916.555.0100"));
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"));
}

// One choice in the file dialog. `text` becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. An empty `chosen` stands for a cancelled dialog.
struct LocateCase {
  const char* text;
  std::optional<QString> chosen;
  bool accepted;
};
// GoogleTest finds this by its name and uses it to print the parameter in place of the raw bytes
// of the struct.
void PrintTo(const LocateCase& c, std::ostream* os) { *os << c.text; }

class Locate : public ReportOptions, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(Locate, TakesAReaderProgramOnly) {
  const LocateCase& c = GetParam();
  shell::AcrobatPath = QStringLiteral("/old/reader");
  open();
  port->expectOpenFile(c.chosen);
  // Only a real choice that is no reader brings up the message. "/opt/viewer.exe" is refused
  // aloud, while a cancelled dialog and a name of two blanks are passed over in silence and keep
  // the old path.
  const bool refused = c.chosen && !c.chosen->trimmed().isEmpty() && !c.accepted;
  if (refused) {
    port->expectMessage(
        QStringLiteral("Program uses Adobe Reader or Adobe Acrobat. Locate acrord32.exe or acrobat.exe"));
  }
  click("Command2");
  ASSERT_EQ(port->fileDialogs().size(), 1u);
  EXPECT_EQ(port->fileDialogs()[0].title, QStringLiteral("Select Adobe Reader or Acrobat"));
  // `chosen` is read only for accepted cases, which all have a value; the cancelled case takes the
  // other branch. Locate changes the setting and the box at once, and just the file waits for OK.
  const QString expected = c.accepted ? c.chosen->trimmed() : QStringLiteral("/old/reader");
  EXPECT_EQ(shell::AcrobatPath, expected);
  EXPECT_EQ(find("Text16")->text(), expected);
  // Stored only by OK.
  EXPECT_FALSE(QFile::exists(shell::IniFile));
}

// The accepted rows vary folder and letter case, since the program's file name decides and not
// where it lies.
INSTANTIATE_TEST_SUITE_P(
    Choices, Locate,
    ::testing::Values(LocateCase{"AcroRd32_in_any_folder", QStringLiteral("/mnt/c/Reader/AcroRd32.exe"),
                                 true},
                      LocateCase{"Acrobat", QStringLiteral("C:/Acrobat/ACROBAT.EXE"), true},
                      LocateCase{"evince", QStringLiteral("/usr/bin/evince"), true},
                      LocateCase{"okular", QStringLiteral("/usr/bin/okular"), true},
                      LocateCase{"viewer_exe", QStringLiteral("/opt/viewer.exe"), false},
                      LocateCase{"a_text_editor", QStringLiteral("/usr/bin/gedit"), false},
                      LocateCase{"cancel", std::nullopt, false},
                      LocateCase{"blank_name", QStringLiteral("  "), false}),
    test::NameByFirstField());

TEST_F(ReportOptions, TheDesktopsRegisteredReaderIsAcceptedToo) {
  // Both paths lie in the same folder and differ only in the program's name, so it is the
  // registered program that is accepted and not its neighbours.
  desktop.registeredReader = QStringLiteral("/opt/fancy/bin/fancypdf");
  EXPECT_TRUE(shell::isPdfReaderProgram(QStringLiteral("/opt/fancy/bin/fancypdf")));
  EXPECT_FALSE(shell::isPdfReaderProgram(QStringLiteral("/opt/fancy/bin/fancyedit")));
}

TEST_F(ReportOptions, AReaderLocatedWhileShowingAPdfAppearsInTheDialog) {
  shell::installReportOptions();
  // A viewer program as its user installs one: theirs, and nobody else's to change.
  const QTemporaryDir installed;
  const QString viewer = installed.filePath(QStringLiteral("evince"));
  test::writeFile(viewer, "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(
      viewer, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  // The temporary folder may be reached through a symbolic link, so the comparison uses the
  // resolved path.
  const QString located = QFileInfo(viewer).canonicalFilePath();
  port->expectMessage(
      QStringLiteral(
          "No PDF viewer is set up on this desktop, so the form cannot be shown. It was saved as\n") +
      QDir::toNativeSeparators(shell::WorkDir + u"FilledIn941.pdf") +
      QStringLiteral("\n\nClick OK to choose the program that shows PDF files (Debian: \"sudo apt install "
                     "evince\" installs one), or Cancel to open the file yourself."));
  port->expectOpenFile(located);
  shell::OpenFilledPDF(QStringLiteral("FilledIn941.pdf"));
  ASSERT_TRUE(base::Form<frmQBOpt>::loaded());
  // The dialog is loaded to receive the path but must not pop up in front of the user.
  EXPECT_FALSE(base::Form<frmQBOpt>::peek()->isVisible());
  EXPECT_EQ(base::Form<frmQBOpt>::peek()->Text16->text(), located);
}

TEST_F(ReportOptions, OpenWorkDirShowsTheWorkFolderOrSaysWhereItIs) {
  open();
  click("Command4");
  // QDir::path() drops the trailing slash of WorkDir, and the folder is handed over in that form.
  EXPECT_EQ(desktop.openedFolders, QStringList({QDir(shell::WorkDir).path()}));

  desktop.folderOpens = false;  // no file manager on this desktop
  port->expectMessage(QStringLiteral("No file manager could show the work folder. It is\n") +
                          QDir::toNativeSeparators(QDir(shell::WorkDir).path()),
                      base::Answer::Ok, QStringLiteral("Open Work Dir"));
  click("Command4");
  EXPECT_TRUE(port->allUsed());

  // The file manager opens the folder by its path: not while others can change a folder on the way.
  const QString above = work.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkpath(above + QStringLiteral("/Quillmate")));
  // Mode 0777 lets everyone write to the parent, while the work folder itself is left alone. The
  // message must therefore name the parent as the folder to close.
  ASSERT_EQ(::chmod(QFile::encodeName(above).constData(), 0777), 0);
  shell::WorkDir = above + QStringLiteral("/Quillmate/");
  port->expectMessage(
      QStringLiteral("The work folder %1 is not shown: other users of this computer can change the folder %2 "
                     "on the way to it, so one of them could put a folder of their own in its place before "
                     "the file manager shows it. To close it to them, run this command in a terminal:\n\n"
                     "    chmod go-w '%2'")
          .arg(QDir(shell::WorkDir).path(), above),
      base::Answer::Ok, QStringLiteral("Open Work Dir"));
  click("Command4");
  EXPECT_TRUE(port->allUsed());
  // The fake desktop records a folder even when opening fails, so the first two clicks account for
  // both entries and the third added none.
  EXPECT_EQ(desktop.openedFolders.size(), 2) << "not handed to the file manager";
}

// Load Payroll Items: the question, the working database around the listing, and the dialog left
// usable when the database cannot be opened.
class LoadPayrollItems : public ReportOptions {
 protected:
  void SetUp() override {
    ReportOptions::SetUp();
    shell::mainWindowCommands().loadPayrollItems = [this] {
      ++listings;
      dialogShownDuringListing = base::Form<frmQBOpt>::peek()->isVisible();
      databaseOpenDuringListing = shell::WorkDbOpen;
    };
  }
  void expectQuestion(base::Answer answer) {
    port->expectMessage(
        QStringLiteral("Program is about to create a payroll item list from the currently opened company "
                       "file. Please do not use the Mouse or the Keyboard during this Process. Program will "
                       "return when finished. Click OK to continue."),
        answer, QStringLiteral("Gathering Data"));
  }
  int listings = 0;
  // Starts as true so that the later check for false can pass only if the listing really ran.
  bool dialogShownDuringListing = true;
  QString databaseOpenDuringListing;
};

TEST_F(LoadPayrollItems, CancelLeavesEverythingAndTheDialogOpen) {
  // A usable database is put in place although it should not be touched: WorkDbOpen staying empty
  // then means that no opening was tried. After a completed run it holds "N" instead.
  ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("BWK.mdb")), shell::WorkDbPath()));
  open();
  expectQuestion(base::Answer::Cancel);
  click("Command3");
  // SetUp stored "Y" here, so Cancel itself must have changed it.
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(listings, 0);
  EXPECT_EQ(shell::WorkDbOpen, QString());
  EXPECT_TRUE(base::Form<frmQBOpt>::peek()->isVisible());
  EXPECT_EQ(port->messages().back().icon, base::Icon::Exclamation);
  EXPECT_TRUE(port->messages().back().systemModal);
}

TEST_F(LoadPayrollItems, RunsTheListingWithTheDatabaseOpenAndClosesBoth) {
  ASSERT_TRUE(QFile::copy(QDir(test::programDir()).filePath(QStringLiteral("BWK.mdb")), shell::WorkDbPath()));
  open();
  find("Text3")->setText(QStringLiteral("Not saved on this road"));
  expectQuestion(base::Answer::Ok);
  click("Command3");
  EXPECT_EQ(listings, 1);
  EXPECT_FALSE(dialogShownDuringListing);
  EXPECT_EQ(databaseOpenDuringListing, QStringLiteral("Y"));
  EXPECT_EQ(shell::WorkDbOpen, QStringLiteral("N"));
  EXPECT_FALSE(base::Form<frmQBOpt>::peek()->isVisible());
  EXPECT_EQ(shell::PreparerName, QString());
  EXPECT_FALSE(QFile::exists(shell::IniFile));
}

TEST_F(LoadPayrollItems, ADatabaseThatCannotBeOpenedIsReportedAndTheDialogStaysUsable) {
  // No BWK.mdb in the work folder.
  open();
  // The question comes before the database is opened, so both messages appear, in this order, and
  // the listing is never reached.
  expectQuestion(base::Answer::Ok);
  port->expectMessage(QStringLiteral("The working database ") + shell::WorkDbPath() +
                          QStringLiteral(" could not be opened, so the payroll item list was not made.\n"
                                         "Could not find the database file '") +
                          shell::WorkDbPath() + QStringLiteral("'"),
                      base::Answer::Ok, QStringLiteral("Load Payroll Items"));
  click("Command3");
  EXPECT_EQ(listings, 0);
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_TRUE(base::Form<frmQBOpt>::peek()->isVisible());
  EXPECT_TRUE(find<QPushButton>("Command1")->isEnabled());

  // Still usable: OK stores as ever.
  click("Command1");
  EXPECT_EQ(writtenKeys().size(), 22);
}

}  // namespace
