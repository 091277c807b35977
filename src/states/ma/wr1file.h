#pragma once
// The Massachusetts WR-1 quarterly wage detail as the file QTRWAGE.TXT in ICESA records
// (efile/icesa.h): A, E, one S per employee, T and F, made by the wage-file dialog
// (states/common/frmalmag.h) for the "MA D.E.T. Form 1/WR-1 Report". It keeps the WR-1 layout of
// the diskette filing.

#include "efile/writer.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace states::ma {

extern const efile::Layout kWr1Wage;    // S
extern const efile::Layout kWr1Totals;  // T
extern const efile::Layout kWr1Final;   // F

// The whole file for the tax year and quarter ("1" to "4"). Throws efile::RecordError for a value
// the records cannot hold.
efile::FileWriter wr1File(const common::WageFileEntries& entries, int year, const QString& quarter,
                          const QList<common::QuarterWageRow>& rows);

// The writer the dialog runs for the selected year and quarter: the quarter's employees from the
// working database, the file written whole at `path`. Sets WageRecordCount and WageRecordTotal
// (states/common/wagefilestate.h) to the file's employees and wages, 0 when no file was written.
// Failures as common::runWageFileWriter tells them.
[[nodiscard]] bool CreateICESAFile(const QString& path, const common::WageFileEntries& entries,
                                   QString* note);

// Registers the file with the wage-file dialog for the "MA D.E.T. Form 1/WR-1 Report".
void registerWr1File();

}  // namespace states::ma
