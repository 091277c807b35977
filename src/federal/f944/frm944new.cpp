#include "federal/f944/frm944new.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "federal/common/amountboxes.h"
#include "federal/covid/worksheets.h"
#include "federal/f944/lines.h"
#include "federal/linevalues.h"
#include "payroll/totals.h"
#include "shell/selection.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::f944 {
namespace {

using base::Kind;
using shell::SelectedYear;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// Left half: captions, then the wages column and the tax column. Right half: captions and one column
// of amounts, the month grid below; a third column at the far right for OK and lines 11a to 12. Rows
// are 360 twips apart.
constexpr int kLabelL = 120, kLabelLW = 2700, kCol1 = 2880, kCol2 = 4380;
constexpr int kLabelR = 6000, kLabelRW = 2700, kColR = 8760, kCol3 = 10320, kCol3W = 1560;
constexpr int kBoxW = 1440, kBoxH = 285, kLabelH = 255;
constexpr int kMonthW = 1410, kMonthStep = 1470;
constexpr int row(int n) { return 120 + 360 * n; }
constexpr int labelTop(int n) { return row(n) + 30; }
constexpr int monthLeft(int column) { return kLabelR + kMonthStep * column; }

const base::Control kControls[] = {
    // Lines 1 to 7.
    {"Label1", Kind::Label, "1. Total Wages", kLabelL, labelTop(0), kLabelLW, kLabelH, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kCol2, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "2. Income tax withheld", kLabelL, labelTop(1), kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text3", Kind::TextBox, "", kCol2, row(1), kBoxW, kBoxH},
    {"Check2", Kind::CheckBox, "3. Wages not subject to SS and MC Taxes", kLabelL, row(2), 4320, kBoxH,
     nullptr, kBold},
    {"Label3", Kind::Label, "4. SS Wages", kLabelL, labelTop(3), kLabelLW, kLabelH, nullptr, kBold},
    {"Text5A", Kind::TextBox, "", kCol1, row(3), kBoxW, kBoxH},
    {"Text5B", Kind::TextBox, "", kCol2, row(3), kBoxW, kBoxH},
    {"Label4", Kind::Label, "SS Tips", kLabelL, labelTop(4), kLabelLW, kLabelH, nullptr, kBold},
    {"Text5C", Kind::TextBox, "", kCol1, row(4), kBoxW, kBoxH},
    {"Text5D", Kind::TextBox, "", kCol2, row(4), kBoxW, kBoxH},
    {"Label5", Kind::Label, "MC Wages", kLabelL, labelTop(5), kLabelLW, kLabelH, nullptr, kBold},
    {"Text5E", Kind::TextBox, "", kCol1, row(5), kBoxW, kBoxH},
    {"Text5F", Kind::TextBox, "", kCol2, row(5), kBoxW, kBoxH},
    {"Label6", Kind::Label, "Addt MC Wages", kLabelL, labelTop(6), kLabelLW, kLabelH, nullptr, kBold},
    {"Text15", Kind::TextBox, "", kCol1, row(6), kBoxW, kBoxH},
    {"Text1", Kind::TextBox, "", kCol2, row(6), kBoxW, kBoxH},
    {"Label7", Kind::Label, "Total SS and MC taxes", kLabelL, labelTop(7), kLabelLW, kLabelH, nullptr, kBold},
    {"Text5G", Kind::TextBox, "", kCol2, row(7), kBoxW, kBoxH},
    {"Label8", Kind::Label, "5. Total Taxes before adjustment", kLabelL, labelTop(8), kLabelLW, kLabelH,
     nullptr, kBold},
    {"Text6", Kind::TextBox, "", kCol2, row(8), kBoxW, kBoxH},
    {"Label9", Kind::Label, "6. Curr Year Adj", kLabelL, labelTop(9), kLabelLW, kLabelH, nullptr, kBold},
    {"Text7A", Kind::TextBox, "", kCol2, row(9), kBoxW, kBoxH},
    // The further adjustments and their total are kept but never shown.
    {"Text7D", Kind::TextBox, "", kCol1, row(9), kBoxW, kBoxH},
    {"Text7E", Kind::TextBox, "", kCol1, row(9), kBoxW, kBoxH},
    {"Text7F", Kind::TextBox, "", kCol1, row(9), kBoxW, kBoxH},
    {"Text7G", Kind::TextBox, "", kCol1, row(9), kBoxW, kBoxH},
    {"Text7H", Kind::TextBox, "", kCol1, row(10), kBoxW, kBoxH},
    {"Label10", Kind::Label, "7.Total Taxes after Adjustments", kLabelL, labelTop(10), kLabelLW, kLabelH,
     nullptr, kBold},
    {"Text8", Kind::TextBox, "", kCol2, row(10), kBoxW, kBoxH},
    // Lines 8 to 14.
    {"Label17", Kind::Label, "8. Advance Earned Income Credit", kLabelR, labelTop(0), kLabelRW, kLabelH,
     nullptr, kBold},
    {"Text9", Kind::TextBox, "", kColR, row(0), kBoxW, kBoxH},
    {"Label18", Kind::Label, "9. Net Taxes", kLabelR, labelTop(1), kLabelRW, kLabelH, nullptr, kBold},
    {"Text10", Kind::TextBox, "", kColR, row(1), kBoxW, kBoxH},
    {"Label11", Kind::Label, "10. Total Deposits", kLabelR, labelTop(2), kLabelRW, kLabelH, nullptr, kBold},
    {"Text11", Kind::TextBox, "", kColR, row(2), kBoxW, kBoxH},
    {"Label14", Kind::Label, "11a Cobra Prem", kCol3, labelTop(1) + 30, kCol3W, kLabelH, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kCol3, row(2), kCol3W, kBoxH},
    {"Label15", Kind::Label, "11b Cobra Count", kCol3, labelTop(3), kCol3W, kLabelH, nullptr, kBold},
    {"Text5", Kind::TextBox, "", kCol3, row(4), kCol3W, kBoxH},
    {"Label16", Kind::Label, "12 Tot Payments", kCol3, labelTop(5), kCol3W, kLabelH, nullptr, kBold},
    {"Text7", Kind::TextBox, "", kCol3, row(6), kCol3W, kBoxH},
    {"Label12", Kind::Label, "13. Balance Due", kLabelR, labelTop(3), kLabelRW, kLabelH, nullptr, kBold},
    {"Text12", Kind::TextBox, "", kColR, row(3), kBoxW, kBoxH},
    {"Label13", Kind::Label, "14. Overpayment", kLabelR, labelTop(4), kLabelRW, kLabelH, nullptr, kBold},
    {"Text13", Kind::TextBox, "", kColR, row(4), kBoxW, kBoxH},
    {"Check3", Kind::CheckBox, "Apply to next return", kLabelR, row(5), kLabelRW, kBoxH, nullptr, kBold},
    {"Check4", Kind::CheckBox, "Refund", kColR, row(5), kBoxW, kBoxH, nullptr, kBold},
    // Deposit schedule and the monthly summary, January to March down the first column.
    {"Check7", Kind::CheckBox, "Line 9 less than 2,500.00", kLabelR, row(6), kColR + kBoxW - kLabelR, kBoxH,
     nullptr, kBold},
    {"Check6", Kind::CheckBox, "Line 9 is 2,500.00 or more", kLabelR, row(7), kColR + kBoxW - kLabelR, kBoxH,
     nullptr, kBold},
    {"Label22", Kind::Label, "15. Monthly Summary of Liability", kLabelR, labelTop(8), 4260, kLabelH, nullptr,
     kBold},
    {"Text15A", Kind::TextBox, "", monthLeft(0), row(9), kMonthW, kBoxH},
    {"Text15B", Kind::TextBox, "", monthLeft(0), row(10), kMonthW, kBoxH},
    {"Text15C", Kind::TextBox, "", monthLeft(0), row(11), kMonthW, kBoxH},
    {"Text15D", Kind::TextBox, "", monthLeft(1), row(9), kMonthW, kBoxH},
    {"Text15E", Kind::TextBox, "", monthLeft(1), row(10), kMonthW, kBoxH},
    {"Text15F", Kind::TextBox, "", monthLeft(1), row(11), kMonthW, kBoxH},
    {"Text15G", Kind::TextBox, "", monthLeft(2), row(9), kMonthW, kBoxH},
    {"Text15H", Kind::TextBox, "", monthLeft(2), row(10), kMonthW, kBoxH},
    {"Text15I", Kind::TextBox, "", monthLeft(2), row(11), kMonthW, kBoxH},
    {"Text15J", Kind::TextBox, "", monthLeft(3), row(9), kMonthW, kBoxH},
    {"Text15K", Kind::TextBox, "", monthLeft(3), row(10), kMonthW, kBoxH},
    {"Text15L", Kind::TextBox, "", monthLeft(3), row(11), kMonthW, kBoxH},
    {"Text15M", Kind::TextBox, "", monthLeft(0), row(12), kMonthW, kBoxH},
    // State, final return.
    {"Label19", Kind::Label, "16. State Code", kLabelL, labelTop(12), kLabelLW, kLabelH, nullptr, kBold},
    {"Text14", Kind::TextBox, "", kCol2, row(12), 615, kBoxH},
    {"Check1", Kind::CheckBox, "17. Do not have to file in the future", kLabelL, row(13), 4320, kBoxH,
     nullptr, kBold},
    {"Label20", Kind::Label, "Date final wages paid", kLabelL, labelTop(14), kLabelLW, kLabelH, nullptr,
     kBold},
    {"Text16", Kind::TextBox, "", kCol2, row(14), kBoxW, kBoxH},
    {"Command1", Kind::Button, "OK", kCol3, 120, kCol3W, 375, nullptr, kBold},
    {"Command2", Kind::Button, "COVID Info", kCol3, row(14) - 45, kCol3W, 375, nullptr, kBold},
};

// Boxes that only show what the calculation wrote (and the date, until the final return is ticked).
constexpr std::initializer_list<const char*> kComputedBoxes = {
    "Text5B", "Text5D", "Text5F", "Text1",  "Text5G", "Text6", "Text7H",
    "Text8",  "Text10", "Text7",  "Text12", "Text13", "Text16"};

frm944New& dialog() { return base::Form<frm944New>::get(); }

}  // namespace

frm944New::frm944New() {
  base::buildForm(this, {"frm944New", "944 Details", 12000, row(15) + 75}, kControls);
  setUpControls(kComputedBoxes, {"Text7D", "Text7E", "Text7F", "Text7G", "Text7H", "Text15M"},
                [this] { Command1_Click(); });
  layOutForYear();
  attachEntryRows();
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { Command2_Click(); });
}

