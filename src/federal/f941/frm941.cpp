/*
 * Shows the Form 941 figures of a quarter before 2005 in a dialog where they can be corrected, and
 * works out the dependent lines again after a correction. Calc941Details starts from the gathered
 * payroll totals, clears the adjustments, derives the fractions of cents and fills the boxes;
 * Recalc941Details repeats just the line arithmetic. Both take their inputs from the payroll
 * totals and the adjustment variables, not from the box texts. Calc941Details has to come first,
 * because the monthly summary uses the fractions it leaves in the dialog. The printed return is
 * read from these boxes, so OK merely hides the window.
 */
#include "federal/f941/frm941.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "federal/common/formsources.h"
#include "federal/f941/dialogrows.h"
#include "federal/f941/lines.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::f941 {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// Lines 1 to 11 on the left (caption, wages, tax), 12 to 17 on the right; rows 330 twips apart.
constexpr int kLabelL = 120, kLabelLW = 2895, kCol1 = 3060, kCol2 = 4440;
constexpr int kLabelR = 6120, kLabelRW = 2775, kColR = 8940;
constexpr int kBoxW = 1335, kBoxH = 285;
// Rows count from 0, so row(3) is 120 + 990 = 1110. Labels sit 30 twips lower than their box to
// line up with its text.
constexpr int row(int n) { return 120 + 330 * n; }

