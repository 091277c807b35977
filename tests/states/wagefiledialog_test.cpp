// The wage-file dialog through the main window: the sample company's Texas C-3 and Massachusetts
// WR-1 files for a quarter, made as the user makes them and read back by the agencies' layouts
// against the gathered wage table; the dialog's refusals, its binding to the report it opened for,
// its transmittal button, and a file that cannot be written.

#include "base/format.h"
#include "base/forms.h"
#include "base/savefile.h"
#include "dispatch/editemployeedetails.h"
#include "icesa_reader.h"
#include "platform/ini/profile.h"
#include "platform/pdfkit/pdfkit.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "state_gathering.h"
#include "states/common/frmalmag.h"
#include "states/common/wagefilestate.h"
#include "support/test_env.h"
#include "wagefile_reader.h"

#include <sys/stat.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using base::Currency;
using states::common::frmALMag;

class WageFileDialog : public statestest::StateGathering {
 protected:
  QString chosen(const QString& name) const { return out.filePath(name); }

  // The Texas C-3, whose gathering makes its page and details without a word.
  void gatherTexas() { gatherSaying(12, QString()); }
  // Get Payroll Data for a report whose gathering says `message` before it ends (nothing when empty).
  void gatherSaying(int report, const QString& message) {
    choose(report, 2025, 1);
    if (!message.isEmpty()) port->expectMessage(message);
    pressGetPayrollData();
    box("Text11")->setText(QStringLiteral("12-3456789"));
  }

  // The dialog shown modal with `action` run in it while it is open.
  void inDialog(const std::function<void(frmALMag&)>& action, const std::function<void()>& open) {
    port->onModal(QStringLiteral("frmALMag"),
                  [action](QWidget* form) { action(*static_cast<frmALMag*>(form)); });
    open();
  }
  // A button of the main window, pressed as the user presses it: it must be shown and enabled.
  void pressShown(const char* name) {
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisibleTo(w) && button->isEnabled()) << name << " is not offered";
    button->click();
  }
  static void press(frmALMag& d, const char* button) {
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // The transmitter copied from the employer, with a transmitter EIN of its own and the contact.
  static void fillTransmitter(frmALMag& d) {
    d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    d.box("Text13")->setText(QStringLiteral("98-7654321"));
    d.box("Text9")->setText(QStringLiteral(" Dana Lee "));
    d.box("Text14")->setText(QStringLiteral("617-555-0172"));
  }

  // HoursWages read independently of the writers: last name, SSN digits, wages, in last-name order.
  QStringList wageTable(bool taxable) const {
    shell::OpenWorkDb();
    platform::workdb::Recordset rs = shell::WorkDb.openQuery(QStringLiteral(
        "SELECT EmpLastName, EmpSS, EmpTotalWages, EmpTaxable FROM HoursWages WHERE EmpTotalWages <> 0 "
        "ORDER BY EmpLastName"));
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
      QString row = rs[0].toString().toUpper() + u'|' + rs[1].toString().remove(u'-') + u'|' +
                    base::formatPattern(rs[2].toCurrency(), QStringLiteral("0.00"));
      if (taxable) row += u'|' + base::formatPattern(rs[3].toCurrency(), QStringLiteral("0.00"));
      rows << row;
    }
    shell::WorkDb.close();
    return rows;
  }
  static QStringList fileTable(const statestest::IcesaFile& f, bool taxable) {
    QStringList rows;
    for (const statestest::IcesaEmployee& e : f.employees) {
      QString row =
          e.lastName + u'|' + e.ssn + u'|' + base::formatPattern(e.totalWages, QStringLiteral("0.00"));
      if (taxable) row += u'|' + base::formatPattern(e.taxableWages, QStringLiteral("0.00"));
      rows << row;
    }
    return rows;
  }

  QTemporaryDir out;
};

