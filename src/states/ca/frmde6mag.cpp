/*
 * Puts up the dialog that takes an employer, a transmitter and a contact and writes the wage
 * report as XML zips or a CSV file. One table describes the controls, and the rest of the code
 * finds them by the names in it. installDe9cFileDialog() hooks the dialog to the reports of one
 * group. Form_Load() fills the boxes and remembers which gathered data was on show, and
 * Command1_Click() holds the file to that data. Employer boxes are read afresh for a file, while
 * Command3_Click() stores the transmitter and contact boxes on the way out.
 */
#include "states/ca/frmde6mag.h"

#include "base/cutnotes.h"
#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "shell/catalogue.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace states::ca {

namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// The names are lookup keys: kStored, the onClick() calls, box() and the findChild() calls repeat
// them as strings, so a renamed control must be renamed there too. The compiler does not notice a
// mismatch.
const base::Control kControls[] = {
    {"Label1", Kind::Label, "Employer Name and Address", 120, 120, 4695, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", 120, 420, 4695, 315, nullptr, {}},
    {"Text2", Kind::TextBox, "", 120, 780, 4695, 315, nullptr, {}},
    {"Text3", Kind::TextBox, "", 120, 1140, 2775, 315, nullptr, {}},
    {"Text4", Kind::TextBox, "", 2955, 1140, 495, 315, nullptr, {}},
    {"Text5", Kind::TextBox, "", 3510, 1140, 1305, 315, nullptr, {}},
    {"Label2", Kind::Label, "Transmitting Firm Name and Address", 120, 1620, 4695, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", 120, 1920, 4695, 315, nullptr, {}},
    {"Text7", Kind::TextBox, "", 120, 2280, 4695, 315, nullptr, {}},
    {"Text8", Kind::TextBox, "", 120, 2640, 4695, 315, nullptr, {}},
    {"Label3", Kind::Label, "Technical Contact Info", 120, 3120, 4695, 255, nullptr, kBold},
    {"Label4", Kind::Label, "Contact Name", 120, 3450, 1215, 255, nullptr, {}},
    {"Text9", Kind::TextBox, "", 1380, 3420, 3435, 315, nullptr, {}},
    {"Label5", Kind::Label, "Street", 120, 3810, 1215, 255, nullptr, {}},
    {"Text10", Kind::TextBox, "", 1380, 3780, 3435, 315, nullptr, {}},
    {"Label6", Kind::Label, "City State Zip", 120, 4170, 1215, 255, nullptr, {}},
    {"Text11", Kind::TextBox, "", 1380, 4140, 3435, 315, nullptr, {}},
    {"Label7", Kind::Label, "Phone #", 120, 4530, 1215, 255, nullptr, {}},
    {"Text12", Kind::TextBox, "", 1380, 4500, 3435, 315, nullptr, {}},
    {"Command1", Kind::Button, "Create File", 5040, 120, 1815, 495, nullptr, kBold},
    {"Option1", Kind::Option, "XML Format", 5040, 720, 1815, 315, nullptr, kBold},
    {"Option2", Kind::Option, "CSV Format", 5040, 1080, 1815, 315, nullptr, kBold},
    {"Command4", Kind::Button, "View EDD Instructions", 5040, 1560, 1815, 495, nullptr, kBold},
    {"Command3", Kind::Button, "Exit", 5040, 4320, 1815, 495, nullptr, kBold},
};

// The transmitter and contact boxes with their settings, in the order they are stored.
const common::StoredBox kStored[] = {
    {"Text6", "tname", &shell::TransmitterName},        {"Text7", "taddress", &shell::TransmitterAddress},
    {"Text8", "tcsz", &shell::TransmitterCityStateZip}, {"Text9", "cname", &shell::ContactName},
    {"Text10", "caddress", &shell::ContactAddress},     {"Text11", "ccsz", &shell::ContactCityStateZip},
    {"Text12", "cphone", &shell::ContactPhone}};

}  // namespace

std::optional<QString> employerRefusal(const De9cEmployer& b) { return common::employerAddressRefusal(b); }

frmDE6Mag::frmDE6Mag() {
  // Has to come first, since the lines after it look up the controls it creates.
  common::buildEfileDialog(this, {"frmDE6Mag", "DE-9C Electronic File Creator", 7035, 4965}, kControls);
  common::onClick(this, "Command1", &frmDE6Mag::Command1_Click);
  common::onClick(this, "Command3", &frmDE6Mag::Command3_Click);
  common::onClick(this, "Command4", &frmDE6Mag::Command4_Click);
  // Centres the three bold headings. The property is set by name, so a plain QWidget pointer is
  // enough; Label4 to Label7 are left as built.
  for (const char* label : {"Label1", "Label2", "Label3"}) {
    findChild<QWidget*>(QString::fromLatin1(label))
        ->setProperty("alignment", int(Qt::AlignHCenter | Qt::AlignVCenter));
  }
}

// Gives nullptr when no line edit has that name, which includes the name of a label or button.
QLineEdit* frmDE6Mag::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

void frmDE6Mag::Form_Load() {
  // Taken at load time and not refreshed afterwards; Command1_Click() passes it on to detect that
  // other payroll data has been gathered since.
  openedFor_ = shell::shownGatheredData();
  common::showEmployerBoxes(this, common::employerAddress(shell::employerBlock(), QStringLiteral(" ")));
  common::showStoredBoxes(this, kStored);
  findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
}

De9cEmployer frmDE6Mag::employerBoxes() const {
  // Blanks around a box's text are no part of the value written.
  return common::employerBoxes(this);
}

// All checks that need no file name run before the save dialog, so a refusal there costs the user
// nothing. The employer check applies to both formats, although only the XML writer is handed the
// employer.
void frmDE6Mag::Command1_Click() {
  if (shell::refusedForAnotherGathering(openedFor_, QStringLiteral("California"))) return;
  const De9cEmployer employer = employerBoxes();
  if (const std::optional<QString> refusal = employerRefusal(employer)) {
    base::msgBox(*refusal);
    return;
  }
  // Read once, so that the dialog request, the name check, the writer and the list of written
  // files agree on the format.
  const bool csv = findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked();
  const base::FileDialogRequest request =
      csv ? base::FileDialogRequest{QStringLiteral("Create CSV File"), QStringLiteral("DE9Wages.csv"),
                                    QStringLiteral("CSV (*.csv)|*.csv"), shell::WorkDir}
          : base::FileDialogRequest{QStringLiteral("Create XML File"), QStringLiteral("WageReport-DE9C.xml"),
                                    QStringLiteral("XML (*.xml)|*.xml"), shell::WorkDir};
  // Sets the process's current folder. Once the save dialog has been asked for, each way out of
  // this method calls it; the two refusals above return earlier and leave the folder alone.
  const auto backToProgramFolder = [] { QDir::setCurrent(shell::AppFolder); };
  const std::optional<QString> chosen = base::port().saveFileName(request);
  if (!chosen) {
    base::msgBox(QStringLiteral("File creation cancelled"));
    return backToProgramFolder();
  }
  // Must precede the writers, because the chosen name may belong to a file that is not to be
  // overwritten. The second argument is true for XML, as in outputPathsFor() below.
  if (const std::optional<QString> refusal = protectedNameRefusal(*chosen, !csv)) {
    base::msgBox(*refusal);
    return backToProgramFolder();
  }
  if (!csv) shell::bringMainWindowToFront();
  bool made = false;
  // The CSV writer receives both lists, the XML writer only the first, so the message about cut
  // names can appear for CSV alone.
  QStringList respelled, shortened;
  {
    // The inner block ends the wait cursor before a message box opens.
    const common::WaitCursor hourglass;
    made = csv ? CreateDE6MagFile(*chosen, &respelled, &shortened)
               : CreateXMLFile(*chosen, QFileInfo(*chosen).fileName(), employer, &respelled);
  }
  // A writer that failed has said why. The names written are said: the XML choice writes zips
  // under names of its own.
  if (made) {
    QStringList written;
    for (const QString& path : outputPathsFor(*chosen, !csv)) written << QDir::toNativeSeparators(path);
    base::msgBox(QStringLiteral("File Successfully Created.\n\n") + written.join(u'\n'));
  }
  if (made && !respelled.isEmpty()) {
    base::msgBox(respelledNamesNote(respelled), base::Buttons::Ok, QStringLiteral("Employee Names"));
  }
  if (made && !shortened.isEmpty()) {
    base::msgBox(QStringLiteral("Cut to the length of their fields: ") + base::listedNotes(shortened),
                 base::Buttons::Ok, QStringLiteral("Employee Names"));
  }
  backToProgramFolder();
}

void frmDE6Mag::Command3_Click() {
  // A refused phone number returns before storeBoxes(), so none of the seven settings is stored
  // and the dialog stays open.
  if (!base::runEntryCheck(box("Text12"), base::phoneEntryRule(QStringLiteral("Phone #")))) return;
  // A settings file that cannot be written has been told of; the dialog closes all the same.
  common::storeBoxes(this, kStored);
  close();
}

void frmDE6Mag::Command4_Click() { shell::OpenFilledPDF(QStringLiteral("de8300.pdf")); }

void installDe9cFileDialog() {
  const auto showDialog = [] {
    // Relies on showModal() returning only after the dialog has closed, because the next line
    // unloads the form.
    base::port().showModal(&base::Form<frmDE6Mag>::get());
    base::Form<frmDE6Mag>::unload();
  };
  // One handler serves the whole group: a report code added to De6Quarterly in the catalogue gets
  // the dialog with no change here.
  for (const shell::Report& report : shell::reportCatalogue()) {
    if (shell::inGroup(report.code, shell::ReportGroup::De6Quarterly))
      shell::registerReportHook(report.code, shell::ReportHook::FileDialog, showDialog);
  }
}

}  // namespace states::ca
