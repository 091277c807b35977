// The main window through its real widgets on the offscreen platform: the load sequence, the
// year, quarter and date handlers, the enabling rules and the command buttons.

#include "shell/form1bwr.h"
#include "base/forms.h"
#include "base/lifecycle.h"
#include "base/maskeddatebox.h"
#include "base/savefile.h"
#include "base/updown.h"
#include "mainwindow_fixture.h"
#include "platform/desktop/browser.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/pdfreader.h"
#include "platform/ini/profile.h"
#include "shell/catalogue.h"
#include "shell/commands.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace {

using shell::Form1BWR;
using test::FakeReaderDesktop;
using test::MainWindow;

TEST(ReaderLookup, KeepsTheProgramPathOfTheDesktopsAnswer) {
  struct Case {
    const char* registered;
    const char* kept;  // nullptr: nothing kept
  };
  for (const Case& c : {Case{"  C:\\Program Files\\Adobe\\Reader\\AcroRd32.exe  ",
                             "C:\\Program Files\\Adobe\\Reader\\AcroRd32.exe"},
                        Case{"C:\\Acrobat\\Acrobat.exe /n", "C:\\Acrobat\\Acrobat.exe"},
                        Case{"C:\\Reader\\ACRORD32.EXE", nullptr}, Case{"/usr/bin/evince", "/usr/bin/evince"},
                        Case{"evince", nullptr}, Case{"", nullptr}}) {
    const std::optional<QString> kept = shell::readerFromRegisteredProgram(QString::fromLatin1(c.registered));
    if (c.kept) {
      EXPECT_EQ(kept.value_or(QString()).toStdString(), c.kept) << c.registered;
    } else {
      EXPECT_FALSE(kept.has_value()) << c.registered;
    }
  }
}

TEST_F(MainWindow, LoadsWithTheCurrentYearTheListsAndNothingChosen) {
  const QString thisYear = QString::number(QDate::currentDate().year());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillmate for QuickBooks"));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("Quillmate 2025"));
  EXPECT_EQ(w->Label65->text(), QStringLiteral("Version 2025.11.0"));
  EXPECT_EQ(w->Text10->text(), thisYear);
  EXPECT_EQ(shell::SelectedYear, QDate::currentDate().year());

  EXPECT_EQ(w->Combo1->count(), 4);
  EXPECT_EQ(w->Combo1->itemText(1), QStringLiteral("Second Quarter"));
  EXPECT_EQ(w->Combo1->currentIndex(), -1);
  ASSERT_EQ(w->Combo2->count(), 49);
  for (int i = 0; i < 49; ++i) {
    EXPECT_EQ(w->Combo2->itemText(i),
              QString::fromUtf16(shell::reportCatalogue()[static_cast<std::size_t>(i)].title));
  }
  EXPECT_EQ(w->Combo3->count(), 4);
  EXPECT_EQ(w->Combo3->currentIndex(), -1);

  EXPECT_EQ(dates(), list({"__/__/____", "__/__/____", "__/__/____", "__/__/____", "__/__/____"}));
  EXPECT_TRUE(shell::QuarterNumber.isEmpty());
  EXPECT_TRUE(shell::YearStart.isEmpty());
  EXPECT_FALSE(w->Frame3->isVisible());
  EXPECT_TRUE(w->Frame1->isVisible());
  EXPECT_FALSE(w->Frame6->isVisible());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_EQ(shell::KeepMainRates, QStringLiteral("N"));

  // The spinner's first change only armed it: the year stayed, the focus is on the report list.
  EXPECT_EQ(w->VScroll1->value(), 5000);
  EXPECT_EQ(shell::LastSpinnerValue, 5000);
  EXPECT_EQ(shell::SpinnerArmed, QStringLiteral("Y"));
  EXPECT_EQ(QApplication::focusWidget(), w->Combo2);
  EXPECT_EQ(port->modeless(), std::vector<QString>{QStringLiteral("Form1BWR")});
  EXPECT_EQ(ends, 0);
}

