#pragma once
// A message port for tests: it answers from a script and records everything shown. A message, file
// dialog or modal form that the script did not expect fails the current test, and so does an
// expectation still unused when the port goes away.
//
//   test::ScriptedPort port;                        // installs itself for its lifetime
//   port.expectMessage("Must be numeric value");    // answered with OK
//   port.expectMessage("Merge?", base::Answer::Cancel);
//   port.onModal("frm941New", [](QWidget* f) { ... click OK ... });

#include "base/msgport.h"

#include <QtCore/QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace test {

class ScriptedPort : public base::MessagePort {
 public:
  ScriptedPort();
  ~ScriptedPort() override;
  ScriptedPort(const ScriptedPort&) = delete;
  ScriptedPort& operator=(const ScriptedPort&) = delete;

  // The next message must have exactly this text (and this title, when one is given).
  ScriptedPort& expectMessage(const QString& text, base::Answer answer = base::Answer::Ok,
                              const std::optional<QString>& title = std::nullopt);
  // The next file dialog returns this path, or nothing (cancel).
  ScriptedPort& expectOpenFile(std::optional<QString> path);
  ScriptedPort& expectSaveFile(std::optional<QString> path);
  // The next modal show must be of the form with this objectName; the action runs in its place
  // (it may set boxes and press buttons). The form is hidden afterwards if it is still shown.
  ScriptedPort& onModal(const QString& formName, std::function<void(QWidget*)> action = {});

  const std::vector<base::Message>& messages() const { return messages_; }
  const std::vector<base::FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
  const std::vector<QString>& modeless() const { return modeless_; }
  bool allUsed() const { return steps_.empty(); }

  base::Answer showMessage(const base::Message& message) override;
  std::optional<QString> openFileName(const base::FileDialogRequest& request) override;
  std::optional<QString> saveFileName(const base::FileDialogRequest& request) override;
  void showModal(QWidget* form) override;
  void showModeless(QWidget* form) override;

 private:
  enum class StepKind { Message, OpenFile, SaveFile, Modal };
  struct Step {
    StepKind kind;
    QString text;
    std::optional<QString> title;
    base::Answer answer = base::Answer::Ok;
    std::optional<QString> path;
    std::function<void(QWidget*)> action;
  };
  static const char* kindName(StepKind kind);
  std::optional<Step> take(StepKind kind, const QString& what);

  std::deque<Step> steps_;
  std::vector<base::Message> messages_;
  std::vector<base::FileDialogRequest> fileDialogs_;
  std::vector<QString> modeless_;
};

}  // namespace test
