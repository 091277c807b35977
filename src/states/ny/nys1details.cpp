#include "states/ny/nys1details.h"

#include "base/dates.h"
#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "dispatch/framevalues.h"
#include "payroll/totals.h"
#include "shell/qbstate.h"
#include "states/entryrows.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace states::ny {

namespace {

using base::Currency;
using base::Kind;

constexpr int kCaption = 120, kCaptionW = 2535, kBox = 2760, kBoxW = 1455, kBoxH = 285;
// Rows are 375 apart. Row 11 is the last one used; row(12), 300 + 4500 = 4800, sets the height of
// the frame and of the form.
constexpr int row(int n) { return 300 + 375 * n; }

const base::Control kControls[] = {
    {"Frame1", Kind::Frame, "NYS-1 Details", 120, 120, 4455, row(12) + 60},
    {"Label1", Kind::Label, "A. Last Payroll Date", kCaption, row(0) + 30, kCaptionW, 255, "Frame1"},
    {"Text79", Kind::TextBox, "", kBox, row(0), kBoxW, kBoxH, "Frame1"},
    {"Label2", Kind::Label, "B. Final Date", kCaption, row(1) + 30, kCaptionW, 255, "Frame1"},
    {"Text80", Kind::TextBox, "", kBox, row(1), kBoxW, kBoxH, "Frame1"},
    {"Check9", Kind::CheckBox, "C. Additional Payment", kCaption, row(2), kBox + 255 - kCaption, kBoxH,
     "Frame1"},
    {"Label4", Kind::Label, "1. NYS tax withheld", kCaption, row(3) + 30, kCaptionW, 255, "Frame1"},
    {"Text81", Kind::TextBox, "", kBox, row(3), kBoxW, kBoxH, "Frame1"},
    {"Label5", Kind::Label, "2. City of NY tax withheld", kCaption, row(4) + 30, kCaptionW, 255, "Frame1"},
    {"Text82", Kind::TextBox, "", kBox, row(4), kBoxW, kBoxH, "Frame1"},
    {"Label6", Kind::Label, "3. City of Yonkers withheld", kCaption, row(5) + 30, kCaptionW, 255, "Frame1"},
    {"Text83", Kind::TextBox, "", kBox, row(5), kBoxW, kBoxH, "Frame1"},
    {"Label7", Kind::Label, "4. Total withheld", kCaption, row(6) + 30, kCaptionW, 255, "Frame1"},
    {"Text84", Kind::TextBox, "", kBox, row(6), kBoxW, kBoxH, "Frame1"},
    {"Label8", Kind::Label, "5. Credit claimed", kCaption, row(7) + 30, kCaptionW, 255, "Frame1"},
    {"Text85", Kind::TextBox, "", kBox, row(7), kBoxW, kBoxH, "Frame1"},
    {"Label9", Kind::Label, "6. Total Tax Due", kCaption, row(8) + 30, kCaptionW, 255, "Frame1"},
    {"Text86", Kind::TextBox, "", kBox, row(8), kBoxW, kBoxH, "Frame1"},
    {"Label10", Kind::Label, "Tax Payers Name", kCaption, row(9) + 30, kCaptionW, 255, "Frame1"},
    {"Text87", Kind::TextBox, "", kCaption, row(10) - 90, kBox + kBoxW - kCaption, kBoxH, "Frame1"},
    {"Label11", Kind::Label, "Tax Payers Phone", kCaption, row(11) + 30, kCaptionW, 255, "Frame1"},
    {"Text88", Kind::TextBox, "", kBox, row(11), kBoxW, kBoxH, "Frame1"},
    {"Command1", Kind::Button, "OK", 4695, 180, 1095, 375},
};

// March 5, 2024 shows as 03-05-24. The date boxes parse their own text again, so the pattern must
// stay one that parseUsDate can read.
const QString kDatePattern = QStringLiteral("mm-dd-yy");

base::EntryRule dateRule(base::BlankRule blank) {
  base::EntryRule r;
  r.check = base::CheckKind::Date;
  r.blank = blank;
  r.message = QStringLiteral("Invalid data");
  return r;
}

}  // namespace

// The pattern has no thousands separator and fixes two decimals, so 1234.5 becomes "1234.50".
QString nys1Amount(Currency amount) { return base::formatPattern(amount, QStringLiteral("############.00")); }