// The control names are keys: the constructor and writeLines find the boxes by them, and the
// tables that fill the printed form use the same names. A renamed control has to be renamed in
// those places too.
const base::Control kControls[] = {
    {"Label1", Kind::Label, "1. Number of employees", kLabelL, row(0) + 30, kLabelLW, 255},
    {"Text1", Kind::TextBox, "", kCol2, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "2. Total Wages", kLabelL, row(1) + 30, kLabelLW, 255},
    {"Text2", Kind::TextBox, "", kCol2, row(1), kBoxW, kBoxH},
    {"Label3", Kind::Label, "3. Income tax withheld", kLabelL, row(2) + 30, kLabelLW, 255},
    {"Text3", Kind::TextBox, "", kCol2, row(2), kBoxW, kBoxH},
    {"Label4", Kind::Label, "4. Adj to income tax withheld", kLabelL, row(3) + 30, kLabelLW, 255},
    {"Text4", Kind::TextBox, "", kCol2, row(3), kBoxW, kBoxH},
    {"Label5", Kind::Label, "5. Total adj income tax withheld", kLabelL, row(4) + 30, kLabelLW, 255},
    {"Text5", Kind::TextBox, "", kCol2, row(4), kBoxW, kBoxH},
    {"Label6", Kind::Label, "6. SS Wages", kLabelL, row(5) + 30, kLabelLW, 255},
    {"Text6A", Kind::TextBox, "", kCol1, row(5), kBoxW, kBoxH},
    {"Text6B", Kind::TextBox, "", kCol2, row(5), kBoxW, kBoxH},
    {"Label7", Kind::Label, "SS Tips", kLabelL, row(6) + 30, kLabelLW, 255},
    {"Text6C", Kind::TextBox, "", kCol1, row(6), kBoxW, kBoxH},
    {"Text6D", Kind::TextBox, "", kCol2, row(6), kBoxW, kBoxH},
    {"Label8", Kind::Label, "7. Medicare wages", kLabelL, row(7) + 30, kLabelLW, 255},
    {"Text7A", Kind::TextBox, "", kCol1, row(7), kBoxW, kBoxH},
    {"Text7B", Kind::TextBox, "", kCol2, row(7), kBoxW, kBoxH},
    {"Label9", Kind::Label, "8. Total SS and MC taxes", kLabelL, row(8) + 30, kLabelLW, 255},
    {"Text8", Kind::TextBox, "", kCol2, row(8), kBoxW, kBoxH},
    {"Label10", Kind::Label, "9. Adjustment for SS and MC Taxes", kLabelL, row(9) + 30, kLabelLW, 255,
     nullptr, kBold},
    {"Label11", Kind::Label, "Sick Pay", kLabelL + 240, row(10) + 30, kLabelLW - 240, 255},
    {"Text9A", Kind::TextBox, "", kCol1, row(10), kBoxW, kBoxH},
    {"Label12", Kind::Label, "Fractions", kLabelL + 240, row(11) + 30, kLabelLW - 240, 255},
    {"Text9B", Kind::TextBox, "", kCol1, row(11), kBoxW, kBoxH},
    {"Label13", Kind::Label, "Other", kLabelL + 240, row(12) + 30, kLabelLW - 240, 255},
    {"Text9C", Kind::TextBox, "", kCol1, row(12), kBoxW, kBoxH},
    {"Text9D", Kind::TextBox, "", kCol2, row(12), kBoxW, kBoxH},
    {"Label14", Kind::Label, "10. Adjusted Total of SS and MC Taxes", kLabelL, row(13) + 30, kLabelLW, 255},
    {"Text10", Kind::TextBox, "", kCol2, row(13), kBoxW, kBoxH},
    {"Label15", Kind::Label, "11. Total Taxes", kLabelL, row(14) + 30, kLabelLW, 255},
    {"Text11", Kind::TextBox, "", kCol2, row(14), kBoxW, kBoxH},

    {"Label16", Kind::Label, "12. Advance Earned Income Credit", kLabelR, row(0) + 30, kLabelRW, 255},
    {"Text12", Kind::TextBox, "", kColR, row(0), kBoxW, kBoxH},
    {"Label17", Kind::Label, "13. Net Taxes", kLabelR, row(1) + 30, kLabelRW, 255},
    {"Text13", Kind::TextBox, "", kColR, row(1), kBoxW, kBoxH},
    {"Label18", Kind::Label, "14. Total Deposits", kLabelR, row(2) + 30, kLabelRW, 255},
    {"Text14", Kind::TextBox, "", kColR, row(2), kBoxW, kBoxH},
    {"Label19", Kind::Label, "15. Balance Due", kLabelR, row(3) + 30, kLabelRW, 255},
    {"Text15", Kind::TextBox, "", kColR, row(3), kBoxW, kBoxH},
    {"Label20", Kind::Label, "16. Overpayment", kLabelR, row(4) + 30, kLabelRW, 255},
    {"Text16", Kind::TextBox, "", kColR, row(4), kBoxW, kBoxH},
    {"Check3", Kind::CheckBox, "Apply to next return", kLabelR, row(5), 2175, kBoxH},
    {"Check4", Kind::CheckBox, "Refund", kColR, row(5), 1335, kBoxH},
    {"Check5", Kind::CheckBox, "Semiweekly schedule depositor", kLabelR, row(6), 2775, kBoxH},
    {"Check6", Kind::CheckBox, "Monthly schedule depositor", kLabelR, row(7), 2775, kBoxH},
    {"Label21", Kind::Label, "17. Monthly Summary of Liability", kLabelR, row(8) + 30, 3615, 255},
    {"Text17A", Kind::TextBox, "", kLabelR, row(9), 1335, kBoxH},
    {"Text17B", Kind::TextBox, "", kLabelR + 1395, row(9), 1335, kBoxH},
    {"Text17C", Kind::TextBox, "", kLabelR + 2790, row(9), 1335, kBoxH},
    {"Text17D", Kind::TextBox, "", kLabelR + 4185, row(9), 1335, kBoxH},
    {"Label22", Kind::Label, "Date final wages paid", kLabelR, row(10) + 30, kLabelRW, 255},
    {"TextA", Kind::TextBox, "", kColR, row(10), kBoxW, kBoxH},
    {"Check1", Kind::CheckBox, "A. Do not have to file in the future", kLabelR, row(11), 3615, kBoxH},
    {"Check2", Kind::CheckBox, "B. Seasonal Employer", kLabelR, row(12), 2775, kBoxH},
    {"Command1", Kind::Button, "OK", 10680, 120, 1095, 375, nullptr, kBold},
};

