#include "federal/futa/frmfutadetails.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/text.h"
#include "federal/entryrows.h"
#include "federal/futa/frmfuta.h"
#include "federal/futa/futavalues.h"
#include "federal/futa/lines.h"
#include "payroll/totals.h"
#include "quickbooks/payments.h"
#include "shell/gatheringwarnings.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"

#include <QtCore/QStringList>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace federal::futa {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// One row a line inside the frame: the caption on the left, the box on the right.
constexpr int kCaption = 240, kCaptionW = 2535, kBox = 2880, kBoxW = 1575, kBoxH = 285;
constexpr int row(int n) { return 300 + 360 * n; }
constexpr int kFrameW = 4680, kFrameH = row(17) + 60;

const base::Control kControls[] = {
    {"Frame1", Kind::Frame, "FUTA Details", 120, 120, kFrameW, kFrameH},
    {"Label75", Kind::Label, "A. Amt Paid to State", kCaption, row(0) + 30, kCaptionW, 255, "Frame1"},
    {"Text75", Kind::TextBox, "", kBox, row(0), kBoxW, kBoxH, "Frame1"},
    {"Label76", Kind::Label, "B1. Name of State", kCaption, row(1) + 30, kCaptionW, 255, "Frame1"},
    {"Text76", Kind::TextBox, "", kBox, row(1), kBoxW, kBoxH, "Frame1"},
    {"Label78", Kind::Label, "B2. State ID", kCaption, row(2) + 30, kCaptionW, 255, "Frame1"},
    {"Text78", Kind::TextBox, "", kBox, row(2), kBoxW, kBoxH, "Frame1"},
    {"Label72", Kind::Label, "1. Total Payments", kCaption, row(3) + 30, kCaptionW, 255, "Frame1"},
    {"Text72", Kind::TextBox, "", kBox, row(3), kBoxW, kBoxH, "Frame1"},
    {"Label73", Kind::Label, "2. Exempt Payments", kCaption, row(4) + 30, kCaptionW, 255, "Frame1"},
    {"Text73", Kind::TextBox, "", kBox, row(4), kBoxW, kBoxH, "Frame1"},
    {"Label77", Kind::Label, "3. Payments > 7000", kCaption, row(5) + 30, kCaptionW, 255, "Frame1"},
    {"Text77", Kind::TextBox, "", kBox, row(5), kBoxW, kBoxH, "Frame1"},
    {"Label67", Kind::Label, "4. Total", kCaption, row(6) + 30, kCaptionW, 255, "Frame1"},
    {"Text67", Kind::TextBox, "", kBox, row(6), kBoxW, kBoxH, "Frame1"},
    {"Label68", Kind::Label, "5. Taxable Wages", kCaption, row(7) + 30, kCaptionW, 255, "Frame1"},
    {"Text68", Kind::TextBox, "", kBox, row(7), kBoxW, kBoxH, "Frame1"},
    {"Label63", Kind::Label, "6. FUTA Tax", kCaption, row(8) + 30, kCaptionW, 255, "Frame1"},
    {"Text63", Kind::TextBox, "", kBox, row(8), kBoxW, kBoxH, "Frame1"},
    {"Label66", Kind::Label, "7. Total FUTA Deposited", kCaption, row(9) + 30, kCaptionW, 255, "Frame1"},
    {"Text66", Kind::TextBox, "", kBox, row(9), kBoxW, kBoxH, "Frame1"},
    {"Label65", Kind::Label, "8. Balance Due", kCaption, row(10) + 30, kCaptionW, 255, "Frame1"},
    {"Text65", Kind::TextBox, "", kBox, row(10), kBoxW, kBoxH, "Frame1"},
    {"Label64", Kind::Label, "9. Overpayment", kCaption, row(11) + 30, kCaptionW, 255, "Frame1"},
    {"Text64", Kind::TextBox, "", kBox, row(11), kBoxW, kBoxH, "Frame1"},
    {"Label69", Kind::Label, "Payment Amount", kCaption, row(12) + 30, kCaptionW, 255, "Frame1"},
    {"Text69", Kind::TextBox, "", kBox, row(12), kBoxW, kBoxH, "Frame1"},
    {"Command9", Kind::Button, "Part II", kCaption, row(13) - 30, 975, 345, "Frame1"},
    {"Label31", Kind::Label, "Credit Red", kCaption + 1095, row(13) + 30, kCaptionW - 1095, 255, "Frame1"},
    {"Text31", Kind::TextBox, "", kBox, row(13), kBoxW, kBoxH, "Frame1"},
    {"Label32", Kind::Label, "Total Tax", kCaption, row(14) + 30, kCaptionW, 255, "Frame1"},
    {"Text32", Kind::TextBox, "", kBox, row(14), kBoxW, kBoxH, "Frame1"},
    {"Label1", Kind::Label, "Futa Wages before 7/1", kCaption, row(15) + 30, kCaptionW, 255, "Frame1"},
    {"Text1", Kind::TextBox, "", kBox, row(15), kBoxW, kBoxH, "Frame1"},
    {"Label4", Kind::Label, "Futa Wages after 6/30", kCaption, row(16) + 30, kCaptionW, 255, "Frame1"},
    {"Text2", Kind::TextBox, "", kBox, row(16), kBoxW, kBoxH, "Frame1"},
    {"Command1", Kind::Button, "OK", 120 + kFrameW + 120, 180, 1095, 375, nullptr, kBold},
};