TEST_F(MainWindow, AQuarterSetsEveryDateAndTheQuarterVariables) {
  setYear(2025);
  pick(w->Combo1, 3);
  EXPECT_EQ(dates(), list({"10/01/2025", "12/31/2025", "12/31/2025", "01/01/2026", "02/02/2026"}));
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("4"));
  EXPECT_EQ(shell::QuarterDueDate, QStringLiteral("01/01/2026"));
  // 01/31/2026 is a Saturday: only the box moves.
  EXPECT_EQ(shell::QuarterDelinquentDate, QStringLiteral("01/31/2026"));
  EXPECT_EQ(shell::YearStart, QStringLiteral("01/01/2025"));
  EXPECT_TRUE(w->Command3->isEnabled());

  // A new year rebuilds the chosen quarter's dates.
  setYear(2022);
  EXPECT_EQ(dates(), list({"10/01/2022", "12/31/2022", "12/31/2022", "01/01/2023", "01/31/2023"}));
  EXPECT_EQ(shell::YearStart, QStringLiteral("01/01/2022"));
}

TEST_F(MainWindow, TabIntoADateBoxSelectsItsWholeText) {
  setYear(2025);
  pick(w->Combo1, 0);
  w->Combo1->setFocus(Qt::TabFocusReason);
  for (base::MaskedDateBox* box : {w->MaskedEdit1, w->MaskedEdit2}) {
    box->editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->editor()->selectedText(), box->text()) << box->objectName().toStdString();
    EXPECT_FALSE(box->text().isEmpty());
  }
  // The filing dates of the DE-6 frame too, once a gathering has unlocked the frame.
  pickReport(1);
  w->Frame6->setEnabled(true);
  w->MaskEdBox4->editor()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w->MaskEdBox4->editor()->selectedText(), w->MaskEdBox4->text());
}

TEST_F(MainWindow, ATypedFromDateMovesQuarterAndYearButNotTheQuarterList) {
  setYear(2024);
  pick(w->Combo1, 2);
  typeAndLeave(w->MaskedEdit1, QStringLiteral("02152025"));
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("02/15/2025"));
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("1"));
  EXPECT_EQ(shell::SelectedYear, 2025);
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2025"));
  EXPECT_EQ(text("MaskEdBox3"), QStringLiteral("03/31/2025"));
  EXPECT_EQ(text("MaskEdBox4"), QStringLiteral("04/01/2025"));
  EXPECT_EQ(text("MaskEdBox5"), QStringLiteral("04/30/2025"));
  // What only the quarter list sets stays as the third quarter of 2024 left it.
  EXPECT_EQ(w->Combo1->currentIndex(), 2);
  EXPECT_EQ(shell::QuarterDueDate, QStringLiteral("10/01/2024"));
  EXPECT_EQ(shell::QuarterDelinquentDate, QStringLiteral("10/31/2024"));
  EXPECT_EQ(shell::YearStart, QStringLiteral("01/01/2024"));
  EXPECT_TRUE(w->Command3->isEnabled());  // To still holds a date
}

