#include "federal/futa/frmfuta.h"

#include "base/entrybox.h"
#include "base/format.h"
#include "base/formkit.h"
#include "base/msgport.h"
#include "base/text.h"
#include "federal/futa/futavalues.h"
#include "payroll/totals.h"
#include "quickbooks/getpayrolldata.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <array>

namespace federal::futa {
namespace {

using base::Kind;

constexpr base::FontSpec kBold{"MS Sans Serif", 8, true};
constexpr int kQuarterTop = 420, kQuarterPitch = 360;
constexpr int quarterRow(int q) { return kQuarterTop + kQuarterPitch * (q - 1); }
constexpr int kDesignee = quarterRow(5) + 60;

const base::Control kControls[] = {
    {"Label1", Kind::Label, "FUTA Tax Liability by Quarter", 240, 120, 3255, 255, nullptr, kBold},
    {"Label2", Kind::Label, "1", 480, quarterRow(1) + 30, 300, 255},
    {"Text1", Kind::TextBox, "", 840, quarterRow(1), 1575, 285},
    {"Label3", Kind::Label, "2", 480, quarterRow(2) + 30, 300, 255},
    {"Text2", Kind::TextBox, "", 840, quarterRow(2), 1575, 285},
    {"Label4", Kind::Label, "3", 480, quarterRow(3) + 30, 300, 255},
    {"Text3", Kind::TextBox, "", 840, quarterRow(3), 1575, 285},
    {"Label5", Kind::Label, "4", 480, quarterRow(4) + 30, 300, 255},
    {"Text4", Kind::TextBox, "", 840, quarterRow(4), 1575, 285},
    {"Label8", Kind::Label, "Allow another person to discuss this return with IRS?", 240, kDesignee, 4935,
     255},
    {"Option1", Kind::Option, "Yes. Complete below", 480, kDesignee + 330, 2295, 285},
    {"Option2", Kind::Option, "No", 2880, kDesignee + 330, 1095, 285},
    {"Label6", Kind::Label, "Third Party Designee", 240, kDesignee + 780, 3255, 255, nullptr, kBold},
    {"Label7", Kind::Label, "Name", 480, kDesignee + 1140, 1335, 255},
    {"Text5", Kind::TextBox, "", 1920, kDesignee + 1110, 3015, 285},
    {"Label9", Kind::Label, "Phone Number", 480, kDesignee + 1500, 1335, 255},
    {"MaskEdBox1", Kind::TextBox, "", 1920, kDesignee + 1470, 1575, 285},
    {"Label10", Kind::Label, "PIN", 480, kDesignee + 1860, 1335, 255},
    {"MaskEdBox2", Kind::TextBox, "", 1920, kDesignee + 1830, 975, 285},
    {"Command1", Kind::Button, "OK", 3840, 420, 1095, 375, nullptr, kBold},
    {"Command2", Kind::Button, "Cancel", 3840, 900, 1095, 375},
};

constexpr std::array<const char*, 3> kDesigneeBoxes = {"Text5", "MaskEdBox1", "MaskEdBox2"};
constexpr std::array<const char*, 4> kQuarterBoxes = {"Text1", "Text2", "Text3", "Text4"};

QString quarterText(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("###,###,###,###.00"));
}
Currency amountOf(const QString& trimmed) { return Currency::parse(trimmed).value_or(Currency()); }

}  // namespace

frmFUTA::frmFUTA() {
  base::buildForm(this, {"frmFUTA", "FUTA", 5175, kDesignee + 2280}, kControls);
  box("MaskEdBox2")->setInputMask(QStringLiteral("00000;_"));
  for (const char* name : kQuarterBoxes) {
    box(name)->setAlignment(Qt::AlignRight);
    base::attachSelectOnFocus(box(name));
  }
  box("Text1")->setText(quarterText(payroll::FutaLiabilityQ1));
  box("Text2")->setText(quarterText(payroll::FutaLiabilityQ2));
  box("Text3")->setText(quarterText(payroll::FutaLiabilityQ3));
  box("Text4")->setText(quarterText(payroll::FutaLiabilityQ4 + CreditReduction));
  option("Option2")->setChecked(true);
  for (const char* name : kDesigneeBoxes) box(name)->setEnabled(false);
  // Choosing "No" afterwards leaves the boxes as they are; OK stores nothing of them then.
  connect(option("Option1"), &QRadioButton::clicked, this, [this] {
    for (const char* name : kDesigneeBoxes) box(name)->setEnabled(true);
  });
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          [this] { Command1_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { Command2_Click(); });
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

QLineEdit* frmFUTA::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QRadioButton* frmFUTA::option(const char* name) const {
  return findChild<QRadioButton*>(QString::fromLatin1(name));
}

void frmFUTA::Command1_Click() {
  std::array<QString, 4> texts;
  for (std::size_t q = 0; q < texts.size(); ++q) {
    QLineEdit* quarter = box(kQuarterBoxes[q]);
    texts[q] = base::trim(quarter->text());
    // The amount's own reading decides: a number too large for an amount is refused, not taken as 0.
    if (!texts[q].isEmpty() && !Currency::parse(texts[q])) {
      base::msgBox(QStringLiteral("Invalid Amount"));
      quarter->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // The designee's phone is read by its digits, however typed; only a designee's is checked.
  if (option("Option1")->isChecked() &&
      !base::runEntryCheck(box("MaskEdBox1"), base::phoneEntryRule(QStringLiteral("Phone Number"))))
    return;
  payroll::FutaLiabilityQ1 = amountOf(texts[0]);
  payroll::FutaLiabilityQ2 = amountOf(texts[1]);
  payroll::FutaLiabilityQ3 = amountOf(texts[2]);
  payroll::FutaLiabilityQ4 = amountOf(texts[3]) - CreditReduction;
  if (option("Option1")->isChecked()) {
    DesigneeName = base::trim(box("Text5")->text());
    DesigneePhone = box("MaskEdBox1")->text();
    DesigneePin = box("MaskEdBox2")->text();
    quickbooks::DesigneeFlag = QStringLiteral("Y");
  } else {
    DesigneeName.clear();
    DesigneePhone.clear();
    DesigneePin.clear();
    quickbooks::DesigneeFlag = QStringLiteral("N");
  }
  hide();
}

void frmFUTA::Command2_Click() { hide(); }

}  // namespace federal::futa