const char* const kComputedBoxes[] = {"Text67", "Text68", "Text63", "Text65", "Text64", "Text32"};
const char* const kHalfYear[] = {"Label1", "Text1", "Label4", "Text2"};

frmFUTADetails& dialog() { return base::Form<frmFUTADetails>::get(); }

Currency amountIn(const QLineEdit* box) {
  return Currency::parse(base::trim(box->text())).value_or(Currency());
}
void setAmount(QLineEdit* box, Currency amount) { box->setText(amountText(amount)); }

// The credit reduction for the state the dialog shows and the wages of line 5.
Currency creditReductionNow(const frmFUTADetails& f, Currency line5) {
  return creditReduction(
      shell::SelectedYear,
      creditReductionWages(payroll::CreditReductionState, f.filledState, f.gatheredWagesByState, line5));
}

void writeBalance(frmFUTADetails& f, Currency totalTax, Currency deposits) {
  const BalanceTexts balance = balanceTexts(totalTax, deposits);
  f.box("Text65")->setText(balance.balanceDue);
  f.box("Text64")->setText(balance.overpayment);
  f.box("Text69")->setText(balance.payment);
}

// The one state of the wages the gathering could place, or nothing when they were paid in several
// states (Form 940's line 1a is for an employer of one state; Schedule A lists the others).
std::optional<QString> singleState(const QMap<QString, Currency>& byState) {
  QStringList known;
  for (auto it = byState.cbegin(); it != byState.cend(); ++it) {
    if (!it.key().isEmpty()) known << it.key();
  }
  if (known.size() > 1) return std::nullopt;
  return known.isEmpty() ? payroll::CreditReductionState : known.first();
}

}  // namespace

