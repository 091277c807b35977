#pragma once
// The behaviour every entry box shares, written once and parameterised per box.
//
// Focus-in selects the whole text (caret at the start of the selection); a remembering box also
// copies its text into FieldUndoText. Focus-out, when the focus moves to another control of the
// same application (not when the window merely loses activation, as it does under a message box),
// runs the box's check (not when the box's window is closing, by its close box or Esc):
//   1. blank rule: blank passes (nothing changes), blank becomes the zero text, or blank fails;
//   2. the test: a number, a date, exactly two characters, or a telephone number (readPhone);
//   3. valid: rewrite with the display pattern, store the value shown, recompute the dependants;
//   4. invalid: the message (OK only, no icon), then the remembered text, the zero text or the
//      entry stays, then the focus back where the row says so.

#include "base/currency.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace base {

// Text of the last remembering box when it received the focus; one slot for the whole program.
QString& FieldUndoText();

enum class CheckKind { None, Amount, Date, Length2, Phone };
enum class BlankRule {
  Fails,            // an empty text goes to the test and fails it
  Passes,           // trimmed text empty: nothing happens
  PassesUntrimmed,  // only a truly empty text passes
  // Only a truly empty text passes; when a remembering box held text as the focus came in (the
  // user cleared it), the value is stored as zero and the window's recalculation runs.
  EmptiedStoresZero,
  PassesAndRecalc,  // blank passes, but the window's recalculation still runs
  BecomesZero,      // the box gets the zero text, then the test runs on it
};
enum class InvalidLeaves { Remembered, ZeroText, Entry };

struct EntryRule {
  bool remembering = false;
  CheckKind check = CheckKind::None;
  BlankRule blank = BlankRule::Fails;
  QString pattern;      // empty: the text stays as typed
  QString thenPattern;  // a second pattern applied to the first one's result, or empty
  QString zeroText = QStringLiteral("0.00");
  QString message;
  QString title;  // empty: the application title
  InvalidLeaves invalidLeaves = InvalidLeaves::Entry;
  bool focusBack = true;
  std::function<void(Currency)> store;  // receives the value as shown
  std::function<void()> recompute;      // dependants, then the window's recalculation
  std::function<void()> afterInvalid;   // a window's extra step on the invalid path
};

// The rule of a box that takes a telephone number, named by its caption ("Contact Phone"): a blank
// box passes, a telephone number as base::readPhone reads it (an extension after it included) stays
// as typed, and anything else is refused with base::phoneRefusal titled "Invalid Phone", the entry
// staying and the focus going back to it. A dialog runs it on its boxes when OK takes them
// (runEntryCheck).
EntryRule phoneEntryRule(const QString& caption);

// Attaches the behaviour to a QLineEdit or a MaskedDateBox. The rule lives as long as the box.
void attachEntryRule(QWidget* box, EntryRule rule);
// Focus-in behaviour only.
void attachSelectOnFocus(QWidget* box, bool remembering = false);
// Focus-in behaviour, and a box's own step in place of the check when the focus leaves it for
// another control (as for the check above, not when the window only loses activation). The step
// is not re-entered while it runs.
void attachLeaveHandler(QWidget* box, std::function<void()> onLeave);

// The focus-out check itself, for code that needs to run it outside a focus change. Returns true
// when the entry was accepted (or blank passed).
bool runEntryCheck(QWidget* box, const EntryRule& rule);

// Text of a QLineEdit or MaskedDateBox, and setting it.
QString boxText(const QWidget* box);
void setBoxText(QWidget* box, const QString& text);

}  // namespace base
