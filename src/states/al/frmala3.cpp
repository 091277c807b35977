/*
 * Builds the annual reconciliation dialog and ties its month boxes to the year's payroll figures.
 * One index runs through everything: 0 to 11 withheld, 12 to 23 payments, 24 to 27 the results,
 * and the same number gives the box name and the figure behind it. An accepted entry goes into the
 * payroll figure, and the balance is then worked out from those figures, not from the texts.
 * CalcALA3 goes the other way and copies the figures into the boxes.
 */
#include "states/al/frmala3.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "payroll/totals.h"
#include "states/al/withholding.h"
#include "states/entryrows.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

namespace states::al {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

constexpr int kMonths = 12;
// The payments total comes before the withheld total here, the reverse of the columns on screen.
// The PDF reader uses the same numbers as literals, so both places must change together.
constexpr int kPaymentsTotal = 24, kWithheldTotal = 25, kDue = 26, kOverpaid = 27;

// A caption column, then the withheld and payments columns; the OK button to their right.
constexpr int kCaption = 240, kCaptionW = 1095, kColumnW = 1695, kBoxH = 285;
constexpr int kWithheldColumn = kCaption + kCaptionW + 120,
              kPaymentsColumn = kWithheldColumn + kColumnW + 120;
constexpr int kOk = kPaymentsColumn + kColumnW + 360, kFormW = kOk + 1095 + 240;
constexpr int row(int n) { return 240 + 345 * n; }
// Row 0 is the employee count, so January is on row 2, December on 13 and the totals on 14.
constexpr int kHeadingRow = 1, kFirstMonthRow = 2, kTotalRow = kFirstMonthRow + kMonths;
constexpr int kDueRow = kTotalRow + 1, kOverpaidRow = kTotalRow + 2;

const char* const kMonthNames[kMonths] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string monthBoxName(int index) { return "Text2(" + std::to_string(index) + ")"; }

// The layout with the control array's names, made once (the table keeps pointers to them).
std::span<const base::Control> controls() {
  // Box names fill 0 to 27 and month labels 28 to 39. The list must be complete before the table
  // below takes c_str() pointers from it, since growing the vector could move the strings and
  // leave those pointers dangling.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 0; i <= kOverpaid; ++i) n.push_back(monthBoxName(i));
    for (int m = 0; m < kMonths; ++m) n.push_back("LabelMonth" + std::to_string(m + 1));
    return n;
  }();
  static const std::vector<base::Control> table = [] {
    const auto boxAt = [](int index, int left, int top) {
      return base::Control{names[std::size_t(index)].c_str(), Kind::TextBox, "", left, top, kColumnW, kBoxH};
    };
    const auto caption = [](const char* name, const char* text, int left, int top, int width) {
      return base::Control{name, Kind::Label, text, left, top + 30, width, 255, nullptr, kBold};
    };
    std::vector<base::Control> t;
    t.push_back(caption("Label1", "Number of Employees", kCaption, row(0), kWithheldColumn - kCaption));
    t.push_back({"Text1", Kind::TextBox, "", kWithheldColumn, row(0), kColumnW, kBoxH});
    t.push_back(caption("Label2", "Tax Withheld", kWithheldColumn, row(kHeadingRow), kColumnW));
    t.push_back(caption("Label3", "Payments", kPaymentsColumn, row(kHeadingRow), kColumnW));
    for (int m = 0; m < kMonths; ++m) {
      const int top = row(kFirstMonthRow + m);
      // Label names follow the last box name: March, m = 2, takes entry 30, "LabelMonth3".
      t.push_back(
          caption(names[std::size_t(kOverpaid + 1 + m)].c_str(), kMonthNames[m], kCaption, top, kCaptionW));
      t.push_back(boxAt(m, kWithheldColumn, top));
      t.push_back(boxAt(m + kMonths, kPaymentsColumn, top));
    }
    t.push_back(caption("Label4", "Total", kCaption, row(kTotalRow), kCaptionW));
    t.push_back(boxAt(kWithheldTotal, kWithheldColumn, row(kTotalRow)));
    t.push_back(boxAt(kPaymentsTotal, kPaymentsColumn, row(kTotalRow)));
    t.push_back(caption("Label5", "Due", kCaption, row(kDueRow), kCaptionW));
    t.push_back(boxAt(kDue, kWithheldColumn, row(kDueRow)));
    t.push_back(caption("Label6", "Overpaid", kCaption, row(kOverpaidRow), kCaptionW));
    t.push_back(boxAt(kOverpaid, kWithheldColumn, row(kOverpaidRow)));
    t.push_back({"Command1", Kind::Button, "OK", kOk, 240, 1095, 375, nullptr, kBold});
    return t;
  }();
  return table;
}

