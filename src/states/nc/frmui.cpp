/*
 * Builds the dialog of quarterly figures from a control table and keeps its sums in step while the
 * user edits. The text boxes are themselves the store: setBoxes() pours a Ui101Boxes into them,
 * the entry rules rewrite the dependent ones, and boxes() reads the texts back out. Controls are
 * found by their name in kControls, so the other tables must use the same names. A changed rate
 * recomputes the contributions and then the amount remitted, while interest and penalties touch
 * the amount remitted alone.
 */
#include "states/nc/frmui.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "dispatch/framevalues.h"
#include "states/entryrows.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace states::nc {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
constexpr base::FontSpec kHeading{"MS Sans Serif", 12, true};

constexpr int kCaption = 120, kBox = 2280, kBoxW = 1575, kBoxH = 285, kRateW = 735;
// Rows are 390 apart from 600 down: row(0) is 600 and row(3) is 1770. The OK button ends at 120 +
// 375 = 495, clear of the first row.
constexpr int row(int n) { return 600 + 390 * n; }
constexpr int kMonthW = 1215;
// Left edge of a month column, counted from 0: 120, 1575 and 3030. month(3) would be a fourth
// column at 4485, and serves as the right limit from which the form width, 4605, is taken.
constexpr int month(int m) { return kCaption + (kMonthW + 240) * m; }
constexpr int kFormW = month(3) + 120;
// Row 8 is left for the "Employees" heading, which sits at kMonths - 390; everything lower is
// placed relative to this line.
constexpr int kMonths = row(9);

