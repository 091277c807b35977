#pragma once
// The script of a scripted session: one user step a line. See README.md beside this file.

#include "base/msgport.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <stdexcept>
#include <vector>

namespace qmsession {

enum class StepKind {
  Report,    // report <entry of the report list>
  Year,      // year <text typed into the tax year box>
  Quarter,   // quarter <1-4 or an entry of the quarter list>
  From,      // from <date typed into From>
  To,        // to <date typed into To>
  Press,     // press <caption or name of a button of the open dialog, else of the main window>
  ViewForm,  // view-form: "View Form", which must show a document
  Set,       // set <box name> <text>: typed into the box of the open dialog (or main window), then Tab
  Answer,    // answer <button, or Return or Esc> <part of the text>: answers the next message
  File,      // file <path>: the path chosen in the next file dialog
  Window,    // window <name>: set and press act in that window shown beside the main window; "main"
             // returns them to the main window
};

// A key a message is answered by, in place of a button named.
enum class Key { None, Return, Esc };

struct Step {
  StepKind kind = StepKind::Press;
  QString target;  // the entry, text, date, button, box, path, or the part of a message's text
  QString text;    // Set: the text typed
  base::Answer answer = base::Answer::Ok;  // Answer: the button pressed
  Key key = Key::None;                     // Answer: the key pressed instead, when one is
  bool mainWindow = false;                 // a main-window button named by the step itself
  QString where;                           // "<file>:<line>" or "--step <n>", for messages
  QString source;                          // the line as written
};

// A script that cannot be run: where and why.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The steps of the lines; blank lines and lines starting with "#" are skipped. Each step is named
// "<origin>:<line number>" in messages. Throws ScriptError naming the line for a step it does not
// know, or one whose arguments are missing or wrong.
std::vector<Step> stepsOfLines(const QStringList& lines, const QString& origin);
// One step, named `where` in messages; throws ScriptError as above, and for an empty text.
Step stepOfText(const QString& text, const QString& where);

// The button a script names ("OK", "Yes", ... case not counted); throws ScriptError otherwise.
base::Answer answerNamed(const QString& name);
QString answerName(base::Answer answer);

}  // namespace qmsession
