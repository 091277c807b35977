/*
 * Turns the wage-file dialog's entries and the quarter's wage rows into named record values, and
 * runs a writer from the open working database to the file on disk. The runners are layered:
 * runCountedWageFileWriter adds the transmittal's totals to runWageFileWriter, which reads and
 * checks the employees inside runDatabaseWageFileWriter. That innermost one turns the failures it
 * catches into a message and a false result, so a state's code supplies only the function that
 * builds the file.
 */
#include "states/common/icesafiles.h"

#include "base/address.h"
#include "base/buildresult.h"
#include "base/msgport.h"
#include "base/savefile.h"
#include "efile/icesa.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"
#include "shell/workdatabase.h"
#include "states/common/wagefilestate.h"

#include <algorithm>
#include <cstdint>

namespace states::common {

std::optional<QString> federalIdRefusal(const WageFileEntries& e) {
  // numberDigits gives the empty text unless it finds nine digits, so "12-3456789" passes as
  // 123456789 and an empty box is refused.
  if (base::numberDigits(e.transmitterEin, 9).isEmpty()) {
    return QStringLiteral("Transmitter Federal EIN must be 9 digits (as 12-3456789)");
  }
  if (base::numberDigits(e.employerFederalId, 9).isEmpty()) {
    return QStringLiteral("The Federal Employer ID of the main window must be 9 digits (as 12-3456789)");
  }
  return std::nullopt;
}

std::optional<QString> icesaEntryRefusal(const WageFileEntries& e) { return federalIdRefusal(e); }

// The texts on the left are the field names by which the record layout finds its values, so they
// must match the layout's spelling exactly. The one ZIP entry feeds two fields, the code and its
// extension.
efile::Values transmitterValues(const WageFileEntries& e, const QString& year, const QString& authorization,
                                const QString& created) {
  using efile::icesa::zipCode;
  using efile::icesa::zipExtension;
  return {{QStringLiteral("Payment year"), year},
          {QStringLiteral("Transmitter EIN"), base::numberDigits(e.transmitterEin, 9)},
          {QStringLiteral("Transmitter name"), e.transmitterName},
          {QStringLiteral("Transmitter street"), e.transmitterStreet},
          {QStringLiteral("Transmitter city"), e.transmitterCity},
          {QStringLiteral("Transmitter state"), e.transmitterState},
          {QStringLiteral("Transmitter ZIP"), zipCode(e.transmitterZip)},
          {QStringLiteral("Transmitter ZIP extension"), zipExtension(e.transmitterZip)},
          {QStringLiteral("Contact name"), e.contactName},
          {QStringLiteral("Contact phone"), base::phoneDigits(e.contactPhone)},
          {QStringLiteral("Authorization flag"), authorization},
          {QStringLiteral("Creation date"), created}};
}

// The dialog's entries supply the employer's identity and `codes` what differs by state. The
// quarter is not written as given but goes through quarterEndMonth first.
efile::Values employerValues(const WageFileEntries& e, const QString& year, const EmployerCodes& codes) {
  using efile::icesa::zipCode;
  using efile::icesa::zipExtension;
  return {{QStringLiteral("Payment year"), year},
          {QStringLiteral("Employer EIN"), base::numberDigits(e.employerFederalId, 9)},
          {QStringLiteral("Employer indicator"), codes.indicator},
          {QStringLiteral("Employer name"), e.employer.name},
          {QStringLiteral("Employer street"), e.employer.street},
          {QStringLiteral("Employer city"), e.employer.city},
          {QStringLiteral("Employer state"), e.employer.state},
          {QStringLiteral("Employer ZIP extension"), zipExtension(e.employer.zip)},
          {QStringLiteral("Employer ZIP"), zipCode(e.employer.zip)},
          {QStringLiteral("State code"), codes.stateCode},
          {QStringLiteral("State account"), codes.stateAccount},
          {QStringLiteral("Reporting period"), efile::icesa::quarterEndMonth(codes.quarter)},
          {QStringLiteral("No wages indicator"), codes.noWages}};
}

efile::Values wageRecordValues(const QuarterWageRow& row, const QString& stateCode) {
  return {{QStringLiteral("SSN"), ssnDigits(row)},
          {QStringLiteral("Last name"), row.lastName.trimmed()},
          {QStringLiteral("First name"), row.firstName.trimmed()},
          {QStringLiteral("Middle initial"), efile::icesa::middleInitial(row.middle)},
          {QStringLiteral("State code"), stateCode}};
}

void tellFileRefused(const QString& refusal) {
  // What the payroll holds cannot be filed as it is: the user's to correct, not a program fault.
  base::msgBox(refusal + QStringLiteral("\n\nThe file was not written."), base::Buttons::Ok,
               QStringLiteral("Wage File"), base::Icon::Exclamation);
  // Left for the code that started the run, which can read there that it must not go on.
  shell::ContinueFlag = QStringLiteral("N");
}

bool runDatabaseWageFileWriter(const char* routine, const QString& path,
                               const std::function<efile::FileWriter(platform::workdb::Database&)>& build,
                               QString* note) {
  try {
    // Declared outside the inner block so that the finished file outlives the database object,
    // which is destroyed before any writing starts.
    std::optional<efile::FileWriter> file;
    {
      platform::workdb::Database db = shell::DaoWorkspace.openDatabase(shell::WorkDbPath());
      // Everything the file takes must be read during this call; an exception from it leaves
      // nothing written.
      file = build(db);
    }
    QString error;
    if (!file->write(path, base::FileMode::OwnerOnly, &error)) {
      // A full disk or a folder the user may not write to: the user's to put right, no program fault.
      base::msgBox(
          shell::fileNotWrittenMessage(error, path, shell::FilePlace::Chosen, base::lastWriteFailure()),
          base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
      shell::ContinueFlag = QStringLiteral("N");
      return false;
    }
    // Reached only after a successful write, so on failure the caller's note keeps its earlier
    // text.
    if (note) *note = writtenNamesNote(file->respelled(), file->shortened());
    return true;
  } catch (const efile::RecordError& e) {
    tellFileRefused(e.text);
    return false;
  } catch (const base::Refusal& refusal) {
    tellFileRefused(refusal.text());
    return false;
  } catch (const std::exception&) {
    // Takes the standard exceptions the two handlers above did not, and names the routine in place
    // of a refusal the user could act on.
    shell::stopOnFailure(QString::fromLatin1(routine));
    return false;
  }
}

bool runWageFileWriter(const char* routine, const QString& path, NameFields names,
                       const std::function<efile::FileWriter(const QList<QuarterWageRow>&)>& build,
                       QString* note, QList<QuarterWageRow>* rowsWritten) {
  // Kept outside the callback, which fills it by reference, so that the rows are still at hand
  // once the file is written.
  QList<QuarterWageRow> rows;
  const bool written = runDatabaseWageFileWriter(
      routine, path,
      [&](platform::workdb::Database& db) {
        rows = readQuarterWages(db);
        // Checked before `build` sees the rows; a refusal thrown here ends the run with no file
        // begun.
        refuseUnfileableNumbers(db, ssnHolders(rows), names);
        return build(rows);
      },
      note);
  // A failed run leaves the caller's list untouched, even though the rows may have been read.
  if (written && rowsWritten) *rowsWritten = rows;
  return written;
}

bool runCountedWageFileWriter(const char* routine, const QString& path, NameFields names,
                              const std::function<efile::FileWriter(const QList<QuarterWageRow>&)>& build,
                              QString* note) {
  // Cleared before anything can fail, so a failed run leaves no totals of an earlier file for a
  // transmittal to pick up.
  resetWageFileState();
  QList<QuarterWageRow> rows;
  if (!runWageFileWriter(routine, path, names, build, note, &rows)) return false;
  // Held at INT32_MAX before the cast, since the list's size type can be wider than 32 bits and
  // would not fit unchecked.
  WageRecordCount = static_cast<std::int32_t>(std::min<qsizetype>(rows.size(), INT32_MAX));
  // Adds onto the total cleared above: rows of 100.00 and 250.50 leave 350.50.
  for (const QuarterWageRow& r : rows) WageRecordTotal += r.totalWages;
  return true;
}

}  // namespace states::common