TEST_F(WageFileDialog, TheSampleCompanysTexasC3FileIsMadeAndReadBack) {
  gatherTexas();
  box("Text1")->setText(QStringLiteral("18-462097-3"));
  for (const auto& [name, text] :
       {std::pair{"Text23", "2"}, {"Text18", "2"}, {"Text24", "2"}, {"Text20", "227"}, {"Text19", "0"}}) {
    box(name)->setText(QString::fromLatin1(text));
  }
  const QString file = chosen(QStringLiteral("TX-UTAX-12-3456789.txt"));
  inDialog(
      [&](frmALMag& d) {
        EXPECT_EQ(d.windowTitle(), u"TX C-3 Magnetic Media Creation");
        EXPECT_EQ(d.box("Text1")->text(), box("Text3")->text());
        EXPECT_EQ(d.box("Text2")->text(), u"1450 Mission Street, Suite 300") << "the suite joins the street";
        EXPECT_EQ(d.box("Text3")->text() + d.box("Text4")->text() + d.box("Text5")->text(),
                  u"San FranciscoCA94103");
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command2"))->isVisibleTo(&d))
            << "no transmittal goes with the Texas file";
        port->expectMessage(QStringLiteral("Transmitter Name Missing"));
        press(d, "Command1");
        fillTransmitter(d);
        EXPECT_EQ(d.box("Text10")->text(), u"18-462097-3");
        d.box("Text1")->setText(QStringLiteral("Peña Outfitters"));
        // The dialog stays with the report it was opened for.
        shell::ChosenReport = shell::ReportCode::MaForm1;
        port->expectSaveFile(file);
        port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
        port->expectMessage(QStringLiteral("Written in plain letters, as the state's files take them: \"Peña "
                                           "Outfitters\" as \"Pena Outfitters\""),
                            base::Answer::Ok, QStringLiteral("Names in the File"));
        press(d, "Command1");
        press(d, "Command3");
      },
      [this] { pressShown("Command4"); });
  ASSERT_TRUE(port->allUsed());
  const base::FileDialogRequest& save = port->fileDialogs().back();
  EXPECT_EQ(save.title, u"Create C-3 Magnetic Media");
  EXPECT_EQ(save.fileName, u"TX-UTAX-12-3456789.txt");
  EXPECT_EQ(save.initialDir, shell::WorkDir);
  EXPECT_EQ(QDir::currentPath(), QDir(shell::AppFolder).absolutePath());
  EXPECT_EQ(shell::AltContactName, u"Dana Lee") << "kept trimmed at Exit";
  EXPECT_EQ(shell::AltTransmitterEin, u"98-7654321");

  const statestest::IcesaFile f = statestest::readTexasC3(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  const QStringList table = wageTable(true);
  ASSERT_FALSE(table.isEmpty()) << "the sample company's Texas employees";
  EXPECT_EQ(fileTable(f, true), table);
  EXPECT_EQ(f.first('A').at(6, 14), u"987654321") << "the transmitter's EIN";
  EXPECT_EQ(f.first('E').at(6, 14), u"123456789") << "the employer's own federal ID";
  EXPECT_EQ(f.first('E').at(24, 73).trimmed(), u"Pena Outfitters");
  EXPECT_EQ(f.first('E').at(173, 181), u"184620973");
  EXPECT_EQ(f.first('T').at(82, 87), u".02700") << "the rate the payroll carried";
  EXPECT_EQ(f.first('T').at(227, 250), u"000000200000020000002227");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600U) << "it holds social security numbers";
}

