#include "startup_fixture.h"

namespace {

// Settings read from and written to a settings file in a temporary work folder.
class Settings : public test::StartupMachine {
 protected:
  void SetUp() override {
    StartupMachine::SetUp();
    ASSERT_TRUE(QDir().mkpath(workFolder()));
    shell::WorkDir = workFolder();
    shell::IniFile = workFile(QStringLiteral("BWK.Ini"));
  }
  // A new run: the variables forgotten, the file read again.
  void restart() {
    const QString ini = shell::IniFile;
    shell::resetSettings();
    shell::IniFile = ini;
    shell::ReadSettings();
  }
};

TEST_F(Settings, WithoutAFileEverySettingTakesItsDefault) {
  shell::ReadSettings();
  EXPECT_EQ(shell::settingKeys().size(), 54u);
  for (const QString* empty : {&shell::PreparerSsn,
                               &shell::PreparerName,
                               &shell::PreparerFirm,
                               &shell::PreparerCity,
                               &shell::PreparerState,
                               &shell::PreparerZip,
                               &shell::PreparerStreet,
                               &shell::PreparerEin,
                               &shell::PayrollServiceName,
                               &shell::PayrollServiceEin,
                               &shell::TransmitterName,
                               &shell::TransmitterAddress,
                               &shell::TransmitterCityStateZip,
                               &shell::ContactName,
                               &shell::ContactAddress,
                               &shell::ContactCityStateZip,
                               &shell::ContactPhone,
                               &shell::AltTransmitterName,
                               &shell::AltTransmitterAddress,
                               &shell::AltTransmitterCity,
                               &shell::AltTransmitterState,
                               &shell::AltTransmitterZip,
                               &shell::AltTransmitterEin,
                               &shell::AltTransmitterStateId,
                               &shell::AltContactName,
                               &shell::AltContactPhone,
                               &shell::NjSubmitterEin,
                               &shell::NjSubmitterCompany,
                               &shell::NjSubmitterAddress,
                               &shell::NjSubmitterCity,
                               &shell::NjSubmitterState,
                               &shell::NjSubmitterZip,
                               &shell::NjContactName,
                               &shell::NjContactTitle,
                               &shell::NjContactAddress,
                               &shell::NjContactPhone,
                               &shell::NjContactFax,
                               &shell::CalcSuiOption,
                               &shell::SuiExemptOption,
                               &shell::AcrobatPath,
                               &shell::SdiRateOverride,
                               &shell::TheirsAtCopyNamesTold}) {
    EXPECT_EQ(*empty, QString());
  }
  EXPECT_EQ(shell::PreparerPhone, QStringLiteral(" "));
  EXPECT_EQ(shell::PreparerSelfEmployed, QStringLiteral("N"));
  EXPECT_EQ(shell::Nys45ExpenseAcctForSui, QStringLiteral("N"));
  EXPECT_EQ(shell::ShowAccessNotice, QStringLiteral("Y"));
  EXPECT_EQ(shell::ShowPayrollItemWarning, QStringLiteral("Y"));
  EXPECT_EQ(shell::UseExcelSource, QStringLiteral("Y"));
  EXPECT_EQ(shell::EmployeeSortOrder, QStringLiteral("Name"));
  EXPECT_EQ(shell::PrintTopMargin, QStringLiteral("0"));
  EXPECT_EQ(shell::PrintLeftMargin, QStringLiteral("0"));
  EXPECT_EQ(shell::LastReportIndex, QStringLiteral("0"));
  EXPECT_EQ(shell::MonthCountMode, QStringLiteral("4"));
  EXPECT_EQ(shell::PreparerAddressLine, QStringLiteral("    "));
  EXPECT_FALSE(QFileInfo::exists(shell::IniFile));
}

TEST_F(Settings, AStoredValueComesBackAtTheNextStart) {
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("Pat Preparer")));
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer")) << "the variable changes with the file";
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pstreet"), QStringLiteral("1 Main St")));
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pcity"), QStringLiteral("Springfield")));
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pstate"), QStringLiteral("IL")));
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pzip"), QStringLiteral("62701")));
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("ptelephone"), QString()));  // cleared in the dialog
  EXPECT_TRUE(
      shell::WriteSetting(QStringLiteral("Message"), QStringLiteral("N")));  // the notice's own spelling
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("acroread"), QString(130, u'a')));
  EXPECT_FALSE(shell::StoreSetting(QStringLiteral("nosuchkey"), QStringLiteral("x")));

  restart();
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Pat Preparer"));
  EXPECT_EQ(shell::PreparerAddressLine, QStringLiteral("1 Main St Springfield IL  62701"));
  EXPECT_EQ(shell::PreparerPhone, QStringLiteral(" ")) << "an empty value reads back as the default";
  EXPECT_EQ(shell::ShowAccessNotice, QStringLiteral("N"));
  EXPECT_EQ(shell::AcrobatPath, QString(127, u'a')) << "a long value comes back cut to 127 characters";
}

