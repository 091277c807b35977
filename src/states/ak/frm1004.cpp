/*
 * Builds the report's dialog from a table of controls, fills it from the quarter's wage rows and
 * keeps its sums in step with edits. CalcAlaska1004 resets the payroll totals, walks the wages,
 * makes the missing code rows, and then writes totals and boxes. After that the box texts are the
 * working state: an accepted rate or prior balance is recalculated from what the boxes hold, not
 * from the wage rows. Boxes are found by name, so the names in the control table, the lists and
 * the lambdas must agree.
 */
#include "states/ak/frm1004.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "dispatch/framevalues.h"
#include "payroll/totals.h"
#include "shell/workdatabase.h"
#include "states/ak/contribution.h"
#include "states/entryrows.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace states::ak {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
constexpr base::FontSpec kHeading{"MS Sans Serif", 12, true};

// One row a figure: the caption on the left, the box on the right.
constexpr int kCaption = 240, kCaptionW = 2055, kBox = 2400, kBoxW = 1575, kBoxH = 285;
// Rows are 375 apart and a box is 285 high, which leaves a gap of 90. Row 3 starts at 240 + 1125 =
// 1365.
constexpr int row(int n) { return 240 + 375 * n; }
// The employer row holds three things side by side: the rate box at 2400, the percent sign at 3180
// and the amount box at 3420. The OK button and the form's width are derived from the last of
// these, so widening the rate box moves them too.
constexpr int kRateW = 735, kPercent = kBox + kRateW + 45, kEmployerBox = kPercent + 240;
constexpr int kMonthW = 1095;
// Month columns start at 240, 1575 and 2910. The heading above them uses kMonth(3), one column
// past the last, to get its width.
constexpr int kMonth(int m) { return kCaption + (kMonthW + 240) * m; }
constexpr int kOk = kEmployerBox + kBoxW + 240, kFormW = kOk + 1095 + 240;

