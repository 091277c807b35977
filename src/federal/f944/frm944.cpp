/*
 * Builds the 944 details dialog for tax years up to 2008 and works out its line values. The
 * constructor lays out the controls, then ties the entry boxes to variables and to a
 * recalculation. Calc944Details2008 fills the dialog afresh for shell::SelectedYear, while
 * Recalc944Details2008 computes the lines again and rewrites them with the monthly summary. Both
 * work on the one instance that base::Form returns.
 */
#include "federal/f944/frm944.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "federal/common/amountboxes.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/selection.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::f944 {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// Below line 4 on the left: captions at 240, line 6's boxes at 2640, the tax column at 3840.
constexpr int kLabelL = 240, kLabelLW = 3540, kCol6 = 2640, kCol2 = 3840;
constexpr int kBoxW = 1455, kWageW = 1335, kBoxH = 255, kLabelH = 255;

const base::Control kControls[] = {
    // Lines 5 to 7, with line 6's five adjustments and their total.
    {"Label8", Kind::Label, "5. Total Taxes before adjustment", kLabelL, 2670, kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text6", Kind::TextBox, "", kCol2, 2640, kBoxW, kBoxH},
    {"Label9", Kind::Label, "6. Tax Adjustments", kLabelL, 3030, kLabelLW, kLabelH, nullptr, kBold},
    {"Label30", Kind::Label, "A. Curr Year Adj", kLabelL, 3390, 2340, kLabelH, nullptr, kBold},
    {"Text7A", Kind::TextBox, "", kCol6, 3360, kWageW, kBoxH},
    {"Label31", Kind::Label, "B. Prior Year IT Adj", kLabelL, 3750, 2340, kLabelH, nullptr, kBold},
    {"Text7D", Kind::TextBox, "", kCol6, 3720, kWageW, kBoxH},
    {"Label32", Kind::Label, "C. Prior Year SS + MC Adj", kLabelL, 4110, 2340, kLabelH, nullptr, kBold},
    {"Text7E", Kind::TextBox, "", kCol6, 4080, kWageW, kBoxH},
    {"Label33", Kind::Label, "D. Special Add to FIT", kLabelL, 4470, 2340, kLabelH, nullptr, kBold},
    {"Text7F", Kind::TextBox, "", kCol6, 4440, kWageW, kBoxH},
    {"Label34", Kind::Label, "E. Spec Add to SS + MC", kLabelL, 4830, 2340, kLabelH, nullptr, kBold},
    {"Text7G", Kind::TextBox, "", kCol6, 4800, kWageW, kBoxH},
    {"Label35", Kind::Label, "F.Total Adjustments", kLabelL, 5190, 2340, kLabelH, nullptr, kBold},
    {"Text7H", Kind::TextBox, "", kCol6, 5160, kWageW, kBoxH},
    {"Label10", Kind::Label, "7.Total Taxes after Adjustments", kLabelL, 5550, kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text8", Kind::TextBox, "", kCol2, 5520, kBoxW, kBoxH},
    {"Command1", Kind::Button, "OK", 10680, 240, 1095, 495, nullptr, kBold},
};

const EarlyLayout kLayout{"11. Balance Due",
                          "12. Overpayment",
                          "13. Monthly Summary of Liability",
                          "14. State Code",
                          "15. Do not have to file in the future",
                          3360,
                          480};

// Boxes that only show what the calculation wrote (and the date, until the final return is ticked).
constexpr std::initializer_list<const char*> kComputedBoxes = {"Text5B", "Text5D", "Text5F", "Text5G",
                                                               "Text6",  "Text7H", "Text8",  "Text10",
                                                               "Text12", "Text13", "Text16"};

frm944& dialog() { return base::Form<frm944>::get(); }

}  // namespace

frm944::frm944() {
  // The controls have to exist before the two calls below, which refer to them by name.
  base::buildForm(this, {"frm944", "944 Details", 12000, 6930}, earlyDetailsControls(kLayout, kControls));
  setUpControls(kComputedBoxes, {"Text15M"}, [this] { Command1_Click(); });
  attachEntryRows();
}

void frm944::attachEntryRows() {
  // Captures nothing: the recalculation finds its form through dialog(), not through this object.
  const auto recalc = [] { Recalc944Details2008(); };
  attachSharedEntryRows(recalc);
  // The pairs must all deduce to one type, so a variable added here needs the same type as the
  // others.
  for (const auto& [name, variable] : {std::pair{"Text7D", &AdjIncomeTax}, std::pair{"Text7E", &AdjSsMcTaxes},
                                       std::pair{"Text7F", &AdjAddFit}, std::pair{"Text7G", &AdjAddSsMc},
                                       std::pair{"Text9", &payroll::AdvanceEic}}) {
    base::attachEntryRule(box(name), amountRow(variable, recalc));
  }
}

void frm944::Command1_Click() {
  // An incomplete dialog stays open. Hiding keeps the boxes and their text available to later
  // readers.
  if (detailsComplete(*this)) hide();
}

namespace {

// The line values as both the fill and the recalculation read them. These years know no
// Additional Medicare tax, COBRA assistance or COVID-era amounts.
Inputs inputsUpTo2008() { return lineValueInputs(shell::SelectedYear); }

}  // namespace

// Starts a return over: the typed adjustments are cleared before the inputs are gathered, and the
// four boxes that show them are set to .00 to match.
void Calc944Details2008() {
  frm944& f = dialog();

  // The return starts without adjustments typed for an earlier one.
  clearTypedAdjustments();

  const Lines lines = fillSharedLines(f, inputsUpTo2008());
  for (const char* name : {"Text7D", "Text7E", "Text7F", "Text7G"})
    f.box(name)->setText(QStringLiteral(".00"));
  fillMonthsStateAndSchedule(f, lines);
}

// Leaves the typed adjustments alone, unlike the full calculation, so an entry survives the
// recalculation it sets off.
void Recalc944Details2008() {
  frm944& f = dialog();
  const Lines lines = computeLines(inputsUpTo2008());
  writeSharedLines(f, lines);
  f.showMonthlySummary(lines);
}

}  // namespace federal::f944
