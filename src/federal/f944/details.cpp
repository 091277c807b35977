/*
 * Builds, wires, fills and checks the parts that the "944 Details" dialogs have in common. A
 * dialog creates its controls and then runs setUpControls, which the monthly summary depends on. A
 * fill works out the lines in fillSharedLines, which stores the gathered fractions of cents both
 * in AdjFractions and in the dialog, and then passes those lines to fillMonthsStateAndSchedule.
 * Typed entries go into the payroll totals and the adjustment values, which the next calculation
 * reads back through lineValueInputs. On OK, detailsComplete decides whether the entries suffice.
 */
#include "federal/f944/details.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/msgport.h"
#include "base/text.h"
#include "federal/common/amountboxes.h"
#include "federal/common/formsources.h"
#include "federal/common/liabilitycheck.h"
#include "federal/entryrows.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/windowvalues.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::f944 {

// The position is the month less one, and other code relies on it: the grid is placed by it, the
// summary takes the boxes in this order, and the return's captions pair it with the month names.
const char* const kMonthBoxes[12] = {"Text15A", "Text15B", "Text15C", "Text15D", "Text15E", "Text15F",
                                     "Text15G", "Text15H", "Text15I", "Text15J", "Text15K", "Text15L"};

namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
// The columns just clear one another: a wage box ends at 2040 + 1335 = 3375, before the tax column
// at 3840, and a tax box ends at 3840 + 1455 = 5295, before the right half's captions at 5400.
// Widening one means moving its neighbour.
constexpr int kLabelL = 240, kLabelLW = 3540, kCol1 = 2040, kCol2 = 3840;
constexpr int kLabelR = 5400, kLabelRW = 3420, kColR = 8880;
constexpr int kBoxW = 1455, kWageW = 1335, kBoxH = 255, kLabelH = 255, kMonthW = 975;

// A caption stands 30 below the top of the box it belongs to (150 against 120 in the first row),
// so a row has to be moved as a pair.
const base::Control kLinesOneToFour[] = {
    {"Label1", Kind::Label, "1. Total Wages", kLabelL, 150, kLabelLW, kLabelH, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kCol2, 120, kBoxW, kBoxH},
    {"Label2", Kind::Label, "2. Income tax withheld", kLabelL, 510, kLabelLW, kLabelH, nullptr, kBold},
    {"Text3", Kind::TextBox, "", kCol2, 480, kBoxW, kBoxH},
    {"Check2", Kind::CheckBox, "3. Wages not subject to SS and MC Taxes", kLabelL, 720, 4935, 375, nullptr,
     kBold},
    {"Label3", Kind::Label, "4. SS Wages", kLabelL, 1230, 1740, kLabelH, nullptr, kBold},
    {"Text5A", Kind::TextBox, "", kCol1, 1200, kWageW, kBoxH},
    {"Text5B", Kind::TextBox, "", kCol2, 1200, kBoxW, kBoxH},
    {"Label4", Kind::Label, "SS Tips", 480, 1590, 1500, kLabelH, nullptr, kBold},
    {"Text5C", Kind::TextBox, "", kCol1, 1560, kWageW, kBoxH},
    {"Text5D", Kind::TextBox, "", kCol2, 1560, kBoxW, kBoxH},
    {"Label5", Kind::Label, "MC wages", 480, 1950, 1500, kLabelH, nullptr, kBold},
    {"Text5E", Kind::TextBox, "", kCol1, 1920, kWageW, kBoxH},
    {"Text5F", Kind::TextBox, "", kCol2, 1920, kBoxW, kBoxH},
    {"Label7", Kind::Label, "Total SS and MC taxes", 480, 2310, 3300, kLabelH, nullptr, kBold},
    {"Text5G", Kind::TextBox, "", kCol2, 2280, kBoxW, kBoxH},
    // Lines 8 to 10.
    {"Label17", Kind::Label, "8. Advance Earned Income Credit", kLabelR, 150, kLabelRW, kLabelH, nullptr,
     kBold},
    {"Text9", Kind::TextBox, "", kColR, 120, kBoxW, kBoxH},
    {"Label18", Kind::Label, "9. Net Taxes", kLabelR, 510, kLabelRW, kLabelH, nullptr, kBold},
    {"Text10", Kind::TextBox, "", kColR, 480, kBoxW, kBoxH},
    {"Label11", Kind::Label, "10. Total Deposits", kLabelR, 870, kLabelRW, kLabelH, nullptr, kBold},
    {"Text11", Kind::TextBox, "", kColR, 840, kBoxW, kBoxH},
};

}  // namespace