TEST_F(WageFileDialog, TheSampleCompanysMassachusettsWr1FileIsMadeAndReadBack) {
  gatherSaying(28, QString());
  const QString file = chosen(QStringLiteral("QTRWAGE.TXT"));
  port->onModal(QStringLiteral("frmDET1"), [](QWidget* details) {
    details->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  inDialog(
      [&](frmALMag& d) {
        EXPECT_EQ(d.windowTitle(), u"Massachusetts WR-1 Diskette Creation");
        EXPECT_FALSE(d.box("Text10")->isVisibleTo(&d)) << "no state ID";
        fillTransmitter(d);
        d.box("Text10")->clear();
        port->expectSaveFile(chosen(QStringLiteral("qtrwage.txt")));
        port->expectMessage(QStringLiteral("File name must be QTRWAGE.TXT"));
        press(d, "Command1");
        port->expectSaveFile(file);
        port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
        press(d, "Command1");
        press(d, "Command3");
      },
      // View Details, then the D.E.T. Form 1 details dialog's "Create WR-1 Diskette".
      [this] { pressShown("Command10"); });
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(port->fileDialogs().back().filter, u"QTRWAGE(QTRWAGE)|QTRWAGE");
  EXPECT_FALSE(QFile::exists(chosen(QStringLiteral("qtrwage.txt"))));

  const statestest::IcesaFile f = statestest::readMassachusettsWr1(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  const QStringList table = wageTable(false);
  ASSERT_FALSE(table.isEmpty()) << "the sample company's Massachusetts employees";
  EXPECT_EQ(fileTable(f, false), table);
  EXPECT_EQ(f.first('A').at(2, 5) + f.first('E').at(188, 189), u"202503");
  Currency total;
  for (const statestest::IcesaEmployee& e : f.employees) total += e.totalWages;
  EXPECT_EQ(states::common::WageRecordCount, table.size());
  EXPECT_EQ(states::common::WageRecordTotal, total);
}

TEST_F(WageFileDialog, TheSampleCompanysAlabamaFileAndItsTransmittalAreMadeAndReadBack) {
  gatherSaying(31, QString());  // Alabama has no page step to wait for
  box("Text1")->setText(QStringLiteral("R009437216"));
  const QString file = chosen(QStringLiteral("ALAWAGES.TXT"));
  inDialog(
      [&](frmALMag& d) {
        EXPECT_EQ(d.windowTitle(), u"AL UC Quarterly Wage Magnetic Media Creation");
        fillTransmitter(d);
        d.box("Text10")->setText(QStringLiteral(" 603184 "));
        port->expectSaveFile(chosen(QStringLiteral("alawages.txt")));
        port->expectMessage(QStringLiteral("File name must be ALAWAGES.TXT"));
        press(d, "Command1");
        port->expectSaveFile(file);
        port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
        port->expectMessage(
            QStringLiteral("Cut to the length of their fields: \"Harbor & Pine Outfitters, Inc.\" as "
                           "\"Harbor & Pine Outfitters\" (left out: \"Inc.\")"),
            base::Answer::Ok, QStringLiteral("Names in the File"));
        press(d, "Command1");
        press(d, "Command2");
        press(d, "Command3");
      },
      [this] {
        EXPECT_EQ(w->Command10->text(), u"Create File");
        pressShown("Command10");
      });
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(port->fileDialogs().back().title, u"Create Magnetic Media File");

  const statestest::StateFile f = statestest::readAlabama(test::readFile(file));
  EXPECT_EQ(f.faults, QStringList());
  const QStringList table = wageTable(false);
  ASSERT_FALSE(table.isEmpty()) << "the sample company's Alabama employees";
  QStringList written;
  Currency total;
  for (const statestest::StateEmployee& e : f.employees) {
    written << e.name.section(u' ', -1) + u'|' + e.ssn + u'|' +
                   base::formatPattern(e.wages, QStringLiteral("0.00"));
    total += e.wages;
  }
  EXPECT_EQ(written, table);
  EXPECT_EQ(f.first(QStringLiteral("A")).at(2, 14), u"0325987654321") << "the transmitter's EIN";
  EXPECT_EQ(f.first(QStringLiteral("E")).at(6, 14), u"123456789") << "the employer's own federal ID";
  EXPECT_EQ(f.first(QStringLiteral("E")).at(39, 48), u"R009437216");
  EXPECT_EQ(states::common::WageRecordCount, table.size());
  EXPECT_EQ(states::common::WageRecordTotal, total);

  // The transmittal of the file just written.
  const QString pdf = shell::WorkDir + u"FilledInALTransmittal.pdf";
  ASSERT_EQ(reader.starts.size(), 1u);
  EXPECT_EQ(reader.starts[0].arguments, QStringList{QDir::toNativeSeparators(pdf)});
  platform::pdfkit::PdfKit kit;
  ASSERT_TRUE(kit.LoadFromFile(pdf));
  const auto field = [&kit](const char* title) {
    return kit.GetFormFieldValueByTitle(QString::fromLatin1(title));
  };
  EXPECT_EQ(field("NoOfEmployeeRecords"), QString::number(table.size()));
  EXPECT_EQ(field("EEmp"), field("NoOfEmployeeRecords"));
  EXPECT_EQ(field("TotalWages"), base::formatPattern(total, QStringLiteral("###,###,###.00")));
  EXPECT_EQ(field("EGrossWages"), field("TotalWages"));
  EXPECT_EQ(field("QE"), u"03/31/2025");
  EXPECT_EQ(field("TSID") + u'|' + field("TContact") + u'|' + field("TEIN"), u"603184|Dana Lee|98-7654321");
  EXPECT_EQ(field("EID"), u"R009437216");
  EXPECT_EQ(field("EName"), box("Text3")->text().trimmed());
}

// A report without a wage file opens no dialog; a disk that fails keeps the earlier file and says
// why, with no success; Cancel writes nothing.
TEST_F(WageFileDialog, RefusalsCancelAndAFullDiskWriteNothing) {
  gatherTexas();
  box("Text1")->setText(QStringLiteral("18-462097-3"));
  const QString file = chosen(QStringLiteral("TX-UTAX-12-3456789.txt"));
  test::writeFile(file, "earlier file\r\n");
  inDialog(
      [&](frmALMag& d) {
        fillTransmitter(d);
        d.box("Text14")->setText(QStringLiteral("555-0172"));
        port->expectMessage(
            QStringLiteral("Transmitter Contact Phone must be 10 digits with the area code (as "
                           "512-555-0142), and an extension after them if there is one (as x12)"));
        press(d, "Command1");
        d.box("Text14")->setText(QStringLiteral("(617) 555-0172"));
        port->expectSaveFile(std::nullopt);
        port->expectMessage(QStringLiteral("File creation cancelled"));
        press(d, "Command1");
        std::optional<base::ScopedWriteFault> fullDisk(std::in_place, 0);
        port->expectSaveFile(file);
        port->expectMessage(
            QStringLiteral("%1: No space left on device\n\nMake room on the disk that holds %2 (or "
                           "choose another folder), then try again.")
                .arg(file, QFileInfo(file).path()),
            base::Answer::Ok, QStringLiteral("Error"));
        press(d, "Command1");
        fullDisk.reset();
        press(d, "Command3");
      },
      [this] { pressShown("Command4"); });
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(test::readFile(file), QByteArray("earlier file\r\n"));
  EXPECT_EQ(shell::ContinueFlag, u"N");

  // A report without a wage file shows no button for one, and the dialog refuses to open for it.
  choose(8, 2025, 1);
  for (const char* name : {"Command4", "Command15", "Command16"}) {
    EXPECT_FALSE(w->findChild<QPushButton*>(QString::fromLatin1(name))->isVisibleTo(w)) << name;
  }
  port->expectMessage(QStringLiteral(
      "No wage file can be made for \"Michigan - UA 1017 Wage Detail Report\" in this version."));
  states::common::showWageFileDialog(true);
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(base::Form<frmALMag>::loaded());
}

// A file is made only from a gathering of the quarter on screen: after another quarter is chosen
// the file would carry its label and the gathered quarter's wages.
TEST_F(WageFileDialog, AnotherQuarterChosenAfterTheGatheringIsRefusedUntilItIsGathered) {
  gatherTexas();
  box("Text1")->setText(QStringLiteral("18-462097-3"));
  pick(w->Combo1, 1);
  port->expectMessage(QStringLiteral(
      "The payroll data was gathered for \"Texas - C-3 Quarterly Report\" from 01/01/2025 to 03/31/2025, "
      "not for the report and period shown. Press Get Payroll Data for them before making the file."));
  pressShown("Command4");
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(base::Form<frmALMag>::loaded());

  // A dialog left open while the quarter changed files only the quarter it was opened for.
  pick(w->Combo1, 0);
  inDialog(
      [&](frmALMag& d) {
        fillTransmitter(d);
        pick(w->Combo1, 1);
        port->expectMessage(QStringLiteral(
            "This Texas file was opened for Texas - C-3 Quarterly Report, 2025 first quarter; the data on "
            "screen is now Texas - C-3 Quarterly Report, 2025 second quarter. Gather Texas again."));
        press(d, "Command1");
        press(d, "Command3");
      },
      [this] { pressShown("Command4"); });
  EXPECT_TRUE(port->allUsed());
  EXPECT_TRUE(port->fileDialogs().empty()) << "no file was offered to be saved";
}

// Two employees under one number would put both wages under one person: the file is not written and
// the message names them.
TEST_F(WageFileDialog, TwoEmployeesWithOneNumberAreRefusedByName) {
  dispatch::installEditEmployeeDetails();
  gatherTexas();
  box("Text1")->setText(QStringLiteral("18-462097-3"));
  typeEmployees(QStringLiteral("frmGrossTaxable"), 2, [](int n) {
    return ColumnTexts{{"EmpSS", QStringLiteral("899-10-0001")},
                       {"EmpLastName", QStringLiteral("Twin%1").arg(n)},
                       {"EmpFirstName", QStringLiteral("Tess")},
                       {"EmpTotalWages", QStringLiteral("100")},
                       {"EmpTaxable", QStringLiteral("100")}};
  });
  ASSERT_TRUE(port->allUsed());
  const QString file = chosen(QStringLiteral("TX-UTAX-12-3456789.txt"));
  inDialog(
      [&](frmALMag& d) {
        fillTransmitter(d);
        port->expectSaveFile(file);
        port->expectMessage(QStringLiteral("Tess Twin1 and Tess Twin2 have the same social security number "
                                           "899-10-0001. Please correct it in QuickBooks and gather the data "
                                           "again.\n\nThe file was not written."),
                            base::Answer::Ok, QStringLiteral("Wage File"));
        press(d, "Command1");
        press(d, "Command3");
      },
      [this] { pressShown("Command4"); });
  EXPECT_TRUE(port->allUsed());
  EXPECT_FALSE(QFile::exists(file));
}

// "Create Transmittal", for a state whose file goes with one: offered once a file was made, withdrawn
// after a run that failed.
TEST_F(WageFileDialog, TheTransmittalFollowsTheLastRun) {
  gatherSaying(31, QString());
  box("Text1")->setText(QStringLiteral("R009437216"));
  const QString file = chosen(QStringLiteral("ALAWAGES.TXT"));
  inDialog(
      [&](frmALMag& d) {
        QPushButton* transmittal = d.findChild<QPushButton*>(QStringLiteral("Command2"));
        EXPECT_TRUE(transmittal->isVisibleTo(&d));
        EXPECT_FALSE(transmittal->isEnabled());
        fillTransmitter(d);
        d.box("Text10")->setText(QStringLiteral("603184"));
        port->expectSaveFile(file);
        port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
        port->expectMessage(QStringLiteral("Cut to the length of their fields: \"Harbor & Pine Outfitters, "
                                           "Inc.\" as \"Harbor & Pine Outfitters\" (left out: \"Inc.\")"),
                            base::Answer::Ok, QStringLiteral("Names in the File"));
        press(d, "Command1");
        EXPECT_TRUE(transmittal->isEnabled());
        transmittal->click();
        EXPECT_EQ(reader.starts.size(), 1u) << "the transmittal is shown";
        const base::ScopedWriteFault fullDisk(0);
        port->expectSaveFile(file);
        port->expectMessage(
            QStringLiteral("%1: No space left on device\n\nMake room on the disk that holds %2 (or "
                           "choose another folder), then try again.")
                .arg(file, QFileInfo(file).path()),
            base::Answer::Ok, QStringLiteral("Error"));
        // The full disk keeps the dialog's settings from being stored too, and says so.
        port->expectMessage(
            QStringLiteral("Your settings could not be saved.\n\n%1: No space left on device\n\n"
                           "Make room on the disk that holds %2, then try again.")
                .arg(QDir::toNativeSeparators(shell::IniFile), QDir::cleanPath(shell::WorkDir)));
        press(d, "Command1");
        EXPECT_FALSE(transmittal->isEnabled()) << "a transmittal would describe a file that was not made";
        press(d, "Command3");
      },
      [this] { pressShown("Command10"); });
  EXPECT_TRUE(port->allUsed());
}

// The transmitter's State ID is each state's own: Alabama's ten characters are not offered in
// Florida's dialog, where they would not fit. A value the file cannot take is refused naming the box
// it was typed in, and a ZIP code must be one.
TEST_F(WageFileDialog, TheTransmitterStateIdIsEachStatesOwnAndRefusalsNameTheBox) {
  gatherSaying(31, QString());
  box("Text1")->setText(QStringLiteral("R009437216"));
  inDialog(
      [&](frmALMag& d) {
        fillTransmitter(d);
        d.box("Text10")->setText(QStringLiteral(" 0000603184 "));
        press(d, "Command3");
      },
      [this] { pressShown("Command10"); });
  ASSERT_TRUE(port->allUsed());

  gatherSaying(4, QString());  // Florida: its dialog stays beside the main window
  box("Text1")->setText(QStringLiteral("2718436"));
  pressShown("Command15");
  frmALMag* d = base::Form<frmALMag>::peek();
  ASSERT_TRUE(d && d->isVisible());
  EXPECT_EQ(d->box("Text10")->text(), QString()) << "Alabama's State ID is not Florida's";
  fillTransmitter(*d);
  d->box("Text2")->setText(QStringLiteral("1450 Mission Street"));  // within the record's 22 characters

  const QString file = chosen(QStringLiteral("UCT62501.txt"));
  struct Case {
    const char* box;
    QString typed;
    QString message;
  };
  const QString email = QString(40, u'd') + QStringLiteral("@example.com");
  const Case cases[] = {
      {"Text10", QStringLiteral("0000603184"),
       QStringLiteral(
           "The box \"State ID\" holds \"0000603184\": the file takes at most 7 characters there")},
      {"Text15", email,
       QStringLiteral("The box \"E-Mail Address\" holds \"%1\": the file takes at most 50 characters there")
           .arg(email)},
      {"Text12", QStringLiteral("ABCDE"),
       QStringLiteral("The box \"Zip\" of the transmitting firm holds \"ABCDE\": a ZIP code is 5 or 9 digits "
                      "(12345, 123456789 or 12345-6789).")},
      {"Text12", QStringLiteral("12345-678"),
       QStringLiteral("The box \"Zip\" of the transmitting firm holds \"12345-678\": a ZIP code is 5 or 9 "
                      "digits (12345, 123456789 or 12345-6789).")},
      {"Text5", QStringLiteral("9410A"),
       QStringLiteral("The employer's ZIP code box (under \"Employer Name and Address\") holds \"9410A\": a "
                      "ZIP code is 5 or 9 digits (12345, 123456789 or 12345-6789).")},
  };
  // Every value is refused before the save dialog is offered.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const QString before = d->box(c.box)->text();
    d->box(c.box)->setText(c.typed);
    port->expectMessage(c.message);
    press(*d, "Command1");
    EXPECT_TRUE(port->allUsed());
    EXPECT_TRUE(port->fileDialogs().empty()) << "no save dialog before the refusal";
    EXPECT_FALSE(QFile::exists(file));
    d->box(c.box)->setText(before);
  }
  d->box("Text10")->setText(QStringLiteral("7654321"));
  d->box("Text12")->setText(QStringLiteral("941031234"));  // nine digits are a ZIP code too
  port->expectSaveFile(file);
  port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
  press(*d, "Command1");
  press(*d, "Command3");
  ASSERT_TRUE(port->allUsed());
  EXPECT_EQ(statestest::readFlorida(test::readFile(file)).first(QStringLiteral("00")).at(12, 18), u"7654321");

  // Each state's ID is kept under its own key; the one kept for every state before is left alone.
  const auto setting = [](const char* key) {
    return platform::ini::readProfileString(shell::IniFile, QStringLiteral("Options"),
                                            QString::fromLatin1(key), QStringLiteral("<none>"), 128);
  };
  EXPECT_EQ(setting("altsidAL"), u"0000603184");
  EXPECT_EQ(setting("altsidFL"), u"7654321");
  EXPECT_EQ(setting("altsid"), u"<none>");
  EXPECT_EQ(setting("altz"), u"941031234") << "the box kept as typed";
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("AL")), u"0000603184");
}

