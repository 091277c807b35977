#include "federal/covid/worksheets.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "federal/common/amountboxes.h"
#include "federal/entryrows.h"
#include "federal/f941/frm941new.h"
#include "federal/f944/frm944new.h"
#include "payroll/totals.h"
#include "shell/commands.h"
#include "shell/selection.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <span>
#include <vector>

namespace federal::covid {
namespace {

using base::Kind;

// The value behind each box, the same in all three worksheets.
struct BoxValue {
  const char* box;
  Currency* value;  // nullptr for the count box
  BoxClass cls;
};
const BoxValue kBoxes[] = {
    {"Text1", &payroll::CovidNonrefSickFamily, BoxClass::ReportRecalc},
    {"Text2", &payroll::CovidNonrefRetention, BoxClass::ReportRecalc},
    {"Text3", &payroll::CovidDeferredEmployerSs, BoxClass::ReportRecalc},
    {"Text4", &payroll::CovidRefSickFamily, BoxClass::ReportRecalc},
    {"Text5", &payroll::CovidRefRetention, BoxClass::ReportRecalc},
    {"Text6", &payroll::CovidSickHealthExpenses, BoxClass::NoRecalc},
    {"Text7", &payroll::CovidFamilyHealthExpenses, BoxClass::NoRecalc},
    {"Text8", &payroll::CovidRetentionWages, BoxClass::NoRecalc},
    {"Text9", &payroll::CovidRetentionHealthExpenses, BoxClass::NoRecalc},
    {"Text10", &payroll::CovidLine23, BoxClass::NoRecalc},
    {"Text11", &payroll::CovidLine24, BoxClass::ReportRecalc},
    {"Text12", &payroll::CovidLine25, BoxClass::NoRecalc},
    {"Text13", &payroll::CovidAdvances7200, BoxClass::ReportRecalc},
    {"Text14", &payroll::CovidSickLeaveWages, BoxClass::ReportRecalc},
    {"Text15", &payroll::CovidFamilyLeaveWages, BoxClass::ReportRecalc},
    {"Text18", &payroll::CovidLeaveWagesAfterMar21, BoxClass::NoRecalc},
    {"Text19", &payroll::CovidLeaveExpensesAfterMar21, BoxClass::NoRecalc},
    {"Text20", &payroll::CovidLeaveAgreementAfterMar21, BoxClass::NoRecalc},
    {"Text21", &payroll::CovidNonrefCobra, BoxClass::ReportRecalc},
    {"Text22", &payroll::CovidNonrefSickFamilyAfterMar21, BoxClass::ReportRecalc},
    {"Text23", &payroll::CovidRefCobra, BoxClass::ReportRecalc},
    {"Text24", &payroll::CovidRefSickFamilyAfterMar21, BoxClass::ReportRecalc},
    {"Text25", nullptr, BoxClass::Count},
    {"Text26", &payroll::CovidRetentionQ3, BoxClass::NoRecalc},
    {"Text27", &payroll::CovidRetentionQ4, BoxClass::NoRecalc},
};

// The leave-wages boxes and the display-only tax box beside each.
struct LeaveTax {
  const char* wagesBox;
  const char* taxBox;
  Currency* tax;
};
const LeaveTax kLeaveTaxes[] = {{"Text14", "Text16", &payroll::CovidSickLeaveTax},
                                {"Text15", "Text17", &payroll::CovidFamilyLeaveTax}};

// One row of a worksheet, top to bottom: the caption to the left of its box.
struct Row {
  const char* label;
  const char* caption;
  const char* box;
};

const Row kCovidRows[] = {
    {"Label1", "5a (1) Qualified Sick Leave wages", "Text14"},
    {"Label2", "5a (2) Qualified Family Leave wages", "Text15"},
    {"Label3", "11b nonrefundable portion of credit sick and family leave wages", "Text1"},
    {"Label4", "11c nonrefundable portion of employee retention credit", "Text2"},
    {"Label5", "13b Deferred  amount employer SS tax", "Text3"},
    {"Label6", "13c Refundable Credit Sick and Family Leave Wages", "Text4"},
    {"Label7", "13d Refundable Employee Retention Credit", "Text5"},
    {"Label15", "13f Advances form 7200", "Text13"},
    {"Label8", "19 Qualified Health Expenses Sick Leave Wages", "Text6"},
    {"Label9", "20 Qualified Health Expenses Family Wages", "Text7"},
    {"Label10", "21 Qualified Wages for Employee Retention Credit", "Text8"},
    {"Label11", "22 Qualified Health Expenses for Wages Line 21 above", "Text9"},
    {"Label12", "23 Credit from Form 5884-C line 11", "Text10"},
    {"Label13", "24 Wages paid March 13 - March 31 for employee retention credit", "Text11"},
    {"Label14", "25 Health Expenses for Wages on line 24 above", "Text12"},
};

const Row kCovid20212Rows[] = {
    {"Label1", "5a (1) Qualified Sick Leave wages", "Text14"},
    {"Label2", "5a (2) Qualified Family Leave wages", "Text15"},
    {"Label3", "11b nonrefundable portion of credit sick and family leave wages", "Text1"},
    {"Label4", "11c nonrefundable portion of employee retention credit", "Text2"},
    {"Label20", "11d nonrefundable portion of credit sick and family leave wages after 3-31-2021", "Text22"},
    {"Label19", "11e nonrefundable portion of cobra", "Text21"},
    {"Label23", "COBRA Count", "Text25"},
    {"Label5", "13b Deferred  amount employer SS tax", "Text3"},
    {"Label6", "13c Refundable Credit Sick and Family Leave Wages", "Text4"},
    {"Label7", "13d Refundable Employee Retention Credit", "Text5"},
    {"Label22", "13e Refundable Credit sick family leave ater 3-31-2021", "Text24"},
    {"Label21", "13f Refundable Cobra Amount", "Text23"},
    {"Label15", "13h Advances form 7200", "Text13"},
    {"Label8", "19 Qualified Health Expenses Sick Leave Wages", "Text6"},
    {"Label9", "20 Qualified Health Expenses Family Wages", "Text7"},
    {"Label10", "21 Qualified Wages for Employee Retention Credit", "Text8"},
    {"Label11", "22 Qualified Health Expenses for Wages Line 21 above", "Text9"},
    {"Label12", "23 Sick Wages after 3-31-2021", "Text10"},
    {"Label13", "24 Expenses allocable to line 23 above", "Text11"},
    {"Label14", "25 Amounts under agreement allocable to line 23 above", "Text12"},
    {"Label16", "26 Leave Wages after 3-31-2021", "Text18"},
    {"Label17", "27 Expenses allocable to line 26 above", "Text19"},
    {"Label18", "28 Amounts under agreement allocable to line 26 above", "Text20"},
};

const Row kCovid2021944Rows[] = {
    {"Label1", "4a (1) Qualified Sick Leave wages", "Text14"},
    {"Label2", "4a (2) Qualified Family Leave wages", "Text15"},
    {"Label3", "8b nonrefundable portion of credit sick and family leave wages before 4-1", "Text1"},
    {"Label4", "8c nonrefundable portion of employee retention credit", "Text2"},
    {"Label20", "8d nonrefundable portion of credit sick and family leave wages after 3-31-2021", "Text22"},
    {"Label19", "8e nonrefundable portion of cobra", "Text21"},
    {"Label23", "8f COBRA Count", "Text25"},
    {"Label5", "13b Deferred  amount employer SS tax", "Text3"},
    {"Label6", "10d Refundable Credit Sick/FL Wages < 4-1", "Text4"},
    {"Label7", "10e Refundable Employee Retention Credit", "Text5"},
    {"Label22", "10f Refundable Credit sick family leave ater 3-31-2021", "Text24"},
    {"Label21", "10g Refundable Cobra Amount", "Text23"},
    {"Label15", "10i Advances form 7200", "Text13"},
    {"Label8", "15 Qualified Health Expenses Sick Leave Wages", "Text6"},
    {"Label9", "16 Qualified Health Expenses Family Wages", "Text7"},
    {"Label10", "17 Qualified Wages for Employee Retention Credit", "Text8"},
    {"Label11", "18 Qualified Health Expenses for Wages above", "Text9"},
    {"Label12", "19 Sick Wages after 3-31-2021", "Text10"},
    {"Label13", "20 Expenses allocable to line 19 above", "Text11"},
    {"Label14", "21 Amounts under agreement allocable to line 19 above", "Text12"},
    {"Label16", "22 Leave Wages after 3-31-2021", "Text18"},
    {"Label17", "23 Expenses allocable to line 22 above", "Text19"},
    {"Label18", "24 Amounts under agreement allocable to line 22 above", "Text20"},
    {"Label24", "25 Retention  Credit Amounts 3rd Quarter", "Text26"},
    {"Label25", "26 Retention  Credit Amounts 4th Quarter", "Text27"},
};

struct SheetDesign {
  const char* name;
  const char* caption;
  const char* exitCaption;
  int exitRow;  // the row whose height Exit stands at
  std::span<const Row> rows;
};
SheetDesign designOf(Sheet sheet) {
  switch (sheet) {
    case Sheet::Covid:
      return {"frmCovid", "COVID Info", "Exit", 0, kCovidRows};
    case Sheet::Covid941From2021Q2:
      return {"frmCovid20212", "Covid", "Close", 0, kCovid20212Rows};
    case Sheet::Covid944From2021:
      break;
  }
  return {"frmCovid2021944", "Covid", "Exit", 2, kCovid2021944Rows};
}

// Captions at the left, the leave wages and the count in the middle column, every other amount
// (and the leave tax beside the wages) in the right column, Exit right of that. Rows are 345 twips
// apart; the 13b row stays in its place while hidden.
constexpr int kLabelL = 120, kLabelW = 8400, kColMid = 8640, kColRight = 10200, kBoxW = 1455, kBoxH = 285;
constexpr int kCountW = 735, kExitL = 11820, kExitW = 1095, kExitH = 375;
constexpr int rowTop(int n) { return 120 + 345 * n; }

bool inMiddleColumn(const char* box) {
  const QLatin1StringView b(box);
  return b == QLatin1StringView("Text14") || b == QLatin1StringView("Text15") ||
         b == QLatin1StringView("Text25");
}

std::vector<base::Control> controlsOf(const SheetDesign& design) {
  std::vector<base::Control> controls;
  int n = 0;
  for (const Row& r : design.rows) {
    controls.push_back({r.label, Kind::Label, r.caption, kLabelL, rowTop(n) + 30, kLabelW, 255});
    const bool middle = inMiddleColumn(r.box);
    const bool count = QLatin1StringView(r.box) == QLatin1StringView("Text25");
    controls.push_back(
        {r.box, Kind::TextBox, "", middle ? kColMid : kColRight, rowTop(n), count ? kCountW : kBoxW, kBoxH});
    for (const LeaveTax& t : kLeaveTaxes) {
      if (QLatin1StringView(r.box) == QLatin1StringView(t.wagesBox)) {
        controls.push_back({t.taxBox, Kind::TextBox, "", kColRight, rowTop(n), kBoxW, kBoxH});
      }
    }
    ++n;
  }
  controls.push_back(
      {"Command1", Kind::Button, design.exitCaption, kExitL, rowTop(design.exitRow) - 45, kExitW, kExitH});
  return controls;
}

int formHeight(const SheetDesign& design) { return rowTop(static_cast<int>(design.rows.size())) + 120; }

void runRecalculation(BoxClass cls) {
  switch (recalculationFor(cls, shell::ChosenReport)) {
    case Recalculation::Details941:
      f941::Recalc941NewDetails();
      break;
    case Recalculation::Details944:
      f944::Recalc944NewDetails();
      break;
    case Recalculation::None:
      break;
  }
}

int quarterNumber() { return shell::QuarterNumber.toInt(); }

}  // namespace

CovidWorksheet::CovidWorksheet(Sheet sheet) : sheet_(sheet) {
  const SheetDesign design = designOf(sheet);
  const std::vector<base::Control> controls = controlsOf(design);
  base::buildForm(this, {design.name, design.caption, kExitL + kExitW + 120, formHeight(design)}, controls);
  setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads it; the next showing lays it out again
  for (const LeaveTax& t : kLeaveTaxes) {
    if (QLineEdit* tax = box(t.taxBox)) tax->setEnabled(false);
  }
  layOut();
  attachEntryRows();
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (sheet != Sheet::Covid) {
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
}

QLineEdit* CovidWorksheet::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}
QLabel* CovidWorksheet::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

void CovidWorksheet::Command1_Click() { hide(); }

void CovidWorksheet::layOut() {
  // The annual worksheets read an unset quarter as the fourth, and so does the rest of the program
  // from here on.
  if (sheet_ != Sheet::Covid941From2021Q2 && shell::QuarterNumber.isEmpty())
    shell::QuarterNumber = QStringLiteral("4");
  const Layout layout = layoutAtLoad(sheet_, shell::SelectedYear, quarterNumber(), shell::ChosenReport);
  for (const QString& name : layout.hidden) {
    if (QWidget* w = findChild<QWidget*>(name)) w->setVisible(false);
  }
  for (const auto& [name, caption] : layout.captions) {
    if (QLabel* l = findChild<QLabel*>(name)) l->setText(caption);
  }
  for (const auto& [name, text] : layout.appended) {
    if (QLabel* l = findChild<QLabel*>(name)) l->setText(l->text() + text);
  }
}

void CovidWorksheet::attachEntryRows() {
  for (const BoxValue& b : kBoxes) {
    QLineEdit* edit = box(b.box);
    if (!edit) continue;  // a box this worksheet does not have
    base::EntryRule rule = rows::covidAmount();
    const BoxClass cls = b.cls;
    rule.recompute = [cls] { runRecalculation(cls); };
    if (cls == BoxClass::Count) {
      // The count keeps the text as typed and is read from its start.
      rule.pattern.clear();
      rule.store = [edit](Currency) { payroll::CovidCobraCount = cobraCount(edit->text()); };
    } else {
      Currency* value = b.value;
      rule.store = [value](Currency shown) { *value = shown; };
      for (const LeaveTax& t : kLeaveTaxes) {
        if (QLatin1StringView(b.box) != QLatin1StringView(t.wagesBox)) continue;
        QLineEdit* taxBox = box(t.taxBox);
        Currency* tax = t.tax;
        rule.store = [value, taxBox, tax](Currency wages) {
          *value = wages;
          *tax = leaveTax(wages);
          setAmount(taxBox, *tax);
        };
      }
    }
    base::attachEntryRule(edit, std::move(rule));
  }
}

void showWorksheetFor941() {
  if (sheetFor941(shell::SelectedYear, quarterNumber()) == Sheet::Covid) {
    base::port().showModal(&base::Form<frmCovid>::get());
  } else {
    base::port().showModal(&base::Form<frmCovid20212>::get());
  }
}

void showWorksheetFor944() {
  if (sheetForAnnual(shell::SelectedYear) == Sheet::Covid) {
    base::port().showModal(&base::Form<frmCovid>::get());
  } else {
    // Open modeless from the main window's 943 frame, it is taken over as it stands (layout and
    // texts) and shown modal in place.
    frmCovid2021944& sheet = base::Form<frmCovid2021944>::get();
    sheet.hide();
    base::port().showModal(&sheet);
  }
}

void installCovidCommands() {
  shell::MainWindowCommands& commands = shell::mainWindowCommands();
  commands.showCovidCredits = [] { base::port().showModal(&base::Form<frmCovid>::get()); };
  commands.showCovidCredits2021 = [] { base::port().showModeless(&base::Form<frmCovid2021944>::get()); };
}

}  // namespace federal::covid
