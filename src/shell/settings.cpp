#include "shell/settings.h"

#include "base/msgport.h"
#include "base/savefile.h"
#include "platform/ini/profile.h"
#include "shell/startup.h"
#include "shell/unexpectederror.h"

#include <array>

namespace shell {

QString AppFolder;
QString WorkDir;
QString IniFile;
QString ExportFolder;
QString ProductYear;
QString MonthCountMode;

QString PrintTopMargin;
QString PrintLeftMargin;
QString PreparerPhone;
QString PreparerSelfEmployed;
QString PreparerSsn;
QString PreparerName;
QString PreparerFirm;
QString PreparerCity;
QString PreparerState;
QString PreparerZip;
QString PreparerStreet;
QString PreparerEin;
QString PayrollServiceName;
QString PayrollServiceEin;
QString TransmitterName;
QString TransmitterAddress;
QString TransmitterCityStateZip;
QString ContactName;
QString ContactAddress;
QString ContactCityStateZip;
QString ContactPhone;
QString ShowPayrollItemWarning;
QString AltTransmitterName;
QString AltTransmitterAddress;
QString AltTransmitterCity;
QString AltTransmitterState;
QString AltTransmitterZip;
QString AltTransmitterEin;
QString AltTransmitterStateId;
QString AltTransmitterStateIdTold;
QString DocumentsFolderTold;
QString TheirsAtCopyNamesTold;
QString AltContactName;
QString AltContactPhone;
QString NjSubmitterEin;
QString NjSubmitterCompany;
QString NjSubmitterAddress;
QString NjSubmitterCity;
QString NjSubmitterState;
QString NjSubmitterZip;
QString NjContactName;
QString NjContactTitle;
QString NjContactAddress;
QString NjContactPhone;
QString NjContactFax;
QString CalcSuiOption;
QString SuiExemptOption;
QString LastReportIndex;
QString EmployeeSortOrder;
QString Nys45ExpenseAcctForSui;
QString ShowAccessNotice;
QString AcrobatPath;
QString SdiRateOverride;
QString UseExcelSource;

QHash<QString, QString> AltTransmitterStateIds;

QString PreparerAddressLine;

QString MergeFlag;
QString UseSuiWagesForSwh;
QString SupportFileMode;
QString StateFilter;
QString LastReturnOfYear;
QString RoundToDollar;
QString EmployeeClassFilter;
QString JournalSsnFilter;
QString De34Branch;
QString De34Contact;
QString De34Phone;

namespace {

// The settings several boxes type together, named once for the list of settings not taken.
constexpr const char16_t* kWageFileContacts =
    u"the submitter and contact of the wage files (wage-file dialogs)";
constexpr const char16_t* kCalcOptions = u"\"Calc SUI\", \"SUI Exempt\" and \"SDI Override\" (Options)";

// Each with its default and, for what the user types, the words that name it to the user.
const std::array<SettingKey, 54> kSettingKeys = {{
    {u"TOP", &PrintTopMargin, u"0", u"the printer alignment (Options)"},
    {u"LEFT", &PrintLeftMargin, u"0", u"the printer alignment (Options)"},
    {u"ptelephone", &PreparerPhone, u" ", u"the paid preparer (Options)"},
    {u"pself", &PreparerSelfEmployed, u"N", u"the paid preparer (Options)"},
    {u"pssn", &PreparerSsn, u"", u"the paid preparer (Options)"},
    {u"pname", &PreparerName, u"", u"the paid preparer (Options)"},
    {u"pfirm", &PreparerFirm, u"", u"the paid preparer (Options)"},
    {u"pcity", &PreparerCity, u"", u"the paid preparer (Options)"},
    {u"pstate", &PreparerState, u"", u"the paid preparer (Options)"},
    {u"pzip", &PreparerZip, u"", u"the paid preparer (Options)"},
    {u"pstreet", &PreparerStreet, u"", u"the paid preparer (Options)"},
    {u"pein", &PreparerEin, u"", u"the paid preparer (Options)"},
    {u"psname", &PayrollServiceName, u"", u"the payroll service (Options)"},
    {u"psein", &PayrollServiceEin, u"", u"the payroll service (Options)"},
    {u"tname", &TransmitterName, u"", u"the transmitter (wage-file dialogs)"},
    {u"taddress", &TransmitterAddress, u"", u"the transmitter (wage-file dialogs)"},
    {u"tcsz", &TransmitterCityStateZip, u"", u"the transmitter (wage-file dialogs)"},
    {u"cname", &ContactName, u"", u"the contact (wage-file dialogs)"},
    {u"caddress", &ContactAddress, u"", u"the contact (wage-file dialogs)"},
    {u"ccsz", &ContactCityStateZip, u"", u"the contact (wage-file dialogs)"},
    {u"cphone", &ContactPhone, u"", u"the contact (wage-file dialogs)"},
    {u"payrollmessage", &ShowPayrollItemWarning, u"Y", u"the payroll item warning (Options)"},
    {u"altname", &AltTransmitterName, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altaddress", &AltTransmitterAddress, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altc", &AltTransmitterCity, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"alts", &AltTransmitterState, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altz", &AltTransmitterZip, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altein", &AltTransmitterEin, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altsid", &AltTransmitterStateId, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altsidtold", &AltTransmitterStateIdTold, u""},
    {u"docsfolder", &DocumentsFolderTold, u""},
    {u"theirscopies", &TheirsAtCopyNamesTold, u""},
    {u"altcn", &AltContactName, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"altcp", &AltContactPhone, u"", u"the alternate transmitter (wage-file dialogs)"},
    {u"njsein", &NjSubmitterEin, u"", kWageFileContacts},
    {u"njscompany", &NjSubmitterCompany, u"", kWageFileContacts},
    {u"njsaddress", &NjSubmitterAddress, u"", kWageFileContacts},
    {u"njscity", &NjSubmitterCity, u"", kWageFileContacts},
    {u"njsstate", &NjSubmitterState, u"", kWageFileContacts},
    {u"njszip", &NjSubmitterZip, u"", kWageFileContacts},
    {u"njcname", &NjContactName, u"", kWageFileContacts},
    {u"njctitle", &NjContactTitle, u"", kWageFileContacts},
    {u"njcaddress", &NjContactAddress, u"", kWageFileContacts},
    {u"njcphone", &NjContactPhone, u"", kWageFileContacts},
    {u"njcfax", &NjContactFax, u"", kWageFileContacts},
    {u"calcsui", &CalcSuiOption, u"", kCalcOptions},
    {u"suiexempt", &SuiExemptOption, u"", kCalcOptions},
    {u"LastReport", &LastReportIndex, u"0"},
    {u"sortseq", &EmployeeSortOrder, u"Name", u"the unemployment report's sort order (Options)"},
    {u"nys45useexpacct", &Nys45ExpenseAcctForSui, u"N", u"\"Use Expense Acct for SUI\" (Options)"},
    {u"message", &ShowAccessNotice, u"Y"},
    {u"acroread", &AcrobatPath, u"", u"the PDF viewer (Options)"},
    {u"sdirate", &SdiRateOverride, u"", kCalcOptions},
    {u"useexcel", &UseExcelSource, u"Y", u"the Excel option (Options)"},
}};

const QString kSection = QStringLiteral("Options");
const QString kStateIdKey = QStringLiteral("altsid");

// The platform's profile read as the start-up asks for it: default one blank (which comes back
// empty), a buffer of 128 characters.
constexpr int kBufferSize = 128;

}  // namespace

std::span<const SettingKey> settingKeys() { return kSettingKeys; }

void ReadSettings() {
  // The file is read once for all the keys.
  const platform::ini::Profile profile = platform::ini::Profile::read(IniFile);
  for (const SettingKey& setting : kSettingKeys) {
    const QString key = QString::fromUtf16(setting.key);
    const QString value = profile.value(kSection, key, QStringLiteral(" "), kBufferSize);
    *setting.variable = value.isEmpty() ? QString::fromUtf16(setting.defaultValue) : value;
    if (key == u"LEFT") MonthCountMode = QStringLiteral("4");
    if (key == u"pstreet") ComposePreparerAddressLine();
  }
  for (const QString& key : profile.keys(kSection)) {
    if (key.size() != kStateIdKey.size() + 2 || !key.startsWith(kStateIdKey)) continue;
    AltTransmitterStateIds.insert(key.right(2).toUpper(),
                                  profile.value(kSection, key, QStringLiteral(" "), kBufferSize));
  }
}

QString transmitterStateId(const QString& state) { return AltTransmitterStateIds.value(state.toUpper()); }

QString transmitterStateIdKey(const QString& state) { return kStateIdKey + state.toUpper(); }

void tellOldTransmitterStateId() {
  const QString old = AltTransmitterStateId.trimmed();
  if (old.isEmpty() || AltTransmitterStateIdTold == u"Y") return;
  base::msgBox(
      QStringLiteral("Your settings keep one transmitter State ID from an earlier version for every "
                     "state: \"%1\". Each state now has a State ID of its own, so this ID is no "
                     "longer filled in for every state. Type it in the State ID box of the wage file "
                     "of the state it belongs to; it is kept there for that state.")
          .arg(old),
      base::Buttons::Ok, QStringLiteral("Transmitter State ID"));
  (void)StoreSetting(QStringLiteral("altsidtold"), QStringLiteral("Y"));  // a failed write has told the user
}

bool WriteSettings(std::span<const std::pair<QString, QString>> entries) {
  for (const auto& [key, value] : entries) {
    QString error;
    if (!platform::ini::writeProfileString(IniFile, kSection, key, value, &error)) {
      base::msgBox(fileNotWrittenMessage(QStringLiteral("Your settings could not be saved.\n\n%1").arg(error),
                                         IniFile, FilePlace::Program, base::lastWriteFailure()),
                   base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
      return false;
    }
  }
  return true;
}

bool WriteSetting(const QString& key, const QString& value) {
  const std::pair<QString, QString> entry{key, value};
  return WriteSettings({&entry, 1});
}

bool StoreSetting(const QString& key, const QString& value) {
  for (const SettingKey& setting : kSettingKeys) {
    if (key.compare(QString::fromUtf16(setting.key), Qt::CaseInsensitive) == 0) {
      *setting.variable = value;
      // A failed write has told the user; the run goes on with the value it was given.
      if (workFolderProblem().isEmpty()) (void)WriteSetting(key, value);
      return true;
    }
  }
  return false;
}

void ComposePreparerAddressLine() {
  PreparerAddressLine =
      PreparerStreet + u' ' + PreparerCity + u' ' + PreparerState + QStringLiteral("  ") + PreparerZip;
}

void resetSettings() {
  for (QString* v :
       {&AppFolder, &WorkDir, &IniFile, &ExportFolder, &ProductYear, &MonthCountMode, &PreparerAddressLine,
        &MergeFlag, &UseSuiWagesForSwh, &SupportFileMode, &StateFilter, &LastReturnOfYear, &RoundToDollar,
        &EmployeeClassFilter, &JournalSsnFilter, &De34Branch, &De34Contact, &De34Phone}) {
    v->clear();
  }
  for (const SettingKey& setting : kSettingKeys) setting.variable->clear();
  AltTransmitterStateIds.clear();
}

}  // namespace shell