void frm944New::layOutForYear() {
  const int year = SelectedYear;
  const auto show = [this](std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names) findChild<QWidget*>(QString::fromLatin1(name))->setVisible(shown);
  };
  // Lines 8 and 9 are still computed while hidden: line 9 decides the schedule and the balance.
  if (year > 2010) show({"Label17", "Text9", "Label18", "Text10"}, year > 2016);
  if (year > 2016) label("Label17")->setText(QStringLiteral("Research Credit"));
  if (year > 2013) show({"Label14", "Label15", "Text4", "Text5"}, false);
  show({"Command2"}, covid::creditsExistForAnnual(year));
}

void frm944New::attachEntryRows() {
  const auto recalc = [] { Recalc944NewDetails(); };
  attachSharedEntryRows(recalc);
  base::attachEntryRule(box("Text15"), amountRow(&payroll::AddlMedicareWages, recalc));
  // Line 8 is the advance earned income credit up to 2010 and the research credit from 2017; the
  // builder reads the research credit, the lines the advance.
  base::EntryRule line8 = amountRow(&payroll::AdvanceEic, recalc);
  line8.store = [](Currency value) { payroll::AdvanceEic = ResearchCredit = value; };
  base::attachEntryRule(box("Text9"), std::move(line8));
  base::attachEntryRule(box("Text4"), amountRow(&CobraPremiums, recalc));
  base::attachSelectOnFocus(box("Text5"));
}

