#pragma once
// The state wage files the wage-file dialog (frmalmag.h) makes, one route a report: how the
// dialog presents itself, what it asks in its save dialog and which writer it runs. Each state
// module registers its own at start-up; a report without a route has no wage file, and the dialog
// refuses to open for it.

#include "base/buildresult.h"
#include "shell/catalogue.h"
#include "states/common/efiledialog.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace states::common {

// What the wage-file dialog holds when "Create File" runs, each trimmed, and the employer IDs the
// main window shows at that moment.
struct WageFileEntries {
  EmployerAddress employer;
  QString employerFederalId;  // the main window's "Federal Employer ID", as typed
  QString employerStateId;    // the main window's "State Employer ID", as typed
  QString transmitterName, transmitterStreet, transmitterCity, transmitterState, transmitterZip;
  QString transmitterEin, transmitterStateId;
  QString contactName, contactPhone, email;
};

// The first missing transmitter or contact entry, in the dialog's order, as the message it shows;
// then a transmitter ZIP code that is no ZIP code (base::zipCode), naming its box; then a contact
// phone that is no telephone number (base::readPhone); nothing when all are there. The state ID is
// asked for only where the route shows it.
std::optional<QString> transmitterRefusal(const WageFileEntries& entries, bool stateIdRequired);

struct WageFileRoute {
  QString caption;                        // the dialog's caption
  QString stateName;                      // the state the file goes to ("Florida"), as messages name it
  bool stateIdRequired = true;            // the transmitter's "State ID" box is shown and must be filled
  QString saveTitle;                      // the save dialog's title
  std::function<QString()> proposedName;  // the file name the save dialog proposes
  QString filter;                         // the save dialog's filter; empty for none
  QString requiredName;                   // the exact name the state takes ("QTRWAGE.TXT"); empty for any
  // The state's own checks of the entries, after the dialog's and before the save dialog; the
  // message to show, or nothing.
  std::function<std::optional<QString>(const WageFileEntries&)> entryRefusal;
  // Builds the records the entries and the main window's figures make, without the employees (the
  // file as it would be for a quarter without wages), throwing efile::RecordError for a value they
  // cannot hold: so that every value typed is refused before the save dialog, not after it. Empty
  // for a file whose records take nothing more than the checks above.
  std::function<void(const WageFileEntries&)> entryRecords;
  // What the user must know of the file before it is written, asked after the checks and before
  // the save dialog; false when they chose not to make it. Empty for nothing to ask.
  std::function<bool()> beforeSave;
  // Writes the file at the chosen path and returns true; on a failure it has told the user why
  // and returns false, and no file was written. `note` receives what the user should know of
  // the names written (writtenNamesNote), empty when nothing.
  std::function<bool(const QString& path, const WageFileEntries&, QString* note)> write;
  // "Create Transmittal", for a state whose file goes with a transmittal form; empty for none.
  std::function<base::BuildResult()> transmittal;
};

// Registers (or replaces) the route of the report.
void registerWageFileRoute(shell::ReportCode code, WageFileRoute route);
// The report's route; nullptr when it has none.
const WageFileRoute* wageFileRoute(shell::ReportCode code);
// Forgets every route; tests call it.
void resetWageFileRoutes();

}  // namespace states::common
