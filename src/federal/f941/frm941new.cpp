/*
 * Builds the quarter's Form 941 dialog, lays it out for the selected year and quarter, and keeps
 * its figures consistent. After a gathering, Calc941NewDetails fills it from the payroll totals;
 * later an accepted edit stores its amount in a shared line value and calls Recalc941NewDetails.
 * Both routes put the values into an Inputs, let computeLines turn that into Lines, write these
 * with writeLines and spread the liability with showMonthlySummary. Some amounts are read back
 * from their boxes, so the boxes are state as well as display. The layout is decided on
 * construction, so the year and quarter must be set before the first use.
 */
#include "federal/f941/frm941new.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "federal/common/liabilitycheck.h"
#include "federal/covid/worksheets.h"
#include "federal/entryrows.h"
#include "federal/f941/dialogrows.h"
#include "federal/f941/lines.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/catalogue.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::f941 {
namespace {

using base::Kind;
using shell::SelectedYear;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// Left column: captions, then the wages column and the tax column. Right column: captions and one
// column of amounts. Rows are 345 twips apart.
constexpr int kLabelL = 120, kLabelLW = 2655, kCol1 = 2820, kCol2 = 4335;
// The right column starts clear of the left one: the tax boxes end at 4335 + 1455 = 5790, and
// these captions begin at 6120. The amounts end at 9000 + 1455 = 10455, which leaves room for the
// OK button at 10680.
constexpr int kLabelR = 6120, kLabelRW = 2835, kColR = 9000;
// A box is 60 twips lower than the row pitch of 345, which is the gap between rows. The same gap
// parts the two left columns: 2820 + 1455 = 4275, and kCol2 is 4335.
constexpr int kBoxW = 1455, kBoxH = 285;
// Top of row n, counted from 0. The last row used is 19: 120 + 345 * 19 = 6675, so a box there
// ends at 6960, inside the form height of 7080.
constexpr int row(int n) { return 120 + 345 * n; }

// Holds the rows of all supported periods at once; layOutForPeriod then hides what the period
// lacks and rewrites some captions. The names are the keys by which box, check and label find the
// widgets, so a renamed entry must be renamed at each use too. A box may carry a different line in
// another year, so its name and the caption given here don't settle its meaning.
const base::Control kControls[] = {
    // Lines 1 to 6.
    {"Label2", Kind::Label, "1. Number of employees", kLabelL, row(0) + 30, kLabelLW, 255},
    {"Text1", Kind::TextBox, "", kCol2, row(0), kBoxW, kBoxH},
    {"Label3", Kind::Label, "2. Total Wages", kLabelL, row(1) + 30, kLabelLW, 255},
    {"Text2", Kind::TextBox, "", kCol2, row(1), kBoxW, kBoxH},
    {"Label4", Kind::Label, "3. Income tax withheld", kLabelL, row(2) + 30, kLabelLW, 255},
    {"Text3", Kind::TextBox, "", kCol2, row(2), kBoxW, kBoxH},
    {"Label6", Kind::Label, "5. SS Wages", kLabelL, row(3) + 30, kLabelLW, 255},
    {"Text5A", Kind::TextBox, "", kCol1, row(3), kBoxW, kBoxH},
    {"Text5B", Kind::TextBox, "", kCol2, row(3), kBoxW, kBoxH},
    {"Label7", Kind::Label, "SS Tips", kLabelL, row(4) + 30, kLabelLW, 255},
    {"Text5C", Kind::TextBox, "", kCol1, row(4), kBoxW, kBoxH},
    {"Text5D", Kind::TextBox, "", kCol2, row(4), kBoxW, kBoxH},
    {"Label8", Kind::Label, "MC wages", kLabelL, row(5) + 30, kLabelLW, 255},
    {"Text5E", Kind::TextBox, "", kCol1, row(5), kBoxW, kBoxH},
    {"Text5F", Kind::TextBox, "", kCol2, row(5), kBoxW, kBoxH},
    {"Label9", Kind::Label, "Total SS and MC taxes", kLabelL, row(6) + 30, kLabelLW, 255},
    {"Text5G", Kind::TextBox, "", kCol2, row(6), kBoxW, kBoxH},
    {"Label10", Kind::Label, "6. Total Taxes before adjustment", kLabelL, row(7) + 30, kLabelLW, 255},
    {"Text6", Kind::TextBox, "", kCol2, row(7), kBoxW, kBoxH},
    // Adjustments; some rows carry other lines in later years.
    {"Label11", Kind::Label, "7. Tax Adjustments", kLabelL, row(8) + 30, kLabelLW, 255, nullptr, kBold},
    {"Label12", Kind::Label, "A. Fractions", kLabelL, row(9) + 30, kLabelLW, 255},
    {"Text7A", Kind::TextBox, "", kCol2, row(9), kBoxW, kBoxH},
    {"Label13", Kind::Label, "B. Sick Pay", kLabelL, row(10) + 30, kLabelLW, 255},
    {"Text7B", Kind::TextBox, "", kCol2, row(10), kBoxW, kBoxH},
    {"Label18", Kind::Label, "C. Tips and Life Ins", kLabelL, row(11) + 30, kLabelLW, 255},
    {"Text7C", Kind::TextBox, "", kCol2, row(11), kBoxW, kBoxH},
    // No wages box on this row: its 2010 caption takes the room.
    {"Label24", Kind::Label, "D. Income Tax", kLabelL, row(12) + 30, kCol2 - kLabelL - 60, 255},
    {"Text7D", Kind::TextBox, "", kCol2, row(12), kBoxW, kBoxH},
    {"Label25", Kind::Label, "E. SS + MC Taxes", kLabelL, row(13) + 30, kLabelLW, 255},
    {"Text20", Kind::TextBox, "", kCol1, row(13), kBoxW, kBoxH},
    {"Text7E", Kind::TextBox, "", kCol2, row(13), kBoxW, kBoxH},
    {"Label26", Kind::Label, "F. Additions to FIT", kLabelL, row(14) + 30, kLabelLW, 255},
    {"Text7F", Kind::TextBox, "", kCol1, row(14), kBoxW, kBoxH},
    {"Text15", Kind::TextBox, "", kCol2, row(14), kBoxW, kBoxH},
    {"Label27", Kind::Label, "G. Add to SS + MC", kLabelL, row(15) + 30, kLabelLW, 255},
    {"Text7G", Kind::TextBox, "", kCol2, row(15), kBoxW, kBoxH},
    {"Label28", Kind::Label, "H.Total Adjustments", kLabelL, row(16) + 30, kLabelLW, 255},
    {"Text7H", Kind::TextBox, "", kCol2, row(16), kBoxW, kBoxH},
    // 2010, second quarter: the exempt wages paid March 19-31, a payment.
    {"Label30", Kind::Label, "# of Emp Exempt 3/19-31", kLabelL, row(17) + 30, kLabelLW, 255},
    {"Text17", Kind::TextBox, "", kCol2, row(17), kBoxW, kBoxH},
    {"Label31", Kind::Label, "Exempt Wages 3/19-31", kLabelL, row(18) + 30, kLabelLW, 255},
    {"Text18", Kind::TextBox, "", kCol1, row(18), kBoxW, kBoxH},
    {"Text19", Kind::TextBox, "", kCol2, row(18), kBoxW, kBoxH},
    // Totals, payments and balance.
    {"Label19", Kind::Label, "8.Total Taxes after Adjustments", kLabelR, row(0) + 30, kLabelRW, 255},
    {"Text8", Kind::TextBox, "", kColR, row(0), kBoxW, kBoxH},
    {"Label32", Kind::Label, "Small Business Credit for Research", kLabelR, row(1) + 30, kLabelRW, 255},
    {"Text21", Kind::TextBox, "", kColR, row(1), kBoxW, kBoxH},
    {"Label33", Kind::Label, "Total after Credits", kLabelR, row(2) + 30, kLabelRW, 255},
    {"Text22", Kind::TextBox, "", kColR, row(2), kBoxW, kBoxH},
    {"Label17", Kind::Label, "9. Advance Earned Income Credit", kLabelR, row(3) + 30, kLabelRW, 255},
    {"Text9", Kind::TextBox, "", kColR, row(3), kBoxW, kBoxH},
    {"Label23", Kind::Label, "10. Net Taxes", kLabelR, row(4) + 30, kLabelRW, 255},
    {"Text10", Kind::TextBox, "", kColR, row(4), kBoxW, kBoxH},
    {"Label29", Kind::Label, "11. Total Deposits", kLabelR, row(5) + 30, kLabelRW, 255},
    {"Text11", Kind::TextBox, "", kColR, row(5), kBoxW, kBoxH},
    {"Label14", Kind::Label, "12a Cobra Prem", kLabelR, row(6) + 30, kLabelRW, 255},
    {"Text4", Kind::TextBox, "", kColR, row(6), kBoxW, kBoxH},
    {"Label15", Kind::Label, "12b Cobra Count", kLabelR, row(7) + 30, kLabelRW, 255},
    {"Text5", Kind::TextBox, "", kColR, row(7), kBoxW, kBoxH},
    {"Label16", Kind::Label, "13 Tot Payments", kLabelR, row(8) + 30, kLabelRW, 255},
    {"Text7", Kind::TextBox, "", kColR, row(8), kBoxW, kBoxH},
    {"Label20", Kind::Label, "12. Balance Due", kLabelR, row(9) + 30, kLabelRW, 255},
    {"Text12", Kind::TextBox, "", kColR, row(9), kBoxW, kBoxH},
    {"Label21", Kind::Label, "13. Overpayment", kLabelR, row(10) + 30, kLabelRW, 255},
    {"Text13", Kind::TextBox, "", kColR, row(10), kBoxW, kBoxH},
    {"Check3", Kind::CheckBox, "Apply to next return", kLabelR, row(11), 2175, kBoxH},
    {"Check4", Kind::CheckBox, "Refund", kColR, row(11), 1455, kBoxH},
    {"Label5", Kind::Label, "14. State Code", kLabelR, row(12) + 30, kLabelRW, 255},
    {"Text14", Kind::TextBox, "", kColR, row(12), 615, kBoxH},
    // Deposit schedule, monthly summary and the final return.
    {"Check5", Kind::CheckBox, "Semiweekly schedule depositor", kLabelR, row(13), 2835, kBoxH},
    {"Check7", Kind::CheckBox, "Line 10 less than 2,500.00", kColR, row(13), 2775, kBoxH},
    {"Check6", Kind::CheckBox, "Monthly schedule depositor", kLabelR, row(14), 2835, kBoxH},
    {"Label22", Kind::Label, "15. Monthly Summary of Liability", kLabelR, row(15) + 30, 3615, 255},
    {"Text15A", Kind::TextBox, "", kLabelR, row(16), 1335, kBoxH},
    {"Text15B", Kind::TextBox, "", kLabelR + 1395, row(16), 1335, kBoxH},
    {"Text15C", Kind::TextBox, "", kLabelR + 2790, row(16), 1335, kBoxH},
    {"Text15D", Kind::TextBox, "", kLabelR + 4185, row(16), 1335, kBoxH},
    {"Check1", Kind::CheckBox, "16. Do not have to file in the future", kLabelR, row(17), 3615, kBoxH},
    {"Label1", Kind::Label, "Date final wages paid", kLabelR, row(18) + 30, kLabelRW, 255},
    {"Text16", Kind::TextBox, "", kColR, row(18), kBoxW, kBoxH},
    {"Check2", Kind::CheckBox, "17. Seasonal Employer", kLabelR, row(19), 2835, kBoxH},
    {"Command1", Kind::Button, "OK", 10680, 120, 1095, 375, nullptr, kBold},
    {"Command2", Kind::Button, "COVID Info", 10380, row(19) - 45, 1395, 375},
};

// Boxes that only show what the calculation wrote.
const char* const kShownBoxes[] = {"Text5B", "Text5D", "Text5F", "Text5G", "Text6",
                                   "Text7H", "Text8",  "Text22", "Text10", "Text15",
                                   "Text19", "Text7",  "Text12", "Text13", "Text15D"};

// The one shared instance that both the fill and the recalculation work on. Asking for it can load
// the form, and loading runs the period layout.
frm941New& dialog() { return base::Form<frm941New>::get(); }

}  // namespace

