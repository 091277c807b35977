#include "states/il/frmil941.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "payroll/totals.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "states/common/fieldformats.h"
#include "states/entryrows.h"
#include "states/il/il941.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <initializer_list>
#include <optional>

namespace states::il {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// One line a row: the caption on the left, the box on the right, OK at the top right.
constexpr int kCaption = 240, kCaptionW = 3495, kBox = 3855, kBoxW = 1695, kBoxH = 285;
constexpr int row(int n) { return 240 + 375 * n; }
constexpr int kOk = kBox + kBoxW + 360, kFormW = kOk + 1095 + 240;

#define IL941_ROW(n, label, caption, text)                                                \
  {label, Kind::Label, caption, kCaption, row(n) + 30, kCaptionW, 255, nullptr, kBold}, { \
    text, Kind::TextBox, "", kBox, row(n), kBoxW, kBoxH                                   \
  }

const base::Control kOldControls[] = {
    IL941_ROW(0, "Label1", "1. Wages Subject to Withholding", "Text1"),
    IL941_ROW(1, "Label2", "2. Tax Withheld", "Text2"),
    IL941_ROW(2, "Label3", "A. Payments this quarter", "Text3"),
    IL941_ROW(3, "Label4", "B. Overpayments from previous IL-941", "Text4"),
    IL941_ROW(4, "Label5", "3. Total Payments and Overpayments", "Text5"),
    IL941_ROW(5, "Label6", "4. Tax Due", "Text6"),
    IL941_ROW(6, "Label7", "5. Overpayment", "Text7"),
    {"Check1", Kind::CheckBox, "Check if permanently stopped withholding", kCaption, row(7),
     kCaptionW + kBoxW, 255},
    IL941_ROW(8, "Label8", "Title", "Text8"),
    IL941_ROW(9, "Label9", "Phone", "MaskEdBox1"),
    {"Command1", Kind::Button, "OK", kOk, 240, 1095, 375, nullptr, kBold},
};

const base::Control kNewControls[] = {
    IL941_ROW(0, "Label1", "1. Wages Subject to Withholding", "Text1"),
    IL941_ROW(1, "Label2", "2. Tax Withheld", "Text2"),
    IL941_ROW(2, "Label3", "3. Payments this quarter", "Text3"),
    IL941_ROW(3, "Label4", "4. Credits from from previous IL-941", "Text4"),
    IL941_ROW(4, "Label5", "5. Credits from DCEO", "Text5"),
    IL941_ROW(5, "Label6", "6. Total Payments", "Text6"),
    IL941_ROW(6, "Label7", "7. Total Due", "Text7"),
    IL941_ROW(7, "Label9", "8. Overpayment", "Text9"),
    {"Label11", Kind::Label, "2A. Total W-2's for the Year", kCaption, row(8) + 30, kCaptionW, 255, nullptr,
     kBold},
    {"Text10", Kind::TextBox, "", kBox, row(8), 855, kBoxH},
    {"Command1", Kind::Button, "OK", kOk, 240, 1095, 375, nullptr, kBold},
};

#undef IL941_ROW

const QString kBalancedZero = QStringLiteral("0.00");

// The amounts of the boxes, or nothing when one of them holds a refused entry.
std::optional<Currency> sumOf(const QWidget& form, std::initializer_list<const char*> boxes) {
  Currency sum;
  for (const char* name : boxes) {
    const std::optional<Currency> v =
        common::boxAmount(form.findChild<QLineEdit*>(QString::fromLatin1(name))->text());
    if (!v) return std::nullopt;
    sum += *v;
  }
  return sum;
}

// Every box right-aligned but the free texts; the computed lines disabled; amount boxes checked on
// leaving, with `recalculate(payments)` after an accepted entry (payments: a line of the total).
template <class Dialog>
void prepare(Dialog* d, std::initializer_list<const char*> computed, std::initializer_list<const char*> free,
             std::initializer_list<const char*> lines, std::initializer_list<const char*> paymentLines) {
  for (QLineEdit* e : d->template findChildren<QLineEdit*>()) {
    bool isFree = false;
    for (const char* name : free) isFree = isFree || e->objectName() == QLatin1StringView(name);
    if (!isFree) e->setAlignment(Qt::AlignRight);
  }
  for (const char* name : computed) d->box(name)->setEnabled(false);
  for (const char* name : lines) {
    bool payment = false;
    for (const char* p : paymentLines) payment = payment || std::string_view(p) == name;
    base::EntryRule rule = rows::stateDialogBlankZero();
    if (std::string_view(name) != "Text1") rule.recompute = [d, payment] { d->recalculate(payment); };
    base::attachEntryRule(d->box(name), std::move(rule));
  }
  QObject::connect(d->template findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, d,
                   [d] { d->Command1_Click(); });
  if (const QScreen* s = d->screen()) d->move(s->availableGeometry().center() - d->rect().center());
}

}  // namespace

