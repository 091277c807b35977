#pragma once
// The company's payroll items as the returns classify them: table PayItems of the working database
// (one row per item name) and the process-wide item-name variables and item lists.
//
// Both item sources (the workbook of the spreadsheet data source and the printed Payroll Item
// Listing) hand every item over as a PayItemRecord, in source order:
//
//   BeginPayItemLoad();
//   for (each item) StorePayItem(record, PayItemSource::Listing);   // may throw PayItemLoadError
//   EndPayItemLoad();
//
// StorePayItem classifies the item (the first matching rule of the table in payitems.cpp sets a
// variable or appends to a list), then adds or updates its PayItems row through shell::PayItemsRs,
// which the caller keeps open. Item names, types and trackings are compared exactly, with case;
// the row lookup by the "ItemName" index ignores case, as the database does. Nothing is deleted:
// reading the same list twice leaves one row per item name, and rows of items no longer listed stay.
//
// Main window: BeginPayItemLoad empties the "SUI Rate" (Text15) and "ETT Rate" (Text16) boxes while
// shell::KeepMainRates is "N"; the California training-tax item writes its rate into Text16; an
// employer unemployment item of the report's state (or of the state filter, or of any state when the
// report is for all states and no filter is set) writes its account number into "State Employer ID"
// (Text1). The report code for the California check comes from the main window's report list.
//
// resetPayItemState() puts every variable here back to its start-of-run value; tests call it.

#include "base/currency.h"
#include "payroll/itemnames.h"

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace quickbooks {

// One payroll item as a source hands it over; every value is text.
struct PayItemRecord {
  QString name;          // the key of PayItems
  QString type;          // "Hourly Wage", "Yearly Salary", "Deduction", "State Tax", ...
  QString amount;        // default amount or rate; a listing rate carries a trailing "%"
  QString limit;         // annual limit
  QString jurisdiction;  // the item's state, "CA"
  QString locality;
  QString tracking;    // tax-tracking class
  QString accountId;   // agency account number: the EIN on the federal item
  QString grossOrNet;  // "Gross" or "Net"; derived from the tracking for workbook records
  QString active;      // "True"/"False"; workbook records only
};

enum class PayItemSource { Workbook, Listing };

// A list limit exceeded or an ETT rate that is not a number: the load stops through the source's
// failure path. Rows and variables stored before stay.
class PayItemLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- Item-name variables: the Name of the last item that matched the rule; empty when none did ----
extern QString DirectDepositItem;
extern QString CaWithholdingItem;
extern QString CaSuiItem;
extern QString CaEttItem;  // an item named "CA - Employee Training Tax" wins over a locality match
extern QString FederalItem;
extern QString AeicItem;  // never cleared by BeginPayItemLoad, only overwritten
extern QString SsTaxItem;
extern QString MedicareItem;
extern QString MedicareAddlItem;
extern QString CaSdiItem;

// ---- Item lists, used from index 1 up to their count --------------------------------------------
inline constexpr int kStateItemLimit = 100;                // SwhItems and SdiItems
inline constexpr int kPayItemLimit = 5000;                 // PayItemNames and PayItemTags
extern std::array<QString, kStateItemLimit + 1> SwhItems;  // every state withholding item
extern std::int16_t SwhItemCount;
extern std::array<QString, kStateItemLimit + 1> SdiItems;  // every SDI item
extern std::int16_t SdiItemCount;
// Wage, addition and deduction items with their tag: Type & " - NVK - " & GrossOrNet, or
// "Deduction" for the state unemployment and other taxes counted as deductions. Entries above the
// count keep the text of an earlier, longer load.
extern std::array<QString, kPayItemLimit + 1> PayItemNames;
extern std::array<QString, kPayItemLimit + 1> PayItemTags;
extern std::int16_t PayItemCount;

// CompanyEIN (company.h), set from the company record at each gathering, is replaced by the account
// number of the "Federal" item when a list has one; it names the company's cached listing.

// Tag of the accounting package's user-interface generation; every writer sets "2002".
extern QString QbUiVersion;

void BeginPayItemLoad();
// Classifies the item and stores its PayItems row. Throws PayItemLoadError (a list full, an ETT
// rate that does not convert) and platform::workdb::Error (the row refused).
void StorePayItem(const PayItemRecord& record, PayItemSource source);
// The California check: for report codes 1, 43 and 52 without a California withholding item,
// runs beforeMessage (when given), shows "Could not find California Withholding Payroll Item" and
// sets shell::ContinueFlag to "N". No other class is required.
void EndPayItemLoad(const std::function<void()>& beforeMessage = {});

// The workbook's wordings brought to the listing's (types, trackings, the California training tax
// and New York local localities) and GrossOrNet derived from the tracking. StorePayItem applies it
// to workbook records.
PayItemRecord normalizedWorkbookRecord(PayItemRecord record);

// The item-name variables and lists as the payroll readers take them.
payroll::PayrollItemNames payrollItemNames();

void resetPayItemState();

}  // namespace quickbooks
