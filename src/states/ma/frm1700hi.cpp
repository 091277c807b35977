/*
 * Fills, shows and recalculates one retained dialog with the quarter's health insurance figures.
 * Create1700HI() works the figures out and writes them as text into the boxes, and
 * show1700HiDetails() shows that same instance. The box texts and the two ticks are the only state
 * kept: recount() and reprice() read the texts and write the dependent boxes, so a box must be
 * written before whatever is worked out from it. The entry rules attached in the constructor run
 * these methods after an accepted entry and after a refused one.
 */
#include "states/ma/frm1700hi.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/framevalues.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"
#include "states/ma/hi1700figures.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace states::ma {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

const base::Control kControls[] = {
    {"Label1", Kind::Label, "Number of Employees", 1080, 120, 2415, 255, nullptr, kBold},
    {"Label2", Kind::Label, "1st Mo", 720, 600, 615, 255, nullptr, kBold},
    {"Label3", Kind::Label, "2nd Mo", 1800, 600, 615, 255, nullptr, kBold},
    {"Label4", Kind::Label, "3rd  Mo", 2760, 600, 735, 255, nullptr, kBold},
    {"Label5", Kind::Label, "Total", 3960, 600, 615, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", 720, 960, 615, 375},
    {"Text2", Kind::TextBox, "", 1800, 960, 615, 375},
    {"Text3", Kind::TextBox, "", 2880, 960, 615, 375},
    {"Text4", Kind::TextBox, "", 3960, 960, 615, 375},
    {"Label6", Kind::Label, "Average", 2640, 1800, 1215, 255, nullptr, kBold},
    {"Text5", Kind::TextBox, "", 3960, 1680, 615, 375},
    {"Label7", Kind::Label, "Gross Wages", 5160, 420, 1575, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", 6840, 360, 1335, 375},
    {"Label8", Kind::Label, "Excess Wages", 5160, 1020, 1575, 255, nullptr, kBold},
    {"Text7", Kind::TextBox, "", 6840, 960, 1335, 375},
    {"Label9", Kind::Label, "Taxable Wages", 5160, 1620, 1575, 255, nullptr, kBold},
    {"Text8", Kind::TextBox, "", 6840, 1560, 1335, 375},
    {"Label10", Kind::Label, "Amount Due", 5160, 2220, 1575, 255, nullptr, kBold},
    {"Text9", Kind::TextBox, "", 6840, 2160, 1335, 375},
    {"Text10", Kind::TextBox, "", 8520, 2160, 735, 375},
    {"Label12", Kind::Label, "<--- Rate", 9240, 2280, 975, 255, nullptr, kBold},
    {"Label11", Kind::Label, "Do you plan to employ 6 or more in the future?", 120, 3000, 4095, 375, nullptr,
     kBold},
    {"Check1", Kind::CheckBox, "Yes", 4680, 3000, 855, 255, nullptr, kBold},
    {"Check2", Kind::CheckBox, "No", 5760, 3000, 855, 255, nullptr, kBold},
    {"Command1", Kind::Button, "OK", 9120, 360, 855, 375, nullptr, kBold},
};

// The two patterns differ only before the point: 0 forces a digit there and # does not, so fifty
// cents is 0.50 with the first and .50 with the second.
const QString kLeadingZeroAmount = QStringLiteral("###,###,###,##0.00");
const QString kAmount = QStringLiteral("###,###,###,###.00");

frm1700HI& dialog() { return base::Form<frm1700HI>::get(); }

// The number a count box starts with, as the platform's Val reads it: blanks skipped, digits with
// one point, a sign in front; nothing of the kind reads 0.
double leadingNumber(const QString& text) {
  const QString t = text.trimmed();
  int end = 0;
  if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
  bool point = false;
  // The flag admits one point only, so a second point ends the number just as a letter or comma
  // does: "1.2.3" reads 1.2 and "1,234" reads 1.
  while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !point))) {
    point = point || t[end] == u'.';
    ++end;
  }
  return t.left(end).toDouble();
}

// Pairs a box with the title that amount() hands to the frame reader, so that a run error can name
// the box as the user sees it.
struct AmountBox {
  const char* name;
  const char* title;
};
const AmountBox kAmountBoxes[] = {{"Text6", "Gross Wages"},
                                  {"Text7", "Excess Wages"},
                                  {"Text8", "Taxable Wages"},
                                  {"Text9", "Amount Due"},
                                  {"Text10", "Rate"}};

// The part all entry rules here share: the text must be an amount, and a refused one is replaced
// by the given zero text. Callers add the recalculation and any pattern.
base::EntryRule rule(const char* message, const char* zero) {
  base::EntryRule r;
  r.check = base::CheckKind::Amount;
  r.message = QString::fromLatin1(message);
  r.zeroText = QString::fromLatin1(zero);
  r.invalidLeaves = base::InvalidLeaves::ZeroText;
  return r;
}

}  // namespace