std::vector<base::Control> earlyDetailsControls(const EarlyLayout& v, std::span<const base::Control> own) {
  std::vector<base::Control> c(std::begin(kLinesOneToFour), std::end(kLinesOneToFour));
  c.insert(
      c.end(),
      {
          {"Label12", Kind::Label, v.balance, kLabelR, 1230, kLabelRW, kLabelH, nullptr, kBold},
          {"Text12", Kind::TextBox, "", kColR, 1200, kBoxW, kBoxH},
          {"Label13", Kind::Label, v.overpayment, kLabelR, 1590, kLabelRW, kLabelH, nullptr, kBold},
          {"Text13", Kind::TextBox, "", kColR, 1560, kBoxW, kBoxH},
          {"Check3", Kind::CheckBox, "Apply to next return", kLabelR, 1920, 2175, 255, nullptr, kBold},
          {"Check4", Kind::CheckBox, "Refund", 7560, 1920, 1095, 255, nullptr, kBold},
          {"Check7", Kind::CheckBox, "Line 9 less than 2,500.00", kLabelR, 2400, 3255, 375, nullptr, kBold},
          {"Check6", Kind::CheckBox, "Line 9 is 2,500.00 or more", kLabelR, 2880, 3255, 375, nullptr, kBold},
          {"Label22", Kind::Label, v.monthly, kLabelR, v.monthlyTop, 3495, kLabelH, nullptr, kBold},
      });
  // January to March down the first column, a column per quarter.
  for (int m = 0; m < 12; ++m) {
    // The quotient picks the quarter's column and the remainder the row within it. August is m =
    // 7, so column 2 and row 1: left 5520 + 2400 = 7920, top one monthStep below July.
    c.push_back({kMonthBoxes[m], Kind::TextBox, "", 5520 + 1200 * (m / 3),
                 v.monthlyTop + 360 + v.monthStep * (m % 3), kMonthW, kBoxH});
  }
  // Text15M has to be built although the user does not see it, because setUpControls hands it to
  // the summary as the box for the year's total.
  c.insert(c.end(), {
                        {"Text15M", Kind::TextBox, "", 8640, 5280, kBoxW, kBoxH},
                        {"Label19", Kind::Label, v.state, 5520, 5550, 1695, kLabelH, nullptr, kBold},
                        {"Text14", Kind::TextBox, "", 7320, 5520, 495, kBoxH},
                        {"Check1", Kind::CheckBox, v.finalReturn, kLabelR, 5880, 3375, 375, nullptr, kBold},
                        {"Label20", Kind::Label, "Date final wages paid", kLabelR, 6390, 1935, kLabelH,
                         nullptr, kBold},
                        {"Text16", Kind::TextBox, "", 7440, 6360, kWageW, kBoxH},
                    });
  c.insert(c.end(), own.begin(), own.end());
  return c;
}

// The search goes by object name and type, and gives null when no such line edit exists. The
// callers here use the result directly, so a name passed in must belong to a control the dialog
// has built.
QLineEdit* Details944::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}
QCheckBox* Details944::check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}
QLabel* Details944::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Each schedule box clears the other only when it is turned on. The clearing sends a second signal
// with false, which clears nothing further, so the two cannot chase each other. Both may still end
// up clear, which is why detailsComplete looks at the pair.
void Details944::attachCheckRules() {
  attachFinalReturnAndOverpaymentRules(this, check("Check1"), box("Text16"), check("Check3"),
                                       check("Check4"));
  QCheckBox* monthly = check("Check6");
  QCheckBox* small = check("Check7");
  // Visibility follows both directions of the change, so ticking Check7 also hides the months, by
  // way of clearing Check6.
  connect(monthly, &QCheckBox::toggled, this, [this, small](bool on) {
    label("Label22")->setVisible(on);
    for (const char* name : kMonthBoxes) box(name)->setVisible(on);
    if (on) small->setChecked(false);
  });
  connect(small, &QCheckBox::toggled, this, [monthly](bool on) {
    if (on) monthly->setChecked(false);
  });
}

