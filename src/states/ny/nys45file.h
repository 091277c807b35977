#pragma once
// The New York NYS-45 upload file: fixed records of 128 characters, each followed by CR LF: the
// transmitter (1A), the employer (1E), one wage record (1W) an employee, the totals (1T) and the
// final record (1F). Made by the wage-file dialog (states/common/frmalmag.h) from the rows the
// NYS-45 tally left in HoursWages: no row is removed or changed here.
//
// Amounts are 14 digits of cents without sign or point, each rounded to the cent (half away from
// zero) before it is written; the totals record sums the amounts as written. Outside an annual
// return (a fourth quarter, or the last return of the year) an employee without UI wages gets no
// record and the gross-wage and withholding fields are zeros; on an annual return every employee
// gets one with the year's gross wages and tax withheld. The return is always sent as an original:
// the layout's employer record has no code for an amended one.

#include "base/currency.h"
#include "efile/writer.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace states::ny {

extern const efile::Layout kNyTransmitter;  // 1A
extern const efile::Layout kNyEmployer;     // 1E
extern const efile::Layout kNyWage;         // 1W
extern const efile::Layout kNyTotals;       // 1T
extern const efile::Layout kNyFinal;        // 1F

// The rows of HoursWages in last-name order, as they stand: the UI wages of the quarter are the
// rows' total wages.
QList<common::QuarterWageRow> readNys45FileRows(platform::workdb::Database& db);

// The employee's name as the 1W record takes it, before capitals and the cut to 30: last name, a
// blank, first name, a blank, the middle initial.
efile::WholeName nyEmployeeName(const common::QuarterWageRow& row);
// An amount rounded to whole cents, half away from zero (500.005 gives 500.01).
base::Currency roundedToCents(base::Currency amount);

// What the file reports, for the dialog's record of the last file written.
struct Nys45FileTotals {
  int records = 0;
  base::Currency quarterWages;
};

// The whole file. Throws efile::RecordError for a value the records cannot hold (a negative amount,
// an amount of a trillion dollars or more), and refuses employees whose numbers cannot be filed
// (common::refuseUnfileableNumbers, with the company's other employees in `company`).
efile::FileWriter nys45File(const common::WageFileEntries& entries, int year, const QString& quarter,
                            bool annual, const QDate& made, const QList<common::QuarterWageRow>& rows,
                            Nys45FileTotals* totals = nullptr, const common::CompanyNumbers& company = {});

// Before an upload file is made with "Amended" chosen in the main window: the question whether to
// make it all the same, as an original return. True when "Original" is chosen or the answer is Yes.
bool amendedReturnFiledAsOriginal();

// The writer the dialog runs for the selected year, quarter and "Last Return of Year". Sets
// WageRecordCount and WageRecordTotal (states/common/wagefilestate.h) to the file's wage records and
// quarter wages, 0 when no file was written. Failures as common::runWageFileWriter tells them.
[[nodiscard]] bool CreateNYS45File(const QString& path, const common::WageFileEntries& entries,
                                   QString* note);

// Registers the file with the wage-file dialog.
void registerNys45File();

}  // namespace states::ny
