/*
 * Builds the wage-file dialog from a control table and carries its entries from the boxes to the
 * writer of the report's route. Form_Load fixes report_ and openedFor_; the click handlers look
 * the route up again from report_, so a later choice in the main window does not change which
 * writer is picked. Command1_Click gathers the boxes into one WageFileEntries, checks it and hands
 * the same copy to the writer, and the outcome decides whether Command2 can be pressed.
 * showWageFileDialog loads a new instance for each fresh showing, and installWageFileDialog hooks
 * it to the main window's commands.
 */
#include "states/common/frmalmag.h"

#include "base/address.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "efile/writer.h"
#include "shell/commands.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <utility>
#include <vector>

namespace states::common {

namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// The names are the keys of the whole dialog: the handlers, kStored and the findChild calls look
// controls up by these strings, so a renamed entry still compiles and goes wrong only at run time.
const base::Control kControls[] = {
    {"Label1", Kind::Label, "Employer Name and Address", 120, 120, 4695, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", 120, 420, 4695, 315, nullptr, {}},
    {"Text2", Kind::TextBox, "", 120, 780, 4695, 315, nullptr, {}},
    {"Text3", Kind::TextBox, "", 120, 1140, 2775, 315, nullptr, {}},
    {"Text4", Kind::TextBox, "", 2955, 1140, 495, 315, nullptr, {}},
    {"Text5", Kind::TextBox, "", 3510, 1140, 1305, 315, nullptr, {}},
    {"Command1", Kind::Button, "Create File", 5160, 120, 1815, 495, nullptr, kBold},
    {"Command2", Kind::Button, "Create Transmittal", 5160, 720, 1815, 495, nullptr, kBold},
    {"Command3", Kind::Button, "Exit", 5160, 1320, 1815, 495, nullptr, kBold},
    {"Check1", Kind::CheckBox, "Copy from Employer Info", 120, 1560, 3000, 255, nullptr, {}},
    {"Label2", Kind::Label, "Transmitting Firm Name and Address                 EIN", 120, 1920, 6855, 255,
     nullptr, kBold},
    {"Label4", Kind::Label, "Name", 120, 2250, 855, 255, nullptr, {}},
    {"Text6", Kind::TextBox, "", 1020, 2220, 3795, 315, nullptr, {}},
    {"Label6", Kind::Label, "Address", 120, 2610, 855, 255, nullptr, {}},
    {"Text7", Kind::TextBox, "", 1020, 2580, 3795, 315, nullptr, {}},
    {"Label7", Kind::Label, "City", 120, 2970, 855, 255, nullptr, {}},
    {"Text8", Kind::TextBox, "", 1020, 2940, 3795, 315, nullptr, {}},
    {"Label8", Kind::Label, "State", 120, 3330, 855, 255, nullptr, {}},
    {"Text11", Kind::TextBox, "", 1020, 3300, 615, 315, nullptr, {}},
    {"Label9", Kind::Label, "Zip", 1755, 3330, 435, 255, nullptr, {}},
    {"Text12", Kind::TextBox, "", 2235, 3300, 1305, 315, nullptr, {}},
    {"Text13", Kind::TextBox, "", 5160, 2220, 1815, 315, nullptr, {}},
    {"Label5", Kind::Label, "State ID", 5160, 2610, 1815, 255, nullptr, kBold},
    {"Text10", Kind::TextBox, "", 5160, 2940, 1815, 315, nullptr, {}},
    {"Label3", Kind::Label, "Technical Contact Info", 120, 3780, 6855, 255, nullptr, kBold},
    {"Label10", Kind::Label, "Contact Name", 120, 4110, 1215, 255, nullptr, {}},
    {"Text9", Kind::TextBox, "", 1380, 4080, 3435, 315, nullptr, {}},
    {"Label11", Kind::Label, "Contact Phone", 120, 4470, 1215, 255, nullptr, {}},
    {"Text14", Kind::TextBox, "", 1380, 4440, 3435, 315, nullptr, {}},
    {"Label12", Kind::Label, "E-Mail Address", 120, 4830, 1215, 255, nullptr, {}},
    {"Text15", Kind::TextBox, "", 1380, 4800, 3435, 315, nullptr, {}},
};

// The transmitter and contact boxes with their settings, in the order they are stored. The
// transmitter's "State ID" (Text10) is kept for each state apart (shell::transmitterStateId).
const StoredBox kStored[] = {
    {"Text6", "altname", &shell::AltTransmitterName}, {"Text7", "altaddress", &shell::AltTransmitterAddress},
    {"Text8", "altc", &shell::AltTransmitterCity},    {"Text11", "alts", &shell::AltTransmitterState},
    {"Text12", "altz", &shell::AltTransmitterZip},    {"Text13", "altein", &shell::AltTransmitterEin},
    {"Text9", "altcn", &shell::AltContactName},       {"Text14", "altcp", &shell::AltContactPhone}};

// A code the catalogue does not know is shown as its number, so the message still names what was
// chosen.
QString reportTitle(shell::ReportCode code) {
  const shell::Report* report = shell::findReport(code);
  return report ? QString::fromUtf16(report->title) : QString::number(static_cast<int>(code));
}

}  // namespace

frmALMag::frmALMag() {
  // The controls must exist before the connections below, which find them by name.
  buildEfileDialog(this, {"frmALMag", "Wage File Creation", 7095, 5295}, kControls);
  onClick(this, "Command1", &frmALMag::Command1_Click);
  onClick(this, "Command2", &frmALMag::Command2_Click);
  onClick(this, "Command3", &frmALMag::Command3_Click);
  // The signal comes for unticking as well as ticking; Check1_Click tells the two apart itself.
  connect(findChild<QCheckBox*>(QStringLiteral("Check1")), &QCheckBox::toggled, this,
          [this] { Check1_Click(); });
}

QLineEdit* frmALMag::box(const char* name) const { return dialogBox(this, name); }

// Derived from report_, so it is of use only once Form_Load has set that field.
QString frmALMag::state() const { return shell::reportOf(report_).stateText(); }

void frmALMag::Form_Load() {
  // Set first, because state() and the route lookup below both start from report_.
  report_ = shell::ChosenReport;
  // Remembered so that Command1_Click can refuse once the main window shows another gathering.
  openedFor_ = shell::shownGatheredData();
  showEmployerBoxes(this, employerAddress(shell::employerBlock(), QStringLiteral(", ")));
  showStoredBoxes(this, kStored);
  box("Text10")->setText(shell::transmitterStateId(state()));
  shell::tellOldTransmitterStateId();

  QPushButton* transmittal = findChild<QPushButton*>(QStringLiteral("Command2"));
  // Stays off until Command1_Click has made a file in this showing.
  transmittal->setEnabled(false);
  const WageFileRoute* route = wageFileRoute(report_);
  if (!route) return;  // showWageFileDialog opens no dialog for such a report
  setWindowTitle(route->caption);
  transmittal->setVisible(bool(route->transmittal));
  // Hiding the box does not empty it, and entries() still reads it. Command3_Click tests the same
  // flag, so the ID is stored only where the user could see it.
  for (const char* name : {"Label5", "Text10"}) {
    findChild<QWidget*>(QString::fromLatin1(name))->setVisible(route->stateIdRequired);
  }
}

void frmALMag::Check1_Click() {
  // Unticking clears nothing; the copied values stay in the transmitter boxes.
  if (!findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked()) return;
  const shell::EmployerBlock block = shell::employerBlock();
  for (const auto& [to, from] : {std::pair{"Text6", "Text1"},
                                 {"Text7", "Text2"},
                                 {"Text8", "Text3"},
                                 {"Text11", "Text4"},
                                 {"Text12", "Text5"}}) {
    // Taken from the dialog's own employer boxes, not from the main window, so corrections typed
    // there are copied too.
    box(to)->setText(box(from)->text());
  }
  // The employer's two IDs have no box in this dialog, so they come from the main window as it
  // stands at the moment of the tick.
  box("Text13")->setText(block.federalId);
  box("Text10")->setText(block.stateId);
}

// Collects everything a writer needs: names and addresses as the boxes now hold them, but the
// employer's two IDs from the main window at the time of the call.
WageFileEntries frmALMag::entries() const {
  const auto text = [this](const char* name) { return box(name)->text().trimmed(); };
  const shell::EmployerBlock block = shell::employerBlock();
  // Nine digits go to the files as 12345-6789, so that no file drops the last four.
  const QString zip = base::zipCode(text("Text12"));
  // When base::zipCode gives nothing, the typed ZIP is passed on as it stands, so the later checks
  // see what was entered and not an empty value.
  return {
      .employer = employerBoxes(this),
      .employerFederalId = block.federalId.trimmed(),
      .employerStateId = block.stateId.trimmed(),
      .transmitterName = text("Text6"),
      .transmitterStreet = text("Text7"),
      .transmitterCity = text("Text8"),
      .transmitterState = text("Text11"),
      .transmitterZip = zip.isEmpty() ? text("Text12") : zip,
      .transmitterEin = text("Text13"),
      .transmitterStateId = text("Text10"),
      .contactName = text("Text9"),
      .contactPhone = text("Text14"),
      .email = text("Text15"),
  };
}

// Runs in stages, each reached only when the one before it passed: route, gathering, entry checks,
// beforeSave, then the save and the writer. A return before the save leaves Command2 as the last
// attempt set it.
void frmALMag::Command1_Click() {
  const WageFileRoute* route = wageFileRoute(report_);
  if (!route) {
    base::msgBox(
        QStringLiteral("No wage file can be made for \"%1\" in this version.").arg(reportTitle(report_)));
    return;
  }
  // The dialog may stay open (modeless) while the main window chooses or gathers another report.
  if (shell::refusedForAnotherGathering(openedFor_, route->stateName)) return;
  // One reading serves both the checks and the writer, so the values written are the values
  // checked.
  const WageFileEntries e = entries();
  // The user sees one refusal at a time: each later check runs only while none has been found. The
  // common checks go first, then the route's own, which a route may leave out.
  std::optional<QString> refusal = employerAddressRefusal(e.employer);
  if (!refusal) refusal = transmitterRefusal(e, route->stateIdRequired);
  if (!refusal && route->entryRefusal) refusal = route->entryRefusal(e);
  if (!refusal && route->entryRecords) {
    try {
      // Called for its exception alone: a value the records cannot hold comes to light here,
      // before the user is asked for a path.
      route->entryRecords(e);
    } catch (const efile::RecordError& error) {
      refusal = error.text;
    }
  }
  if (refusal) {
    base::msgBox(*refusal);
    return;
  }
  // A route may stop the run here; nothing further is told from this place.
  if (route->beforeSave && !route->beforeSave()) return;

  const bool made =
      saveAndWrite({route->saveTitle, route->proposedName ? route->proposedName() : QString(), route->filter,
                    route->requiredName},
                   [&](const QString& path, QString* note) { return route->write(path, e, note); });
  // A writer that failed has said why; a transmittal would then describe another file.
  findChild<QPushButton*>(QStringLiteral("Command2"))->setEnabled(made);
}

void frmALMag::Command2_Click() {
  const WageFileRoute* route = wageFileRoute(report_);
  // A route need not have a transmittal, so the function is tested before it is called.
  if (route && route->transmittal) base::showBuildFailure(route->transmittal());
}

void frmALMag::Command3_Click() {
  // The state ID is the state's own; a dialog that hides the box leaves the stored one alone.
  std::vector<std::pair<QString, QString>> stateId;
  const WageFileRoute* route = wageFileRoute(report_);
  if (route && route->stateIdRequired) {
    const QString id = box("Text10")->text().trimmed();
    // The map in memory and the stored setting take the same trimmed text under the same state, so
    // the two agree. An emptied box is kept as empty, replacing the earlier ID.
    shell::AltTransmitterStateIds.insert(state(), id);
    stateId.emplace_back(shell::transmitterStateIdKey(state()), id);
  }
  // A settings file that cannot be written has been told of; the dialog closes all the same.
  storeBoxes(this, kStored, stateId);
  close();
}

void showWageFileDialog(bool modal) {
  using Dialog = base::Form<frmALMag>;
  // A visible dialog is brought forward whatever `modal` asks and whatever report is chosen by
  // now; it keeps its own report_ and the text typed into it.
  if (frmALMag* open = Dialog::peek(); open && open->isVisible()) {
    open->raise();
    open->activateWindow();
    return;
  }
  // Checked before the dialog is created, so Form_Load normally finds a route.
  if (!wageFileRoute(shell::ChosenReport)) {
    base::msgBox(QStringLiteral("No wage file can be made for \"%1\" in this version.")
                     .arg(reportTitle(shell::ChosenReport)));
    return;
  }
  if (shell::refusedForUngatheredPeriod()) return;
  // Each showing loads the dialog afresh, so the employer block is the main window's of now.
  Dialog::unload();
  // A modal instance is dropped as soon as its showing returns. A modeless one has to outlive this
  // call, so it is left loaded until the unload above removes it at the next showing.
  if (modal) {
    base::port().showModal(&Dialog::get());
    Dialog::unload();
  } else {
    base::port().showModeless(&Dialog::get());
  }
}

void installWageFileDialog() {
  shell::mainWindowCommands().showWageFileDialog = [] { showWageFileDialog(true); };
  shell::mainWindowCommands().showWageFileDialogModeless = [] { showWageFileDialog(false); };
}

}  // namespace states::common
