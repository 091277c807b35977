#pragma once
// The steps of a script run against the program's main window as a user would take them. The
// session is the program's message port (every message, file dialog and modal form goes through
// it) and its desktop for showing documents (it records them and starts no viewer).
//
// A step that cannot be taken, a message or file dialog the script does not answer next, and an
// answer whose message never came all end the process at once with exit code 1, after printing
// what happened on standard error: the program may be deep inside a command then, where nothing
// can be unwound safely.

#include "platform/desktop/pdfreader.h"
#include "script.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <vector>

class QAbstractButton;

namespace qmsession {

class Session : public base::MessagePort, public platform::desktop::ReaderDesktop {
 public:
  explicit Session(std::vector<Step> steps);

  // Runs every step against the shown main window; returns when all are done.
  void run(QWidget& mainWindow);

  // Stops the process with exit code 1 after printing the step being taken (if any) and why.
  [[noreturn]] void fail(const QString& why) const;

  // The program asks to end (Exit, a second instance): remembered, checked after each step.
  void programEnded(int exitCode);

  // base::MessagePort
  base::Answer showMessage(const base::Message& message) override;
  std::optional<QString> openFileName(const base::FileDialogRequest& request) override;
  std::optional<QString> saveFileName(const base::FileDialogRequest& request) override;
  void showModal(QWidget* form) override;
  void showModeless(QWidget* form) override;

  // A program to stand for the desktop's PDF viewer: it is really started with the document, and
  // the session waits for it to end. Without one no viewer runs.
  void setViewer(const QString& program) { viewer_ = program; }
  // Whether the program asked to end.
  bool ended() const { return ended_; }
  // Whether every step of the script was taken.
  bool allStepsTaken() const { return next_ >= steps_.size(); }

  // platform::desktop::ReaderDesktop: the session records each document it is asked to show; no
  // reader runs but the one setViewer named.
  std::optional<QStringList> topLevelWindowTitles() override { return QStringList(); }
  QString registeredPdfReader() override {
    return viewer_.isEmpty() ? QStringLiteral("/usr/bin/qmsession-viewer") : viewer_;
  }
  bool startProgram(const QString& program, const QStringList& arguments) override;
  bool openFolder(const QString& folder) override;

 private:
  void take(const Step& step);
  void chooseReport(const Step& step);
  void chooseQuarter(const Step& step);
  void typeYear(const Step& step);
  void typeDate(const Step& step, const char* boxName);
  void typeIntoBox(const Step& step);
  void press(const Step& step);
  void viewForm(const Step& step);
  QAbstractButton* buttonOf(const Step& step);
  // The window the user works in: the innermost modal form open, else the main window.
  QWidget* currentWindow() const;
  // The window a "set" or "press" step acts in: the innermost modal form open; else the window shown
  // beside the main window that a "window" step chose, while it is shown (never for the main
  // window's buttons the steps name themselves); else the main window.
  QWidget* windowFor(const Step& step) const;
  void chooseWindow(const Step& step);
  // " (<the dialog> is open)" while one is, for messages.
  QString openDialog() const;
  template <class T>
  T* controlOf(QWidget* window, const char* name) const;
  // The next step, when it is of that kind; nothing otherwise.
  const Step* nextOfKind(StepKind kind) const;
  std::optional<QString> fileDialog(const char* kind, const base::FileDialogRequest& request);
  static void activate(QWidget* window);

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  const Step* current_ = nullptr;
  QWidget* mainWindow_ = nullptr;
  std::vector<QWidget*> modal_;
  std::vector<QPointer<QWidget>> modeless_;  // the windows shown beside the main window
  QPointer<QWidget> beside_;                 // the one a "window" step chose
  QStringList shown_;
  QString viewer_;
  bool ended_ = false;
};

}  // namespace qmsession
