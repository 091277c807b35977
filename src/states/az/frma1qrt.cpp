/*
 * Builds the dialog from a control table and lets its widgets be the store for the return's lines.
 * The constructor creates the controls, attaches entry rules to the two amount boxes the user may
 * type in, and wires the OK button. CalcA1QRTTotals later writes the gathered figures into the
 * instance that base::Form hands out, so anything that reads the return must go to that same
 * instance. Controls are found by name, which ties the table's names to the code that looks them
 * up.
 */
#include "states/az/frma1qrt.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "payroll/totals.h"
#include "quickbooks/company.h"
#include "states/az/withholding.h"
#include "states/entryrows.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace states::az {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// The numbered lines in a left column with their boxes; the schedule below on the left, the check
// boxes and the phone below the boxes on the right.
constexpr int kCaption = 240, kCaptionW = 2535, kBox = 2895, kBoxW = 1695, kBoxH = 285;
// Rows are 375 apart and a box is 285 high, leaving 90 between boxes: row(0) is 240 and row(3) is
// 1365.
constexpr int row(int n) { return 240 + 375 * n; }
constexpr int kOk = kBox + kBoxW + 360, kFormW = kOk + 1095 + 240;

const base::Control kControls[] = {
    {"Label1", Kind::Label, "1. Total Arizona Payroll", kCaption, row(0) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text1", Kind::TextBox, "", kBox, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "2. Tax Withheld", kCaption, row(1) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kBox, row(1), kBoxW, kBoxH},
    {"Label3", Kind::Label, "3. Payments this quarter", kCaption, row(2) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text3", Kind::TextBox, "", kBox, row(2), kBoxW, kBoxH},
    {"Label6", Kind::Label, "4. Tax Due", kCaption, row(3) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", kBox, row(3), kBoxW, kBoxH},
    {"Option1", Kind::Option, "Quarterly Liability", kCaption, row(4), kCaptionW, 255, nullptr, kBold},
    {"Option2", Kind::Option, "Monthly Liability", kCaption, row(5), kCaptionW, 255, nullptr, kBold},
    {"Option3", Kind::Option, "Semi-Weekly", kCaption, row(6), kCaptionW, 255, nullptr, kBold},
    {"Option4", Kind::Option, "One Banking Day", kCaption, row(7), kCaptionW, 255, nullptr, kBold},
    {"Check1", Kind::CheckBox, "Amended Return", kBox, row(4), kBoxW + 600, 255, nullptr, kBold},
    {"Check2", Kind::CheckBox, "Address Change", kBox, row(5), kBoxW + 600, 255, nullptr, kBold},
    {"Check3", Kind::CheckBox, "Final Return", kBox, row(6), kBoxW + 600, 255, nullptr, kBold},
    {"Label4", Kind::Label, "Business Phone Number", kBox, row(7) + 30, kBoxW + 600, 255, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kBox, row(8), kBoxW, kBoxH},
    {"Command1", Kind::Button, "OK", kOk, 240, 1095, 375, nullptr, kBold},
};

frmA1QRT& dialog() { return base::Form<frmA1QRT>::get(); }

}  // namespace

frmA1QRT::frmA1QRT() {
  base::buildForm(this, {"frmA1QRT", "A1-QRT", kFormW, row(9) + 120}, kControls);
  for (const char* name : {"Text1", "Text2", "Text3", "Text6"}) box(name)->setAlignment(Qt::AlignRight);
  box("Text2")->setEnabled(false);
  box("Text6")->setEnabled(false);

  base::attachEntryRule(box("Text1"), rows::stateDialogBlankZero());
  // Only the payments box recomputes, since the payroll in Text1 has no part in the tax due. A box
  // that yields no amount counts as zero. With 1,000.00 withheld, typing 400.00 gives "600.00" and
  // 1,200.00 gives "-200.00".
  base::EntryRule payments = rows::stateDialogBlankZero();
  payments.recompute = [this] {
    const Currency withheld = boxAmount(box("Text2")->text()).value_or(Currency());
    const Currency paid = boxAmount(box("Text3")->text()).value_or(Currency());
    box("Text6")->setText(taxDueText(withheld, paid));
  };
  base::attachEntryRule(box("Text3"), std::move(payments));

  auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ok->setDefault(true);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The name must belong to a text box in kControls: findChild gives null for an unknown name or
// another widget class, and callers use the result unchecked. The same holds for check and option.
QLineEdit* frmA1QRT::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

QCheckBox* frmA1QRT::check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}

QRadioButton* frmA1QRT::option(const char* name) const {
  return findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Hiding rather than destroying the window keeps the typed values in the widgets for the PDF step.
// A refused phone returns first, so the dialog stays up.
void frmA1QRT::Command1_Click() {
  if (!base::runEntryCheck(box("Text4"), base::phoneEntryRule(QStringLiteral("Business Phone Number"))))
    return;
  hide();
}

void CalcA1QRTTotals() {
  frmA1QRT& f = dialog();
  const QuarterTexts t =
      quarterTexts(payroll::PeriodTotalWages, payroll::StateTaxWithheld, payroll::TotalDeposits);
  f.box("Text1")->setText(t.payroll);
  f.box("Text2")->setText(t.withheld);
  f.box("Text3")->setText(t.payments);
  // Written directly from the computed texts, so the tax due does not depend on the payments box's
  // entry rule running.
  f.box("Text6")->setText(t.taxDue);
  f.option("Option1")->setChecked(true);
  f.box("Text4")->setText(quickbooks::CompanyPhone);
}

}  // namespace states::az