const base::Control kControls[] = {
    {"Command1", Kind::Button, "OK", kFormW - 1335, 120, 1095, 375, nullptr, kBold},
    {"Label1", Kind::Label, "Total Wages", kCaption, row(0) + 30, 2040, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", kBox, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "Excess Wages", kCaption, row(1) + 30, 2040, 255, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kBox, row(1), kBoxW, kBoxH},
    {"Label3", Kind::Label, "Taxable Wages", kCaption, row(2) + 30, 2040, 255, nullptr, kBold},
    {"Text3", Kind::TextBox, "", kBox, row(2), kBoxW, kBoxH},
    {"Label4", Kind::Label, "Rate", kCaption, row(3) + 30, 495, 255, nullptr, kBold},
    {"Text24", Kind::TextBox, "", kCaption + 600, row(3), kRateW, kBoxH},
    {"Label24", Kind::Label, "%", kCaption + 600 + kRateW + 45, row(3) + 30, 195, 255, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kBox, row(3), kBoxW, kBoxH},
    {"Label5", Kind::Label, "Interest", kCaption, row(4) + 30, 2040, 255, nullptr, kBold},
    {"Text5", Kind::TextBox, "", kBox, row(4), kBoxW, kBoxH},
    {"Label6", Kind::Label, "Penalty - Late Filing", kCaption, row(5) + 30, 2040, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", kBox, row(5), kBoxW, kBoxH},
    {"Label7", Kind::Label, "Penalty - Late Pay", kCaption, row(6) + 30, 2040, 255, nullptr, kBold},
    {"Text7", Kind::TextBox, "", kBox, row(6), kBoxW, kBoxH},
    {"Label8", Kind::Label, "Amount Remitted", kCaption, row(7) + 30, 2040, 255, nullptr, kBold},
    {"Text8", Kind::TextBox, "", kBox, row(7), kBoxW, kBoxH},
    {"Label25", Kind::Label, "Employees", kCaption, kMonths - 390, month(3) - kCaption, 330, nullptr,
     kHeading},
    {"Label21", Kind::Label, "First Month", month(0), kMonths, kMonthW, 255, nullptr, kBold},
    {"Label22", Kind::Label, "2nd Month", month(1), kMonths, kMonthW, 255, nullptr, kBold},
    {"Label23", Kind::Label, "3rd Month", month(2), kMonths, kMonthW, 255, nullptr, kBold},
    {"Text21", Kind::TextBox, "", month(0), kMonths + 300, kMonthW, kBoxH},
    {"Text22", Kind::TextBox, "", month(1), kMonths + 300, kMonthW, kBoxH},
    {"Text23", Kind::TextBox, "", month(2), kMonths + 300, kMonthW, kBoxH},
    {"Label13", Kind::Label, "Title", kCaption, kMonths + 810, 1000, 255, nullptr, kBold},
    {"Text13", Kind::TextBox, "", kCaption + 1080, kMonths + 780, month(3) - kCaption - 1200, kBoxH},
    {"Label14", Kind::Label, "Phone", kCaption, kMonths + 1200, 1000, 255, nullptr, kBold},
    {"Text14", Kind::TextBox, "", kCaption + 1080, kMonths + 1170, 2040, kBoxH},
};

// Ties a box to the member holding its text, so that boxes() and setBoxes() walk one table and
// cannot disagree about which box belongs to which figure.
struct BoxOfField {
  const char* box;
  QString Ui101Boxes::*field;
};
// A box missing here is neither read nor filled. The month counts are absent because they live in
// an array and go through kMonthBoxes.
const BoxOfField kBoxes[] = {
    {"Text1", &Ui101Boxes::totalWages},
    {"Text2", &Ui101Boxes::excessWages},
    {"Text3", &Ui101Boxes::taxableWages},
    {"Text24", &Ui101Boxes::rate},
    {"Text4", &Ui101Boxes::contributions},
    {"Text5", &Ui101Boxes::interest},
    {"Text6", &Ui101Boxes::lateFilingPenalty},
    {"Text7", &Ui101Boxes::latePaymentPenalty},
    {"Text8", &Ui101Boxes::remitted},
    {"Text13", &Ui101Boxes::title},
    {"Text14", &Ui101Boxes::phone},
};
// The position is the index into Ui101Boxes::paidInMonth, so the order is first to third month and
// there must be as many names as array elements.
const char* const kMonthBoxes[] = {"Text21", "Text22", "Text23"};
// The boxes the dialog works its sums from, by the titles it shows them under.
const std::pair<const char*, const char*> kAmountBoxes[] = {
    {"Text3", "Taxable Wages"},         {"Text24", "Rate %"},
    {"Text4", "Contributions"},         {"Text5", "Interest"},
    {"Text6", "Penalty - Late Filing"}, {"Text7", "Penalty - Late Pay"}};

}  // namespace

frmUI::frmUI() {
  base::buildForm(this, {"frmUI", "UI Quarterly Report", kFormW, kMonths + 1740}, kControls);
  // These four hold gathered or computed figures. Text8 stays enabled, but whatever is typed there
  // is replaced at the next recompute.
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) box(name)->setEnabled(false);

  // The amount remitted follows every accepted interest, penalty or rate.
  const auto remitted = [this] {
    // Contributions of 120.00 with 5.00 interest and blank penalties give "125.00", since amount()
    // takes a blank as zero.
    box("Text8")->setText(
        ui101AmountText(amount("Text4") + amount("Text5") + amount("Text6") + amount("Text7")));
  };
  for (const char* name : {"Text5", "Text6", "Text7"}) {
    // A new rule for each box, because it is moved away when attached.
    base::EntryRule r = rows::uiDialog();
    r.recompute = remitted;
    base::attachEntryRule(box(name), std::move(r));
  }
  base::EntryRule rate = rows::uiDialog();
  // A refused rate stays in the box to be corrected, unlike a refused interest or penalty, which
  // is replaced by "0.00".
  rate.invalidLeaves = base::InvalidLeaves::Entry;
  // The contributions must be written first, because remitted() reads Text4 back from the box. The
  // lambda is captured by copy, as the local one ends with the constructor while the rule lives
  // on.
  rate.recompute = [this, remitted] {
    box("Text4")->setText(ui101Contributions(amount("Text3"), amount("Text24")));
    remitted();
  };
  base::attachEntryRule(box("Text24"), std::move(rate));
  // A count is printed as typed; one that is no number is only pointed out.
  for (const char* name : kMonthBoxes) {
    // No recompute is set, since neither sum uses the month counts.
    base::EntryRule count = rows::uiDialog();
    count.pattern.clear();
    count.invalidLeaves = base::InvalidLeaves::Entry;
    base::attachEntryRule(box(name), std::move(count));
  }

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  // Subtracting the dialog's own centre turns the screen's centre into the top left corner that
  // move() expects. Without a screen the position is left alone.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// An unknown name gives null, and the callers here use the result unchecked, so a name must exist
// in kControls.
QLineEdit* frmUI::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Looks the box up in kAmountBoxes to get the title under which the reader reports a bad amount.
// The name must be in that table: any other runs into Q_UNREACHABLE, which is undefined behaviour,
// so a new summed box needs its entry there first.
Currency frmUI::amount(const char* name) const {
  const dispatch::FrameReader frame(QStringLiteral("UI Quarterly Report"));
  for (const auto& [boxName, title] : kAmountBoxes) {
    if (qstrcmp(boxName, name) == 0) return frame.amount(QString::fromLatin1(title), box(name)->text());
  }
  Q_UNREACHABLE();
}

// Copies the texts exactly as they stand, neither trimmed nor parsed; the return does its own
// trimming.
Ui101Boxes frmUI::boxes() const {
  Ui101Boxes b;
  for (const BoxOfField& f : kBoxes) b.*f.field = box(f.box)->text();
  for (std::size_t m = 0; m < b.paidInMonth.size(); ++m) b.paidInMonth[m] = box(kMonthBoxes[m])->text();
  return b;
}

// Overwrites every box in the tables, title and phone included. A caller that wants to keep
// something typed has to read it first and put it into b, as CalcUI101Totals() does.
void frmUI::setBoxes(const Ui101Boxes& b) {
  for (const BoxOfField& f : kBoxes) box(f.box)->setText(b.*f.field);
  for (std::size_t m = 0; m < b.paidInMonth.size(); ++m) box(kMonthBoxes[m])->setText(b.paidInMonth[m]);
}

// The close box hides the dialog as OK does: its figures, title and phone stay for the return.
void frmUI::Command1_Click() {
  if (!base::runEntryCheck(box("Text14"), base::phoneEntryRule(QStringLiteral("Phone")))) return;
  hide();
}

}  // namespace states::nc
