/*
 * Takes the steps against the live windows and answers what the program asks meanwhile, all from
 * one list with one cursor, next_. A step such as a button press can make the program call back
 * into showMessage, fileDialog or showModal before the press returns, and these use up the steps
 * that follow. An answer therefore stands in the script after the step that brings its message.
 * The stack modal_ and the window beside_ decide where a step acts. A step that cannot be taken
 * ends the process through fail.
 */
#include "session.h"

#include "base/maskeddatebox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qmsession {

namespace {

// How long a viewer standing in for the desktop's may take.
constexpr int kViewerMostMs = 120'000;

void say(const QString& line) {
  std::fputs(qPrintable(line), stdout);
  std::fputc('\n', stdout);
}

// The caption a user reads on a button: without its access-key marks.
QString captionOf(const QAbstractButton* button) {
  QString caption = button->text();
  // A doubled mark stands for a real ampersand, so it is put aside while the single ones are
  // removed: "Save && &Close" becomes "Save & Close".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(u'&');
  caption.replace(u'\x01', u'&');
  return caption.trimmed();
}

QString nameOf(const QWidget* window) {
  const QString title = window->windowTitle();
  return title.isEmpty() ? window->objectName() : QStringLiteral("\"%1\"").arg(title);
}

// Keeps a script from giving an answer the message has no button for, which a user could never do.
bool offers(base::Buttons buttons, base::Answer answer) {
  using base::Answer;
  switch (buttons) {
    case base::Buttons::Ok:
      return answer == Answer::Ok;
    case base::Buttons::OkCancel:
      return answer == Answer::Ok || answer == Answer::Cancel;
    case base::Buttons::YesNo:
      return answer == Answer::Yes || answer == Answer::No;
    case base::Buttons::YesNoCancel:
      return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case base::Buttons::RetryCancel:
      return answer == Answer::Retry || answer == Answer::Cancel;
    case base::Buttons::AbortRetryIgnore:
      return answer == Answer::Abort || answer == Answer::Retry || answer == Answer::Ignore;
  }
  return false;
}

// Steps that act in the window open in front; the others act in the main window only.
bool actsInDialog(StepKind kind) {
  // Answer and File are let through although they press nothing: take then fails with the more
  // exact reason that no message or file dialog came.
  return kind == StepKind::Set || kind == StepKind::Press || kind == StepKind::Answer ||
         kind == StepKind::File;
}

// Leaves the focused box as the Tab key does.
void tabOut(QWidget* from) { QTest::keyClick(from, Qt::Key_Tab); }

}  // namespace

Session::Session(std::vector<Step> steps) : steps_(std::move(steps)) {}