TEST_F(Settings, WritingAKeyKeepsWhatOtherProgramsWrote) {
  const QByteArray before =
      "; written by hand\n"
      "[Printer]\n"
      "pname=not this section\n"
      "\n"
      "[options]\n"
      "PNAME = Old Name \n"
      "somekey=kept\n"
      "\n"
      "[Other]\n"
      "x=1\n";
  writeFile(shell::IniFile, before);
  restart();
  EXPECT_EQ(shell::PreparerName, QStringLiteral("Old Name")) << "section and key matched without case";

  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pname"), QStringLiteral("New Name")));
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("pself"), QStringLiteral("Y")));
  const QByteArray after = readFile(shell::IniFile);
  EXPECT_EQ(after, QByteArray("; written by hand\n"
                              "[Printer]\n"
                              "pname=not this section\n"
                              "\n"
                              "[options]\n"
                              "pname=New Name\n"
                              "somekey=kept\n"
                              "pself=Y\n"
                              "\n"
                              "[Other]\n"
                              "x=1\n"));
  restart();
  EXPECT_EQ(shell::PreparerName, QStringLiteral("New Name"));
  EXPECT_EQ(shell::PreparerSelfEmployed, QStringLiteral("Y"));
}

TEST_F(Settings, AFailedWriteKeepsTheNewValueForTheRunAndIsSaid) {
  shell::IniFile = root_.filePath(QStringLiteral("missing folder/BWK.Ini"));
  port_.expectMessage(QStringLiteral("Your settings could not be saved.\n\n%1: No such file or directory")
                          .arg(shell::IniFile),
                      base::Answer::Ok, QStringLiteral("Error"));
  EXPECT_TRUE(shell::StoreSetting(QStringLiteral("sortseq"), QStringLiteral("SS")));
  EXPECT_TRUE(port_.allUsed());
  EXPECT_EQ(shell::EmployeeSortOrder, QStringLiteral("SS"));
  restart();
  EXPECT_EQ(shell::EmployeeSortOrder, QStringLiteral("Name"));
}

// The wage-file dialog's transmitter State ID is kept for each state; the one value a settings file
// kept for every state before is no state's: it would put one state's account in another's file.
TEST_F(Settings, TheTransmitterStateIdIsKeptForEachState) {
  writeFile(shell::IniFile,
            "[Options]\n"
            "altsid=0000603184\n"
            "ALTSIDFL=7654321\n"
            "altsidtx=\n"
            "altsidtoolong=x\n");
  restart();
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("FL")), u"7654321");
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("fl")), u"7654321");
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("TX")), QString()) << "emptied for Texas: Texas's own";
  EXPECT_EQ(shell::transmitterStateId(QStringLiteral("AL")), QString()) << "the value kept before";
  EXPECT_EQ(shell::AltTransmitterStateId, u"0000603184") << "read, and kept in the file";
  EXPECT_EQ(shell::AltTransmitterStateIds.size(), 2);
  EXPECT_EQ(shell::transmitterStateIdKey(QStringLiteral("ny")), u"altsidNY");
}

}  // namespace
