/*
 * Shows a small modal dialog that edits two shared values, payroll::StateTaxWithheld and
 * quickbooks::CompanyPhone. The constructor takes no arguments, so the layout reaches it through
 * nextLayout, which must be set before the form is loaded. The boxes are filled from the shared
 * values on loading, and OK writes them back only after every check has passed. Closing the window
 * any other way leaves both as they were.
 */
#include "states/common/paymentdialog.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/framevalues.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "quickbooks/company.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace states::common {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// Only the pointer to the caption is kept, so its text must still exist when the form is loaded; a
// string literal does.
PaymentDialog nextLayout;

const base::Control kControls[] = {
    {"Label1", Kind::Label, "Amount Withheld", 240, 240, 1935, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", 240, 510, 1935, 285},
    {"Label2", Kind::Label, "Phone Number", 240, 915, 1935, 255, nullptr, kBold},
    {"Text2", Kind::TextBox, "", 240, 1185, 1935, 285},
    {"Command1", Kind::Button, "OK", 2415, 240, 1095, 375, nullptr, kBold},
};

}  // namespace

frmA1WP::frmA1WP() {
  const bool asksPhone = nextLayout.asksPhone;
  base::buildForm(this, {"frmA1WP", nextLayout.caption, 3750, 1710}, kControls);
  box("Text1")->setAlignment(Qt::AlignRight);
  box("Text1")->setText(base::formatPattern(payroll::StateTaxWithheld, QStringLiteral("###,###.00")));
  findChild<QLabel*>(QStringLiteral("Label2"))->setVisible(asksPhone);
  box("Text2")->setVisible(asksPhone);
  // When the phone is not asked for, the box stays hidden and empty. Command1_Click must therefore
  // test that it is shown before reading it.
  if (asksPhone) box("Text2")->setText(quickbooks::CompanyPhone);
  auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The name must be that of a text box in kControls; any other gives null.
QLineEdit* frmA1WP::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

void frmA1WP::Command1_Click() {
  const QString amount = box("Text1")->text();
  // A blank box would read as zero: a payment of nothing is refused rather than taken silently.
  QString refusal = amount.trimmed().isEmpty() ? QStringLiteral("Invalid data") : QString();
  base::Currency value;
  if (refusal.isEmpty()) {
    try {
      // The label's text is passed along so that the refusal can name the box as the user sees it.
      value = dispatch::FrameReader(windowTitle())
                  .amount(findChild<QLabel*>(QStringLiteral("Label1"))->text(), amount);
    } catch (const platform::RunError& e) {
      refusal = e.description();
    }
  }
  if (!refusal.isEmpty()) {
    base::msgBox(refusal);
    box("Text1")->setFocus(Qt::OtherFocusReason);
    return;
  }
  // isHidden tells whether the box itself was hidden by the layout, whatever the state of the
  // window around it. This check comes before either value is stored, so a refused phone number
  // does not leave a new amount behind.
  if (!box("Text2")->isHidden() &&
      !base::runEntryCheck(box("Text2"),
                           base::phoneEntryRule(findChild<QLabel*>(QStringLiteral("Label2"))->text())))
    return;
  payroll::StateTaxWithheld = value;
  // A dialog that does not show the phone leaves the company's phone as it is.
  if (!box("Text2")->isHidden()) quickbooks::CompanyPhone = box("Text2")->text();
  hide();
}

void layOutPaymentDialog(const PaymentDialog& layout) { nextLayout = layout; }

void showPaymentDetails(const PaymentDialog& layout) {
  layOutPaymentDialog(layout);
  // The layout is read only in the constructor, so a form still loaded would keep its old caption
  // and amount. Unloading it makes get() construct a new one.
  base::Form<frmA1WP>::unload();
  base::port().showModal(&base::Form<frmA1WP>::get());
  base::Form<frmA1WP>::unload();
}

}  // namespace states::common
