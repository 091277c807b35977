#include "federal/f944/frm9442010.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "federal/common/amountboxes.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::f944 {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// Below line 4 on the left: captions at 240, the tax column at 3840. A third column at the far right
// for OK and lines 11a to 12, its captions beside its boxes.
constexpr int kLabelL = 240, kLabelLW = 3540, kCol2 = 3840;
constexpr int kLabel3 = 10200, kLabel3W = 2340, kCol3 = 12600, kCol3W = 1335;
constexpr int kBoxW = 1455, kWageW = 1335, kBoxH = 255, kRightH = 285, kLabelH = 255;

const base::Control kControls[] = {
    // The hiring exemption on wages paid after March 31.
    {"Label23", Kind::Label, "5a. # of Emp paid exempt after 3/31", kLabelL, 2790, kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text1", Kind::TextBox, "", kCol2, 2760, kBoxW, kBoxH},
    {"Label24", Kind::Label, "5b. Exempt Wages after 3/31", kLabelL, 3150, kLabelLW, kLabelH, nullptr, kBold},
    {"Text15", Kind::TextBox, "", kCol2, 3120, kBoxW, kBoxH},
    {"Label25", Kind::Label, "x .062", 480, 3510, 3300, kLabelH, nullptr, kBold},
    {"Text17", Kind::TextBox, "", kCol2, 3480, kBoxW, kBoxH},
    {"Label8", Kind::Label, "5d. Total Taxes before adjustment", kLabelL, 3990, kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text6", Kind::TextBox, "", kCol2, 3960, kBoxW, kBoxH},
    {"Label9", Kind::Label, "6. Curr Year Adj", kLabelL, 4470, kLabelLW, kLabelH, nullptr, kBold},
    {"Text7A", Kind::TextBox, "", kCol2, 4440, kBoxW, kBoxH},
    {"Label10", Kind::Label, "7.Total Taxes after Adjustments", kLabelL, 4830, kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text8", Kind::TextBox, "", kCol2, 4800, kBoxW, kBoxH},
    // The further adjustments and their total are kept but never shown.
    {"Text7D", Kind::TextBox, "", 240, 6000, kWageW, kBoxH},
    {"Text7F", Kind::TextBox, "", 1680, 6000, kWageW, kBoxH},
    {"Text7E", Kind::TextBox, "", 240, 6360, kWageW, kBoxH},
    {"Text7G", Kind::TextBox, "", 1680, 6360, kWageW, kBoxH},
    {"Text7H", Kind::TextBox, "", 3120, 6360, kWageW, kBoxH},
    // COBRA assistance and the exemption on wages paid March 19 to 31, then the payments.
    {"Command1", Kind::Button, "OK", kCol3, 240, 1095, 495, nullptr, kBold},
    {"Label14", Kind::Label, "11a Cobra Prem", kLabel3, 2070, kLabel3W, kLabelH, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kCol3, 2040, kCol3W, kRightH},
    {"Label15", Kind::Label, "11b Cobra Count", kLabel3, 2430, kLabel3W, kLabelH, nullptr, kBold},
    {"Text5", Kind::TextBox, "", kCol3, 2400, kCol3W, kRightH},
    {"Label26", Kind::Label, "11c Exempt Emp 3/19 - 3/21", kLabel3, 2790, kLabel3W, kLabelH, nullptr, kBold},
    {"Text18", Kind::TextBox, "", kCol3, 2760, kCol3W, kRightH},
    {"Label27", Kind::Label, "11d Exempt Wages 3/19 - 3/21", kLabel3, 3150, kLabel3W, kLabelH, nullptr,
     kBold},
    {"Text19", Kind::TextBox, "", kCol3, 3120, kCol3W, kRightH},
    {"Label28", Kind::Label, "x .062", kLabel3, 3510, kLabel3W, kLabelH, nullptr, kBold},
    {"Text20", Kind::TextBox, "", kCol3, 3480, kCol3W, kRightH},
    {"Label16", Kind::Label, "12 Tot Payments", kLabel3, 3870, kLabel3W, kLabelH, nullptr, kBold},
    {"Text7", Kind::TextBox, "", kCol3, 3840, kCol3W, kRightH},
};

const EarlyLayout kLayout{"13. Balance Due",
                          "14. Overpayment",
                          "15. Monthly Summary of Liability",
                          "16. State Code",
                          "17. Do not have to file in the future",
                          3840,
                          360};

// Boxes that only show what the calculation wrote (and the date, until the final return is ticked).
constexpr std::initializer_list<const char*> kComputedBoxes = {
    "Text5B", "Text5D", "Text5F", "Text5G", "Text17", "Text6", "Text7H",
    "Text8",  "Text10", "Text12", "Text13", "Text20", "Text7", "Text16"};

frm9442010& dialog() { return base::Form<frm9442010>::get(); }

}  // namespace

frm9442010::frm9442010() {
  base::buildForm(this, {"frm9442010", "944 Details", kCol3 + kCol3W + 150, 6870},
                  earlyDetailsControls(kLayout, kControls));
  setUpControls(kComputedBoxes, {"Text7D", "Text7E", "Text7F", "Text7G", "Text7H", "Text15M"},
                [this] { Command1_Click(); });
  attachEntryRows();
}

void frm9442010::attachEntryRows() {
  const auto recalc = [] { Recalc944Details2010(); };
  attachSharedEntryRows(recalc);
  // An exempt-wage box: the wages as typed, and their employer social security share beside them.
  const auto exemptWages = [&](const char* name, const char* share) {
    base::EntryRule rule = amountRow(nullptr, recalc);
    QLineEdit* shareBox = box(share);
    rule.store = [shareBox](Currency wages) { setAmount(shareBox, taxOn(wages, kExemptWageRate)); };
    base::attachEntryRule(box(name), std::move(rule));
  };
  exemptWages("Text15", "Text17");
  exemptWages("Text19", "Text20");
  base::attachEntryRule(box("Text9"), amountRow(&payroll::AdvanceEic, recalc));
  base::attachEntryRule(box("Text4"), amountRow(&CobraPremiums, recalc));
  // The count of 5a must be a number, kept as typed; those of 11b and 11c are not checked.
  base::EntryRule count = amountRow(nullptr, {});
  count.pattern.clear();
  base::attachEntryRule(box("Text1"), std::move(count));
  base::attachSelectOnFocus(box("Text5"));
  base::attachSelectOnFocus(box("Text18"), true);
}

void frm9442010::Command1_Click() {
  if (detailsComplete(*this)) hide();
}

namespace {

// The line values as both the fill and the recalculation read them, with the exempt-wage shares
// the dialog shows.
Inputs inputs2010(const frm9442010& f) {
  Inputs in = lineValueInputs(2010);
  in.cobraPremiums = CobraPremiums;
  in.exemptWagesCut = amountIn(f.box("Text17"));
  in.exemptWagesCredit = amountIn(f.box("Text20"));
  return in;
}

void writeLines(frm9442010& f, const Lines& lines) {
  writeSharedLines(f, lines);
  setAmount(f.box("Text7"), lines.totalPayments);
}

}  // namespace

void Calc944Details2010() {
  frm9442010& f = dialog();

  // The return starts without exempt wages, COBRA assistance or anything typed for an earlier one.
  clearTypedAdjustments();
  CobraPremiums = Currency();
  for (const char* name : {"Text1", "Text15", "Text5", "Text18", "Text19"})
    f.box(name)->setText(QStringLiteral("0"));
  for (const char* name : {"Text7D", "Text7E", "Text7F", "Text7G", "Text4", "Text17", "Text20"})
    f.box(name)->setText(QStringLiteral(".00"));

  const Lines lines = fillSharedLines(f, inputs2010(f));
  setAmount(f.box("Text7"), lines.totalPayments);
  fillMonthsStateAndSchedule(f, lines);
}

void Recalc944Details2010() {
  frm9442010& f = dialog();
  const Lines lines = computeLines(inputs2010(f));
  writeLines(f, lines);
  f.showMonthlySummary(lines);
}

}  // namespace federal::f944