// The order matters: buildForm must create the widgets before anything looks them up by name, and
// the rules must be attached before a fill ticks a schedule box, because the tick is what reveals
// the monthly summary.
frm941New::frm941New() {
  base::buildForm(this, {"frm941New", "941 Details", 11940, 7080}, kControls);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    // Amounts and counts line up on the right; the state code is text and keeps the default
    // alignment.
    if (e->objectName() != u"Text14") e->setAlignment(Qt::AlignRight);
  }
  // Disabled boxes refuse typing but still take setText from the calculation. Text7E is not in
  // this list because it is typed in some years; Calc941NewDetails disables it from 2013.
  for (const char* name : kShownBoxes) box(name)->setEnabled(false);
  // The summary is hidden by hand here because Check6 starts unticked, and a box that doesn't
  // change state emits no toggled signal.
  label("Label22")->hide();
  for (const char* name : {"Text15A", "Text15B", "Text15C", "Text15D"}) box(name)->hide();
  box("Text16")->setEnabled(false);
  // The close box and Esc hide it as OK does, so the figures and the user's corrections stay for
  // View Form (unloading it would leave the return without its deposit schedule).

  layOutForPeriod();
  attachEntryRows();
  attachCheckRules();
  // summary_ is empty until this line, and showMonthlySummary uses it without a test, so this must
  // run before any fill or recalculation.
  summary_.emplace(std::vector<QLineEdit*>{box("Text15A"), box("Text15B"), box("Text15C")}, box("Text15D"));
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { Command2_Click(); });
  // rect() starts at 0,0, so its centre is half the dialog's size; subtracting it from the
  // screen's centre gives the top left corner that centres the dialog. Without a screen the
  // position is left alone.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Searches by object name and widget type together, so a label's name passed here gives nullptr.