TEST_F(MainWindow, FromAndToStepsEnableGetPayrollDataOnlyForAPeriodInOrder) {
  typeAndLeave(w->MaskedEdit1, QStringLiteral("05012025"));
  EXPECT_FALSE(w->Command3->isEnabled());  // no To date yet, and no message
  typeAndLeave(w->MaskedEdit2, QStringLiteral("06302025"));
  EXPECT_TRUE(w->Command3->isEnabled());
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("2"));

  // The order check belongs to the To box: leaving From with a later date says nothing...
  typeAndLeave(w->MaskedEdit1, QStringLiteral("07012025"));
  EXPECT_TRUE(w->Command3->isEnabled());
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("3"));
  // ...leaving To does.
  port->expectMessage(QStringLiteral("To Date Can Not Be Earlier Than The From Date"), base::Answer::Ok,
                      QStringLiteral("Invalid Date"));
  w->MaskedEdit2->setFocus(Qt::TabFocusReason);
  leave();
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit2->editor());
  typeAndLeave(w->MaskedEdit2, QStringLiteral("09302025"));
  EXPECT_TRUE(w->Command3->isEnabled());
  EXPECT_TRUE(port->allUsed());

  port->expectMessage(QStringLiteral("Invalid From Date. Format is MM/DD/YYYY"), base::Answer::Ok,
                      QStringLiteral("Invalid Date"));
  typeAndLeave(w->MaskedEdit1, QStringLiteral("1345"));
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor());
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("3"));  // kept

  typeAndLeave(w->MaskedEdit1, QStringLiteral("07012025"));
  // A date in the right form that the calendar does not have is told as such.
  port->expectMessage(QStringLiteral("Invalid To Date. 02/30/2025 does not exist"), base::Answer::Ok,
                      QStringLiteral("Invalid Date"));
  typeAndLeave(w->MaskedEdit2, QStringLiteral("02302025"));
  EXPECT_FALSE(w->Command3->isEnabled());
  port->expectMessage(QStringLiteral("Invalid To Date. Format is MM/DD/YYYY"), base::Answer::Ok,
                      QStringLiteral("Invalid Date"));
  typeAndLeave(w->MaskedEdit2, QStringLiteral("0230"));

  // An emptied box is left without a word.
  QTest::keyClick(w->MaskedEdit2->editor(), Qt::Key_Escape);
  leave();
  EXPECT_TRUE(port->allUsed());
}

TEST_F(MainWindow, AYearThatIsNotFourDigitsIsRefused) {
  setYear(2025);
  for (const char* typed : {"25", "20x5", "1e10"}) {
    port->expectMessage(QStringLiteral("Invalid Year. Format is YYYY"), base::Answer::Ok,
                        QStringLiteral("Invalid Year"));
    typeAndLeave(w->Text10, QString::fromLatin1(typed));
    EXPECT_EQ(QApplication::focusWidget(), w->Text10) << typed;
    EXPECT_EQ(shell::SelectedYear, 2025) << typed;
  }
}

TEST_F(MainWindow, ATypedYearLaysOutTheReportsPeriodAsTheSpinnerDoes) {
  setYear(2025);
  pickReport(20);  // Federal 941
  pick(w->Combo1, 0);
  setYear(2024);
  EXPECT_EQ(dates(), list({"01/01/2024", "03/31/2024", "03/31/2024", "04/01/2024", "04/30/2024"}));

  pickReport(33);  // Alabama A-3: the whole year, no filing dates
  setYear(2023);
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("01/01/2023"));
  EXPECT_EQ(text("MaskedEdit2"), QStringLiteral("12/31/2023"));
  EXPECT_EQ(text("MaskEdBox5"), QStringLiteral("04/30/2024"));
  EXPECT_EQ(shell::QuarterDelinquentDate, QStringLiteral("01/31/2024"));

  pickReport(2);  // California DE-7: the whole year with its filing dates
  setYear(2025);
  EXPECT_EQ(dates(), list({"01/01/2025", "12/31/2025", "12/31/2025", "01/01/2026", "02/02/2026"}));
}