void Details944::setUpControls(std::initializer_list<const char*> computed,
                               std::initializer_list<const char*> neverShown, std::function<void()> ok) {
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e->objectName() != u"Text14" && e->objectName() != u"Text16") e->setAlignment(Qt::AlignRight);
  }
  for (const char* name : computed) box(name)->setEnabled(false);
  for (const char* name : neverShown) box(name)->hide();
  // These are hidden by hand because toggled reports changes only: a Check6 that starts out clear
  // sends no signal to hide them.
  label("Label22")->hide();
  for (const char* name : kMonthBoxes) box(name)->hide();
  attachCheckRules();
  std::vector<QLineEdit*> months;
  for (const char* name : kMonthBoxes) months.push_back(box(name));
  // showMonthlySummary uses summary_ without testing it, so this must have run before the first
  // fill.
  summary_.emplace(std::move(months), box("Text15M"));
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this, std::move(ok));
  // The close box hides it as OK does: its figures stay for View Form.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Details944::showMonthlySummary(const Lines& lines) {
  const RecordedPeriod recorded = currentYearRecord();
  const CreditedYear record = creditedPeriod(recorded, lines.nonrefundable,
                                             recordAdjustments(recorded, gatheredFractions_), lines.line9);
  std::array<Currency, 12> months;
  // MonthlyLiability is counted from 1 and the array from 0: December is read from 12 and stored
  // at 11. Element 13 is the year's figure, which fillSharedLines uses, and stays out of this
  // loop.
  for (std::size_t m = 1; m <= 12; ++m)
    months[m - 1] = record.monthAfter(m, payroll::MonthlyLiability[int(m)]);
  summary_->show(months);
}

void Details944::attachSharedEntryRows(const std::function<void()>& recalculate) {
  const auto amount = [&](const char* name, Currency* variable) {
    base::attachEntryRule(box(name), amountRow(variable, recalculate));
  };
  base::attachEntryRule(box("Text2"), amountRow(nullptr, {}));  // line 1 keeps the gathered wages
  amount("Text3", &payroll::IncomeTaxWithheld);
  amount("Text5A", &payroll::SsWages);
  amount("Text5C", &payroll::SsTips);
  amount("Text5E", &payroll::MedicareWages);
  amount("Text7A", &AdjFractions);
  amount("Text11", &payroll::TotalDeposits);
  base::attachEntryRule(box("Text14"), federal::rows::return941State());
  base::attachEntryRule(box("Text16"), finalWagesDateRow());
}

// Entered amounts come from the stored values and worked-out ones from the lines, so both must be
// current before the call. Text6, Text7H and Text8 are not among the shared early controls; a
// dialog using those must add them itself.
void writeSharedLines(Details944& f, const Lines& lines) {
  setAmount(f.box("Text3"), payroll::IncomeTaxWithheld);
  setAmount(f.box("Text5A"), payroll::SsWages);
  setAmount(f.box("Text5B"), lines.ssWagesTax);
  setAmount(f.box("Text5C"), payroll::SsTips);
  setAmount(f.box("Text5D"), lines.ssTipsTax);
  setAmount(f.box("Text5E"), payroll::MedicareWages);
  setAmount(f.box("Text5F"), lines.medicareTax);
  setAmount(f.box("Text5G"), lines.line4);
  setAmount(f.box("Text6"), lines.line5);
  setAmount(f.box("Text7H"), lines.totalAdjustments);
  setAmount(f.box("Text8"), lines.line7);
  setAmount(f.box("Text9"), payroll::AdvanceEic);
  setAmount(f.box("Text10"), lines.line9);
  setAmount(f.box("Text11"), payroll::TotalDeposits);
  setAmount(f.box("Text12"), lines.balanceDue);
  setAmount(f.box("Text13"), lines.overpayment);
}

// The same seven values are listed in adjustmentValues; one added there but not here would carry
// over into the next fill.
void clearTypedAdjustments() {
  AdjFractions = AdjSickPay = AdjTipsLifeIns = AdjIncomeTax = AdjSsMcTaxes = AdjAddFit = AdjAddSsMc =
      Currency();
}