// Callers use the result directly and must pass the name of a text box from kControls.
QLineEdit* frm941New::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QCheckBox* frm941New::check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}
QLabel* frm941New::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Applies the period's differences from general to particular: a later step may show again what an
// earlier one hid, so the blocks can't be reordered freely. It runs once, from the constructor,
// and starts from the captions in kControls.
void frm941New::layOutForPeriod() {
  const int year = SelectedYear;
  const QString quarter = shell::QuarterNumber;
  const auto show = [this](std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names) findChild<QWidget*>(QString::fromLatin1(name))->setVisible(shown);
  };
  // Labels and check boxes share no setText of a common base class, so the widget is tried as
  // each; another kind of widget is left unchanged.
  const auto caption = [this](const char* name, const char* text) {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(QString::fromLatin1(text));
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setText(QString::fromLatin1(text));
  };

  // Through 2008 the captions of the table stand as they are; the COBRA and total payments rows
  // and the boxes of the 2010 exempt wages are taken away.
  if (year <= 2008) {
    show({"Label14", "Label15", "Label16", "Text4", "Text5", "Text7", "Label30", "Label31", "Text15",
          "Text17", "Text18", "Text19", "Text20"},
         false);
  } else {
    // From 2009 rows D to G of the adjustments go, and their total moves up to the letter D.
    // Text7D, Text7E, Text7F and Text20 return further down for the years that use them for other
    // lines.
    show({"Label24", "Text7D", "Label25", "Text7E", "Label26", "Text7F", "Label27", "Label30", "Label31",
          "Text7G", "Text15", "Text17", "Text18", "Text19", "Text20"},
         false);
    caption("Label28", "D. TOTAL ADJUSTMENTS");
    caption("Label20", "14. Balance Due");
    caption("Label21", "15. Overpayment");
    caption("Label5", "16. State Code");
    caption("Label22", "17. Monthly Summary of Liability");
    caption("Check1", "18. Do not have to file in the future");
    caption("Check2", "17. Seasonal Employer");
    // The exempt wages rows exist for the second to fourth quarters of 2010. The second quarter
    // adds the March 19-31 rows, so the third shows 6A to 6C without them.
    if (year == 2010 && quarter != u"1") {
      show({"Label24", "Text7D", "Label25", "Text7E", "Label26", "Text7F", "Text15"}, true);
      caption("Label24", "6A. # of Emp FIRST paid exempt wages");
      caption("Label25", "6B. # of Emp paid exempt wages");
      caption("Label26", "6C. Exempt Wages");
      if (quarter == u"2") show({"Label30", "Label31", "Text17", "Text18", "Text19"}, true);
    }
    // Removes the COBRA premium and count but leaves total payments, Label16 and Text7, in view.
    if (year >= 2014) show({"Label14", "Label15", "Text4", "Text5"}, false);
  }
  if (year >= 2011) {
    show({"Text9", "Label17"}, false);
    if (year <= 2012) {
      caption("Label26", "5E. Tax on Tips");
    } else {
      caption("Label25", "5D. Additional MC Wages");
      caption("Label26", "5F. Tax on Tips");
      show({"Label25", "Text7E", "Text20"}, true);
    }
    show({"Label26", "Text7F"}, true);
  }
  show({"Text21", "Text22", "Label32", "Label33"}, year >= 2017);
  // Text that is no number becomes quarter 0.
  const int q = quarter.toInt();
  show({"Command2"}, covid::creditsExistFor941(year, q));
}

