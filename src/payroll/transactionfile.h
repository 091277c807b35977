#pragma once
// payroll.txt in the transaction layout: the period's payroll detail report of the California and
// journal road, one line per data row, for the California quarter reader (caquarterwages.h) and the
// journal import (journalimport.h). The same file name carries the tax-item layout on the main road
// (taxitemfile.h); every gathering rewrites it.
//
// Text in the ANSI code page, every line ended by CR LF. Every line, the header included, is 16
// cells each preceded by one TAB (so 16 TABs, none at the end); field 0, before the first TAB, is
// empty. The header holds the column titles; a data line the row's values as QuickBooks gives them,
// unquoted and unformatted, except that a TAB, CR or LF inside a value becomes a blank so that it
// cannot shift the cells after it. No total, blank or trailer line. A name ("Name") or payroll item
// the file cannot hold as it stands is written in another, unique spelling (filenames.h), noted
// among the gathering's warnings; transactionFields() gives the real name back.
//
//   field  title                    report column id of the journal request
//   1      "Trans #"                2
//   2      "Type"                   3
//   3      "Date"                   4
//   4      "Num"                    5
//   5      "Name"                   6
//   6      "Memo"                   always empty
//   7      "Payroll Item"           the latest item heading (text row) before the data row
//   8      "Income Subject To Tax"  8
//   9      "Wage Base"              7
//   10-12  "Account", "Clr", "Split"  always empty
//   13     "Amount"                 9
//   14     "Balance"                always empty
//   15     "Sales Price"            10
//   16     "Paid Thru"              11
// Other column ids are ignored; a later datum of the same id replaces an earlier one. Subtotal and
// total rows write nothing and leave the heading as it is; a data row before the first heading gets
// an empty "Payroll Item".

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace payroll {

// Field numbers of a transaction line.
namespace txn {
inline constexpr int kTransNumber = 1;
inline constexpr int kType = 2;
inline constexpr int kDate = 3;
inline constexpr int kNum = 4;
inline constexpr int kName = 5;
inline constexpr int kPayrollItem = 7;
inline constexpr int kIncome = 8;
inline constexpr int kWageBase = 9;
inline constexpr int kAmount = 13;
inline constexpr int kSalesPrice = 15;
inline constexpr int kFieldCount = 16;
}  // namespace txn

// The header line.
QString transactionHeaderLine();
// Whether a first line is the header: each of the 16 titles found as a whole cell (TAB, title, TAB;
// TAB and "Paid Thru" for the last), compared with case, in any order.
bool isTransactionHeader(const QString& line);
// Fields 0 to 16 of a line; field 16 is the rest after the sixteenth TAB; "Name" and "Payroll Item"
// as they were before the file spelled them otherwise (PayrollFileNames). A line with fewer than 16
// TABs raises RunError kInvalidCall.
QStringList transactionFields(const QString& line);

// Writes payroll.txt from the payroll detail report at position 2 of shell::QbResponseList. On
// success the response list is released. Any failure (the report missing, the file not writable)
// sets the default pointer and is told as shell::stopOnFailure tells it (a file that could not be
// written: the file, the system's reason and what to do; any other failure as "Unexpected Error has
// occured in CreatePayrollTxtFile. Try Again." with the reason below it; title "Error"), sets
// shell::ContinueFlag "N" and leaves the earlier file as it was (the file is written whole at the
// end); the writer never sets ContinueFlag "Y".
void CreatePayrollTxtFile();

}  // namespace payroll