void frm944New::Command1_Click() {
  if (stateCodeAndScheduleGiven(box("Text14"), {check("Check6"), check("Check7")})) hide();
}

void frm944New::Command2_Click() { covid::showWorksheetFor944(); }

namespace {

CovidAmounts covidAmounts() {
  CovidAmounts c;
  c.sickLeaveTax = payroll::CovidSickLeaveTax;
  c.familyLeaveTax = payroll::CovidFamilyLeaveTax;
  c.nonrefSickFamily = payroll::CovidNonrefSickFamily;
  c.nonrefRetention = payroll::CovidNonrefRetention;
  c.nonrefSickFamilyAfterMar21 = payroll::CovidNonrefSickFamilyAfterMar21;
  c.nonrefCobra = payroll::CovidNonrefCobra;
  c.deferredEmployerSs = payroll::CovidDeferredEmployerSs;
  c.deferredEmployeeSs = payroll::CovidLine24;
  c.refSickFamily = payroll::CovidRefSickFamily;
  c.refRetention = payroll::CovidRefRetention;
  c.refCobra = payroll::CovidRefCobra;
  c.refSickFamilyAfterMar21 = payroll::CovidRefSickFamilyAfterMar21;
  c.advances7200 = payroll::CovidAdvances7200;
  return c;
}

// The line values as both the fill and the recalculation read them; the fill leaves out what the
// user alone enters (COVID-era amounts, COBRA assistance) and has just set the adjustments to zero.
Inputs payrollInputs() {
  Inputs in = lineValueInputs(SelectedYear);
  in.addlMedicareWages = payroll::AddlMedicareWages;
  return in;
}

void keepDepositTotals(const DepositTotals& totals) {
  payroll::DepositsAndCredits944 = totals.depositsAndCredits;
  payroll::DepositsLessAdvances944 = totals.lessAdvances;
}

// The boxes of this dialog's own lines, written by the fill and the recalculation.
void writeOwnLines(frm944New& f, const Lines& lines) {
  setAmount(f.box("Text15"), payroll::AddlMedicareWages);
  setAmount(f.box("Text1"), lines.addlMedicareTax);
  setAmount(f.box("Text7"), lines.totalPayments);
}

}  // namespace