// Ties the boxes to the line values. With a variable, an accepted edit is stored and the form
// recalculated; a row given nullptr and an empty callback changes no line value and starts no
// recalculation.
void frm941New::attachEntryRows() {
  const auto recalc = [] { Recalc941NewDetails(); };
  const auto amount = [&](const char* name, Currency* variable) {
    base::attachEntryRule(box(name), amountRow(variable, recalc));
  };
  attachEmployeeCountRow(box("Text1"));
  base::attachEntryRule(box("Text2"), amountRow(nullptr, {}));  // line 2 keeps the gathered wages
  amount("Text3", &payroll::IncomeTaxWithheld);
  amount("Text5A", &payroll::SsWages);
  amount("Text5C", &payroll::SsTips);
  amount("Text5E", &payroll::MedicareWages);
  // The tax in Text7E must be rewritten before the recalculation, because currentInputs takes the
  // additional Medicare tax from that box and not from the wages. In the other order the totals
  // would still hold the tax on the previous wages.
  base::EntryRule addlMedicare = amountRow(&payroll::AddlMedicareWages, [this] {
    setAmount(box("Text7E"), taxOn(payroll::AddlMedicareWages, kAdditionalMedicareRate));
    Recalc941NewDetails();
  });
  base::attachEntryRule(box("Text20"), std::move(addlMedicare));
  // An edit here changes AdjFractions but not gatheredFractions_. The monthly summary is given
  // both: with .02 gathered and .05 typed, .03 is new to the recorded liability.
  amount("Text7A", &AdjFractions);
  amount("Text7B", &AdjSickPay);
  amount("Text7C", &AdjTipsLifeIns);
  // From 2010 the D and E boxes hold counts of employees: shown as whole numbers, stored nowhere.
  for (const auto& [name, variable] :
       {std::pair{"Text7D", &AdjIncomeTax}, std::pair{"Text7E", &AdjSsMcTaxes}}) {
    QLineEdit* e = box(name);
    // The callback tests the year when the edit is accepted. From 2010 these boxes feed no total
    // as typed, so there is nothing to recalculate.
    base::EntryRule rule = amountRow(nullptr, [] {
      if (SelectedYear < 2010) Recalc941NewDetails();
    });
    // Replaces the storing step, as the row was made without a variable. In 2009 an amount goes to
    // AdjIncomeTax or AdjSsMcTaxes; in 2010 a typed 1234 is put back as 1,234 and the variable
    // keeps its value, so a head count can't enter the adjustments as money.
    rule.store = [e, variable](Currency value) {
      if (SelectedYear < 2010) {
        *variable = value;
      } else {
        e->setText(base::formatPattern(value, QStringLiteral("###,###,##0")));
      }
    };
    base::attachEntryRule(e, std::move(rule));
  }
  // One variable serves several lines: additions to income tax through 2008, exempt wages in 2010,
  // tax on tips from 2011. computeLines is given the year along with it.
  amount("Text7F", &AdjAddFit);
  amount("Text7G", &AdjAddSsMc);
  amount("Text21", &ResearchCredit);
  amount("Text9", &payroll::AdvanceEic);
  amount("Text11", &payroll::TotalDeposits);
  amount("Text4", &CobraPremiums);
  amount("Text18", &ExemptWages941);
  // A count of employees with no variable and no recalculation; its value lives in the box.
  base::EntryRule count = amountRow(nullptr, {});
  count.pattern = QStringLiteral("###,###,###");
  base::attachEntryRule(box("Text17"), std::move(count));
  base::attachEntryRule(box("Text14"), federal::rows::return941State());
  base::attachEntryRule(box("Text16"), finalWagesDateRow());
  // Text5 gets no entry rule, so what is typed stays in the box as it is and is not stored or
  // recalculated.
  base::attachSelectOnFocus(box("Text5"));
}

