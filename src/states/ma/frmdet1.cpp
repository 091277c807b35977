/*
 * Holds and recalculates the quarter's unemployment return figures in one retained dialog.
 * CalcDETForm1() totals the wage rows, stores the payroll totals and writes the boxes;
 * showDet1Details() then shows the same instance for review. Edits go round one loop: boxes()
 * gathers the texts into a Det1Boxes, recalcDet1() works on it, and setBoxes() writes it back. The
 * texts are thus the working state, and a changed box must hold its new text before
 * RecalcDETForm1() runs.
 */
#include "states/ma/frmdet1.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "states/common/frmalmag.h"
#include "states/common/quarterwages.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace states::ma {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
constexpr base::FontSpec kHeading{"MS Sans Serif", 12, true};

// The amounts one row each down the left: the caption, then the box; the tax row has the rate box
// and "%" between its caption and its amount.
constexpr int kCaption = 240, kCaptionW = 2280, kBox = 2640, kBoxW = 1575, kBoxH = 285;
// Top of row n, at a pitch of 375: row(0) is 240 and row(3) is 240 + 1125 = 1365. Moving a control
// to another row needs only another n.
constexpr int row(int n) { return 240 + 375 * n; }
// The rate box spans 900 to 1995 and the percent sign starts at 2055, which leaves both clear of
// the amount box at 2640.
constexpr int kRate = 900, kRateW = 1095, kPercent = kRate + kRateW + 60;
constexpr int kMax = kBox + kBoxW + 120, kMaxW = 1935;
// The right column starts after the tick box beside the deferral: 2640 + 1575 + 120 = 4335, then +
// 1935 + 240 = 6510.
constexpr int kRight = kMax + kMaxW + 240, kRightW = 2175;
constexpr int kMonthW = 1095;
// Left edge of month column m, counted from 0: 240, 1575, 2910. month(3) is the edge after the
// last column and gives the "Employees" heading its width.
constexpr int month(int m) { return kCaption + (kMonthW + 240) * m; }
constexpr int kOptionTop = 300, kOptionH = 300;
// The height holds six options, 300 + 1800 + 120 = 2220. The top is counted back from the bottom
// of the row 16 box, 6240 + 285 - 2220 = 4305, so frame and column end level.
constexpr int kFrameH = kOptionTop + 6 * kOptionH + 120, kFrameTop = row(16) + kBoxH - kFrameH;
constexpr int kFormW = kRight + kRightW + 240;

// The label sits 30 below the row's top to line up with the text inside the box beside it.
constexpr base::Control caption(int n, const char* name, const char* text) {
  return {name, Kind::Label, text, kCaption, row(n) + 30, kCaptionW, 255, nullptr, kBold};
}
constexpr base::Control amountBox(int n, const char* name) {
  return {name, Kind::TextBox, "", kBox, row(n), kBoxW, kBoxH};
}

// The options' positions count from the corner of Frame1, their parent. Sharing that parent is
// also what makes them exclude one another, and organizationType() relies on the names Option1 to
// Option6.
const base::Control kControls[] = {
    caption(0, "Label1", "Total Wages"),
    amountBox(0, "Text1"),
    caption(1, "Label2", "Excess Wages"),
    amountBox(1, "Text2"),
    caption(2, "Label3", "Taxable Wages"),
    amountBox(2, "Text3"),
    {"Label4", Kind::Label, "Tax", kCaption, row(3) + 30, kRate - kCaption, 255, nullptr, kBold},
    {"Text24", Kind::TextBox, "", kRate, row(3), kRateW, kBoxH},
    {"Label24", Kind::Label, "%", kPercent, row(3) + 30, 240, 255, nullptr, kBold},
    amountBox(3, "Text4"),
    caption(4, "Label5", "Deferred Amount Prev"),
    amountBox(4, "Text5"),
    caption(5, "Label6", "Total"),
    amountBox(5, "Text6"),
    caption(6, "Label7", "Deferral This QTR"),
    amountBox(6, "Text7"),
    {"Check1", Kind::CheckBox, "<-- Calculate Max", kMax, row(6), kMaxW, kBoxH, nullptr, kBold},
    caption(7, "Label8", "Net Due"),
    amountBox(7, "Text8"),
    caption(8, "Label9", "Workforce Training"),
    amountBox(8, "Text9"),
    caption(9, "Label10", "Total Due"),
    amountBox(9, "Text10"),
    caption(10, "Label11", "Credit"),
    amountBox(10, "Text11"),
    caption(11, "Label12", "Final Payment Due"),
    amountBox(11, "Text12"),
    {"Label20", Kind::Label, "Employees", kCaption, row(12) + 60, month(3) - kCaption, 330, nullptr,
     kHeading},
    {"Label21", Kind::Label, "First Month", month(0), row(13) + 60, kMonthW, 255, nullptr, kBold},
    {"Label22", Kind::Label, "2nd Month", month(1), row(13) + 60, kMonthW, 255, nullptr, kBold},
    {"Label23", Kind::Label, "3rd Month", month(2), row(13) + 60, kMonthW, 255, nullptr, kBold},
    {"Text21", Kind::TextBox, "", month(0), row(14), kMonthW, kBoxH},
    {"Text22", Kind::TextBox, "", month(1), row(14), kMonthW, kBoxH},
    {"Text23", Kind::TextBox, "", month(2), row(14), kMonthW, kBoxH},
    caption(15, "Label13", "Title"),
    {"Text13", Kind::TextBox, "", kBox, row(15), kBoxW + 600, kBoxH},
    caption(16, "Label14", "Phone"),
    amountBox(16, "Text14"),
    {"Command1", Kind::Button, "OK", kRight, row(0), kRightW, 375, nullptr, kBold},
    {"Command2", Kind::Button, "Create WR-1 Diskette", kRight, row(0) + 495, kRightW, 375, nullptr, kBold},
    {"Frame1", Kind::Frame, "Type of Organization", kRight, kFrameTop, kRightW, kFrameH, nullptr, kBold},
    {"Option1", Kind::Option, "Individual", 120, kOptionTop, kRightW - 240, 255, "Frame1"},
    {"Option2", Kind::Option, "Corporation", 120, kOptionTop + kOptionH, kRightW - 240, 255, "Frame1"},
    {"Option3", Kind::Option, "Estate", 120, kOptionTop + 2 * kOptionH, kRightW - 240, 255, "Frame1"},
    {"Option4", Kind::Option, "Partnership", 120, kOptionTop + 3 * kOptionH, kRightW - 240, 255, "Frame1"},
    {"Option5", Kind::Option, "Trust", 120, kOptionTop + 4 * kOptionH, kRightW - 240, 255, "Frame1"},
    {"Option6", Kind::Option, "Other", 120, kOptionTop + 5 * kOptionH, kRightW - 240, 255, "Frame1"},
};