TEST_F(MainWindow, TheSpinnerStepsOneYearAndLaysOutAnAnnualReport) {
  setYear(2025);
  pickReport(50);  // Federal 944
  auto* up = w->VScroll1->findChild<QToolButton*>(QStringLiteral("up"));
  auto* down = w->VScroll1->findChild<QToolButton*>(QStringLiteral("down"));
  ASSERT_NE(up, nullptr);
  up->click();
  EXPECT_EQ(shell::SelectedYear, 2026);
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2026"));
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("01/01/2026"));
  EXPECT_EQ(text("MaskedEdit2"), QStringLiteral("12/31/2026"));
  EXPECT_EQ(shell::QuarterDelinquentDate, QStringLiteral("01/31/2027"));
  // 944 sets no filing dates itself; its choice puts the focus in From and the spinner takes it on
  // to the report list, which is no leaving of From by the user: From's own step does not run.
  EXPECT_EQ(text("MaskEdBox5"), QStringLiteral("__/__/____"));
  EXPECT_EQ(QApplication::focusWidget(), w->Combo2);
  EXPECT_EQ(shell::SelectedReportText, QStringLiteral("Federal 944 Annual Tax Return"));

  pickReport(2);  // California DE-7 gets the year's filing dates, the delinquent one moved
  down->click();
  down->click();
  EXPECT_EQ(shell::SelectedYear, 2024);
  EXPECT_EQ(dates(), list({"01/01/2024", "12/31/2024", "12/31/2024", "01/01/2025", "01/31/2025"}));
  for (int i = 0; i < 4; ++i) down->click();
  EXPECT_EQ(shell::SelectedYear, 2020);
  EXPECT_EQ(text("MaskEdBox5"), QStringLiteral("02/01/2021"));  // 01/31/2021 is a Sunday
  EXPECT_EQ(shell::QuarterDelinquentDate, QStringLiteral("01/31/2021"));

  pickReport(31);  // a quarterly report follows the chosen quarter
  pick(w->Combo1, 1);
  up->click();
  EXPECT_EQ(dates(), list({"04/01/2021", "06/30/2021", "06/30/2021", "07/01/2021", "08/02/2021"}));
}

TEST_F(MainWindow, ViewFormFollowsTheGatheredDataStamp) {
  pickReport(20);
  shell::GatheredFrom = QStringLiteral("01/01/2025");
  shell::GatheredTo = QStringLiteral("03/31/2025");
  shell::GatheredReport = QStringLiteral("Federal 941");
  shell::EmployeeDetailsAllowed = QStringLiteral("N");
  shell::PayrollFound = QStringLiteral("Y");
  w->Command11->setEnabled(false);
  w->Check2->setChecked(true);
  setYear(2025);
  pick(w->Combo1, 0);
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command13->isEnabled());
  EXPECT_TRUE(w->Command11->isEnabled());
  EXPECT_FALSE(w->Check2->isChecked());

  // Changing only the quarter leaves the gathered period.
  pick(w->Combo1, 1);
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command11->isEnabled());  // left as it was

  shell::EmployeeDetailsAllowed = QStringLiteral("Y");
  shell::PayrollFound = QStringLiteral("N");
  pick(w->Combo1, 0);
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command13->isEnabled());
  EXPECT_FALSE(w->Command11->isEnabled());
  EXPECT_TRUE(w->Check2->isChecked());

  // Before any gathering nothing matches, whatever the boxes show.
  shell::GatheredFrom.clear();
  shell::GatheredTo.clear();
  shell::GatheredReport.clear();
  shell::SelectedReportText.clear();
  pick(w->Combo1, 1);
  EXPECT_FALSE(w->Command1->isEnabled());
}

TEST_F(MainWindow, EditFieldsChecksTheBoxesOfTheChosenReport) {
  pickReport(45);  // DE-542: vendors chosen by their own options, no dates needed
  w->EditFields();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));

  // No quarter chosen: the dates typed must be one quarter's first and last day.
  pickReport(20);
  typeAndLeave(w->MaskedEdit1, QStringLiteral("01012025"));
  typeAndLeave(w->MaskedEdit2, QStringLiteral("06302025"));
  port->expectMessage(
      QStringLiteral(
          "The Form 941 is made for one quarter: choose the quarter, or type its first and last day."),
      base::Answer::Ok, QStringLiteral("Invalid Date"));
  w->EditFields();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor());

  // A quarter typed is taken as the quarter chosen, with the dates the list would have set.
  shell::QuarterDelinquentDate.clear();
  typeAndLeave(w->MaskedEdit2, QStringLiteral("03312025"));
  w->EditFields();
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("Y"));
  EXPECT_EQ(w->Combo1->currentIndex(), 0);
  EXPECT_EQ(shell::QuarterNumber, QStringLiteral("1"));
  EXPECT_EQ(shell::QuarterDueDate, QStringLiteral("04/01/2025"));
  EXPECT_EQ(shell::QuarterDelinquentDate, QStringLiteral("04/30/2025"));
  EXPECT_EQ(shell::YearStart, QStringLiteral("01/01/2025"));
}