// Keeps at most one of the three schedule boxes ticked. Ticking one unticks the others; their
// toggled(false) returns early, so the handlers don't chase each other. Unlike radio buttons, all
// three can be off, which is why OK has to ask for a schedule.
void frm941New::attachCheckRules() {
  QCheckBox* semiweekly = check("Check5");
  QCheckBox* monthly = check("Check6");
  QCheckBox* small = check("Check7");
  attachFinalReturnAndOverpaymentRules(this, check("Check1"), box("Text16"), check("Check3"),
                                       check("Check4"));
  connect(semiweekly, &QCheckBox::toggled, this, [monthly, small](bool on) {
    if (!on) return;
    monthly->setChecked(false);
    small->setChecked(false);
  });
  // The visibility is set before the early return, so that it also follows an untick. Ticking
  // Check7 while Check6 is on unticks Check6, and that signal hides the summary.
  connect(monthly, &QCheckBox::toggled, this, [this, semiweekly, small](bool on) {
    label("Label22")->setVisible(on);
    for (const char* name : {"Text15A", "Text15B", "Text15C", "Text15D"}) box(name)->setVisible(on);
    if (!on) return;
    semiweekly->setChecked(false);
    small->setChecked(false);
  });
  connect(small, &QCheckBox::toggled, this, [semiweekly, monthly](bool on) {
    if (!on) return;
    monthly->setChecked(false);
    semiweekly->setChecked(false);
  });
}

