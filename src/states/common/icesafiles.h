#pragma once
// What the states' ICESA wage files (efile/icesa.h) share: the transmitter and employer records
// from the wage-file dialog's entries, the checks of the numbers they carry, and the run of a
// writer from the working database to the whole file.

#include "efile/writer.h"
#include "platform/runerror.h"
#include "states/common/quarterwages.h"
#include "states/common/wagefileroutes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

namespace states::common {

// The transmitter's federal EIN and the employer's own federal ID (the main window's), each nine
// digits: the message for the first that is not; nothing when both are.
std::optional<QString> federalIdRefusal(const WageFileEntries& entries);

// The numbers the transmitter and employer records carry as digits: the transmitter's federal
// EIN and the employer's own federal ID (the main window's); the contact phone is checked with the
// dialog's other entries (transmitterRefusal). The message for the first that has not the right
// count of digits; nothing when both have.
std::optional<QString> icesaEntryRefusal(const WageFileEntries& entries);

// Record A's values. `authorization` (position 214) and `created` (243-250) may be empty.
efile::Values transmitterValues(const WageFileEntries& entries, const QString& year,
                                const QString& authorization, const QString& created);

// What a state writes in record E besides the dialog's entries; empty texts are blanks.
struct EmployerCodes {
  QString stateCode;     // the state's two-digit code ("48", "25")
  QString stateAccount;  // the state account digits, or empty
  QString quarter;       // "1" to "4"
  QString indicator;     // position 17
  QString noWages;       // position 190
};
// Record E's values: the employer's own federal ID, name and address.
efile::Values employerValues(const WageFileEntries& entries, const QString& year, const EmployerCodes& codes);

// Record S's first values: the employee's SSN digits, names and middle initial, and the state's
// two-digit code. Each record is built from its own row alone.
efile::Values wageRecordValues(const QuarterWageRow& row, const QString& stateCode);

// Tells that a wage file was refused for what the payroll holds (a value its records cannot hold,
// an employee the SSN rule refuses): the refusal and "The file was not written." (title "Wage
// File"); ContinueFlag "N".
void tellFileRefused(const QString& refusal);

// Runs one wage-file writer: reads the quarter's employees from the working database
// (readQuarterWages, which first removes the rows without wages), builds the file with `build`,
// and writes it whole, readable by its owner only, at `path`. A failure sets ContinueFlag "N" and
// returns false; no file is written then, and an earlier file at `path` stays. It is told as what
// the user can do about it: a value the records cannot hold (efile::RecordError) or an employee the
// SSN rule refuses (base::Refusal) as tellFileRefused tells it; a file that could not be written
// with shell::fileNotWrittenMessage; the working database as shell::stopOnFailure tells it (a work
// folder replaced or that cannot be written to), and only a failure the program does not expect as
// "Unexpected Error has occured in <routine>. Try Again." with the reason below it. On success
// `note` receives what writtenNamesNote says of the names written and `rows` the rows written. The
// employees are checked by refuseUnfileableNumbers with the name fields `names` of the file's layout.
[[nodiscard]] bool runWageFileWriter(
    const char* routine, const QString& path, NameFields names,
    const std::function<efile::FileWriter(const QList<QuarterWageRow>&)>& build, QString* note,
    QList<QuarterWageRow>* rows = nullptr);

// The same run for a writer that reads the working database itself: `build` gets it open, reads
// what its file takes and returns the whole file; a RecordError or Refusal it throws is told as above.
[[nodiscard]] bool runDatabaseWageFileWriter(
    const char* routine, const QString& path,
    const std::function<efile::FileWriter(platform::workdb::Database&)>& build, QString* note);

// runWageFileWriter for a file whose employee records a transmittal counts: WageRecordCount and
// WageRecordTotal (wagefilestate.h) are set to 0, then to the employees and wages written (the
// count held at its largest 16-bit value).
[[nodiscard]] bool runCountedWageFileWriter(
    const char* routine, const QString& path, NameFields names,
    const std::function<efile::FileWriter(const QList<QuarterWageRow>&)>& build, QString* note);

// The main window's figures a wage file takes, read by `read` while the file is made: a frame box
// that holds no amount or count (platform::RunError) is the user's to correct, so it is refused as
// the records refuse a value they cannot hold (efile::RecordError), and no file is written.
template <typename Read>
auto frameFiguresOrRefusal(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const platform::RunError& e) {
    throw efile::RecordError(e.description());
  }
}

}  // namespace states::common
