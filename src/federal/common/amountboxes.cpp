#include "federal/common/amountboxes.h"

#include "base/format.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "federal/entryrows.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace federal {

namespace {
const QString kAmountPattern = QStringLiteral("###,###,###.00");
}

QString amountText(Currency amount) { return base::formatPattern(amount, kAmountPattern); }

void setAmount(QLineEdit* box, Currency amount) { box->setText(amountText(amount)); }

Currency amountIn(const QLineEdit* box) { return Currency::parse(box->text()).value_or(Currency()); }

base::EntryRule amountRow(Currency* variable, std::function<void()> recalculate) {
  base::EntryRule rule = federal::rows::return941Amount();
  if (variable) rule.store = [variable](Currency value) { *variable = value; };
  rule.recompute = std::move(recalculate);
  return rule;
}

base::EntryRule finalWagesDateRow() {
  base::EntryRule rule = federal::rows::return941Date();
  rule.blank = base::BlankRule::Passes;
  return rule;
}

void attachFinalReturnAndOverpaymentRules(QWidget* dialog, QCheckBox* finalReturn, QLineEdit* finalWagesDate,
                                          QCheckBox* applyToNext, QCheckBox* refund) {
  QObject::connect(finalReturn, &QCheckBox::toggled, dialog, [finalWagesDate](bool on) {
    if (on) finalWagesDate->setEnabled(true);
  });
  QObject::connect(applyToNext, &QCheckBox::toggled, dialog, [refund](bool on) {
    if (on) refund->setChecked(false);
  });
  QObject::connect(refund, &QCheckBox::toggled, dialog, [applyToNext](bool on) {
    if (on) applyToNext->setChecked(false);
  });
}

bool stateCodeAndScheduleGiven(const QLineEdit* stateCode,
                               std::initializer_list<const QCheckBox*> schedules) {
  if (stateCode->text().size() != 2) {
    base::msgBox(QStringLiteral("Please Enter 2 Character State Code where you made deposits"));
    return false;
  }
  if (std::none_of(schedules.begin(), schedules.end(), [](const QCheckBox* c) { return c->isChecked(); })) {
    base::msgBox(QStringLiteral("Please Select Deposit Schedule"));
    return false;
  }
  return true;
}

MonthlySummaryBoxes::MonthlySummaryBoxes(std::vector<QLineEdit*> months, QLineEdit* total)
    : months_(std::move(months)),
      total_(total),
      typed_(months_.size(), false),
      edited_(months_.size(), false) {
  for (std::size_t i = 0; i < months_.size(); ++i) {
    QLineEdit* month = months_[i];
    // Only the user's own editing makes a month his, and only once the box keeps his figure; the
    // dialog's writing does not, and neither does an entry the box refuses and puts the figure back.
    base::EntryRule rule = amountRow(nullptr, {});
    rule.store = [this, i](Currency) {
      if (edited_[i]) typed_[i] = true;
      edited_[i] = false;
    };
    rule.afterInvalid = [this, i] { edited_[i] = false; };
    base::attachEntryRule(month, std::move(rule));
    QObject::connect(month, &QLineEdit::textEdited, total_, [this, i] { edited_[i] = true; });
    QObject::connect(month, &QLineEdit::textChanged, total_, [this] { keepTotal(); });
  }
}

// A figure he typed and the box has not judged yet (the dialog closed by its close box while he was
// in it) is his when it is an amount, as the form would print it.
bool MonthlySummaryBoxes::usersOwn(std::size_t month) const {
  const QString text = months_[month]->text();
  return typed_[month] || (edited_[month] && base::isNumeric(text) && Currency::parse(text).has_value());
}

void MonthlySummaryBoxes::show(std::span<const Currency> amounts) {
  for (std::size_t i = 0; i < months_.size() && i < amounts.size(); ++i) {
    if (!usersOwn(i)) setAmount(months_[i], amounts[i]);
  }
  keepTotal();
}

void MonthlySummaryBoxes::keepTotal() {
  Currency total;
  for (const QLineEdit* month : months_) total += amountIn(month);
  setAmount(total_, total);
}

}  // namespace federal