// When the check fails the dialog stays open. On success it is hidden, not destroyed, because
// later recalculations read amounts back from its boxes.
void frm941New::Command1_Click() {
  if (stateCodeAndScheduleGiven(box("Text14"), {check("Check7"), check("Check6"), check("Check5")})) hide();
}

void frm941New::Command2_Click() { covid::showWorksheetFor941(); }

// Works from the recorded liability, not from the boxes, so repeated recalculations don't pile
// adjustments on earlier ones. The gathered fractions must have been kept before the call, as they
// are already part of that record.
void frm941New::showMonthlySummary(const Inputs& in, const Lines& lines) {
  const RecordedPeriod recorded = currentQuarterRecord();
  // The adjustments are worked out first and handed over with the nonrefundable credits and the
  // net taxes, the figure the three months have to add up to.
  const CreditedYear credited = creditedPeriod(
      recorded, lines.nonrefundable, recordAdjustments(in.year, in.adjustments, gatheredFractions_, recorded),
      lines.netTaxes);
  // The record counts months from 1 and this array from 0. Index 32 lies past the last possible
  // day of a month; that entry is passed on as the month's recorded figure.
  Currency months[3];
  for (std::size_t m = 1; m <= 3; ++m) months[m - 1] = credited.monthAfter(m, recorded.days[m][32]);
  summary_->show(months);
}