// A settings file from before each state kept its own State ID holds one ID for every state
// ("altsid", Alabama's ten characters here). It fills no state's box, so Florida's dialog asks for
// Florida's ID; the first dialog says the old value once, and typed once, Florida's is kept as its own.
TEST_F(WageFileDialog, TheOldSingleStateIdFillsNoStatesBox) {
  gatherSaying(4, QString());
  box("Text1")->setText(QStringLiteral("2718436"));
  test::writeFile(shell::IniFile, "[Options]\naltsid=0000603184\n");
  shell::ReadSettings();  // as the start-up reads it
  port->expectMessage(
      QStringLiteral("Your settings keep one transmitter State ID from an earlier version for "
                     "every state: \"0000603184\". Each state now has a State ID of its own, so "
                     "this ID is no longer filled in for every state. Type it in the State ID box "
                     "of the wage file of the state it belongs to; it is kept there for that "
                     "state."),
      base::Answer::Ok, QStringLiteral("Transmitter State ID"));
  pressShown("Command15");
  ASSERT_TRUE(port->allUsed()) << "told when the first dialog opens";
  const std::size_t told = port->messages().size();
  frmALMag* d = base::Form<frmALMag>::peek();
  ASSERT_TRUE(d && d->isVisible());
  EXPECT_EQ(d->box("Text10")->text(), QString());
  fillTransmitter(*d);
  d->box("Text10")->clear();  // "Copy from Employer Info" copied the employer's own account
  d->box("Text2")->setText(QStringLiteral("1450 Mission Street"));
  port->expectMessage(QStringLiteral("Transmitter State ID Missing"));
  press(*d, "Command1");
  ASSERT_TRUE(port->allUsed());

  const QString file = chosen(QStringLiteral("UCT62501.txt"));
  d->box("Text10")->setText(QStringLiteral("7654321"));
  port->expectSaveFile(file);
  port->expectMessage(QStringLiteral("File Successfully Created.\n\n") + file);
  press(*d, "Command1");
  press(*d, "Command3");
  ASSERT_TRUE(port->allUsed());
  for (std::size_t i = told; i < port->messages().size(); ++i) {
    const base::Message& m = port->messages()[i];
    EXPECT_FALSE(m.text.contains(QStringLiteral("0000603184"))) << m.text.toStdString();
  }
  EXPECT_EQ(statestest::readFlorida(test::readFile(file)).first(QStringLiteral("00")).at(12, 18), u"7654321");
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("FL")), u"7654321");
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("AL")), QString());

  // Said once: the next start and its first dialog say nothing of it.
  shell::ReadSettings();
  const std::size_t before = port->messages().size();
  pressShown("Command15");
  EXPECT_EQ(port->messages().size(), before) << "told only once";
}

}  // namespace
