/*
 * Builds the detail dialog shared by the A-1 and A-6 from one table of controls and keeps its
 * totals in step with its lines. The Calc functions turn payroll totals into a set of texts and
 * write them into the boxes, so the boxes themselves are the dialog's data. When an entry rule
 * accepts a changed line, the lines are read back from the boxes, totalled and written out again.
 * The chosen report is read only in the constructor, so it must be set before the first access
 * that loads the form.
 */
#include "states/al/frmala1.h"

#include "base/entrybox.h"
#include "base/formkit.h"
#include "base/forms.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "states/al/withholding.h"
#include "states/entryrows.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace states::al {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};

// One line a row: the caption on the left, the box on the right.
constexpr int kCaption = 240, kCaptionW = 2295, kBox = 2655, kBoxW = 1695, kBoxH = 285;
// Top of row n, 375 apart: row(0) is 240 and row(10) is 3990. The form's height uses row(11), one
// past the last row, so a new row has to move that too.
constexpr int row(int n) { return 240 + 375 * n; }
constexpr int kOk = kBox + kBoxW + 360, kFormW = kOk + 1095 + 240;

// The names are keys: the constructor, recalculate() and the PDF reader find the widgets by them,
// and a renamed box would come back null. The numbers do not follow the rows: Text9 is Total
// Remitted on row 7, Text8 the title on row 10.
const base::Control kControls[] = {
    {"Label1", Kind::Label, "Number of Employees", kCaption, row(0) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text1", Kind::TextBox, "", kBox, row(0), kBoxW, kBoxH},
    {"Label2", Kind::Label, "Income Tax Withheld", kCaption, row(1) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text2", Kind::TextBox, "", kBox, row(1), kBoxW, kBoxH},
    {"Label3", Kind::Label, "Payments this quarter", kCaption, row(2) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text3", Kind::TextBox, "", kBox, row(2), kBoxW, kBoxH},
    {"Label4", Kind::Label, "Credit for Overpayments", kCaption, row(3) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text4", Kind::TextBox, "", kBox, row(3), kBoxW, kBoxH},
    {"Label5", Kind::Label, "Delinquent Penalty", kCaption, row(4) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text5", Kind::TextBox, "", kBox, row(4), kBoxW, kBoxH},
    {"Label6", Kind::Label, "Interest", kCaption, row(5) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text6", Kind::TextBox, "", kBox, row(5), kBoxW, kBoxH},
    {"Label7", Kind::Label, "Total Due", kCaption, row(6) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text7", Kind::TextBox, "", kBox, row(6), kBoxW, kBoxH},
    {"Label9", Kind::Label, "Total Remitted", kCaption, row(7) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text9", Kind::TextBox, "", kBox, row(7), kBoxW, kBoxH},
    {"Check1", Kind::CheckBox, "Check if Final Return", kCaption, row(8), kCaptionW + kBoxW, 255},
    {"Check2", Kind::CheckBox, "Payment Made using EFT", kCaption, row(9), kCaptionW + kBoxW, 255},
    {"Label8", Kind::Label, "Title", kCaption, row(10) + 30, kCaptionW, 255, nullptr, kBold},
    {"Text8", Kind::TextBox, "", kBox, row(10), kBoxW, kBoxH},
    {"Command1", Kind::Button, "OK", kOk, 240, 1095, 375, nullptr, kBold},
};

// The lines whose change recomputes Total Due.
const char* const kLineBoxes[] = {"Text2", "Text3", "Text4", "Text5", "Text6"};

frmALA1& dialog() { return base::Form<frmALA1>::get(); }

void writeTexts(frmALA1& f, const QuarterTexts& t) {
  f.box("Text1")->setText(t.employees);
  f.box("Text2")->setText(t.withheld);
  // Without a payments text the hidden box is left as it is, and recalculate() counts it as zero.
  if (t.payments) f.box("Text3")->setText(*t.payments);
  f.box("Text4")->setText(t.credit);
  f.box("Text5")->setText(t.penalty);
  f.box("Text6")->setText(t.interest);
  f.box("Text7")->setText(t.totalDue);
  f.box("Text9")->setText(t.remitted);
}

}  // namespace

frmALA1::frmALA1() {
  const bool monthly = shell::ChosenReport == shell::ReportCode::AlA6;
  base::buildForm(this, {"frmALA1", monthly ? "AL-A6 Details" : "AL-A1 Details", kFormW, row(11) + 120},
                  kControls);
  if (monthly) {
    findChild<QLabel*>(QStringLiteral("Label3"))->hide();
    box("Text3")->hide();
  }
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    // The title is free text, so it keeps the default alignment and gets no entry rule below.
    if (e->objectName() != u"Text8") e->setAlignment(Qt::AlignRight);
  }
  box("Text7")->setEnabled(false);

  base::EntryRule count = rows::stateDialogBlankZero(QStringLiteral("###,##0"));
  count.zeroText = QStringLiteral("0");
  base::attachEntryRule(box("Text1"), std::move(count));
  for (const char* name : kLineBoxes) {
    // A new rule for each box, because attaching moves it away.
    base::EntryRule line = rows::stateDialogBlankZero();
    line.recompute = [this] { recalculate(); };
    base::attachEntryRule(box(name), std::move(line));
  }
  // No recompute here: recalculate() writes Text9 itself and would replace the amount just typed
  // with the total due.
  base::attachEntryRule(box("Text9"), rows::stateDialogBlankZero());

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

QLineEdit* frmALA1::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

QCheckBox* frmALA1::check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }

void frmALA1::Command1_Click() { hide(); }

// Works from the box texts, not from the payroll totals, so corrections to other lines count too.
// With 1000 withheld, 600 payments, 50 credit, 20 penalty and 5 interest, both total boxes get
// "375.00".
void frmALA1::recalculate() {
  // A box that holds no amount (the A-6's hidden, empty payments box) counts as zero.
  const auto line = [this](const char* name) { return boxAmount(box(name)->text()).value_or(Currency()); };
  const QuarterLines lines{.withheld = line("Text2"),
                           .payments = line("Text3"),
                           .credit = line("Text4"),
                           .penalty = line("Text5"),
                           .interest = line("Text6")};
  const QString due = amountText(lines.totalDue());
  box("Text7")->setText(due);
  box("Text9")->setText(due);
}

void CalcALA1() {
  writeTexts(dialog(), a1Texts(payroll::W2Count, payroll::StateTaxWithheld, payroll::TotalDeposits));
}

void CalcALA6() { writeTexts(dialog(), a6Texts(payroll::W2Count, payroll::StateTaxWithheld)); }

}  // namespace states::al
