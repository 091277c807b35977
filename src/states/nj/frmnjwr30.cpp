/*
 * Collects and checks what the WR-30 file needs beyond the wages, then starts the file writer or
 * the authorization form. Form_Load() fills the boxes from the main window, the payroll totals and
 * the settings, and notes which gathered data they belong to. Command1_Click() reads the employer
 * back through employer(), passes it through wr30EntryRefusal() and a trial record, and only then
 * asks for a place to save. Submitter and contact boxes are stored by the Exit button alone.
 */
#include "states/nj/frmnjwr30.h"

#include "base/address.h"
#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "payroll/totals.h"
#include "shell/pdfshow.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "states/common/efiledialog.h"
#include "states/nj/wr30auth.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <utility>

namespace states::nj {

namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// The names are the link to the code: box(), kStored and the click handlers find a control by
// them, so a renamed control must be renamed there too.
const base::Control kControls[] = {
    {"Label1", Kind::Label, "Employer Name and Address", 120, 120, 4695, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", 120, 420, 4695, 315, nullptr, {}},
    {"Text2", Kind::TextBox, "", 120, 780, 4695, 315, nullptr, {}},
    {"Text3", Kind::TextBox, "", 120, 1140, 2775, 315, nullptr, {}},
    {"Text4", Kind::TextBox, "", 2955, 1140, 495, 315, nullptr, {}},
    {"Text5", Kind::TextBox, "", 3510, 1140, 1305, 315, nullptr, {}},
    {"Label13", Kind::Label, "EIN", 120, 1530, 435, 255, nullptr, {}},
    {"Text13", Kind::TextBox, "", 600, 1500, 1395, 315, nullptr, {}},
    {"Label14", Kind::Label, "NJ Suffix", 2115, 1530, 795, 255, nullptr, {}},
    {"Text10", Kind::TextBox, "", 2955, 1500, 555, 315, nullptr, {}},
    {"Label15", Kind::Label, "Auth #", 3630, 1530, 555, 255, nullptr, {}},
    {"Text17", Kind::TextBox, "", 4200, 1500, 615, 315, nullptr, {}},
    {"Label16", Kind::Label, "Total Employees", 120, 1890, 1335, 255, nullptr, {}},
    {"Text18", Kind::TextBox, "", 1500, 1860, 855, 315, nullptr, {}},
    {"Label17", Kind::Label, "Total Wages", 2475, 1890, 975, 255, nullptr, {}},
    {"Text19", Kind::TextBox, "", 3510, 1860, 1305, 315, nullptr, {}},
    {"Label2", Kind::Label, "Submitter Info if other than above", 120, 2340, 4695, 255, nullptr, kBold},
    {"Label3", Kind::Label, "Co Name", 120, 2670, 1215, 255, nullptr, {}},
    {"Text6", Kind::TextBox, "", 1380, 2640, 3435, 315, nullptr, {}},
    {"Label4", Kind::Label, "EIN", 120, 3030, 1215, 255, nullptr, {}},
    {"Text20", Kind::TextBox, "", 1380, 3000, 1395, 315, nullptr, {}},
    {"Label5", Kind::Label, "Address", 120, 3390, 1215, 255, nullptr, {}},
    {"Text7", Kind::TextBox, "", 1380, 3360, 3435, 315, nullptr, {}},
    {"Label6", Kind::Label, "City", 120, 3750, 1215, 255, nullptr, {}},
    {"Text8", Kind::TextBox, "", 1380, 3720, 3435, 315, nullptr, {}},
    {"Label7", Kind::Label, "State", 120, 4110, 1215, 255, nullptr, {}},
    {"Text11", Kind::TextBox, "", 1380, 4080, 495, 315, nullptr, {}},
    {"Label8", Kind::Label, "Zip", 2055, 4110, 435, 255, nullptr, {}},
    {"Text12", Kind::TextBox, "", 2535, 4080, 1305, 315, nullptr, {}},
    {"Label9", Kind::Label, "Technical Contact Info", 120, 4560, 4695, 255, nullptr, kBold},
    {"Label10", Kind::Label, "Contact Name", 120, 4890, 1215, 255, nullptr, {}},
    {"Text9", Kind::TextBox, "", 1380, 4860, 3435, 315, nullptr, {}},
    {"Label11", Kind::Label, "Title", 120, 5250, 1215, 255, nullptr, {}},
    {"Text21", Kind::TextBox, "", 1380, 5220, 3435, 315, nullptr, {}},
    {"Label12", Kind::Label, "Contact Address", 120, 5610, 1215, 255, nullptr, {}},
    {"Text15", Kind::TextBox, "", 1380, 5580, 3435, 315, nullptr, {}},
    {"Label18", Kind::Label, "Contact Phone", 120, 5970, 1215, 255, nullptr, {}},
    {"Text14", Kind::TextBox, "", 1380, 5940, 1935, 315, nullptr, {}},
    {"Label19", Kind::Label, "Contact Fax", 120, 6330, 1215, 255, nullptr, {}},
    {"Text16", Kind::TextBox, "", 1380, 6300, 1935, 315, nullptr, {}},
    {"Command1", Kind::Button, "Create WR-30 File", 5040, 120, 3015, 555, nullptr, kBold},
    {"Command2", Kind::Button, "Create Authorization Request Form", 5040, 780, 3015, 555, nullptr, kBold},
    {"Command4", Kind::Button, "View State Instructions", 5040, 1440, 3015, 555, nullptr, kBold},
    {"Command3", Kind::Button, "Exit", 5040, 2100, 3015, 555, nullptr, kBold},
};

// The submitter and contact boxes with their settings, in the order they are stored.
const common::StoredBox kStored[] = {
    {"Text20", "njsein", &shell::NjSubmitterEin},        {"Text6", "njscompany", &shell::NjSubmitterCompany},
    {"Text7", "njsaddress", &shell::NjSubmitterAddress}, {"Text8", "njscity", &shell::NjSubmitterCity},
    {"Text11", "njsstate", &shell::NjSubmitterState},    {"Text12", "njszip", &shell::NjSubmitterZip},
    {"Text9", "njcname", &shell::NjContactName},         {"Text21", "njctitle", &shell::NjContactTitle},
    {"Text15", "njcaddress", &shell::NjContactAddress},  {"Text14", "njcphone", &shell::NjContactPhone},
    {"Text16", "njcfax", &shell::NjContactFax}};

}  // namespace

// Stops at the first failing check, so the user sees one message at a time. It works on the passed
// values alone and trims them itself, so it also holds for an employer that did not come from
// employer().
std::optional<Wr30Refusal> wr30EntryRefusal(const Wr30Employer& e) {
  // This refusal names no box, so the focus stays null and the caller must test it before use.
  if (const std::optional<QString> address = common::employerAddressRefusal(e.address))
    return Wr30Refusal{*address};
  // The file carries these as digits, and the authorization number names the file.
  // Taken by its nine digits, typed with or without the hyphen.
  if (base::numberDigits(e.federalId.trimmed(), 9).isEmpty())
    return Wr30Refusal{QStringLiteral("Invalid EIN"), "Text13"};
  const QString suffix = e.suffix.trimmed();
  // Both tests are needed: the size turns away an empty or short entry, the digits one such as
  // "12A". "000" passes.
  if (suffix.size() != 3 || !base::allDigits(suffix))
    return Wr30Refusal{QStringLiteral("Invalid Suffix. Suffix is a 3 digit code"), "Text10"};
  const QString auth = e.authorization.trimmed();
  // Kept as text, so leading zeros count: "0042" is accepted and "42" is not.
  if (auth.size() != 4 || !base::allDigits(auth)) {
    return Wr30Refusal{QStringLiteral("Invalid Auth Number. Number is a 4 digit code assigned by the state"),
                       "Text17"};
  }
  return std::nullopt;
}

frmNJWR30::frmNJWR30() {
  common::buildEfileDialog(this, {"frmNJWR30", "NJ Quarterly WR-30 Filing", 8175, 6735}, kControls);
  // Shown for information: employer() does not read them, so they have no part in the record made
  // from the boxes.
  for (const char* total : {"Text18", "Text19"}) box(total)->setEnabled(false);
  common::onClick(this, "Command1", &frmNJWR30::Command1_Click);
  common::onClick(this, "Command2", &frmNJWR30::Command2_Click);
  common::onClick(this, "Command3", &frmNJWR30::Command3_Click);
  common::onClick(this, "Command4", &frmNJWR30::Command4_Click);
}

QLineEdit* frmNJWR30::box(const char* name) const { return common::dialogBox(this, name); }

// Fills the boxes that have a source. Text10 and Text17, the suffix and authorization number, get
// no value here and must be typed at each showing.
void frmNJWR30::Form_Load() {
  // Remembers the data that Command1_Click() later compares with the current one; the totals below
  // are those of the same moment.
  openedFor_ = shell::shownGatheredData();
  findChild<QPushButton*>(QStringLiteral("Command2"))->setEnabled(true);
  box("Text18")->setText(QString::number(payroll::EmployeeCount));
  // The mask has no 0 before the point, so wages of zero read ".00".
  box("Text19")->setText(
      base::formatPattern(payroll::ReportTotalWages, QStringLiteral("###,###,###,###.00")));
  const shell::EmployerBlock block = shell::employerBlock();
  common::showEmployerBoxes(this, common::employerAddress(block, QStringLiteral(", ")));
  // Shown as the main window has it; whether it is a usable EIN is checked when the file is asked
  // for.
  box("Text13")->setText(block.federalId);
  common::showStoredBoxes(this, kStored);
}

// Takes the boxes as they read now, so corrections typed in the dialog go into the file. Trimming
// here also matters for the file name, which is built from the authorization number without
// further trimming.
Wr30Employer frmNJWR30::employer() const {
  return {common::employerBoxes(this), box("Text13")->text().trimmed(), box("Text10")->text().trimmed(),
          box("Text17")->text().trimmed()};
}

void frmNJWR30::Command1_Click() {
  // Comes first, because the boxes and totals describe the gathering the dialog was opened for;
  // with other data loaded since, employer and wages might not belong together.
  if (shell::refusedForAnotherGathering(openedFor_, QStringLiteral("New Jersey"))) return;
  const Wr30Employer e = employer();
  if (const std::optional<Wr30Refusal> refusal = wr30EntryRefusal(e)) {
    base::msgBox(refusal->message);
    // Address refusals carry no box, and then the focus is left where it is.
    if (refusal->focus) box(refusal->focus)->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The employer record as the file will hold it, so that a value it cannot take is refused before
  // the save dialog, not after it.
  try {
    (void)wr30File(e, shell::SelectedYear, shell::QuarterNumber, {});
  } catch (const efile::RecordError& error) {
    base::msgBox(error.text);
    return;
  }
  const QString name = wr30FileName(e.authorization);
  // Authorization number 1234 gives the stem "WR1234" and the filter text "WR1234(WR1234)|WR1234".
  // The digits check above has to come before this, since the number becomes part of a file name.
  const QString stem = QStringLiteral("WR") + e.authorization;
  // A writer that failed has said why; nothing follows the file here.
  if (!common::saveAndWrite(
          {QStringLiteral("Create File"), name, stem + u'(' + stem + QStringLiteral(")|") + stem, name},
          [&e](const QString& path, QString* note) { return CreateNJWR30Diskette(path, e, note); }))
    return;
}

// Checks neither the employer boxes nor the gathering, so the request form can be made before an
// authorization number exists.
void frmNJWR30::Command2_Click() {
  // Checked in this order, and the first refusal ends the click before any form is built.
  for (const auto& [name, caption] : {std::pair{"Text14", "Contact Phone"}, {"Text16", "Contact Fax"}}) {
    if (!base::runEntryCheck(box(name), base::phoneEntryRule(QString::fromLatin1(caption)))) return;
  }
  base::showBuildFailure(CreateWR30AuthViaAcrobat());
}

// Storing has to come before close(), since showWr30Dialog() unloads the dialog, boxes and all,
// once it has closed.
void frmNJWR30::Command3_Click() {
  // A settings file that cannot be written has been told of; the dialog closes all the same.
  common::storeBoxes(this, kStored);
  close();
}

void frmNJWR30::Command4_Click() { shell::OpenFilledPDF(QStringLiteral("webdisk.pdf")); }

// Relies on showModal() returning after the dialog has closed; the second unload would otherwise
// take it away while in use. That unload also drops the typed suffix and authorization number, so
// they do not linger until the next showing.
void showWr30Dialog() {
  using Dialog = base::Form<frmNJWR30>;
  // Each showing loads the dialog afresh, so the employer block and totals are those of now.
  Dialog::unload();
  base::port().showModal(&Dialog::get());
  Dialog::unload();
}

}  // namespace states::nj
