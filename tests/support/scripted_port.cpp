#include "support/scripted_port.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

namespace test {

ScriptedPort::ScriptedPort() { base::setPort(this); }

ScriptedPort::~ScriptedPort() {
  base::setPort(nullptr);
  for (const Step& s : steps_) {
    ADD_FAILURE() << "expected " << kindName(s.kind) << " never came: " << s.text.toStdString();
  }
}

const char* ScriptedPort::kindName(StepKind kind) {
  switch (kind) {
    case StepKind::Message:
      return "message";
    case StepKind::OpenFile:
      return "open-file dialog";
    case StepKind::SaveFile:
      return "save-file dialog";
    case StepKind::Modal:
      return "modal form";
  }
  return "?";
}

ScriptedPort& ScriptedPort::expectMessage(const QString& text, base::Answer answer,
                                          const std::optional<QString>& title) {
  steps_.push_back(Step{StepKind::Message, text, title, answer, std::nullopt, {}});
  return *this;
}

ScriptedPort& ScriptedPort::expectOpenFile(std::optional<QString> path) {
  steps_.push_back(Step{StepKind::OpenFile, QString(), std::nullopt, base::Answer::Ok, std::move(path), {}});
  return *this;
}

ScriptedPort& ScriptedPort::expectSaveFile(std::optional<QString> path) {
  steps_.push_back(Step{StepKind::SaveFile, QString(), std::nullopt, base::Answer::Ok, std::move(path), {}});
  return *this;
}

ScriptedPort& ScriptedPort::onModal(const QString& formName, std::function<void(QWidget*)> action) {
  steps_.push_back(
      Step{StepKind::Modal, formName, std::nullopt, base::Answer::Ok, std::nullopt, std::move(action)});
  return *this;
}

std::optional<ScriptedPort::Step> ScriptedPort::take(StepKind kind, const QString& what) {
  if (steps_.empty()) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << what.toStdString();
    return std::nullopt;
  }
  Step s = steps_.front();
  if (s.kind != kind) {
    ADD_FAILURE() << "expected " << kindName(s.kind) << " \"" << s.text.toStdString() << "\", got "
                  << kindName(kind) << ": " << what.toStdString();
    return std::nullopt;
  }
  steps_.pop_front();
  return s;
}

base::Answer ScriptedPort::showMessage(const base::Message& message) {
  messages_.push_back(message);
  const auto step = take(StepKind::Message, message.text);
  if (!step) return message.buttons == base::Buttons::Ok ? base::Answer::Ok : base::Answer::Cancel;
  EXPECT_EQ(step->text.toStdString(), message.text.toStdString()) << "message text";
  if (step->title) {
    EXPECT_EQ(step->title->toStdString(), message.title.toStdString()) << "message title";
  }
  return step->answer;
}

std::optional<QString> ScriptedPort::openFileName(const base::FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  const auto step = take(StepKind::OpenFile, request.title);
  return step ? step->path : std::nullopt;
}

std::optional<QString> ScriptedPort::saveFileName(const base::FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  const auto step = take(StepKind::SaveFile, request.title);
  return step ? step->path : std::nullopt;
}

void ScriptedPort::showModal(QWidget* form) {
  const auto step = take(StepKind::Modal, form->objectName());
  if (!step) return;
  EXPECT_EQ(step->text.toStdString(), form->objectName().toStdString()) << "modal form";
  QPointer<QWidget> guard(form);
  base::closeOnEscape(form);  // as the real port does
  form->show();
  if (step->action) step->action(form);
  if (guard && guard->isVisible()) guard->hide();
}

void ScriptedPort::showModeless(QWidget* form) {
  modeless_.push_back(form->objectName());
  form->show();
}

}  // namespace test