TEST_F(MainWindow, KeysForTodayTheCurrentYearAndAnEmptyBox) {
  const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
  w->MaskedEdit2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->MaskedEdit2->editor(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(text("MaskedEdit2"), today);
  QTest::keyClick(w->MaskedEdit2->editor(), Qt::Key_Escape);
  EXPECT_EQ(text("MaskedEdit2"), QStringLiteral("__/__/____"));

  setYear(2020);
  w->Text10->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->Text10, Qt::Key_Escape);
  EXPECT_EQ(w->Text10->text(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(shell::SelectedYear, 2020);  // until the box is left
  leave();
  EXPECT_EQ(shell::SelectedYear, QDate::currentDate().year());
}

TEST_F(MainWindow, CreateXmlAndEditRatesRunViewFormInEditMode) {
  QStringList ran;
  auto& commands = shell::mainWindowCommands();
  commands.viewForm = [&] {
    ran << QStringLiteral("ViewForm %1%2").arg(shell::EditMode, shell::XmlMode);
    shell::ContinueFlag = QStringLiteral("N");  // its checks refuse
  };
  shell::ChosenReport = shell::ReportCode::CaDe9;
  shell::registerReportHook(shell::ReportCode::CaDe9, shell::ReportHook::FileDialog,
                            [&] { ran << QStringLiteral("frmDE6Mag"); });
  shell::registerReportHook(shell::ReportCode::CaDe9, shell::ReportHook::RatesDialog,
                            [&] { ran << QStringLiteral("DE-9 Totals %1").arg(shell::EditMode); });

  w->Command11_Click();
  EXPECT_EQ(ran, list({"ViewForm YY"}));
  EXPECT_EQ(shell::EditMode, QStringLiteral("N"));
  EXPECT_EQ(shell::XmlMode, QStringLiteral("N"));

  ran.clear();
  w->Command12_Click();  // the totals command runs whatever View Form said; it looks at the record itself
  EXPECT_EQ(ran, list({"ViewForm YN", "DE-9 Totals Y"}));
  EXPECT_EQ(shell::EditMode, QStringLiteral("N"));

  ran.clear();
  commands.viewForm = [&] { shell::ContinueFlag = QStringLiteral("Y"); };
  w->Command11_Click();
  EXPECT_EQ(ran, list({"frmDE6Mag"}));
}

TEST_F(MainWindow, ACommandNotYetInstalledSaysSoAndStopsTheRun) {
  shell::ContinueFlag = QStringLiteral("Y");
  port->expectMessage(QStringLiteral("View Form is not available in this version."));
  w->Command11_Click();  // no View Form: no e-file dialog either
  EXPECT_EQ(shell::ContinueFlag, QStringLiteral("N"));
  port->expectMessage(QStringLiteral("Get Payroll Data is not available in this version."));
  find<QPushButton>("Command3")->setEnabled(true);
  QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
}

TEST_F(MainWindow, TheSiteLinkOpensTheMakersPageOrSaysWhyNot) {
  struct Case {
    bool available;
    bool opens;
    const char* message;
    const char* title;
  };
  for (const Case& c : {Case{true, true, nullptr, nullptr},
                        Case{false, true, "Could not find a Default Browser", "Browser Not Found"},
                        Case{true, false, "Could not connect", "Site not found"}}) {
    std::vector<QUrl> opened;
    platform::desktop::overrideBrowser(platform::desktop::BrowserCalls{[&] { return c.available; },
                                                                       [&](const QUrl& url) {
                                                                         opened.push_back(url);
                                                                         return c.opens;
                                                                       }});
    if (c.message) {
      port->expectMessage(QString::fromLatin1(c.message), base::Answer::Ok, QString::fromLatin1(c.title));
    }
    QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
    EXPECT_EQ(opened.size(), c.available ? 1u : 0u);
    if (!opened.empty()) {
      EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
      EXPECT_EQ(opened[0].host(), find<QLabel>("Label29")->text());
    }
    if (c.message) {
      ASSERT_FALSE(port->messages().empty());
      EXPECT_EQ(port->messages().back().icon, base::Icon::Exclamation);
    }
  }
  platform::desktop::overrideBrowser(std::nullopt);
}

TEST_F(MainWindow, ExitAndClosingStoreTheChosenReportAndEndTheProgram) {
  QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
  EXPECT_EQ(setting("LastReport"), QStringLiteral("-1"));  // nothing chosen
  EXPECT_EQ(ends, 1);

  pickReport(44);
  w->close();
  EXPECT_EQ(setting("LastReport"), QStringLiteral("14"));
  EXPECT_EQ(shell::LastReportIndex, QStringLiteral("14"));
  EXPECT_EQ(ends, 2);
}

TEST_F(MainWindow, ExitOnAFullDiskKeepsTheSettingsFileAndSaysWhy) {
  pickReport(44);
  QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
  QFile ini(shell::IniFile);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray before = ini.readAll();
  ini.close();
  ASSERT_FALSE(before.isEmpty());

  pickReport(1);
  port->expectMessage(
      QStringLiteral("Your settings could not be saved.\n\n%1: No space left on device\n\nMake room "
                     "on the disk that holds %2, then try again.")
          .arg(QDir::toNativeSeparators(shell::IniFile), QFileInfo(shell::IniFile).path()),
      base::Answer::Ok, QStringLiteral("Error"));
  {
    const base::ScopedWriteFault fullDisk(0);
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
  }
  EXPECT_TRUE(port->allUsed());
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_EQ(ini.readAll(), before);
}

TEST_F(MainWindow, TheRegisteredPdfReaderBecomesTheReaderSettingOnlyWhileNoneIsSet) {
  base::unloadAllForms();
  desktop.registeredReader = QStringLiteral("/usr/bin/evince");
  load();
  EXPECT_EQ(shell::AcrobatPath, QStringLiteral("/usr/bin/evince"));
  EXPECT_EQ(setting("acroread"), QStringLiteral("/usr/bin/evince"));

  base::unloadAllForms();
  desktop.registeredReader = QStringLiteral("/usr/bin/okular");
  load();
  EXPECT_EQ(shell::AcrobatPath, QStringLiteral("/usr/bin/evince"));
  EXPECT_EQ(setting("acroread"), QStringLiteral("/usr/bin/evince"));
}

// The keyboard as a user uses it: typing a report's name into the list chooses it letter by letter
// without the focus jumping to From on the way, and the date boxes take digits only, so letters
// typed over a date leave it as it was.
TEST_F(MainWindow, TypingChoosesAReportAndDateBoxesTakeDigitsOnly) {
  setYear(2025);
  pickReport(52);
  pick(w->Combo1, 0);
  w->Combo2->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w->Combo2, QStringLiteral("fed"));
  EXPECT_EQ(shell::SelectedReportText, QStringLiteral("Federal 940-EZ"));
  EXPECT_EQ(QApplication::focusWidget(), w->Combo2);
  QTest::keyClick(w->Combo2, Qt::Key_Down);
  QTest::keyClick(w->Combo2, Qt::Key_Down);
  EXPECT_EQ(shell::SelectedReportText, QStringLiteral("Federal 941"));
  EXPECT_EQ(QApplication::focusWidget(), w->Combo2);
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("01/01/2025"));

  // Chosen with the mouse, the 941 still hands the focus to From.
  pickReport(20);
  EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1->editor());
  for (base::MaskedDateBox* box : {w->MaskedEdit1, w->MaskedEdit2}) {
    const QString before = box->text();
    box->editor()->setFocus(Qt::TabFocusReason);  // the whole date selected
    QTest::keyClicks(box->editor(), QStringLiteral("de/ra/l"));
    EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
  }
  type(w->MaskedEdit1, QStringLiteral("04x01y2025"));
  EXPECT_EQ(text("MaskedEdit1"), QStringLiteral("04/01/2025"));
  EXPECT_TRUE(port->messages().empty());
}

