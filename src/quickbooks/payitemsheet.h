#pragma once
// Payroll items through the accounting package's spreadsheet data source: the data source writes
// the company's payroll-item list into the workbook shipped with the program (in the work folder),
// and the workbook is read back into PayItems and the item-name variables (payitems.h).
//
// The workbook's row 1 holds column titles, found anywhere in the row (trimmed, with case; a title
// that occurs twice counts at its later column): "Name", "Type", "Rate", "Limit", "Jurisdiction",
// "Tax Tracking", "Tax ID", "Active"; column 1 holds the locality whatever its title. Rows 2 to the
// last used row hold one item each. A cell is taken as its text, trimmed; "Rate" is a fraction
// converted to money (four decimals, a half to even) before it is multiplied by 100 and written as
// text: 0.04567 gives 4.57, 0.001 gives 0.1, an empty cell 0.

#include <QtCore/QString>

namespace quickbooks {

// "Y" only after the workbook road read every row of a workbook that has a "Name" column.
extern QString ExcelOK;

// The workbook for a spreadsheet program of that version text: "PayItems.xlsx" when its leading
// number is above 10, else "PayItems.xls".
QString payItemsWorkbookName(const QString& version);

// ExcelOK "N"; nothing more when shell::UseExcelSource is "N". Otherwise, under the wait cursor:
// starts the spreadsheet program, opens the workbook, has the running package's data source write
// the payroll-item list into its active sheet (per-user setting "qbQueryType" = "qbPayrollItems"
// first), saves and closes it, quits the program and runs ReadPayItemsWorkbook. Any failure before
// the reading (no spreadsheet program, the package not running, ...) closes and quits what was
// started and returns with ExcelOK "N", shell::ContinueFlag untouched and nothing shown.
void GetPayItemsViaExcel();

// Reads the workbook back. Without a "Name" title: ContinueFlag "Y", ExcelOK stays "N", nothing
// stored. A missing title among the others, a rate that is not a number or a failure of the
// payroll-item load: ContinueFlag "N" without a message, ExcelOK "N"; rows stored before stay.
// Otherwise ExcelOK "Y" and the California check of EndPayItemLoad.
void ReadPayItemsWorkbook();

void resetPayItemSheetState();

}  // namespace quickbooks
