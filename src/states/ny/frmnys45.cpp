/*
 * Builds the NYS-45 details dialog and moves its figures between the boxes and the payroll totals.
 * The boxes hold the working state: lines() reads their texts into an Nys45Lines, fillNys45 or
 * recalcNys45 works on that copy, and setLines() writes it back. CalcNYS45Details brings in the
 * tallied figures, while RecalcNYS45 starts from the boxes alone after an entry. The unemployment
 * rate is also kept outside the dialog, in payroll::StateUiRate, which the rate box stores into
 * and both calculations read.
 */
#include "states/ny/frmnys45.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "payroll/totals.h"
#include "quickbooks/getpayrolldata.h"
#include "states/entryrows.h"
#include "states/ny/nys45tally.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace states::ny {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
constexpr base::FontSpec kHeading{"MS Sans Serif", 10, true};

// Two columns of caption and box; the counts and the signer below them.
constexpr int kLeftCaption = 120, kLeftBox = 2520, kRightCaption = 4560, kRightBox = 7200;
constexpr int kCaptionW = 2340, kBoxW = 1575, kBoxH = 285, kRateW = 615;
// Top of a line of the two columns, 360 apart: row(0) is 480 and row(11), the last one used, is
// 4440.
constexpr int row(int n) { return 480 + 360 * n; }
// The counts and the signer are placed from here, 480 + 360 * 12 = 4800. Another line in the
// columns above needs a higher row number here, or it would run into them.
constexpr int kBottom = row(12);
constexpr int kMonthW = 1095;
// The three month columns start at 120, 1455 and 2790. month(3), 4125, is one step past the last
// and only serves to give the heading above them its width, 4125 - 120 = 4005.
constexpr int month(int m) { return kLeftCaption + (kMonthW + 240) * m; }
constexpr int kFormW = kRightBox + kBoxW + 240;