// Captions sit 30 lower than the box of their row. The box names are the keys for box(), and their
// numbers do not follow the rows: Text24 is the rate and Text4 the employer's amount beside it.
const base::Control kControls[] = {
    {"Label1", Kind::Label, "Total Wages", kCaption, row(0) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", kBox, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "Excess Wages", kCaption, row(1) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kBox, row(1), kBoxW, kBoxH},
    {"Label3", Kind::Label, "Taxable Wages", kCaption, row(2) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text3", Kind::TextBox, "", kBox, row(2), kBoxW, kBoxH},
    {"Label24", Kind::Label, "Employer", kCaption, row(3) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text24", Kind::TextBox, "", kBox, row(3), kRateW, kBoxH},
    {"Label25", Kind::Label, "%", kPercent, row(3) + 30, 195, 255, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kEmployerBox, row(3), kBoxW, kBoxH},
    {"Label5", Kind::Label, "Employee Contribution", kCaption, row(4) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text5", Kind::TextBox, "", kBox, row(4), kBoxW, kBoxH},
    {"Label6", Kind::Label, "Total", kCaption, row(5) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", kBox, row(5), kBoxW, kBoxH},
    {"Label7", Kind::Label, "Prior Balance", kCaption, row(6) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text7", Kind::TextBox, "", kBox, row(6), kBoxW, kBoxH},
    {"Label8", Kind::Label, "Amount Remitted", kCaption, row(7) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text8", Kind::TextBox, "", kBox, row(7), kBoxW, kBoxH},
    {"Label9", Kind::Label, "Employees", kCaption, row(8), kMonth(3) - kCaption, 330, nullptr, kHeading},
    {"Label21", Kind::Label, "First Month", kMonth(0), row(9), kMonthW, 255, nullptr, kBold},
    {"Label22", Kind::Label, "2nd Month", kMonth(1), row(9), kMonthW, 255, nullptr, kBold},
    {"Label23", Kind::Label, "3rd Month", kMonth(2), row(9), kMonthW, 255, nullptr, kBold},
    {"Text21", Kind::TextBox, "", kMonth(0), row(10) - 90, kMonthW, kBoxH},
    {"Text22", Kind::TextBox, "", kMonth(1), row(10) - 90, kMonthW, kBoxH},
    {"Text23", Kind::TextBox, "", kMonth(2), row(10) - 90, kMonthW, kBoxH},
    {"Label13", Kind::Label, "Title", kCaption, row(11) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text13", Kind::TextBox, "", kBox, row(11), kBoxW + 1000, kBoxH},
    {"Label14", Kind::Label, "Phone", kCaption, row(12) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text14", Kind::TextBox, "", kBox, row(12), kBoxW, kBoxH},
    {"Command1", Kind::Button, "OK", kOk, 120, 1095, 375, nullptr, kBold},
};

// Figures that come from the wages or from other boxes, and so are closed to typing.
const char* const kFigureBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

// The boxes the dialog works its sums from, by the titles it shows them under.
const std::pair<const char*, const char*> kAmountBoxes[] = {
    {"Text3", "Taxable Wages"},         {"Text24", "Employer %"}, {"Text4", "Employer"},
    {"Text5", "Employee Contribution"}, {"Text6", "Total"},       {"Text7", "Prior Balance"}};

frm1004& dialog() { return base::Form<frm1004>::get(); }

// "Invalid Data" with the program's title; the entry stays and the focus goes back to it.
base::EntryRule numberRule() {
  // The pattern is cleared so that a month count such as 7 is not given decimals; the rate rule
  // puts a pattern back for itself.
  base::EntryRule r = rows::uiDialog();
  r.pattern.clear();
  r.invalidLeaves = base::InvalidLeaves::Entry;
  return r;
}

// Text13 and Text14 are left out on purpose of the list: the figures have no title or phone, and
// what was typed there must outlast a new run.
void writeTexts(frm1004& f, const ContributionTexts& t) {
  f.box("Text21")->setText(t.paidInMonth[0]);
  f.box("Text22")->setText(t.paidInMonth[1]);
  f.box("Text23")->setText(t.paidInMonth[2]);
  f.box("Text1")->setText(t.totalWages);
  f.box("Text2")->setText(t.excessWages);
  f.box("Text3")->setText(t.taxableWages);
  f.box("Text24")->setText(t.rate);
  f.box("Text4")->setText(t.employer);
  f.box("Text5")->setText(t.employee);
  f.box("Text6")->setText(t.total);
  f.box("Text7")->setText(t.priorBalance);
  f.box("Text8")->setText(t.remitted);
}

// The employee's row of codes, made with blank codes when it has none; a row there keeps its codes.
void ensureCodeRow(const QString& empName) {
  if (empName.isEmpty()) return;  // a row typed in the grid without a name has no key to keep codes by
  // The seek goes by the recordset's current index, so CalcAlaska1004 has to select EmpName before
  // the first call. Rows with the same name share one row of codes, since a later seek finds the
  // one already added.
  platform::workdb::Recordset& codes = shell::AlaskaInfoRs;
  codes.seek(empName);
  if (!codes.noMatch()) return;
  codes.addNew();
  codes[0] = empName;
  // A single space stands for a blank code, not an empty string.
  codes[1] = QStringLiteral(" ");
  codes[2] = QStringLiteral(" ");
  codes.update();
}

}  // namespace

frm1004::frm1004() {
  // The controls must exist before anything below runs, because the lookups by name return null
  // for a control that is not there yet.
  base::buildForm(this, {"frm1004", "Alaska Quarterly Contribution Report", kFormW, row(13) + 120},
                  kControls);
  findChild<QLabel*>(QStringLiteral("Label9"))->setAlignment(Qt::AlignCenter);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e->objectName() != u"Text13" && e->objectName() != u"Text14") e->setAlignment(Qt::AlignRight);
  }
  for (const char* name : kFigureBoxes) box(name)->setReadOnly(true);

  for (const char* name : {"Text21", "Text22", "Text23"}) base::attachEntryRule(box(name), numberRule());

  base::EntryRule rate = numberRule();
  rate.pattern = QStringLiteral("###,###,###,###.00");
  // The order matters, as each step reads the box the step before it wrote. With 10,000.00
  // taxable, an employee contribution of 50.00 and a prior balance of 10.00, a rate of 3 gives
  // 300.00, then 350.00, then 360.00. The employee's contribution depends on the taxable wages
  // alone and stays.
  rate.recompute = [this] {
    box("Text4")->setText(employerContribution(amount("Text3"), amount("Text24")));
    box("Text6")->setText(sumText(amount("Text4"), amount("Text5")));
    box("Text8")->setText(sumText(amount("Text6"), amount("Text7")));
  };
  base::attachEntryRule(box("Text24"), std::move(rate));

  base::EntryRule prior = rows::uiDialog();  // refused: "0.00", the amount remitted as it was
  // A prior balance changes nothing but the amount remitted, so the contributions and their total
  // are not worked again.
  prior.recompute = [this] { box("Text8")->setText(sumText(amount("Text6"), amount("Text7"))); };
  base::attachEntryRule(box("Text7"), std::move(prior));

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  // Centres on the usable part of the screen. It comes last because rect() needs the size that
  // building the form gave it.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Null for a name that is no text box of the form; callers use the result unchecked, so pass names
// from the control table.
QLineEdit* frm1004::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Looks up the box's title first, because the reader reports a bad amount under that title. A box
// that is to take part in a sum needs an entry in kAmountBoxes; any other name runs into
// Q_UNREACHABLE, which is undefined behaviour in a release build.
Currency frm1004::amount(const char* name) const {
  const dispatch::FrameReader frame(QStringLiteral("Alaska Quarterly Contribution Report"));
  for (const auto& [boxName, title] : kAmountBoxes) {
    if (qstrcmp(boxName, name) == 0) return frame.amount(QString::fromLatin1(title), box(name)->text());
  }
  Q_UNREACHABLE();
}

// The phone has no rule attached in the constructor, so it is checked here. Hiding instead of
// destroying the form keeps its texts for printing.
void frm1004::Command1_Click() {
  if (!base::runEntryCheck(box("Text14"), base::phoneEntryRule(QStringLiteral("Phone")))) return;
  hide();
}

void CalcAlaska1004() {
  // Cleared before the walk, so a database error leaves zeros here and not the totals of an
  // earlier report.
  payroll::EmployeeCount = 0;
  payroll::ReportTotalWages = Currency();
  payroll::ReportGrossWages = Currency();
  payroll::TotalTaxableWages = Currency();
  const QList<common::QuarterWageRow> rows =
      common::walkWageRows(shell::WorkDb, shell::HoursWagesRs, QStringLiteral("EmpLastName"));
  // Selects the index that the seek in ensureCodeRow relies on.
  shell::AlaskaInfoRs.setIndex(QStringLiteral("EmpName"));
  for (const common::QuarterWageRow& r : rows) ensureCodeRow(r.key);
  const common::QuarterUiFigures figures = common::quarterUiFigures(rows);

  payroll::EmployeeCount = static_cast<std::int16_t>(figures.employees);
  payroll::ReportTotalWages = figures.totalWages;
  payroll::ReportGrossWages = figures.totalWages;
  payroll::TotalTaxableWages = figures.taxableWages;
  // The dialog is written last, so an error thrown earlier leaves its former texts untouched.
  writeTexts(dialog(), contributionTexts(figures, payroll::StateUiRate));
}

}  // namespace states::ak