namespace {

// The line values as the recalculation reads them; the Additional Medicare tax and the research
// credit are taken from their boxes.
Inputs currentInputs(const frm941New& f) {
  Inputs in;
  in.year = SelectedYear;
  in.incomeTax = payroll::IncomeTaxWithheld;
  in.ssWages = payroll::SsWages;
  in.ssTips = payroll::SsTips;
  in.medicareWages = payroll::MedicareWages;
  // Before 2013 Text7E holds an adjustment or a count of employees. Without the year test, a count
  // of 12 in 2010 would be read as 12.00 of tax.
  if (in.year >= 2013) in.addlMedicareTax = amountIn(f.box("Text7E"));
  in.advanceEic = payroll::AdvanceEic;
  in.deposits = payroll::TotalDeposits;
  // Filled by position, like the COVID amounts below. The entries are all amounts of money, so two
  // swapped ones would still compile and land on the wrong lines; keep the order of the struct's
  // members.
  in.adjustments = {AdjFractions, AdjSickPay, AdjTipsLifeIns, AdjIncomeTax,
                    AdjSsMcTaxes, AdjAddFit,  AdjAddSsMc};
  // Text21 is hidden before 2017, but the fill sets it to .00, so it then counts as zero.
  in.researchCredit = amountIn(f.box("Text21"));
  in.cobraPremiums = CobraPremiums;
  in.exemptWagesMar19To31 = ExemptWages941;
  in.covid = {
      payroll::CovidSickLeaveTax,
      payroll::CovidFamilyLeaveTax,
      payroll::CovidNonrefSickFamily,
      payroll::CovidNonrefRetention,
      payroll::CovidNonrefSickFamilyAfterMar21,
      payroll::CovidNonrefCobra,
      payroll::CovidDeferredEmployerSs,
      payroll::CovidRefSickFamily,
      payroll::CovidRefRetention,
      payroll::CovidRefCobra,
      payroll::CovidRefSickFamilyAfterMar21,
      payroll::CovidAdvances7200,
      deferredEmployeeShareIn13b(in.year, shell::QuarterNumber.toInt()) ? payroll::CovidLine24 : Currency()};
  return in;
}

// The boxes both the fill and the recalculation write.
void writeLines(frm941New& f, const Lines& lines) {
  // Text2 is not rewritten here: an edit of it is stored nowhere, and writing the gathered wages
  // back would undo it. The typed adjustment boxes are left alone too.
  f.box("Text1")->setText(QString::number(payroll::EmployeeCount941));
  setAmount(f.box("Text3"), payroll::IncomeTaxWithheld);
  setAmount(f.box("Text5A"), payroll::SsWages);
  setAmount(f.box("Text5B"), lines.ssWagesTax);
  setAmount(f.box("Text5C"), payroll::SsTips);
  setAmount(f.box("Text5D"), lines.ssTipsTax);
  setAmount(f.box("Text5E"), payroll::MedicareWages);
  setAmount(f.box("Text5F"), lines.medicareTax);
  setAmount(f.box("Text5G"), lines.line5);
  setAmount(f.box("Text6"), lines.line6);
  setAmount(f.box("Text7H"), lines.totalAdjustments);
  setAmount(f.box("Text8"), lines.line8);
  setAmount(f.box("Text22"), lines.afterCredits);
  setAmount(f.box("Text9"), payroll::AdvanceEic);
  setAmount(f.box("Text10"), lines.netTaxes);
  setAmount(f.box("Text11"), payroll::TotalDeposits);
  setAmount(f.box("Text7"), lines.totalPayments);
  setAmount(f.box("Text12"), lines.balanceDue);
  setAmount(f.box("Text13"), lines.overpayment);
}

}  // namespace

