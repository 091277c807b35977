#pragma once
// payroll.txt in the tax-item layout: the period's payroll detail report from QuickBooks, cut down
// to the payroll items the chosen report needs, for the tax-item import (taxitemimport.h).
//
// The file is text in the ANSI code page, every line ended by CR LF, cells separated by single
// TABs, without quoting. Cell 0 is the text before the first TAB. Lines, in order:
//   header   "" and the column titles, a TAB before each title, none after the last;
//   heading  the payroll item's name, then 9 TABs (10 in the 943 layout), then one blank;
//   data     "", then the row's values: a TAB before each of the 9 (10) cells, none at the end;
//   end      "TOTAL" and one TAB, and nothing else (a heading of an item named "TOTAL" has 9 TABs).
// A finished file always holds the header and the end line; the file is written whole at the end
// of a run, so a run that fails leaves the earlier file as it was.
//
// Standard layout (every report but 21), cells 1-9: Type, Date, Num, Name, Income Subject To Tax,
// Wage Base, Wage Base (Tips), Amount, Balance. The 943 layout (report 21) puts Source Name at cell 5
// and moves the others one cell on (cells 1-10). Values are the report's texts as QuickBooks gives
// them (dates "yyyy-mm-dd"); a TAB, CR or LF inside one becomes a blank, so it cannot shift cells.
// An employee name (Name; Name and Source Name in the 943 layout) or an item name that the file
// cannot hold as it stands is written in another, unique spelling kept in PayrollFileNames
// (filenames.h), so the import takes its lines back to the real name; each such name is noted
// among the gathering's warnings.

#include "platform/qbsdk/response.h"
#include "shell/catalogue.h"

#include <QtCore/QString>

namespace payroll {

enum class TaxItemLayout { Standard, Form943 };

TaxItemLayout taxItemLayoutFor(const shell::Report& report);
// The cells after cell 0 of a line: 9, or 10 in the 943 layout.
int taxItemCellCount(TaxItemLayout layout);
// WorkDir + "payroll.txt".
QString payrollFilePath();
// The payroll detail report of the gathering: the answer at position 2 of shell::QbResponseList.
// Throws platform::qbsdk::Error (kErrValueNotSet) when the answer carries no report, with QuickBooks'
// own reason when it refused the query.
const platform::qbsdk::ReportRet& payrollDetailReport();
// Calls take(column id, value text) for each column datum of a data row, in list order, leaving out
// a datum whose id or value is not set.
template <class Take>
void forEachColumn(const platform::qbsdk::ReportRow& row, Take take) {
  const int count = row.colDataCount();
  for (int k = 0; k < count; ++k) {
    const platform::qbsdk::ColData datum = row.colDataAt(k);
    const platform::qbsdk::IntHolder id = datum.colId();
    const platform::qbsdk::TextHolder value = datum.value();
    if (id.isSet() && value.isSet()) take(id.getValue(), value.getValue());
  }
}

// Writes payroll.txt from the payroll detail report at position 2 of shell::QbResponseList, keeping
// the items that keepsItem() (itemclass.h) chooses by their PayItems row (shell::PayItemsRs, looked
// up by name without regard to case); headings of items not in PayItems are left out with their
// rows. Also:
//  - AddlMedicareWages: zero, plus the Wage Base of every kept row of an Additional Medicare item as
//    the file gives it (so "0.00" for a repeated adjustment row);
//  - StateUiRate and StateUiRateRead (standard layout only; the main window shows it): the
//    rate ("Sales Price") of the last kept row that carries one, whatever the item;
//  - SelectedReportState becomes the Report Options state filter at each heading when one is set;
//  - repeated adjustment rows: a "Liability Adjust" or "YTD Adjustment" row with the transaction
//    number of the row before it under the same item (0 for the item's first row) is written with
//    Income Subject To Tax and Wage Base "0.00" and its Amount doubled.
// On success the response list is released. Any failure shows "Error in CreateQMPayrollFileBWR - "
// with the error's number, a blank and its description (title "Error"), stores the answer in
// shell::MsgResult, sets shell::ContinueFlag "N" and leaves the earlier file as it was.
void CreateQMPayrollFileBWR();

}  // namespace payroll