frmIL941::frmIL941() {
  base::buildForm(this, {"frmIL941", "IL-941 Details", kFormW, row(10) + 120}, kOldControls);
  prepare(this, {"Text5", "Text6", "Text7"}, {"Text8", "MaskEdBox1"}, {"Text1", "Text2", "Text3", "Text4"},
          {"Text3", "Text4"});
}

QLineEdit* frmIL941::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QCheckBox* frmIL941::check(const char* name) const {
  return findChild<QCheckBox*>(QString::fromLatin1(name));
}
void frmIL941::Command1_Click() {
  if (!base::runEntryCheck(box("MaskEdBox1"), base::phoneEntryRule(QStringLiteral("Phone")))) return;
  hide();
}

void frmIL941::recalculate(bool payments) {
  if (payments) {
    const std::optional<Currency> paid = sumOf(*this, {"Text3", "Text4"});
    if (!paid) return;
    box("Text5")->setText(il941Amount(*paid));
  }
  const std::optional<Currency> withheld = sumOf(*this, {"Text2"});
  const std::optional<Currency> paid = sumOf(*this, {"Text3", "Text4"});
  if (!withheld || !paid) return;
  const DueOrOverpaid b = dueOrOverpaid(*withheld, *paid, kBalancedZero);
  box("Text6")->setText(b.due);
  box("Text7")->setText(b.overpaid);
}

frmIL941New::frmIL941New() {
  base::buildForm(this, {"frmIL941New", "IL-941 Details", kFormW, row(9) + 120}, kNewControls);
  prepare(this, {"Text6", "Text7", "Text9"}, {}, {"Text1", "Text2", "Text3", "Text4", "Text5"},
          {"Text3", "Text4", "Text5"});
  base::EntryRule w2s = rows::stateDialogBlankZero(QStringLiteral("###"));
  w2s.zeroText = QStringLiteral("0");
  base::attachEntryRule(box("Text10"), std::move(w2s));
  // Line 2A belongs to the last return of the year.
  const bool yearEnd = shell::WholeYearPeriod != u"N" || shell::QuarterNumber == u"4";
  findChild<QLabel*>(QStringLiteral("Label11"))->setVisible(yearEnd);
  box("Text10")->setVisible(yearEnd);
}

QLineEdit* frmIL941New::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}
void frmIL941New::Command1_Click() { hide(); }

void frmIL941New::recalculate(bool payments) {
  if (payments) {
    const std::optional<Currency> paid = sumOf(*this, {"Text3", "Text4", "Text5"});
    if (!paid) return;
    box("Text6")->setText(il941Amount(*paid));
  }
  const std::optional<Currency> withheld = sumOf(*this, {"Text2"});
  const std::optional<Currency> total = sumOf(*this, {"Text6"});
  if (!withheld || !total) return;
  const DueOrOverpaid b = dueOrOverpaid(*withheld, *total, kBalancedZero);
  box("Text7")->setText(b.due);
  box("Text9")->setText(b.overpaid);
}

void CalcIL941() {
  const Il941Figures f =
      il941Figures(payroll::PeriodTotalWages, payroll::StateTaxWithheld, payroll::TotalDeposits);
  frmIL941& d = base::Form<frmIL941>::get();
  d.box("Text1")->setText(f.wages);
  d.box("Text2")->setText(f.withheld);
  d.box("Text3")->setText(f.payments);
  d.box("Text4")->setText(f.credits);
  d.box("Text5")->setText(f.total);
  d.box("Text6")->setText(f.balance.due);
  d.box("Text7")->setText(f.balance.overpaid);
}

void CalcIL941New() {
  base::Form<frmIL941New>::unload();
  const Il941Figures f =
      il941NewFigures(payroll::PeriodTotalWages, payroll::StateTaxWithheld, payroll::TotalDeposits);
  frmIL941New& d = base::Form<frmIL941New>::get();
  d.box("Text1")->setText(f.wages);
  d.box("Text2")->setText(f.withheld);
  d.box("Text3")->setText(f.payments);
  d.box("Text4")->setText(f.credits);
  d.box("Text5")->setText(f.dceo);
  d.box("Text6")->setText(f.total);
  d.box("Text7")->setText(f.balance.due);
  d.box("Text9")->setText(f.balance.overpaid);
}

QWidget* il941Details() {
  if (shell::SelectedYear >= kIl941NewFromYear) return &base::Form<frmIL941New>::get();
  return &base::Form<frmIL941>::get();
}

void showIl941Details() { base::port().showModeless(il941Details()); }

}  // namespace states::il