void Calc944NewDetails() {
  frm944New& f = dialog();

  // The return starts without anything typed for an earlier one.
  clearTypedAdjustments();
  CobraPremiums = Currency();

  Inputs in = payrollInputs();
  const Lines lines = fillSharedLines(f, in);
  writeOwnLines(f, lines);
  // Line 8 is what the builder prints as the research credit: the value typed for an earlier
  // return (or for the 941) must not reach this one.
  ResearchCredit = amountIn(f.box("Text9"));
  for (const char* name : {"Text7D", "Text7E", "Text7F", "Text7G", "Text4"})
    f.box(name)->setText(QStringLiteral(".00"));
  f.box("Text5")->clear();
  fillMonthsStateAndSchedule(f, lines);
  // COBRA assistance was just set to nothing; the COVID-era amounts of a merged gathering stay.
  keepDepositTotals(depositTotals(in.year, payroll::TotalDeposits, CobraPremiums, covidAmounts()));
}

void Recalc944NewDetails() {
  frm944New& f = dialog();
  Inputs in = payrollInputs();
  in.cobraPremiums = CobraPremiums;
  in.covid = covidAmounts();
  const Lines lines = computeLines(in);
  writeSharedLines(f, lines);
  writeOwnLines(f, lines);
  f.showMonthlySummary(lines);
  keepDepositTotals(lines.deposits);
}

}  // namespace federal::f944
