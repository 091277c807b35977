#pragma once
// The one way the program talks to the user in a modal way: message boxes, questions, file dialogs
// and showing a form modal or modeless. The GUI installs the Qt implementation; tests install a
// scripted double that answers from a script and records what was shown.

#include <QtCore/QString>
#include <optional>

class QWidget;

namespace base {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
  QString text;
  QString title;  // empty: the application title
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  bool systemModal = false;
  // The button Return presses; nothing for the box's own choice (its first button).
  std::optional<Answer> defaultAnswer = std::nullopt;
  // The button Esc presses; nothing for the box's own choice (Cancel or No where the box has one).
  std::optional<Answer> escapeAnswer = std::nullopt;
};

struct FileDialogRequest {
  QString title;
  QString fileName;    // proposed name, may be empty
  QString filter;      // "Description|pattern|Description|pattern", as the program writes it
  QString initialDir;  // empty: the dialog's own choice
};

class MessagePort {
 public:
  virtual ~MessagePort() = default;
  // Shows the message and returns the button pressed. The title is already resolved.
  virtual Answer showMessage(const Message& message) = 0;
  // Full path of the chosen file; nothing when the user cancels.
  virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
  // Shows the form modal and returns once it is hidden or destroyed. Esc closes a form that is not
  // a dialog as its close box does, unless the form answers Esc itself (closeOnEscape).
  virtual void showModal(QWidget* form) = 0;
  virtual void showModeless(QWidget* form) = 0;
};

// Esc anywhere in the form, when neither the control with the focus nor the form itself takes
// it, closes the form as its close box does: a modal form can always be left without going
// through its OK. Installing it twice has no further effect. The ports call it for every form
// they show modal.
void closeOnEscape(QWidget* form);

// The installed port; the standing port unless another was installed.
MessagePort& port();
// Installs a port (not owned); nullptr puts the standing port back.
void setPort(MessagePort* port);
// The port in use while none is installed (not owned): the Qt port, unless another is named here.
// nullptr makes it the Qt port again. Test programs name one that fails the test at any box, so
// that a box nobody expected ends the test instead of waiting for a click.
void setStandingPort(MessagePort* port);

// Title given to a message box that names none: the main window's caption.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Convenience over port().showMessage with the title resolved.
Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = QString(),
              Icon icon = Icon::None, bool systemModal = false);
Answer msgBox(Message message);

// "Description|pattern|..." to Qt's "Description (pattern);;...".
QString qtFilterFromPipes(const QString& filter);

}  // namespace base