// Does not return, and callers rely on that: they use pointers and indexes after a check without
// testing them again. _Exit runs no destructors and need not flush the streams, hence the flushes
// by hand, stdout first so that the log stands before the reason. Before the first step current_
// is null and the reason goes without a place.
void Session::fail(const QString& why) const {
  std::fflush(stdout);
  QString text = QStringLiteral("qmsession: ");
  if (current_) text += current_->where + QStringLiteral(": ") + current_->source + QStringLiteral(": ");
  text += why + u'\n';
  std::fputs(qPrintable(text), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// Only notes the end and returns to the program. take looks at ended_ once the step is over, and
// fails if steps are left.
void Session::programEnded(int exitCode) {
  ended_ = true;
  say(QStringLiteral("  the program ends (exit code %1)").arg(exitCode));
}

void Session::activate(QWidget* window) {
  QApplication::setActiveWindow(window);
  (void)QTest::qWaitForWindowActive(window);
}

// The cursor moves on before take runs, so that a message or dialog raised by the step finds the
// step after it. It need not start at 0, as messages answered during the program's start have
// already used steps.
void Session::run(QWidget& mainWindow) {
  mainWindow_ = &mainWindow;
  activate(mainWindow_);
  while (next_ < steps_.size()) take(steps_[next_++]);
}

void Session::take(const Step& step) {
  // Calls nest: a press that opens a dialog is still under way while showModal takes the dialog's
  // steps. The outer step is put back at the end, so a later failure names the right one.
  const Step* outer = std::exchange(current_, &step);
  say(step.where + QStringLiteral(": ") + step.source);
  QElapsedTimer timer;
  timer.start();
  switch (step.kind) {
    case StepKind::Report:
      chooseReport(step);
      break;
    case StepKind::Year:
      typeIntoBox(step);
      break;
    case StepKind::Quarter:
      chooseQuarter(step);
      break;
    case StepKind::From:
      typeDate(step, "MaskedEdit1");
      break;
    case StepKind::To:
      typeDate(step, "MaskedEdit2");
      break;
    case StepKind::Press:
      press(step);
      break;
    case StepKind::ViewForm:
      viewForm(step);
      break;
    case StepKind::Set:
      typeIntoBox(step);
      break;
    case StepKind::Answer:
      // showMessage uses up answer steps itself, so one that arrives here had no message waiting
      // for it. The same holds for File and fileDialog. No break is needed, as fail does not
      // return.
      fail(QStringLiteral("no message came to answer: none containing \"%1\"%2")
               .arg(step.target, openDialog()));
    case StepKind::File:
      fail(QStringLiteral("no file dialog came to answer with %1%2").arg(step.target, openDialog()));
    case StepKind::Window:
      chooseWindow(step);
      break;
  }
  // Lets events the step has queued run now, so that their work counts in its time and what they
  // raise belongs to this step.
  QCoreApplication::processEvents();
  // The time of a step that opened a dialog includes all the steps taken in that dialog.
  say(QStringLiteral("  %1: %2 ms").arg(step.source).arg(timer.elapsed()));
  if (ended_ && next_ < steps_.size())
    fail(QStringLiteral("the program ended; the steps after this one cannot be taken"));
  current_ = outer;
}

QString Session::openDialog() const {
  return modal_.empty() ? QString() : QStringLiteral(" (%1 is open)").arg(nameOf(modal_.back()));
}

QWidget* Session::currentWindow() const { return modal_.empty() ? mainWindow_ : modal_.back(); }

// An open dialog comes first, then the main window for steps tied to it, then the window chosen
// beside it. Once that window is hidden or destroyed, steps fall back to the main window without a
// "window main" step.
QWidget* Session::windowFor(const Step& step) const {
  if (!modal_.empty()) return modal_.back();
  if (step.mainWindow || !beside_ || !beside_->isVisible()) return mainWindow_;
  return beside_;
}

void Session::chooseWindow(const Step& step) {
  if (step.target.compare(QStringLiteral("main"), Qt::CaseInsensitive) == 0) {
    beside_.clear();
    return;
  }
  for (const QPointer<QWidget>& window : modeless_) {
    // A window destroyed since it was shown leaves a null pointer in the list and is passed over.
    // The object name must match exactly, unlike "main", where case does not count.
    if (window && window->isVisible() && window->objectName() == step.target) {
      beside_ = window;
      activate(window);
      return;
    }
  }
  fail(QStringLiteral("no window \"%1\" is shown beside the main window").arg(step.target));
}

template <class T>
T* Session::controlOf(QWidget* window, const char* name) const {
  // Searches the whole tree below the window, and a control of another type counts as missing. The
  // checks after it refuse what a user could not reach, so callers get a control that is shown and
  // enabled.
  T* found = window->findChild<T*>(QString::fromLatin1(name));
  if (!found) fail(QStringLiteral("%1 has no %2").arg(nameOf(window), QString::fromLatin1(name)));
  if (!found->isVisible()) fail(QStringLiteral("%1 is not shown").arg(QString::fromLatin1(name)));
  if (!found->isEnabled()) fail(QStringLiteral("%1 is not enabled").arg(QString::fromLatin1(name)));
  return found;
}

void Session::chooseReport(const Step& step) {
  auto* list = controlOf<QComboBox>(mainWindow_, "Combo2");
  // Compares the whole entry without regard to case: "federal 941" finds "Federal 941", while
  // "941" alone does not and is only used to list near entries in the failure.
  const int index = list->findText(step.target, Qt::MatchFixedString);
  if (index < 0) {
    QStringList near;
    for (int i = 0; i < list->count(); ++i) {
      if (list->itemText(i).contains(step.target, Qt::CaseInsensitive)) near << list->itemText(i);
    }
    fail(QStringLiteral("the report list has no entry \"%1\"%2")
             .arg(step.target, near.isEmpty() ? QString()
                                              : QStringLiteral("; entries holding it: ") +
                                                    near.join(QStringLiteral("; "))));
  }
  list->setFocus(Qt::TabFocusReason);
  list->setCurrentIndex(index);
  // Qt sends activated for a user's choice only, not for setCurrentIndex, so it is sent by hand.
  // It goes out even when the entry was already the current one, as when a user picks it again.
  Q_EMIT list->activated(index);
}

void Session::chooseQuarter(const Step& step) {
  auto* list = controlOf<QComboBox>(mainWindow_, "Combo1");
  bool number = false;
  // "2" gives index 1. Text that is no number gives -1 at first, which the search then replaces.
  // The list may hold fewer than four entries, so the index is checked against its count as well.
  int index = step.target.toInt(&number) - 1;
  if (!number) index = list->findText(step.target, Qt::MatchFixedString);
  if (index < 0 || index >= list->count())
    fail(QStringLiteral("the quarter list has no entry \"%1\"").arg(step.target));
  list->setFocus(Qt::TabFocusReason);
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

void Session::typeDate(const Step& step, const char* boxName) {
  auto* box = controlOf<base::MaskedDateBox>(mainWindow_, boxName);
  box->editor()->setFocus(Qt::TabFocusReason);
  // The text is set whole instead of key by key; the Tab after it leaves the box, so that its
  // checks on leaving run.
  box->setText(step.target);
  tabOut(box->editor());
}

void Session::typeIntoBox(const Step& step) {
  const bool year = step.kind == StepKind::Year;
  // For a year step this is the main window, since showModal refuses such a step while a dialog is
  // open.
  QWidget* window = year ? currentWindow() : windowFor(step);
  const QByteArray name = year ? QByteArrayLiteral("Text10") : step.target.toLatin1();
  const QString text = year ? step.target : step.text;
  // Looked up as a plain widget because the box may be a date box or a line edit; the casts below
  // tell which.
  auto* control = controlOf<QWidget>(window, name.constData());
  // A user types into the window they clicked into, which is then the active one: a box in a window
  // that is not gets no focus, and leaving it would run none of its checks.
  if (QApplication::activeWindow() != window) activate(window);
  if (auto* date = qobject_cast<base::MaskedDateBox*>(control)) {
    date->editor()->setFocus(Qt::TabFocusReason);
    date->setText(text);
    tabOut(date->editor());
    return;
  }
  auto* box = qobject_cast<QLineEdit*>(control);
  if (!box) fail(QStringLiteral("%1 is not a box to type into").arg(QString::fromLatin1(name)));
  if (box->isReadOnly()) fail(QStringLiteral("%1 is read-only").arg(QString::fromLatin1(name)));
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  // Emptied and filled by key events, so the box's own limits on typing apply. With an empty text
  // the box stays empty.
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  tabOut(box);
}

QAbstractButton* Session::buttonOf(const Step& step) {
  QWidget* window = windowFor(step);
  QList<QAbstractButton*> named, shown;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    // The search also reaches into child windows such as dialogs owned by this one; their buttons
    // belong to another window and do not count.
    if (button->window() != window) continue;
    if (button->objectName() != step.target &&
        captionOf(button).compare(step.target, Qt::CaseInsensitive) != 0)
      continue;
    // Matches are kept apart from those shown, so that a hidden button fails with another reason
    // than a missing one. Two buttons of the same caption are no conflict while only one is shown.
    named << button;
    if (button->isVisible()) shown << button;
  }
  if (named.isEmpty()) fail(QStringLiteral("%1 has no button \"%2\"").arg(nameOf(window), step.target));
  if (shown.isEmpty())
    fail(QStringLiteral("the button \"%1\" (%2) is not shown")
             .arg(captionOf(named.front()), named.front()->objectName()));
  if (shown.size() > 1) {
    QStringList names;
    for (const QAbstractButton* button : shown) names << button->objectName();
    fail(QStringLiteral("more than one button \"%1\" is shown; name one of %2")
             .arg(step.target, names.join(QStringLiteral(", "))));
  }
  // click() does nothing on a disabled button, so without this check the step would seem taken.
  if (!shown.front()->isEnabled())
    fail(QStringLiteral("the button \"%1\" (%2) is not enabled")
             .arg(captionOf(shown.front()), shown.front()->objectName()));
  return shown.front();
}

void Session::press(const Step& step) {
  QAbstractButton* button = buttonOf(step);
  if (QApplication::activeWindow() != button->window()) activate(button->window());
  // A click takes the focus first, so the box being left runs its checks before the command.
  if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
  // Returns only after the directly connected handlers have run, including any dialog they open
  // through showModal. The button may be gone by then, so it is not touched again.
  button->click();
}

void Session::viewForm(const Step& step) {
  // startProgram adds to this list. Clearing it first makes only documents shown during this press
  // count.
  shown_.clear();
  press(step);
  if (shown_.isEmpty()) fail(QStringLiteral("View Form showed no document"));
}

// Looks at the very next step and no further, and leaves the cursor alone: answers must stand in
// the order in which the program asks.
const Step* Session::nextOfKind(StepKind kind) const {
  if (next_ >= steps_.size() || steps_[next_].kind != kind) return nullptr;
  return &steps_[next_];
}

base::Answer Session::showMessage(const base::Message& message) {
  const Step* step = nextOfKind(StepKind::Answer);
  // Part of the text is enough, but its case counts, and the title is not searched.
  if (!step || !message.text.contains(step->target)) {
    QString why = QStringLiteral("unexpected message (%1):\n%2").arg(message.title, message.text);
    if (step)
      why +=
          QStringLiteral("\n(the script's next answer is for a message containing \"%1\")").arg(step->target);
    fail(why);
  }
  base::Answer answer = step->answer;
  QString by;
  if (step->key != Key::None) {
    // The key presses the button the message names for it, as the program's own boxes do.
    const bool enter = step->key == Key::Return;
    by = enter ? QStringLiteral(" by Return") : QStringLiteral(" by Esc");
    const std::optional<base::Answer>& pressed = enter ? message.defaultAnswer : message.escapeAnswer;
    if (!pressed)
      fail(QStringLiteral("the message names no button for %1 (%2):\n%3")
               .arg(enter ? QStringLiteral("Return") : QStringLiteral("Esc"), step->where, message.text));
    answer = *pressed;
  }
  if (!offers(message.buttons, answer))
    fail(QStringLiteral("the message has no button %1 (%2):\n%3")
             .arg(answerName(answer), step->where, message.text));
  // Moved on only once the answer is accepted. current_ still names the step that raised the
  // message, which is why the failures above add the place of the answer step themselves.
  ++next_;
  say(QStringLiteral("  %1: message \"%2\" answered %3%4%5%6")
          .arg(step->where, message.text, answerName(answer), by,
               message.defaultAnswer
                   ? QStringLiteral(" (Return presses %1)").arg(answerName(*message.defaultAnswer))
                   : QString(),
               message.escapeAnswer
                   ? QStringLiteral(" (Esc presses %1)").arg(answerName(*message.escapeAnswer))
                   : QString()));
  return answer;
}

std::optional<QString> Session::fileDialog(const char* kind, const base::FileDialogRequest& request) {
  const Step* step = nextOfKind(StepKind::File);
  if (!step)
    fail(QStringLiteral("unexpected %1 dialog \"%2\"").arg(QString::fromLatin1(kind), request.title));
  ++next_;
  say(QStringLiteral("  %1: %2 dialog \"%3\" answered %4")
          .arg(step->where, QString::fromLatin1(kind), request.title, step->target));
  // The path goes back as written, with no look at whether it exists. A script has no way to
  // cancel a file dialog.
  return step->target;
}

std::optional<QString> Session::openFileName(const base::FileDialogRequest& request) {
  return fileDialog("open-file", request);
}

std::optional<QString> Session::saveFileName(const base::FileDialogRequest& request) {
  return fileDialog("save-file", request);
}

// Stands in for a modal loop: it takes steps until the form is hidden or destroyed, and only then
// returns to the program. A form opened from this one nests in the same way, so modal_ grows and
// shrinks as a stack with the front form last.
void Session::showModal(QWidget* form) {
  QPointer<QWidget> guard(form);
  form->show();
  activate(form);
  modal_.push_back(form);
  say(QStringLiteral("  %1 opens").arg(nameOf(form)));
  while (guard && guard->isVisible()) {
    if (next_ >= steps_.size()) fail(QStringLiteral("the script ends while %1 is open").arg(nameOf(form)));
    const Step& step = steps_[next_];
    if (!actsInDialog(step.kind)) {
      // The refused step has not gone through take, so it is made the current one here for fail to
      // name it.
      current_ = &step;
      fail(QStringLiteral("%1 is still open: close it first (e.g. \"press OK\")").arg(nameOf(form)));
    }
    ++next_;
    take(step);
  }
  // Must come before the next line, where currentWindow has to give the window underneath and not
  // the form just closed.
  modal_.pop_back();
  activate(currentWindow());
}

void Session::showModeless(QWidget* form) {
  form->show();
  // A form shown again is not entered twice. Entries stay after a form is hidden, and chooseWindow
  // sorts those out.
  if (form != mainWindow_ && std::find(modeless_.begin(), modeless_.end(), form) == modeless_.end())
    modeless_.emplace_back(form);
}

bool Session::startProgram(const QString& program, const QStringList& arguments) {
  // Noted before any viewer is started, so viewForm finds the document even when none is set.
  shown_ << arguments;
  say(QStringLiteral("  shown: %1").arg(arguments.join(u' ')));
  say(QStringLiteral("  viewer: %1").arg(program));
  // viewer_ only decides whether something is started; what runs is the program passed in. Without
  // a viewer the caller is told the start succeeded.
  if (viewer_.isEmpty()) return true;
  QProcess viewer;
  viewer.setProcessChannelMode(QProcess::ForwardedChannels);
  viewer.start(program, arguments);
  if (!viewer.waitForStarted()) return false;
  // Holds up the session until the viewer ends, so the next step finds its work done. After 120
  // seconds the run fails.
  if (!viewer.waitForFinished(kViewerMostMs)) fail(QStringLiteral("the viewer %1 did not end").arg(program));
  say(QStringLiteral("  viewer ended (exit code %1)").arg(viewer.exitCode()));
  return true;
}

// Only logs the folder and reports success, so no file manager is started.
bool Session::openFolder(const QString& folder) {
  say(QStringLiteral("  folder shown: %1").arg(folder));
  return true;
}

}  // namespace qmsession
