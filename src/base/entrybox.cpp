#include "base/entrybox.h"

#include "base/address.h"
#include "base/dates.h"
#include "base/format.h"
#include "base/maskeddatebox.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "base/text.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>

namespace base {
namespace {

QLineEdit* editorOf(QWidget* box) {
  if (auto* date = qobject_cast<MaskedDateBox*>(box)) return date->editor();
  return qobject_cast<QLineEdit*>(box);
}

bool isBlankText(const QString& text, BlankRule rule) {
  if (rule == BlankRule::PassesUntrimmed || rule == BlankRule::EmptiedStoresZero) return text.isEmpty();
  return trim(text).isEmpty();
}

bool passesTest(QWidget* box, const QString& text, CheckKind kind) {
  switch (kind) {
    case CheckKind::None:
      return true;
    case CheckKind::Amount:
      return isNumeric(text) && Currency::parse(text).has_value();
    case CheckKind::Date:
      return isDate(text);
    case CheckKind::Length2:
      return text.size() == 2;
    case CheckKind::Phone:
      return readPhone(text).has_value();
  }
  (void)box;
  return true;
}

void selectAllOf(QWidget* box) {
  if (QLineEdit* e = editorOf(box)) e->setSelection(0, static_cast<int>(boxText(box).size()));
}

class EntryFilter : public QObject {
 public:
  EntryFilter(QWidget* box, EntryRule rule, bool checks, std::function<void()> onLeave = {})
      : QObject(box), box_(box), rule_(std::move(rule)), checks_(checks), onLeave_(std::move(onLeave)) {
    QWidget* target = editorOf(box) ? static_cast<QWidget*>(editorOf(box)) : box;
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // The box's own focus step runs first: a masked box entered by Tab would otherwise move its
      // caret to the first blank afterwards and drop the selection.
      watched->event(event);
      selectAllOf(box_);
      if (rule_.remembering) FieldUndoText() = boxText(box_);
      return true;
    } else if (event->type() == QEvent::FocusOut && (checks_ || onLeave_) && !running_) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Losing activation to another window (our own message box among them) is not leaving
      // the box, and neither is its window closing (the close box, Esc): the focus goes as the
      // window is hidden or destroyed, and a refusal then would keep the user in a window that
      // is already gone.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
          box_->window()->isVisible()) {
        running_ = true;
        if (onLeave_) {
          onLeave_();
        } else {
          runEntryCheck(box_, rule_);
        }
        running_ = false;
      }
    }
    return false;
  }

 private:
  QWidget* box_;
  EntryRule rule_;
  bool checks_;
  std::function<void()> onLeave_;
  bool running_ = false;
};

}  // namespace

QString& FieldUndoText() {
  static QString text;
  return text;
}

QString boxText(const QWidget* box) {
  if (auto* date = qobject_cast<const MaskedDateBox*>(box)) return date->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
  return QString();
}

void setBoxText(QWidget* box, const QString& text) {
  if (auto* date = qobject_cast<MaskedDateBox*>(box)) {
    date->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(box)) {
    edit->setText(text);
  }
}

bool runEntryCheck(QWidget* box, const EntryRule& rule) {
  QString text = boxText(box);
  if (auto* date = qobject_cast<MaskedDateBox*>(box); date && date->isEmptyPicture()) {
    return true;  // the empty picture is a blank date box
  }
  const bool blank = isBlankText(text, rule.blank);
  if (blank) {
    switch (rule.blank) {
      case BlankRule::Passes:
      case BlankRule::PassesUntrimmed:
        return true;
      case BlankRule::PassesAndRecalc:
        if (rule.recompute) rule.recompute();
        return true;
      case BlankRule::EmptiedStoresZero:
        if (rule.remembering && !FieldUndoText().isEmpty()) {
          if (rule.store) rule.store(Currency{});
          if (rule.recompute) rule.recompute();
        }
        return true;
      case BlankRule::BecomesZero:
        setBoxText(box, rule.zeroText);
        text = rule.zeroText;
        break;
      case BlankRule::Fails:
        break;
    }
  }

  if (passesTest(box, text, rule.check)) {
    if (rule.check == CheckKind::Amount) {
      if (!rule.pattern.isEmpty()) {
        QString shown = formatPattern(*Currency::parse(text), rule.pattern);
        if (!rule.thenPattern.isEmpty()) {
          shown = formatPattern(Currency::parse(shown).value_or(Currency{}), rule.thenPattern);
        }
        setBoxText(box, shown);
      }
      // The stored amount is the amount as shown. A pattern that shows nothing for zero ("###")
      // stores zero.
      if (rule.store) rule.store(Currency::parse(boxText(box)).value_or(Currency{}));
    }
    if (rule.recompute) rule.recompute();
    return true;
  }

  msgBox(rule.message, Buttons::Ok, rule.title);
  switch (rule.invalidLeaves) {
    case InvalidLeaves::Remembered:
      setBoxText(box, FieldUndoText());
      break;
    case InvalidLeaves::ZeroText:
      setBoxText(box, rule.zeroText);
      break;
    case InvalidLeaves::Entry:
      break;
  }
  if (rule.afterInvalid) rule.afterInvalid();
  if (rule.focusBack) box->setFocus(Qt::OtherFocusReason);
  return false;
}

EntryRule phoneEntryRule(const QString& caption) {
  EntryRule rule;
  rule.check = CheckKind::Phone;
  rule.blank = BlankRule::Passes;
  rule.message = phoneRefusal(caption);
  rule.title = QString::fromUtf16(kPhoneRefusalTitle);
  rule.invalidLeaves = InvalidLeaves::Entry;
  return rule;
}

void attachEntryRule(QWidget* box, EntryRule rule) { new EntryFilter(box, std::move(rule), true); }

void attachLeaveHandler(QWidget* box, std::function<void()> onLeave) {
  new EntryFilter(box, EntryRule{}, false, std::move(onLeave));
}

void attachSelectOnFocus(QWidget* box, bool remembering) {
  EntryRule rule;
  rule.remembering = remembering;
  new EntryFilter(box, std::move(rule), false);
}

}  // namespace base