// What a user does to the period, one step at a time.
struct PeriodStep {
  enum Kind { Report, Quarter, Year, SpinnerUp, From } kind;
  int value = 0;
  const char* text = nullptr;
};
PeriodStep report(int code) { return {PeriodStep::Report, code}; }
PeriodStep quarter(int q) { return {PeriodStep::Quarter, q}; }
PeriodStep year(int y) { return {PeriodStep::Year, y}; }
PeriodStep spinnerUp() { return {PeriodStep::SpinnerUp}; }
PeriodStep typeFrom(const char* digits) { return {PeriodStep::From, 0, digits}; }

struct PeriodCase {
  const char* text;
  std::vector<PeriodStep> steps;
  QStringList period;   // From, To, and for a report of one quarter Quarter Ended
  const char* refusal;  // the date check's message; nullptr: the dates pass
};

class PeriodSequence : public MainWindow, public ::testing::WithParamInterface<PeriodCase> {
 protected:
  void take(const PeriodStep& s) {
    switch (s.kind) {
      case PeriodStep::Report:
        leave();  // the list is clicked: whatever box had the focus is left first
        pickReport(s.value);
        break;
      case PeriodStep::Quarter:
        pick(w->Combo1, s.value - 1);
        break;
      case PeriodStep::Year:
        setYear(s.value);
        break;
      case PeriodStep::SpinnerUp:
        w->VScroll1->findChild<QToolButton*>(QStringLiteral("up"))->click();
        break;
      case PeriodStep::From:
        typeAndLeave(w->MaskedEdit1, QString::fromLatin1(s.text));
        break;
    }
  }
};