// All four texts must be amounts, or there is no result at all. With 1000.00, 200.00, 50.00 and a
// credit of 100.00 the total withheld is 1250.00 and the tax due 1150.00. A credit above the total
// gives a negative tax due, which is not raised to zero.
std::optional<Nys1Totals> nys1Totals(const QString& line1, const QString& line2, const QString& line3,
                                     const QString& line5) {
  const std::optional<Currency> a = Currency::parse(line1), b = Currency::parse(line2),
                                c = Currency::parse(line3), credit = Currency::parse(line5);
  if (!a || !b || !c || !credit) return std::nullopt;
  const Currency total = *a + *b + *c;
  return Nys1Totals{nys1Amount(total), nys1Amount(total - *credit)};
}

std::array<Currency, 6> nys1Lines(const std::array<QString, 6>& texts) {
  static const char* const kLines[] = {"1. NYS tax withheld",         "2. City of NY tax withheld",
                                       "3. City of Yonkers withheld", "4. Total withheld",
                                       "5. Credit claimed",           "6. Total Tax Due"};
  const dispatch::FrameReader frame(QStringLiteral("NYS-1 Details"));
  std::array<Currency, 6> lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i] = frame.amount(QString::fromLatin1(kLines[i]), texts[i]);
  return lines;
}

frmNYS1::frmNYS1() {
  base::buildForm(this, {"frmNYS1", "NYS-1 Details", 5910, row(12) + 300}, kControls);
  additionalPayment()->setLayoutDirection(Qt::RightToLeft);  // the caption at the box's left
  for (const char* name : {"Text84", "Text86"}) box(name)->setEnabled(false);

  // The last payroll date must be filled in, while the final date may stay blank.
  for (const auto& [name, blank] :
       {std::pair{"Text79", base::BlankRule::Fails}, std::pair{"Text80", base::BlankRule::Passes}}) {
    QLineEdit* date = box(name);
    base::EntryRule rule = dateRule(blank);
    // Rewrites the date in the dialog's pattern. The box pointer is captured by value because the
    // loop's variable is gone by the time the rule runs.
    rule.recompute = [date] {
      date->setText(base::formatDate(*base::parseUsDate(date->text()), kDatePattern));
    };
    base::attachEntryRule(date, std::move(rule));
  }
  for (const char* name : {"Text81", "Text82", "Text83", "Text85"}) {
    base::EntryRule rule = rows::stateDialogBlankZero(QString());  // the entry is not reformatted
    // Reads all four boxes and not just the one that was left, since each of them counts towards
    // the tax due.
    rule.recompute = [this] {
      const std::optional<Nys1Totals> t = nys1Totals(box("Text81")->text(), box("Text82")->text(),
                                                     box("Text83")->text(), box("Text85")->text());
      if (!t) return;  // another line holds no amount yet; its own check says so when it is left
      box("Text84")->setText(t->totalWithheld);
      box("Text86")->setText(t->taxDue);
    };
    base::attachEntryRule(box(name), std::move(rule));
  }
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Null for a name that is no text box of this dialog; callers use the result without testing it.
QLineEdit* frmNYS1::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

QCheckBox* frmNYS1::additionalPayment() const { return findChild<QCheckBox*>(QStringLiteral("Check9")); }

void frmNYS1::Command1_Click() {
  // The phone box has no attached rule, so its check runs here and a failure keeps the dialog
  // open.
  if (!base::runEntryCheck(box("Text88"), base::phoneEntryRule(QStringLiteral("Tax Payers Phone")))) return;
  hide();
}

// Replaces the amounts and the last payroll date at each call, so earlier entries in those boxes
// are lost. The final date, the additional payment box, the name and the phone are left as they
// were.
void CalcNYS1() {
  frmNYS1& f = base::Form<frmNYS1>::get();
  f.box("Text81")->setText(nys1Amount(payroll::NysWithheld));
  f.box("Text82")->setText(nys1Amount(payroll::NycWithheld));
  f.box("Text83")->setText(nys1Amount(payroll::YonkersWithheld));
  const QString total = nys1Amount(payroll::NysWithheld + payroll::NycWithheld + payroll::YonkersWithheld);
  f.box("Text84")->setText(total);
  f.box("Text86")->setText(total);
  f.box("Text85")->setText(QStringLiteral("0.00"));
  // Only a starting value: the user can type another date over it.
  f.box("Text79")->setText(base::formatDate(shell::ToDateShort, kDatePattern));
}

}  // namespace states::ny