frmFUTADetails::frmFUTADetails() {
  base::buildForm(this, {"frmFUTADetails", "FUTA Details", 120 + kFrameW + 120 + 1095 + 120, kFrameH + 240},
                  kControls);
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->setAlignment(Qt::AlignRight);
  for (const char* name : kComputedBoxes) box(name)->setEnabled(false);
  if (shell::SelectedYear != 2011) {
    // Without the half-year rows the frame and the dialog end below "Total Tax".
    for (const char* name : kHalfYear) findChild<QWidget*>(QString::fromLatin1(name))->hide();
    const int shorter = base::twipsToPixels(row(17) - row(15), this);
    QWidget* frame = findChild<QWidget*>(QStringLiteral("Frame1"));
    frame->resize(frame->width(), frame->height() - shorter);
    resize(width(), height() - shorter);
  }

  const auto amountRow = [this](const char* name, bool lineFour) {
    base::EntryRule rule = rows::futaDetails();
    rule.recompute = [this, lineFour] {
      if (lineFour) setAmount(box("Text67"), amountIn(box("Text73")) + amountIn(box("Text77")));
      RecalcFUTADetails();
    };
    base::attachEntryRule(box(name), std::move(rule));
  };
  for (const char* name : {"Text72", "Text66", "Text1", "Text2"}) amountRow(name, false);
  for (const char* name : {"Text73", "Text77"}) amountRow(name, true);
  base::EntryRule credit = rows::futaDetails();
  credit.recompute = [this] {
    RecalcFUTADetails();
    CreditReduction = amountIn(box("Text31"));
  };
  base::attachEntryRule(box("Text31"), std::move(credit));

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("Command9")), &QPushButton::clicked, this,
          [this] { Command9_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

QLineEdit* frmFUTADetails::box(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void frmFUTADetails::Command1_Click() {
  if (shell::SelectedYear == 2011 &&
      amountIn(box("Text1")) + amountIn(box("Text2")) != amountIn(box("Text68"))) {
    base::msgBox(
        QStringLiteral("First Half FUTA Wages + Second Half FUTA Wages must = Total Taxable Wages."));
    return;
  }
  hide();
}

void frmFUTADetails::Command9_Click() {
  base::port().showModal(&base::Form<frmFUTA>::get());
  base::Form<frmFUTA>::unload();
}

// The close box keeps the figures as OK does: the builders read them from the hidden dialog.
void frmFUTADetails::closeEvent(QCloseEvent* event) {
  event->ignore();
  Command1_Click();
}

QMap<QString, Currency> creditReductionWages(const QString& shownState, const QString& filledState,
                                             const QMap<QString, Currency>& gathered, Currency line5) {
  if (shownState == filledState) {
    int known = 0;
    for (auto it = gathered.cbegin(); it != gathered.cend(); ++it) known += it.key().isEmpty() ? 0 : 1;
    if (known > 1 || gathered.contains(QString())) return gathered;
  }
  return {{shownState, line5}};
}

void CalcFUTADetails() {
  if (shell::MergeFlag == u"N") payroll::TotalDeposits = Currency();
  quickbooks::GetPayments();  // it reports its own failure; the figures go on with what was read
  FillFUTADetails();
}

void FillFUTADetails() {
  frmFUTADetails& f = dialog();
  const int year = shell::SelectedYear;
  payroll::FutaDeposited = payroll::TotalDeposits;

  f.gatheredWagesByState = payroll::FutaWagesByState;
  if (const std::optional<QString> state = singleState(f.gatheredWagesByState)) {
    payroll::CreditReductionState = *state;
  } else {
    payroll::CreditReductionState.clear();
  }
  f.filledState = payroll::CreditReductionState;
  const Currency unplaced = f.gatheredWagesByState.value(QString());
  if (!unplaced.isZero()) {
    shell::noteGatheringWarning(
        QStringLiteral("FUTA taxable wages of ") + amountText(unplaced) +
        QStringLiteral(" could not be given a state (no state unemployment line for the employee on the "
                       "paycheck); they carry no credit reduction."));
  }

  CreditReduction = Currency();
  if (year > 2010) CreditReduction = creditReductionNow(f, payroll::FutaTaxableWages);

  f.box("Text78")->setText(shell::employerBlock().stateId);
  f.box("Text76")->setText(payroll::CreditReductionState);
  f.box("Text73")->setText(QStringLiteral("0"));
  f.box("Text31")->setText(QStringLiteral(".00"));
  f.box("Text31")->setEnabled(year > 2008);

  const Currency overBase = payroll::FutaTotalPayments - payroll::FutaTaxableWages;
  setAmount(f.box("Text72"), payroll::FutaTotalPayments);
  setAmount(f.box("Text77"), overBase);
  setAmount(f.box("Text67"), overBase);
  setAmount(f.box("Text68"), payroll::FutaTaxableWages);
  setAmount(f.box("Text1"), payroll::FutaWagesFirstHalf);
  setAmount(f.box("Text2"), payroll::FutaWagesSecondHalf);

  FutaTax =
      futaTax(year, payroll::FutaTaxableWages, payroll::FutaWagesFirstHalf, payroll::FutaWagesSecondHalf);
  setAmount(f.box("Text63"), FutaTax);
  setAmount(f.box("Text32"), FutaTax + CreditReduction);
  setAmount(f.box("Text31"), CreditReduction);
  setAmount(f.box("Text66"), payroll::FutaDeposited);
  writeBalance(f, FutaTax + CreditReduction, payroll::FutaDeposited);
}

void RecalcFUTADetails() {
  frmFUTADetails& f = dialog();
  const int year = shell::SelectedYear;
  const Currency line5 = amountIn(f.box("Text72")) - amountIn(f.box("Text67"));
  setAmount(f.box("Text68"), line5);
  payroll::FutaTaxableWages = line5;

  // From 2011 the credit reduction follows the state and wages shown, and a state without a
  // reduction that year has none; before 2011 it is what the user typed in the credit box.
  payroll::CreditReductionState = f.box("Text76")->text();
  if (year > 2010) CreditReduction = creditReductionNow(f, line5);

  setAmount(f.box("Text63"), futaTax(year, line5, amountIn(f.box("Text1")), amountIn(f.box("Text2"))));
  if (year >= 2011) setAmount(f.box("Text31"), CreditReduction);
  const Currency totalTax = amountIn(f.box("Text63")) + amountIn(f.box("Text31"));
  setAmount(f.box("Text32"), totalTax);
  writeBalance(f, totalTax, amountIn(f.box("Text66")));
}

void ShowAmountPaidToState() {
  dialog().box("Text75")->setText(
      base::formatPattern(payroll::AmountPaidToState, QStringLiteral("###,###,###,###.00")));
}

}  // namespace federal::futa