// Boxes that hold computed results. They are disabled because the next writeLines would overwrite
// anything typed there.
const char* const kShownBoxes[] = {"Text5",  "Text6B",  "Text6D",  "Text7B",  "Text8",
                                   "Text9D", "Text10",  "Text11",  "Text13",  "Text15",
                                   "Text16", "Text17A", "Text17B", "Text17C", "Text17D"};
// Shown only while Check6 is ticked. The list mixes a label with text boxes, so its members are
// looked up as plain QWidget.
const char* const kMonthlyBoxes[] = {"Label21", "Text17A", "Text17B", "Text17C", "Text17D"};

frm941& dialog() { return base::Form<frm941>::get(); }

}  // namespace

// buildForm has to run first, since every lookup below finds the controls it creates.
frm941::frm941() {
  base::buildForm(this, {"frm941", "941 Details", 12000, 5475}, kControls);
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->setAlignment(Qt::AlignRight);
  for (const char* name : kShownBoxes) box(name)->setEnabled(false);
  for (const char* name : kMonthlyBoxes) findChild<QWidget*>(QString::fromLatin1(name))->hide();
  // The close box hides it as OK does: its figures stay for View Form.

  const auto recalc = [] { Recalc941Details(); };
  attachEmployeeCountRow(box("Text1"));
  // Total wages has no variable and no recalculation: none of the computed lines takes it as an
  // input.
  base::attachEntryRule(box("Text2"), amountRow(nullptr, {}));
  // Each typed amount is paired with the variable that currentInputs reads. The recalculation
  // never looks at the box text, so a correction counts only once its variable holds it.
  for (const auto& [name, variable] :
       {std::pair{"Text3", &payroll::IncomeTaxWithheld}, std::pair{"Text4", &AdjIncomeTax},
        std::pair{"Text6A", &payroll::SsWages}, std::pair{"Text6C", &payroll::SsTips},
        std::pair{"Text7A", &payroll::MedicareWages}, std::pair{"Text9A", &AdjSickPay},
        std::pair{"Text9B", &AdjFractions}, std::pair{"Text9C", &AdjOther},
        std::pair{"Text12", &payroll::AdvanceEic}, std::pair{"Text14", &payroll::TotalDeposits}}) {
    base::attachEntryRule(box(name), amountRow(variable, recalc));
  }
  base::attachEntryRule(box("TextA"), finalWagesDateRow());
  // The two depositor boxes exclude each other, yet both may be left unticked. Unticking the other
  // box fires its own handler with false, which unticks nothing further, so the two handlers
  // cannot loop.
  connect(check("Check5"), &QCheckBox::toggled, this, [this](bool on) {
    if (on) check("Check6")->setChecked(false);
  });
  // The summary boxes follow this box in both directions, so ticking Check5, which unticks this
  // one, also hides them.
  connect(check("Check6"), &QCheckBox::toggled, this, [this](bool on) {
    for (const char* name : kMonthlyBoxes) findChild<QWidget*>(QString::fromLatin1(name))->setVisible(on);
    if (on) check("Check5")->setChecked(false);
  });
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The name must be one from kControls: findChild returns null for an unknown name, and the callers
// use the pointer without a test.
QLineEdit* frm941::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QCheckBox* frm941::check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }

void frm941::Command1_Click() { hide(); }