frm1700HI::frm1700HI() {
  base::buildForm(this, {"frm1700HI", "1700-HI Details", 10335, 3510}, kControls);
  // Total, average, taxable wages and amount due are written by code only, so typing into them is
  // blocked.
  for (const char* name : {"Text4", "Text5", "Text8", "Text9"}) box(name)->setEnabled(false);
  // The question stays hidden until an average below six calls for it, in recount() or
  // Create1700HI().
  for (const char* name : {"Label11", "Check1", "Check2"})
    findChild<QWidget*>(QString::fromLatin1(name))->setVisible(false);
  for (const char* name : {"Check1", "Check2"})
    findChild<QCheckBox*>(QString::fromLatin1(name))->setLayoutDirection(Qt::RightToLeft);

  for (const char* name : {"Text1", "Text2", "Text3"}) {
    // Both callbacks recount, because a refused entry turns into 0 and the total must follow that
    // zero too.
    base::EntryRule count = rule("Invalid Data", "0");
    count.recompute = [this] { recount(); };
    count.afterInvalid = [this] { recount(); };
    base::attachEntryRule(box(name), std::move(count));
  }
  for (const char* name : {"Text6", "Text7"}) {
    base::EntryRule wages = rule("Invalid Wages", "0.00");
    // Two patterns in turn: the first rounds to whole dollars, the second puts the cents back, so
    // 1234.56 becomes 1,235 and then 1,235.00.
    wages.pattern = QStringLiteral("###,###,###,##0");
    wages.thenPattern = kLeadingZeroAmount;
    wages.recompute = [this] {
      // Gross less excess gives taxable, for example 50,000.00 - 12,000.00 = 38,000.00. Text8 must
      // be written before reprice(), which reads it.
      box("Text8")->setText(base::formatPattern(amount("Text6") - amount("Text7"), kLeadingZeroAmount));
      reprice();
    };
    wages.afterInvalid = wages.recompute;
    base::attachEntryRule(box(name), std::move(wages));
  }
  base::EntryRule rate = rule("Invalid Rate", "0.00");
  rate.recompute = [this] { reprice(); };
  rate.afterInvalid = [this] { reprice(); };
  base::attachEntryRule(box("Text10"), std::move(rate));

  auto* yes = findChild<QCheckBox*>(QStringLiteral("Check1"));
  auto* no = findChild<QCheckBox*>(QStringLiteral("Check2"));
  // clicked is emitted for the user's click but not for setChecked(), so clearing the other box
  // doesn't set off its handler. Unticking a box leaves both clear.
  connect(yes, &QCheckBox::clicked, this, [yes, no] {
    if (yes->isChecked()) no->setChecked(false);
  });
  connect(no, &QCheckBox::clicked, this, [yes, no] {
    if (no->isChecked()) yes->setChecked(false);
  });
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Gives null for a name that is no text box of this form. Callers use the result unchecked, so
// names must match kControls.
QLineEdit* frm1700HI::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

Currency frm1700HI::amount(const char* name) const {
  const dispatch::FrameReader frame(QStringLiteral("1700-HI Details"));
  for (const AmountBox& b : kAmountBoxes) {
    if (qstrcmp(b.name, name) == 0) return frame.amount(QString::fromLatin1(b.title), box(name)->text());
  }
  // Only the five names in kAmountBoxes may be passed; a new amount box needs its entry there
  // first.
  Q_UNREACHABLE();
}

// False means either "No" or no answer at all. The tick is reported whether or not the question is
// visible.
bool frm1700HI::answeredYes() const { return findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked(); }

void frm1700HI::Command1_Click() { hide(); }

void frm1700HI::recount() {
  const double total = leadingNumber(box("Text1")->text()) + leadingNumber(box("Text2")->text()) +
                       leadingNumber(box("Text3")->text());
  // Up to 15 significant digits without trailing zeros, so 6 + 6 + 6 shows as 18.
  box("Text4")->setText(QString::number(total, 'g', 15));
  const int average = quarterAverage(leadingNumber(box("Text4")->text()));
  box("Text5")->setText(base::formatPattern(Currency::fromDollars(average), QStringLiteral("###")));
  // The average is read back from its box, where an empty text counts as 0 and so as below six. A
  // 5 shows the question, a 6 hides it.
  const bool small = leadingNumber(box("Text5")->text()) < 6;
  for (const char* name : {"Label11", "Check1", "Check2"})
    findChild<QWidget*>(QString::fromLatin1(name))->setVisible(small);
}

void frm1700HI::reprice() {
  box("Text9")->setText(
      base::formatPattern(hi1700Due(amount("Text8"), amount("Text10")), kLeadingZeroAmount));
}

base::BuildResult Create1700HI() {
  try {
    // The figures are worked out before any box is touched, so a failure here leaves the dialog's
    // earlier texts in place.
    const Hi1700Figures f = hi1700Figures(payroll::EmployeeMonthWages, shell::QuarterNumber.toInt());
    frm1700HI& d = dialog();
    d.box("Text1")->setText(QString::number(f.paidInMonth[0]));
    d.box("Text2")->setText(QString::number(f.paidInMonth[1]));
    d.box("Text3")->setText(QString::number(f.paidInMonth[2]));
    d.box("Text4")->setText(QString::number(f.total));
    d.box("Text5")->setText(QString::number(f.average));
    d.box("Text6")->setText(base::formatPattern(f.grossWages, kAmount));
    d.box("Text8")->setText(base::formatPattern(f.subjectWages, kAmount));
    d.box("Text7")->setText(base::formatPattern(f.excessWages, kAmount));
    // Each run puts the rate back to .0012, replacing a typed one. The amount due below comes from
    // the figures, not from this box.
    d.box("Text10")->setText(QStringLiteral(".0012"));
    d.box("Text9")->setText(base::formatPattern(f.due, kAmount));
    if (f.average < 6) {
      for (const char* name : {"Label11", "Check1", "Check2"})
        d.findChild<QWidget*>(QString::fromLatin1(name))->setVisible(true);
    }
  } catch (...) {
    // Called inside the handler, while the exception is still the current one and can be examined.
    shell::stopOnFailure(u"Create1700HI");
    return base::BuildResult::stopped();
  }
  return base::BuildResult::made();
}

void show1700HiDetails() { base::port().showModal(&dialog()); }

}  // namespace states::ma