// Worked out from the other boxes, never typed.
const char* const kComputedBoxes[] = {"Text3", "Text4",  "Text6",  "Text8",
                                      "Text9", "Text10", "Text11", "Text12"};

const QString kInvalid = QStringLiteral("Invalid Data");

// A number or "Invalid Data", the entry left as typed and the focus back on it.
base::EntryRule numberRule() {
  // The base for the number boxes. The amount boxes replace the leave-as-typed setting with a zero
  // text and add patterns and a recalculation.
  base::EntryRule r;
  r.check = base::CheckKind::Amount;
  r.message = kInvalid;
  r.invalidLeaves = base::InvalidLeaves::Entry;
  return r;
}

frmDET1& dialog() { return base::Form<frmDET1>::get(); }

}  // namespace

frmDET1::frmDET1() {
  base::buildForm(this, {"frmDET1", "D.E.T. Form 1 Details", kFormW, row(17)}, kControls);
  findChild<QLabel*>(QStringLiteral("Label20"))->setAlignment(Qt::AlignCenter);
  // Figures line up on the right; the title and phone are text and keep the default alignment.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e->objectName() != u"Text13" && e->objectName() != u"Text14") e->setAlignment(Qt::AlignRight);
  }
  for (const char* name : kComputedBoxes) box(name)->setEnabled(false);
  // The tick box to the right of its caption, so the arrow points at the deferral.
  findChild<QCheckBox*>(QStringLiteral("Check1"))->setLayoutDirection(Qt::RightToLeft);

  // Whole dollars, and the figures follow; one refused reads "0.00", and the figures follow that.
  for (const char* name : {"Text1", "Text2", "Text5", "Text7"}) {
    base::EntryRule amount = numberRule();
    // Rounds to whole dollars first and then adds the cents: 1234.56 becomes 1,235 and then
    // 1,235.00.
    amount.pattern = QStringLiteral("###,###,###,##0");
    amount.thenPattern = QStringLiteral("###,###,###,###.00");
    amount.invalidLeaves = base::InvalidLeaves::ZeroText;
    amount.recompute = [this] { RecalcDETForm1(); };
    amount.afterInvalid = [this] { RecalcDETForm1(); };
    base::attachEntryRule(box(name), std::move(amount));
  }
  // A refused rate stays in the box as typed, so no recalculation is attached for that case; the
  // figures wait until the rate is a number.
  base::EntryRule rate = numberRule();
  rate.recompute = [this] { RecalcDETForm1(); };
  base::attachEntryRule(box("Text24"), std::move(rate));
  // The month counts are checked but set off no recalculation.
  for (const char* name : {"Text21", "Text22", "Text23"}) base::attachEntryRule(box(name), numberRule());
  // Title and phone have no check on leaving the box; the phone is checked when OK is pressed.
  for (const char* name : {"Text13", "Text14"}) base::attachSelectOnFocus(box(name));

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { Command2_Click(); });
  connect(findChild<QCheckBox*>(QStringLiteral("Check1")), &QCheckBox::clicked, this,
          [this] { Check1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmDET1::Form_Load() { applyQuarterRule(); }

// Quarters "3" and "4" lose the tick box and the typing in the deferral box; any other value keeps
// both. Only visibility and enabling change, the deferral's text stays as it is.
void frmDET1::applyQuarterRule() {
  const bool deferrable = shell::QuarterNumber != u"3" && shell::QuarterNumber != u"4";
  findChild<QCheckBox*>(QStringLiteral("Check1"))->setVisible(deferrable);
  box("Text7")->setEnabled(deferrable);
}

// Null for a name that is no text box of this form, and callers don't test for it, so names must
// match kControls.
QLineEdit* frmDET1::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

Det1Boxes frmDET1::boxes() const {
  const auto text = [this](const char* name) { return box(name)->text(); };
  // The values are matched to Det1Boxes by position, so this order must follow its fields. Note
  // that the rate, Text24, comes between taxable wages and tax.
  return {{text("Text21"), text("Text22"), text("Text23")},
          text("Text1"),
          text("Text2"),
          text("Text3"),
          text("Text24"),
          text("Text4"),
          text("Text5"),
          text("Text6"),
          text("Text7"),
          text("Text8"),
          text("Text9"),
          text("Text10"),
          text("Text11"),
          text("Text12")};
}

void frmDET1::setBoxes(const Det1Boxes& b) {
  // Points at the caller's strings without copying them, which is enough because the table is used
  // up before the call returns. Title, phone and type of organization are not in it, so refilling
  // the figures keeps them.
  const std::pair<const char*, const QString*> targets[] = {
      {"Text21", &b.paidInMonth[0]},
      {"Text22", &b.paidInMonth[1]},
      {"Text23", &b.paidInMonth[2]},
      {"Text1", &b.totalWages},
      {"Text2", &b.excessWages},
      {"Text3", &b.taxableWages},
      {"Text24", &b.rate},
      {"Text4", &b.tax},
      {"Text5", &b.deferredPrevious},
      {"Text6", &b.total},
      {"Text7", &b.deferralThisQuarter},
      {"Text8", &b.netDue},
      {"Text9", &b.workforceTraining},
      {"Text10", &b.totalDue},
      {"Text11", &b.credit},
      {"Text12", &b.finalPaymentDue},
  };
  for (const auto& [name, text] : targets) box(name)->setText(*text);
}

// Returns the number in the chosen option's name, 1 for Individual to 6 for Other, or 0 when none
// is chosen.
int frmDET1::organizationType() const {
  for (int n = 1; n <= 6; ++n) {
    if (findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n))->isChecked()) return n;
  }
  return 0;
}