namespace {

// Copies the variables as they stand at the call, so a caller that changes an adjustment
// afterwards has to take a new copy.
InputsBefore2005 currentInputs() {
  InputsBefore2005 in;
  in.incomeTax = payroll::IncomeTaxWithheld;
  in.adjIncomeTax = AdjIncomeTax;
  in.ssWages = payroll::SsWages;
  in.ssTips = payroll::SsTips;
  in.medicareWages = payroll::MedicareWages;
  in.sickPay = AdjSickPay;
  in.fractions = AdjFractions;
  in.other = AdjOther;
  in.advanceEic = payroll::AdvanceEic;
  in.deposits = payroll::TotalDeposits;
  return in;
}

// Typed totals are written straight from the payroll variables, so the inputs and lines passed in
// must have been taken from those same values just before. The employee count, total wages and the
// adjustment boxes Text4, 9A, 9B and 9C are not written here and keep their text.
void writeLines(frm941& f, const InputsBefore2005& in, const LinesBefore2005& lines) {
  setAmount(f.box("Text3"), payroll::IncomeTaxWithheld);
  setAmount(f.box("Text5"), lines.line5);
  setAmount(f.box("Text6A"), payroll::SsWages);
  setAmount(f.box("Text6B"), lines.ssWagesTax);
  setAmount(f.box("Text6C"), payroll::SsTips);
  setAmount(f.box("Text6D"), lines.ssTipsTax);
  setAmount(f.box("Text7A"), payroll::MedicareWages);
  setAmount(f.box("Text7B"), lines.medicareTax);
  setAmount(f.box("Text8"), lines.line8);
  setAmount(f.box("Text9D"), lines.line9);
  setAmount(f.box("Text10"), lines.line10);
  setAmount(f.box("Text11"), lines.line11);
  setAmount(f.box("Text12"), payroll::AdvanceEic);
  setAmount(f.box("Text13"), lines.line13);
  setAmount(f.box("Text14"), payroll::TotalDeposits);
  setAmount(f.box("Text15"), lines.balanceDue);
  setAmount(f.box("Text16"), lines.overpayment);
  // The months of the record of liability with the adjustments, as the monthly summary prints them, no
  // month below zero, equal to the net taxes.
  const RecordedPeriod recorded = currentQuarterRecord();
  // The fractions kept at the gathering are passed beside the current inputs, because Text9B may
  // have been retyped since and then in.fractions differs from them.
  const CreditedYear record = creditedPeriod(
      recorded, Currency(), recordAdjustmentsBefore2005(in, f.gatheredFractions(), recorded), lines.line13);
  setAmount(f.box("Text17A"), record.monthAfter(1, recorded.days[1][32]));
  setAmount(f.box("Text17B"), record.monthAfter(2, recorded.days[2][32]));
  setAmount(f.box("Text17C"), record.monthAfter(3, recorded.days[3][32]));
  setAmount(f.box("Text17D"), record.total());
}

}  // namespace

// Starts the dialog afresh from the gathered totals, discarding adjustments typed earlier. They
// are zeroed before the first calculation so that it yields the lines without any adjustment.
void Calc941Details() {
  frm941& f = dialog();
  AdjIncomeTax = AdjSickPay = AdjOther = AdjFractions = Currency();

  const LinesBefore2005 before = computeLinesBefore2005(currentInputs());
  const GatheredFractions fractions = gatheredFractions(
      payroll::QuarterLiability[97], payroll::IncomeTaxWithheld + before.line8 - payroll::AdvanceEic);
  AdjFractions = fractions.amount;
  f.keepGatheredFractions(fractions);
  f.box("Text1")->setText(QString::number(payroll::EmployeeCount941));
  setAmount(f.box("Text2"), payroll::FedTotalWages);
  // Read a second time because AdjFractions has changed since the first calculation; the earlier
  // lines do not include it.
  const InputsBefore2005 in = currentInputs();
  writeLines(f, in, computeLinesBefore2005(in));
  // The pattern prints no zero before the point, so four cents show as .04.
  f.box("Text9B")->setText(AdjFractions.isZero()
                               ? QStringLiteral(".00")
                               : base::formatPattern(AdjFractions, QStringLiteral("###.00")));
  // Their variables were zeroed above and writeLines leaves these boxes alone, so without this an
  // adjustment from an earlier gathering would still show while counting as nothing.
  for (const char* name : {"Text4", "Text9A", "Text9C"}) f.box(name)->setText(QStringLiteral(".00"));

  // Ticking one box is enough: its handler unticks the other and shows or hides the monthly
  // summary to match.
  if (needsScheduleB()) {
    f.check("Check5")->setChecked(true);
  } else {
    f.check("Check6")->setChecked(true);
  }
}

// Leaves the adjustments, the kept fractions and the depositor boxes as they are, so what the user
// typed or ticked survives each recalculation.
void Recalc941Details() {
  const InputsBefore2005 in = currentInputs();
  writeLines(dialog(), in, computeLinesBefore2005(in));
}

}  // namespace federal::f941