void Calc941NewDetails() {
  frm941New& f = dialog();
  const int year = SelectedYear;

  // A gathering starts the typed values afresh; the COVID-era amounts play no part in the fill.
  resetLineValues();
  // Built here and not by currentInputs, which reads boxes this function has yet to fill. Research
  // credit, COBRA premiums and COVID amounts are left at their defaults.
  Inputs in;
  in.year = year;
  in.incomeTax = payroll::IncomeTaxWithheld;
  in.ssWages = payroll::SsWages;
  in.ssTips = payroll::SsTips;
  in.medicareWages = payroll::MedicareWages;
  if (year >= 2013) {
    setAmount(f.box("Text20"), payroll::AddlMedicareWages);
    in.addlMedicareTax = taxOn(payroll::AddlMedicareWages, kAdditionalMedicareRate);
    setAmount(f.box("Text7E"), in.addlMedicareTax);
    // From 2013 this box is the result of Text20, so it is closed to typing.
    f.box("Text7E")->setEnabled(false);
  }
  in.advanceEic = payroll::AdvanceEic;
  in.deposits = payroll::TotalDeposits;

  const Lines before = computeLines(in);
  const GatheredFractions fractions =
      gatheredFractions(payroll::QuarterLiability[97], before.line6 - asShown(payroll::AdvanceEic));
  // The fractions go to three places: AdjFractions for later recalculations, in.adjustments for
  // the second pass, and the form for the monthly summary. All three must be set before
  // showMonthlySummary, and AdjFractions after resetLineValues, which starts the typed values
  // afresh.
  AdjFractions = fractions.amount;
  in.adjustments.fractions = fractions.amount;
  f.keepGatheredFractions(fractions);
  f.box("Text2")->setText(amountText(payroll::FedTotalWages));
  const Lines lines = computeLines(in);
  writeLines(f, lines);
  f.showMonthlySummary(in, lines);
  f.box("Text7A")->setText(AdjFractions.isZero()
                               ? QStringLiteral(".00")
                               : base::formatPattern(AdjFractions, QStringLiteral("###.00")));
  f.box("Text21")->setText(QStringLiteral(".00"));
  // Clears the boxes that writeLines doesn't touch, so that they agree with the line values reset
  // above.
  for (const char* name : {"Text7B", "Text7C", "Text18", "Text19", "Text7F", "Text7G", "Text4", "Text15"}) {
    f.box(name)->setText(QStringLiteral(".00"));
  }
  f.box("Text17")->setText(QStringLiteral("0"));
  f.box("Text5")->setText(QStringLiteral("0"));
  // The same two boxes need different zeros: .00 as amounts before 2010, 0 as counts after. From
  // 2013 Text7E gets neither, because it already holds the additional Medicare tax written above.
  f.box("Text7D")->setText(year < 2010 ? QStringLiteral(".00") : QStringLiteral("0"));
  if (year < 2010) f.box("Text7E")->setText(QStringLiteral(".00"));
  if (year >= 2010 && year <= 2012) f.box("Text7E")->setText(QStringLiteral("0"));

  f.box("Text14")->setText(
      depositStateCode(shell::employerBlock().address3, shell::employerBlock().address2));
  // The tick fires the rules of attachCheckRules: Check5 clears the other two, and Check6 also
  // brings the monthly summary into view.
  if (needsScheduleB()) {
    f.check("Check5")->setChecked(true);
  } else {
    f.check("Check6")->setChecked(true);
  }
}

void Recalc941NewDetails() {
  // Tested before dialog() is called, since that call could load a Form 941 dialog while Form 943
  // is being prepared.
  if (shell::ChosenReport == shell::ReportCode::Federal943)
    return;  // Form 943's worksheets share the handlers
  frm941New& f = dialog();
  // All inputs are taken before any box is rewritten, so the lines come from one consistent set of
  // values.
  const Inputs in = currentInputs(f);
  const Lines lines = computeLines(in);
  writeLines(f, lines);
  f.showMonthlySummary(in, lines);
  // Text15 and Text19 carry tax on exempt wages in 2010 alone. In other years they are hidden and
  // keep the .00 of the fill.
  if (SelectedYear == 2010) {
    setAmount(f.box("Text15"), lines.exemptWagesTax);
    setAmount(f.box("Text19"), lines.exemptMar19To31Tax);
  }
}

}  // namespace federal::f941