namespace {
// The seven adjustment values, the current year's (fractions of cents) first.
std::array<Currency, 7> adjustmentValues() {
  return {AdjFractions, AdjSickPay, AdjTipsLifeIns, AdjIncomeTax, AdjSsMcTaxes, AdjAddFit, AdjAddSsMc};
}
}  // namespace

Currency typedAdjustments() {
  Currency total;
  for (const Currency value : adjustmentValues()) total += value;
  return total;
}

ReturnAdjustments recordAdjustments(const RecordedPeriod& recorded, const GatheredFractions& gathered) {
  const std::array<Currency, 7> values = adjustmentValues();
  ReturnAdjustments record{.payrollAdjustmentsInFractions = gathered.holdPayrollAdjustments,
                           .recordOverTaxes = gathered.difference};
  record.add(values[0] - gathered.amount);
  for (std::size_t i = 1; i < values.size(); ++i) record.add(values[i]);
  return withAdvice(record, AdjustmentPlace::Details944, recorded);
}

// The adjustments are summed at the moment of the call, so a fill has to clear the old ones before
// it asks for its inputs.
Inputs lineValueInputs(int year) {
  Inputs in;
  in.year = year;
  in.incomeTax = payroll::IncomeTaxWithheld;
  in.ssWages = payroll::SsWages;
  in.ssTips = payroll::SsTips;
  in.medicareWages = payroll::MedicareWages;
  in.advanceEic = payroll::AdvanceEic;
  in.deposits = payroll::TotalDeposits;
  in.totalAdjustments = typedAdjustments();
  return in;
}

Lines fillSharedLines(Details944& f, Inputs in) {
  const Lines before = computeLines(in);
  const GatheredFractions fractions =
      gatheredFractions(payroll::MonthlyLiability[13], before.line5 - payroll::AdvanceEic);
  AdjFractions = fractions.amount;
  in.totalAdjustments = AdjFractions;
  f.keepGatheredFractions(fractions);
  const Lines lines = computeLines(in);
  setAmount(f.box("Text2"), payroll::FedTotalWages);
  writeSharedLines(f, lines);
  f.box("Text7A")->setText(base::formatPattern(AdjFractions, QStringLiteral("###.00")));
  return lines;
}

void fillMonthsStateAndSchedule(Details944& f, const Lines& lines) {
  f.showMonthlySummary(lines);
  f.box("Text14")->setText(
      depositStateCode(shell::employerBlock().address3, shell::employerBlock().address2));
  f.check("Check6")->setChecked(true);
  for (const char* name : {"Check1", "Check2", "Check3", "Check4"}) f.check(name)->setChecked(false);
  f.box("Text16")->clear();
  const bool monthly = monthlyScheduleDepositor(lines.line9);
  f.check(monthly ? "Check6" : "Check7")->setChecked(true);
  f.check(monthly ? "Check7" : "Check6")->setChecked(false);
}

namespace {
// The result is always false, so a failed check can show its message, move the focus and return in
// one statement.
bool refuse(QLineEdit* box, const char* message) {
  base::msgBox(QString::fromLatin1(message));
  box->setFocus(Qt::OtherFocusReason);
  return false;
}
}  // namespace

// The checks stop at the first failure, so the user sees one message at a time.
bool detailsComplete(Details944& f) {
  if (!stateCodeAndScheduleGiven(f.box("Text14"), {f.check("Check6"), f.check("Check7")})) return false;
  // The months matter only under this schedule, as the return prints them only when Check6 is
  // ticked.
  if (f.check("Check6")->isChecked()) {
    for (const char* name : kMonthBoxes) {
      QLineEdit* month = f.box(name);
      // What is tested is whether there is an amount, not its size, so a month of 0.00 passes.
      if (!Currency::parse(month->text())) {
        return refuse(month, "Please Enter an Amount for each Month of the Monthly Summary of Liability");
      }
    }
  }
  if (f.check("Check1")->isChecked() && base::trim(f.box("Text16")->text()).isEmpty()) {
    return refuse(f.box("Text16"), "Please Enter the Date final wages paid");
  }
  return true;
}

}  // namespace federal::f944
