#pragma once
// The send-keys notation of keystroke strings:
//   a character types itself ("R", " ", "a");
//   "+", "^" and "%" hold Shift, Ctrl and Alt for the next key, or for a group in parentheses
//   ("%(M)" is Alt with M, "^({ENTER})" Ctrl with Enter); a modifier with nothing after it presses
//   and releases that key alone ("%");
//   a name in braces is one key ("{ENTER}", "{DOWN}", "{TAB}", "{ESC}", "{DELETE}"), optionally
//   repeated ("{DOWN 3}"); "~" is Enter;
//   a special character in braces types itself: "{+}", "{^}", "{%}", "{~}", "{(}", "{)}", "{[}",
//   "{]}", "{{}", "{}}".

#include <QtCore/QString>
#include <optional>
#include <vector>

namespace platform::winauto {

struct KeyStroke {
  // A key name in upper case ("ENTER", "DOWN"), one character, or empty for a modifier pressed alone.
  QString key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool isNamed() const { return key.size() > 1; }
  bool plain() const { return !shift && !ctrl && !alt; }
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The strokes of a keystroke string; nothing when it is not in the notation (an unknown key name,
// an unclosed brace or parenthesis, a stray ")").
std::optional<std::vector<KeyStroke>> parseSendKeys(const QString& keys);

// The keystroke string that types the text literally: every character with a meaning in the
// notation is put in braces ("a+b (1)" -> "a{+}b {(}1{)}").
QString sendKeysLiteral(const QString& text);

// The text a run of plain character strokes types; nothing when a stroke is a named key or holds
// Ctrl or Alt (Shift with a character types that character).
std::optional<QString> typedText(const std::vector<KeyStroke>& strokes);

}  // namespace platform::winauto