// Whatever was chosen before, the period a report gathers is the one its rule gives: a report of
// one quarter shows and takes exactly the chosen quarter of the year (or nothing, with no quarter
// chosen), a whole-year report the whole year.
TEST_P(PeriodSequence, ThePeriodFollowsTheReportsRule) {
  const PeriodCase& c = GetParam();
  for (const PeriodStep& step : c.steps) take(step);
  QStringList shown = {text("MaskedEdit1"), text("MaskedEdit2"), text("MaskEdBox3")};
  shown = shown.mid(0, c.period.size());
  EXPECT_EQ(shown, c.period);
  EXPECT_EQ(w->Command3->isEnabled(), c.period[0] != u"__/__/____");
  if (c.refusal) port->expectMessage(QString::fromLatin1(c.refusal), base::Answer::Ok);
  w->EditFields();
  EXPECT_EQ(shell::ContinueFlag, c.refusal ? u"N" : u"Y");
}

const PeriodCase kPeriodCases[] = {
    {"quarterly after annual keeps the quarter chosen before",
     {year(2025), report(20), quarter(2), report(51), report(52)},
     {"04/01/2025", "06/30/2025", "06/30/2025"},
     nullptr},
    {"quarterly after annual with no quarter chosen has no period",
     {year(2025), report(50), report(52)},
     {"__/__/____", "__/__/____", "__/__/____"},
     "Invalid From Date. Format is MM/DD/YYYY"},
    {"the 941 after the 944 with no quarter chosen has no period",
     {year(2025), report(50), report(20)},
     {"__/__/____", "__/__/____", "__/__/____"},
     "Invalid From Date. Format is MM/DD/YYYY"},
    {"annual after quarterly",
     {year(2025), report(52), quarter(3), report(51)},
     {"01/01/2025", "12/31/2025"},
     nullptr},
    {"a typed year lays out an annual report's whole year",
     {year(2025), report(20), quarter(2), report(51), year(2024)},
     {"01/01/2024", "12/31/2024"},
     nullptr},
    {"a year typed in between moves the quarter",
     {year(2025), report(20), quarter(2), report(51), year(2024), report(52)},
     {"04/01/2024", "06/30/2024", "06/30/2024"},
     nullptr},
    {"a year spun in between moves the quarter",
     {year(2025), report(20), quarter(1), report(50), spinnerUp(), report(52)},
     {"01/01/2026", "03/31/2026", "03/31/2026"},
     nullptr},
    {"a typed From outside the chosen quarter is refused",
     {year(2025), report(52), quarter(2), typeFrom("01012025")},
     {"01/01/2025", "06/30/2025", "03/31/2025"},
     "The California DE-9 is made for one quarter: choose the quarter, or type its first and last day."},
};
INSTANTIATE_TEST_SUITE_P(MainWindow, PeriodSequence, ::testing::ValuesIn(kPeriodCases),
                         test::NameByFirstField());