void frmDET1::RecalcDETForm1() {
  // Works on a copy of all the boxes and writes the whole set back, so the boxes change only once
  // the calculation has finished.
  Det1Boxes b = boxes();
  recalcDet1(b, shell::SelectedYear);
  setBoxes(b);
}

void frmDET1::Command1_Click() {
  // A phone that fails its check keeps the dialog open; hiding, rather than destroying, keeps the
  // texts for later reading.
  if (!base::runEntryCheck(box("Text14"), base::phoneEntryRule(QStringLiteral("Phone")))) return;
  hide();
}

void frmDET1::Command2_Click() { common::showWageFileDialog(true); }

void frmDET1::Check1_Click() {
  const bool ticked = findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked();
  // Ticking takes the largest deferral for the total now shown in Text6; unticking puts the
  // deferral back to 0.00. The text must be set before the recalculation, which reads Text7 to
  // bring the other figures into line.
  box("Text7")->setText(ticked ? maxDeferral(box("Text6")->text()) : QStringLiteral("0.00"));
  RecalcDETForm1();
}

void CalcDETForm1() {
  // Cleared before the rows are read, so a failure in the walk leaves zeros and not the totals of
  // an earlier run.
  payroll::EmployeeCount = 0;
  payroll::ReportTotalWages = Currency();
  payroll::ReportGrossWages = Currency();
  payroll::TotalTaxableWages = Currency();
  const common::QuarterUiFigures totals = common::quarterUiFigures(
      common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpLastName")));

  payroll::EmployeeCount = static_cast<std::int16_t>(totals.employees);
  // Both report totals come from the same sum: the gross keeps its cents, while the total and the
  // taxable wages are taken to whole dollars.
  payroll::ReportGrossWages = totals.totalWages;
  payroll::ReportTotalWages = wholeDollars(totals.totalWages);
  payroll::TotalTaxableWages = wholeDollars(totals.taxableWages);
  // The dialog gets its figures from the unrounded totals, not from the rounded payroll values
  // above. This overwrites amounts edited by hand since the last run.
  dialog().setBoxes(
      det1Boxes(totals, shell::MonthCountMode == u"4", payroll::StateUiRate, shell::SelectedYear));
}

void showDet1Details() {
  frmDET1& f = dialog();
  // The form outlives each showing and the quarter may have changed since it was loaded, so the
  // rule is applied again before the dialog appears.
  f.applyQuarterRule();
  base::port().showModal(&f);
}

}  // namespace states::ma
