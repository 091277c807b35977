#pragma once
// The numbered settings of the SDK and their names in qbXML.
//
// The program passes settings as the SDK's numbers (column 66, account type 22, ...); the request
// text carries the qbXML names. Only the values the program uses are known here: any other number
// is refused with an Error when it is set, as the SDK refuses a value outside its enumeration.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <optional>

namespace platform::qbsdk {

enum class Setting {
  IncludeColumn,
  AccountType,
  EntityType,
  ActiveStatus,
  TxnType,
  PayrollDetailReportType,
  GeneralDetailReportType,
  SummarizeRowsBy,
  OnError,
  PersonalDataPref,
  OpenMode,
};

// The qbXML name of a setting's value; throws Error (kErrInvalidEnumValue) for an unknown one.
QString enumName(Setting setting, int value);
// The number of a qbXML name; nothing when the name is unknown.
std::optional<int> enumValue(Setting setting, QStringView name);

// Report columns by their SDK numbers.
namespace column {
constexpr int Amount = 2;
constexpr int Date = 12;
constexpr int IncomeSubjectToTax = 18;
constexpr int Name = 26;
constexpr int PaidThroughDate = 40;
constexpr int RefNumber = 52;
constexpr int RunningBalance = 53;
constexpr int SourceName = 58;
constexpr int TxnNumber = 65;
constexpr int TxnType = 66;
constexpr int SalesPrice = 67;
constexpr int WageBase = 70;
constexpr int WageBaseTips = 71;
}  // namespace column

// The title a report shows over a column ("Trans #" for TxnNumber); empty for an unknown column.
QString columnTitle(int includeColumn);

// Other numbered values the program passes.
namespace value {
constexpr int AccountAllowedFor1099 = 2;
constexpr int AccountLiability = 22;
constexpr int EntityEmployee = 1;
constexpr int EntityVendor = 3;
constexpr int ActiveOnly = 0;
constexpr int InactiveOnly = 1;
constexpr int ActiveAll = 2;
constexpr int TxnLiabilityAdjustment = 17;
constexpr int TxnPaycheck = 18;
constexpr int TxnPayrollLiabilityCheck = 19;
constexpr int PayrollItemDetail = 0;        // payroll detail report type
constexpr int Detail1099 = 0;               // general detail report type
constexpr int SummarizeByPayrollItem = 15;  // the row-summary setting
constexpr int StopOnError = 0;
constexpr int ContinueOnError = 1;
constexpr int PersonalDataNotNeeded = 0;
constexpr int PersonalDataNeeded = 1;
constexpr int OpenSingleUser = 0;
constexpr int OpenMultiUser = 1;
constexpr int OpenDoNotCare = 2;
}  // namespace value

}  // namespace platform::qbsdk