// Every caption fits its control in the fonts the layout was drawn with, and a picture of the
// window is left in the build folder for a person to look at.
TEST_F(MainWindow, IsTidyAndLeavesAScreenshot) {
  for (QWidget* c : w->findChildren<QWidget*>()) {
    const QString family = QFontInfo(c->font()).family();
    EXPECT_EQ(family, QStringLiteral("Liberation Sans")) << c->objectName().toStdString();
  }
  auto fits = [](const QWidget* c, const QString& caption, QRect room, int flags) {
    const QRect need = c->fontMetrics().boundingRect(room, flags | Qt::TextWordWrap, caption);
    EXPECT_LE(need.width(), room.width()) << c->objectName().toStdString() << ": " << caption.toStdString();
    EXPECT_LE(need.height(), room.height()) << c->objectName().toStdString() << ": " << caption.toStdString();
  };
  for (QLabel* l : w->findChildren<QLabel*>()) fits(l, l->text(), l->contentsRect(), 0);
  for (QPushButton* b : w->findChildren<QPushButton*>())
    fits(b, b->text(), b->rect().adjusted(3, 3, -3, -3), Qt::AlignCenter);
  for (QCheckBox* b : w->findChildren<QCheckBox*>()) {
    const int indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                          b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    fits(b, b->text(), b->rect().adjusted(indicator, 0, 0, 0), 0);
  }
  for (QRadioButton* b : w->findChildren<QRadioButton*>()) {
    const int indicator = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    fits(b, b->text(), b->rect().adjusted(indicator, 0, 0, 0), 0);
  }
  for (base::MaskedDateBox* d : w->findChildren<base::MaskedDateBox*>()) {
    fits(d, QStringLiteral("00/00/0000"), d->rect().adjusted(4, 2, -4, -2), 0);
  }
  fits(w->Text10, QStringLiteral("0000"), w->Text10->rect().adjusted(4, 2, -4, -2), 0);
  for (QComboBox* list : {w->Combo1, w->Combo2, w->Combo3}) {
    const int arrow = 20;
    for (int i = 0; i < list->count(); ++i)
      fits(list, list->itemText(i), list->rect().adjusted(4, 0, -arrow, 0), 0);
  }

  const QImage shot = w->grab().toImage();
  EXPECT_EQ(shot.size(), w->size() * w->devicePixelRatio());
  const QString path = test::keptFilePath(QStringLiteral("Form1BWR.png"));
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

}  // namespace