// The year's figures of a month box: month index + 1's tax withheld, or month index - 11's payments.
Currency& figureOf(int index) {
  // March is box 2 for LiabilityGrid(3, 1) and box 14 for MonthlyPayments[3]. The result is a
  // reference, so the same mapping serves reading and storing. Only 0 to 23 are valid; the total
  // boxes have no figure behind them.
  return index < kMonths ? payroll::LiabilityGrid(index + 1, 1)
                         : payroll::MonthlyPayments[index - kMonths + 1];
}

std::array<Currency, kMonths> column(int first) {
  std::array<Currency, kMonths> values;
  for (int m = 0; m < kMonths; ++m) values[std::size_t(m)] = figureOf(first + m);
  return values;
}

frmALA3& dialog() { return base::Form<frmALA3>::get(); }

}  // namespace

frmALA3::frmALA3() {
  base::buildForm(this, {"frmALA3", "A3 Details", kFormW, row(kOverpaidRow + 1) + 120}, controls());
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->setAlignment(Qt::AlignRight);

  base::EntryRule count = rows::stateDialogBlankZero(QStringLiteral("###,##0"));
  count.zeroText = QStringLiteral("0");
  base::attachEntryRule(box("Text1"), std::move(count));
  for (int i = 0; i < 2 * kMonths; ++i) {
    base::EntryRule month = rows::stateDialogBlankZero();
    // The index is captured by value because the rule runs long after the loop has ended. The
    // entry has to be stored before the recompute, as showBalance() reads the figures and would
    // otherwise miss it.
    month.store = [i](Currency value) { figureOf(i) = value; };
    month.recompute = [this] { showBalance(); };
    base::attachEntryRule(monthBox(i), std::move(month));
  }
  // These four are derived, so typing is blocked; showBalance() can still set their texts.
  for (int i = kPaymentsTotal; i <= kOverpaid; ++i) monthBox(i)->setEnabled(false);

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

QLineEdit* frmALA3::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

// The temporary name lives until box() returns, which is long enough for the lookup. An index
// outside 0 to 27 finds no box and gives null.
QLineEdit* frmALA3::monthBox(int index) const { return box(monthBoxName(index).c_str()); }

void frmALA3::Command1_Click() { hide(); }

void frmALA3::showBalance() {
  // column(0) copies the twelve withheld amounts, column(12) the twelve payments.
  const YearBalance b = yearBalance(column(0), column(kMonths));
  monthBox(kWithheldTotal)->setText(amountText(b.withheld));
  monthBox(kPaymentsTotal)->setText(amountText(b.payments));
  monthBox(kDue)->setText(amountText(b.due));
  monthBox(kOverpaid)->setText(amountText(b.overpaid));
}

void CalcALA3() {
  frmALA3& f = dialog();
  f.box("Text1")->setText(countText(payroll::W2Count));
  // Month boxes and balance are both taken from the payroll figures, so neither depends on the
  // other having been written first.
  for (int i = 0; i < 2 * kMonths; ++i) f.monthBox(i)->setText(amountText(figureOf(i)));
  f.showBalance();
}

}  // namespace states::al
