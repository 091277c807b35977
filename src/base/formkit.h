#pragma once
// The form kit: a form's controls are built from a layout table in the form's source, by one
// function. Places are in twips (1/1440 inch), turned into pixels through the form's logical DPI
// (15 twips a pixel at 96 DPI). Every control's objectName is its design name ("Text10",
// "Command3"), so code and tests find it by name.

#include <QtCore/QString>
#include <span>

class QWidget;

namespace base {

enum class Kind {
  Frame,         // QGroupBox; its children are placed inside it
  Label,         // QLabel
  TextBox,       // QLineEdit
  MultiLineBox,  // QPlainTextEdit
  Button,        // QPushButton
  CheckBox,      // QCheckBox
  Option,        // QRadioButton; option buttons sharing a parent are one group
  DropDownList,  // QComboBox that only picks from its list
  ComboBox,      // QComboBox with an editable box
  ListBox,       // QListWidget
  DateBox,       // base::MaskedDateBox
  UpDown,        // base::UpDown (the spinner beside a box)
  ProgressBar,   // QProgressBar
  Line,          // QFrame drawn as a horizontal or vertical line
};

struct FontSpec {
  const char* family = nullptr;  // nullptr: the form's font
  int points = 0;                // 0: the form's size
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct Control {
  const char* name;
  Kind kind;
  const char* caption;  // label and button text, frame title; "&" marks an access key
  int left;
  int top;
  int width;
  int height;
  const char* parent = nullptr;  // a Frame's name, or nullptr for the form itself
  FontSpec font = {};
};

struct FormSpec {
  const char* name;
  const char* caption;
  int width;   // client area, twips
  int height;  // client area, twips
  FontSpec font = {"MS Sans Serif", 8};
};

// Gives the form its name, caption, size and font, then creates every control of the table in
// order (a Frame must come before the controls it holds), and lets Return press its buttons
// (pressButtonsOnReturn). Throws std::invalid_argument for a parent that is not an earlier Frame of
// the table.
void buildForm(QWidget* form, const FormSpec& spec, std::span<const Control> controls);

// Return and Enter in the form press the push button that has the focus, as Space does; where no
// push button has it, the form's enabled default button (QPushButton::setDefault), if it has one.
// A multi-line box keeps Return for its new line and a grid's cell editor for the cell; Return on a
// grid that is not editing, which the grid lets pass, presses nothing either. A dialog (QDialog)
// does all this on its own and is left alone. Installing it twice has no further effect.
void pressButtonsOnReturn(QWidget* form);

// Twips to pixels for the given widget's screen.
int twipsToPixels(int twips, const QWidget* reference);

// The fonts the layouts were made with are mapped to metric-compatible families present here.
void installFontSubstitutions();

}  // namespace base
