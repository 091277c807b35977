#pragma once
// The program's paths and constants fixed at start-up, the settings of the settings file
// (section "Options" of BWK.Ini in the work folder) and the options that last only for the run.
//
// Every setting is text. The start-up reads all keys once, in the order of kSettingKeys; after
// that the variables are the settings, and a dialog that changes one sets its variable and writes
// that one key (StoreSetting). Nothing reads the file again during the run.
//
// resetSettings() puts every variable here back to its value before start-up (empty); tests call it.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <span>
#include <utility>

namespace shell {

// ---- Set once by the start-up -----------------------------------------------------------------

extern QString AppFolder;       // the program's folder, ending in "/"
extern QString WorkDir;         // <documents>/NVK Software/Quillmate/, ending in "/"
extern QString IniFile;         // WorkDir + "BWK.Ini"
extern QString ExportFolder;    // = WorkDir; typed into the accounting package's file box
extern QString ProductYear;     // "2025": the product's tax year
extern QString MonthCountMode;  // "4": each month box of employee counts gets its own month's count

// ---- Settings stored in the settings file -----------------------------------------------------

extern QString PrintTopMargin;             // TOP: printed reports moved down, 1/100 inch
extern QString PrintLeftMargin;            // LEFT: printed reports moved right, 1/100 inch
extern QString PreparerPhone;              // ptelephone (default one blank)
extern QString PreparerSelfEmployed;       // pself: "Y" = self-employed
extern QString PreparerSsn;                // pssn: SSN or PTIN
extern QString PreparerName;               // pname
extern QString PreparerFirm;               // pfirm
extern QString PreparerCity;               // pcity
extern QString PreparerState;              // pstate
extern QString PreparerZip;                // pzip
extern QString PreparerStreet;             // pstreet
extern QString PreparerEin;                // pein
extern QString PayrollServiceName;         // psname
extern QString PayrollServiceEin;          // psein
extern QString TransmitterName;            // tname (DE 9C file)
extern QString TransmitterAddress;         // taddress
extern QString TransmitterCityStateZip;    // tcsz
extern QString ContactName;                // cname
extern QString ContactAddress;             // caddress
extern QString ContactCityStateZip;        // ccsz
extern QString ContactPhone;               // cphone
extern QString ShowPayrollItemWarning;     // payrollmessage: kept and written back, acted on by nothing
extern QString AltTransmitterName;         // altname (state wage-file dialog)
extern QString AltTransmitterAddress;      // altaddress
extern QString AltTransmitterCity;         // altc
extern QString AltTransmitterState;        // alts
extern QString AltTransmitterZip;          // altz
extern QString AltTransmitterEin;          // altein
extern QString AltTransmitterStateId;      // altsid: kept and written back, acted on by nothing (below)
extern QString AltTransmitterStateIdTold;  // altsidtold: "Y" once the user was told of altsid (below)
extern QString DocumentsFolderTold;     // docsfolder: how the documents folder open to others stood when told
extern QString TheirsAtCopyNamesTold;   // theirscopies: other users' entries at a copy's name, as told
extern QString AltContactName;          // altcn
extern QString AltContactPhone;         // altcp
extern QString NjSubmitterEin;          // njsein (New Jersey WR-30 dialog)
extern QString NjSubmitterCompany;      // njscompany
extern QString NjSubmitterAddress;      // njsaddress
extern QString NjSubmitterCity;         // njscity
extern QString NjSubmitterState;        // njsstate
extern QString NjSubmitterZip;          // njszip
extern QString NjContactName;           // njcname
extern QString NjContactTitle;          // njctitle
extern QString NjContactAddress;        // njcaddress
extern QString NjContactPhone;          // njcphone
extern QString NjContactFax;            // njcfax
extern QString CalcSuiOption;           // calcsui: "Y" = DE-88 UI amount from wages x rate
extern QString SuiExemptOption;         // suiexempt: "Y" = DE-88 UI amount 0
extern QString LastReportIndex;         // LastReport: report-list index chosen last ("0")
extern QString EmployeeSortOrder;       // sortseq: "Name" or "SS"
extern QString Nys45ExpenseAcctForSui;  // nys45useexpacct
extern QString ShowAccessNotice;        // message: "Y" = show the notice before connecting
extern QString AcrobatPath;             // acroread: the PDF reader; empty = not known yet
extern QString SdiRateOverride;         // sdirate: replaces the California SDI rate when set
extern QString UseExcelSource;          // useexcel: "N" = do not use the spreadsheet data source

// The transmitter's "State ID" of the state wage-file dialog, one for each state, since each state
// gives its own: by the state's two letters in capitals, stored under "altsid" and those letters
// ("altsidFL"). The start-up reads every such key of the section, an empty value too.
extern QHash<QString, QString> AltTransmitterStateIds;
// The state's own ID; empty for a state without one. The single ID a settings file kept for every
// state before (AltTransmitterStateId, "altsid") fills no state's box: it belongs to one state that
// cannot be told, and in any other it is another state's account. It stays in the file as it was,
// and the first wage-file dialog that opens tells the user of it once, with its value
// (tellOldTransmitterStateId).
QString transmitterStateId(const QString& state);
// The settings key of the state's ID ("altsidFL").
QString transmitterStateIdKey(const QString& state);
// Once for a settings file with an old single ID: says its value and that it must be typed for the
// state it belongs to, and keeps that it was said (altsidtold). Nothing otherwise.
void tellOldTransmitterStateId();

// PreparerStreet, " ", PreparerCity, " ", PreparerState, two blanks, PreparerZip; composed, not
// stored (ComposePreparerAddressLine).
extern QString PreparerAddressLine;

// ---- Options kept only for the run (never stored) ---------------------------------------------

extern QString MergeFlag;            // "N" at start-up; "Y" merges a company into the data gathered
extern QString UseSuiWagesForSwh;    // "N" at start-up
extern QString SupportFileMode;      // "N" at start-up: "Y" writes the raw responses
extern QString StateFilter;          // Multi State Options state; empty = no filter
extern QString LastReturnOfYear;     // empty acts as "N"
extern QString RoundToDollar;        // empty acts as "N"
extern QString EmployeeClassFilter;  // empty = no filter
extern QString JournalSsnFilter;     // empty = no filter
// The DE-34 company block typed in Report Options: kept for the run so the DE-34 form finds it.
extern QString De34Branch;
extern QString De34Contact;
extern QString De34Phone;

// ---- The settings file ------------------------------------------------------------------------

struct SettingKey {
  const char16_t* key;
  QString* variable;
  const char16_t* defaultValue;
  // The setting as the user knows it, with where it is typed ("the paid preparer (Options)"); the
  // keys the program keeps for itself have none.
  const char16_t* typedAs = nullptr;
};

// Every key, in the order the start-up reads them, with its variable and its default.
std::span<const SettingKey> settingKeys();

// Reads every key of section "Options" of IniFile into its variable: the stored value cut to its
// first 127 characters, or the key's default when the file, the key or the value is missing.
// Right after LEFT it sets MonthCountMode to "4"; right after pstreet it composes
// PreparerAddressLine.
void ReadSettings();

// Writes one key of section "Options" to IniFile; other keys and lines of the file stay as they
// are. A write that fails (a full disk) leaves the file as it was and tells the user, with the file
// and the system's message (title "Error"); the result is then false.
[[nodiscard]] bool WriteSetting(const QString& key, const QString& value);
// Writes the keys in order, as WriteSetting does; the first failure is told and ends the writing.
[[nodiscard]] bool WriteSettings(std::span<const std::pair<QString, QString>> entries);
// Sets the variable of a key of the table and writes the key; the key is matched without regard
// to case. Returns false for a key that is not in the table (nothing is changed then). In a run
// whose start could not make the work folder safe, where the user was told that nothing is written
// there, the value is kept for the run only and nothing is written or said.
[[nodiscard]] bool StoreSetting(const QString& key, const QString& value);

void ComposePreparerAddressLine();

void resetSettings();

}  // namespace shell
