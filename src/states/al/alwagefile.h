#pragma once
// The Alabama UC quarterly wage file ALAWAGES.TXT: fixed records of 80 characters, each followed
// by CR LF: the transmitter (A), the media description (B), the employer (E), one S a employee, the
// totals (T) and the final record (F). Made by the wage-file dialog (states/common/frmalmag.h) for
// the "Alabama UC Quarterly Wage Mag Media"; its transmittal form goes with it (altransmittal.h).

#include "efile/writer.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace states::al {

extern const efile::Layout kAlTransmitter;  // A
extern const efile::Layout kAlMedia;        // B
extern const efile::Layout kAlEmployer;     // E
extern const efile::Layout kAlWage;         // S
extern const efile::Layout kAlTotals;       // T
extern const efile::Layout kAlFinal;        // F

// The quarter's last month and the year's last two digits ("0325" for the first quarter of 2025;
// a quarter other than "1" to "3" is the fourth).
QString alPeriod(int year, const QString& quarter);
// The employee's name as the S record takes it, before capitals and the cut to 27: first name,
// the middle initial when there is one, last name, each trimmed, one blank between.
efile::WholeName alEmployeeName(const common::QuarterWageRow& row);

// The numbers the file carries: the transmitter's and the employer's federal EIN as nine digits,
// the Alabama account number (the main window's State Employer ID) of up to 10 characters.
std::optional<QString> alEntryRefusal(const common::WageFileEntries& entries);

// The whole file for the tax year and quarter. The transmitter's EIN goes in A and B, the
// employer's own in E. Throws efile::RecordError for a value the records cannot hold (a negative
// amount, wages of 10 million or more, an account number longer than its field).
efile::FileWriter alWageFile(const common::WageFileEntries& entries, int year, const QString& quarter,
                             const QList<common::QuarterWageRow>& rows);

// The writer the dialog runs for the selected year and quarter. Sets WageRecordCount and
// WageRecordTotal (states/common/wagefilestate.h) to the file's employees and wages, 0 when no file
// was written. Failures as common::runWageFileWriter tells them.
[[nodiscard]] bool CreateALMagFile(const QString& path, const common::WageFileEntries& entries,
                                   QString* note);

// Registers the file and its transmittal with the wage-file dialog.
void registerAlWageFile();

}  // namespace states::al