// The names are keys: the tables below, the constructor and the lookups find controls by them, so
// a rename has to be made in all of these. The rate box and its "%" sit between the "Tax" caption
// and the tax box: the box runs from 720 to 1335 and the sign starts at 1380, well short of 2520.
const base::Control kControls[] = {
    {"Label30", Kind::Label, "Part A - Unemployment Information", kLeftCaption, 120, 3975, 285, nullptr,
     kHeading},
    {"Label31", Kind::Label, "Part B -Withholding Tax Info", kRightCaption, 120, 4215, 285, nullptr,
     kHeading},
    {"Label1", Kind::Label, "Total Wages", kLeftCaption, row(0) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", kLeftBox, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "Excess Wages", kLeftCaption, row(1) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kLeftBox, row(1), kBoxW, kBoxH},
    {"Label3", Kind::Label, "Taxable Wages", kLeftCaption, row(2) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text3", Kind::TextBox, "", kLeftBox, row(2), kBoxW, kBoxH},
    {"Label4", Kind::Label, "Tax", kLeftCaption, row(3) + 30, 495, 255, nullptr, kBold},
    {"Text24", Kind::TextBox, "", kLeftCaption + 600, row(3), kRateW, kBoxH},
    {"Label24", Kind::Label, "%", kLeftCaption + 600 + kRateW + 45, row(3) + 30, 195, 255, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kLeftBox, row(3), kBoxW, kBoxH},
    {"Label5", Kind::Label, "Re-employment Fund", kLeftCaption, row(4) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text5", Kind::TextBox, "", kLeftBox, row(4), kBoxW, kBoxH},
    {"Label6", Kind::Label, "UI Underpayed", kLeftCaption, row(5) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", kLeftBox, row(5), kBoxW, kBoxH},
    {"Label7", Kind::Label, "Total", kLeftCaption, row(6) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text7", Kind::TextBox, "", kLeftBox, row(6), kBoxW, kBoxH},
    {"Label8", Kind::Label, "UI Previously Overpayed", kLeftCaption, row(7) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text8", Kind::TextBox, "", kLeftBox, row(7), kBoxW, kBoxH},
    {"Label9", Kind::Label, "Total Due", kLeftCaption, row(8) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text9", Kind::TextBox, "", kLeftBox, row(8), kBoxW, kBoxH},
    {"Label10", Kind::Label, "Total Overpayed", kLeftCaption, row(9) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text10", Kind::TextBox, "", kLeftBox, row(9), kBoxW, kBoxH},
    {"Check1", Kind::CheckBox, "Apply to Outstanding Liabilities", kLeftCaption, row(10), 3975, 255, nullptr,
     kBold},
    {"Label11", Kind::Label, "NYS Tax withheld", kRightCaption, row(0) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text11", Kind::TextBox, "", kRightBox, row(0), kBoxW, kBoxH},
    {"Label12", Kind::Label, "City of NY withheld", kRightCaption, row(1) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text12", Kind::TextBox, "", kRightBox, row(1), kBoxW, kBoxH},
    {"Label13", Kind::Label, "City of Yonkers withheld", kRightCaption, row(2) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text13", Kind::TextBox, "", kRightBox, row(2), kBoxW, kBoxH},
    {"Label14", Kind::Label, "Total Withheld", kRightCaption, row(3) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text14", Kind::TextBox, "", kRightBox, row(3), kBoxW, kBoxH},
    {"Label15", Kind::Label, "WT Credit from Previous QTR", kRightCaption, row(4) + 30, kCaptionW, 255,
     nullptr, kBold},
    {"Text15", Kind::TextBox, "", kRightBox, row(4), kBoxW, kBoxH},
    {"Label16", Kind::Label, "NYS-1 Payments this QTR", kRightCaption, row(5) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text16", Kind::TextBox, "", kRightBox, row(5), kBoxW, kBoxH},
    {"Label17", Kind::Label, "Total Payments", kRightCaption, row(6) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text17", Kind::TextBox, "", kRightBox, row(6), kBoxW, kBoxH},
    {"Label18", Kind::Label, "Total WT Due", kRightCaption, row(7) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text18", Kind::TextBox, "", kRightBox, row(7), kBoxW, kBoxH},
    {"Label19", Kind::Label, "Total WT Overpaid", kRightCaption, row(8) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text19", Kind::TextBox, "", kRightBox, row(8), kBoxW, kBoxH},
    {"Option1", Kind::Option, "Apply to Outstanding Liabilities", kRightCaption, row(9), 3015, 255, nullptr,
     kBold},
    {"Option2", Kind::Option, "Credit Next Quarter", kRightCaption, row(10), 3015, 255, nullptr, kBold},
    {"Label20", Kind::Label, "Total Payment Due", kRightCaption, row(11) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text20", Kind::TextBox, "", kRightBox, row(11), kBoxW, kBoxH},
    {"Label25", Kind::Label, "Employees", kLeftCaption, kBottom + 60, month(3) - kLeftCaption, 285, nullptr,
     kHeading},
    {"Label21", Kind::Label, "First Month", month(0), kBottom + 420, kMonthW, 255, nullptr, kBold},
    {"Label22", Kind::Label, "2nd Month", month(1), kBottom + 420, kMonthW, 255, nullptr, kBold},
    {"Label23", Kind::Label, "3rd Month", month(2), kBottom + 420, kMonthW, 255, nullptr, kBold},
    {"Text21", Kind::TextBox, "", month(0), kBottom + 720, kMonthW, kBoxH},
    {"Text22", Kind::TextBox, "", month(1), kBottom + 720, kMonthW, kBoxH},
    {"Text23", Kind::TextBox, "", month(2), kBottom + 720, kMonthW, kBoxH},
    {"Check4", Kind::CheckBox, "Seasonal Employer", kLeftCaption, kBottom + 1140, 2400, 255, nullptr, kBold},
    {"Label26", Kind::Label, "Tax Payer's Name", kRightCaption, kBottom + 90, kCaptionW, 255, nullptr, kBold},
    {"Text25", Kind::TextBox, "", kRightBox - 1200, kBottom + 60, kBoxW + 1200, kBoxH},
    {"Label27", Kind::Label, "Title", kRightCaption, kBottom + 450, kCaptionW, 255, nullptr, kBold},
    {"Text26", Kind::TextBox, "", kRightBox - 1200, kBottom + 420, kBoxW + 1200, kBoxH},
    {"Label28", Kind::Label, "Phone", kRightCaption, kBottom + 810, kCaptionW, 255, nullptr, kBold},
    {"MaskEdBox1", Kind::TextBox, "", kRightBox - 1200, kBottom + 780, 1575, kBoxH},
    {"Command1", Kind::Button, "OK", kRightBox, kBottom + 1140, kBoxW, 375, nullptr, kBold},
};

// Computed from the others: the user types in none of them.
const char* const kComputedBoxes[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text7",
                                      "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14",
                                      "Text17", "Text18", "Text19", "Text20"};

// Pairs a box with a member of Nys45Lines. lines() and setLines() walk the same table in opposite
// directions, so a line listed once is both read and written; a member left out would be read as
// empty and never shown.
struct BoxOfLine {
  const char* box;
  QString Nys45Lines::*line;
};
// The month counts are handled through kMonthBoxes. The signer's name, title and phone, the check
// boxes and the options belong to no line, which is why refilling the dialog leaves them alone.
const BoxOfLine kLineBoxes[] = {
    {"Text1", &Nys45Lines::totalWages},
    {"Text2", &Nys45Lines::excessWages},
    {"Text3", &Nys45Lines::taxableWages},
    {"Text24", &Nys45Lines::rate},
    {"Text4", &Nys45Lines::tax},
    {"Text5", &Nys45Lines::reemploymentFund},
    {"Text6", &Nys45Lines::uiUnderpaid},
    {"Text7", &Nys45Lines::uiTotal},
    {"Text8", &Nys45Lines::uiOverpaidBefore},
    {"Text9", &Nys45Lines::uiDue},
    {"Text10", &Nys45Lines::uiOverpaid},
    {"Text11", &Nys45Lines::stateWithheld},
    {"Text12", &Nys45Lines::cityWithheld},
    {"Text13", &Nys45Lines::yonkersWithheld},
    {"Text14", &Nys45Lines::totalWithheld},
    {"Text15", &Nys45Lines::creditFromPrevious},
    {"Text16", &Nys45Lines::payments},
    {"Text17", &Nys45Lines::totalPayments},
    {"Text18", &Nys45Lines::withholdingDue},
    {"Text19", &Nys45Lines::withholdingOverpaid},
    {"Text20", &Nys45Lines::totalDue},
};
// The position is the index into paidInMonth, so Text21 is element 0. The loops run to the size of
// paidInMonth, and this table must have as many names.
const char* const kMonthBoxes[] = {"Text21", "Text22", "Text23"};

// The calculations work on the dialog this returns, and the entry rules reach it the same way,
// through RecalcNYS45, not through `this`.
frmNYS45& dialog() { return base::Form<frmNYS45>::get(); }

}  // namespace

// The controls have to be built first, because every later step looks them up by name.
frmNYS45::frmNYS45() {
  base::buildForm(this, {"frmNYS45", "NYS 45 Details", kFormW, kBottom + 1680}, kControls);
  for (const char* name : kComputedBoxes) box(name)->setEnabled(false);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    const QString n = e->objectName();
    // Amounts, rate and counts are aligned right; name, title and phone are text and keep the
    // default.
    if (n != u"Text25" && n != u"Text26" && n != u"MaskEdBox1") e->setAlignment(Qt::AlignRight);
  }

  // The typed amounts that feed the computed lines. Each box gets a rule of its own, as the rule
  // is moved away when attached. The month counts are also open to typing but start no
  // recalculation.
  for (const char* name : {"Text6", "Text8", "Text15", "Text16"}) {
    base::EntryRule r = rows::nys45();
    r.recompute = [] { RecalcNYS45(); };
    base::attachEntryRule(box(name), std::move(r));
  }
  base::EntryRule rate;
  rate.check = base::CheckKind::Amount;
  // A blank rate is refused, not taken as zero.
  rate.blank = base::BlankRule::Fails;
  rate.message = QStringLiteral("Invalid Tax Rate");
  rate.invalidLeaves = base::InvalidLeaves::Entry;
  // The calculations are passed StateUiRate, not the text of the box, so an accepted rate must be
  // stored here to have an effect on the tax.
  rate.store = [](Currency value) { payroll::StateUiRate = value; };
  rate.recompute = [] { RecalcNYS45(); };
  base::attachEntryRule(box("Text24"), std::move(rate));

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  // Subtracting the dialog's own centre gives the top left corner: on an available area of 1920 by
  // 1040 at the origin, a 600 by 400 dialog moves to 959 - 299 = 660 and 519 - 199 = 320.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Gives null for a name that is not in kControls or belongs to another kind of control. The
// callers here use the result directly, so they must pass the name of a text box.
QLineEdit* frmNYS45::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QCheckBox* frmNYS45::check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}
QRadioButton* frmNYS45::option(const char* name) const {
  return findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Takes the texts as they stand, without parsing or checking them; what counts as an amount is
// left to the code that receives the lines.
Nys45Lines frmNYS45::lines() const {
  Nys45Lines l;
  // The member pointer is picked from `b` and then applied to `l`: for the "Text4" entry this is
  // l.tax = the text of Text4.
  for (const BoxOfLine& b : kLineBoxes) l.*b.line = box(b.box)->text();
  for (std::size_t m = 0; m < l.paidInMonth.size(); ++m) l.paidInMonth[m] = box(kMonthBoxes[m])->text();
  return l;
}

// Overwrites the typed lines as well as the computed ones. A caller has to start from lines(), as
// both calculations below do; a fresh Nys45Lines would blank what the user entered.
void frmNYS45::setLines(const Nys45Lines& l) {
  for (const BoxOfLine& b : kLineBoxes) box(b.box)->setText(l.*b.line);
  for (std::size_t m = 0; m < l.paidInMonth.size(); ++m) box(kMonthBoxes[m])->setText(l.paidInMonth[m]);
}

// The close box hides the dialog as OK does: its figures stay for the return.
void frmNYS45::Command1_Click() {
  // The constructor attaches no rule to the phone box, so the phone is checked here, when OK is
  // pressed.
  if (!base::runEntryCheck(box("MaskEdBox1"), base::phoneEntryRule(QStringLiteral("Phone")))) return;
  hide();
}

// Reads the boxes first, so that fillNys45 has the user's entries at hand when `keepEntries` asks
// for them. The payroll totals, month counts and payments are globals and must already hold the
// finished tally when this is called.
void CalcNYS45Details(bool keepEntries) {
  frmNYS45& f = dialog();
  Nys45Lines l = f.lines();
  Nys45Figures figures;
  figures.uiWages = payroll::PeriodTotalWages;
  figures.uiTaxable = payroll::NyUiTaxableWages;
  figures.stateWithheld = payroll::StateTaxWithheld;
  figures.cityWithheld = payroll::NycWithheld;
  figures.yonkersWithheld = payroll::YonkersWithheld;
  figures.paidInMonth = {NyMonth1Employees, NyMonth2Employees, NyMonth3Employees};
  // The rate is a percentage, as the "%" beside its box shows.
  figures.ratePercent = payroll::StateUiRate;
  figures.payments = quickbooks::Nys1Payments;
  fillNys45(l, figures, keepEntries);
  // recalcNys45 is given nothing but the lines and the rate, so the new wages and withholdings
  // must be in `l` before it runs. Without `keepEntries` the lines are shown just as fillNys45
  // left them.
  if (keepEntries) recalcNys45(l, payroll::StateUiRate);
  f.setLines(l);
}

// Called by the entry rules of the rate and the four typed amounts. It reads no tally figures, so
// wages and withholdings stay as the boxes show them.
void RecalcNYS45() {
  frmNYS45& f = dialog();
  Nys45Lines l = f.lines();
  recalcNys45(l, payroll::StateUiRate);
  f.setLines(l);
}

}  // namespace states::ny
