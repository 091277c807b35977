#include "base/msgport.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

namespace base {
namespace {

QString gApplicationTitle = QStringLiteral("Quillmate for QuickBooks");

// Ends a local event loop when the watched form is hidden, closed or destroyed.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* form, QEventLoop* loop) : loop_(loop) { form->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) loop_->quit();
    return false;
  }

 private:
  QEventLoop* loop_;
};

// Closes the form on an Esc that reaches it unanswered; the form's own key handling goes first.
class EscapeCloser : public QObject {
 public:
  explicit EscapeCloser(QWidget* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("EscapeCloser"));
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != form_ || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
      return false;
    }
    event->accept();
    // Not through sendEvent: that would bring the event back here.
    static_cast<QObject*>(form_)->event(event);
    if (!event->isAccepted() && form_->isVisible()) form_->close();
    return true;
  }

 private:
  QWidget* form_;
};

class QtPort final : public MessagePort {
 public:
  Answer showMessage(const Message& m) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.title);
    box.setText(m.text);
    switch (m.icon) {
      case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
      case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
      case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
      case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
      case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    QMessageBox::StandardButtons buttons;
    switch (m.buttons) {
      case Buttons::Ok:
        buttons = QMessageBox::Ok;
        break;
      case Buttons::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
      case Buttons::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
      case Buttons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
      case Buttons::RetryCancel:
        buttons = QMessageBox::Retry | QMessageBox::Cancel;
        break;
      case Buttons::AbortRetryIgnore:
        buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        break;
    }
    box.setStandardButtons(buttons);
    const auto standard = [](Answer a) {
      switch (a) {
        case Answer::Ok:
          return QMessageBox::Ok;
        case Answer::Cancel:
          return QMessageBox::Cancel;
        case Answer::Yes:
          return QMessageBox::Yes;
        case Answer::No:
          return QMessageBox::No;
        case Answer::Retry:
          return QMessageBox::Retry;
        case Answer::Abort:
          return QMessageBox::Abort;
        case Answer::Ignore:
          return QMessageBox::Ignore;
      }
      return QMessageBox::NoButton;
    };
    if (m.defaultAnswer) box.setDefaultButton(standard(*m.defaultAnswer));
    if (m.escapeAnswer) box.setEscapeButton(box.button(standard(*m.escapeAnswer)));
    box.setWindowModality(Qt::ApplicationModal);
    if (m.systemModal) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (box.exec()) {
      case QMessageBox::Ok:
        return Answer::Ok;
      case QMessageBox::Yes:
        return Answer::Yes;
      case QMessageBox::No:
        return Answer::No;
      case QMessageBox::Retry:
        return Answer::Retry;
      case QMessageBox::Abort:
        return Answer::Abort;
      case QMessageBox::Ignore:
        return Answer::Ignore;
      default:
        // Closing a box that has no Cancel button gives its only or first button.
        if (m.buttons == Buttons::Ok) return Answer::Ok;
        if (m.buttons == Buttons::YesNo) return Answer::No;
        return Answer::Cancel;
    }
  }

  std::optional<QString> openFileName(const FileDialogRequest& r) override {
    QString dir = r.initialDir;
    if (!r.fileName.isEmpty()) dir = QDir(dir).filePath(r.fileName);
    const QString chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, dir, qtFilterFromPipes(r.filter),
                                     nullptr, QFileDialog::ReadOnly);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  }

  std::optional<QString> saveFileName(const FileDialogRequest& r) override {
    QString dir = r.initialDir;
    if (!r.fileName.isEmpty()) dir = QDir(dir).filePath(r.fileName);
    const QString chosen =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), r.title, dir, qtFilterFromPipes(r.filter));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  }

  void showModal(QWidget* form) override {
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
      dialog->exec();
      return;
    }
    closeOnEscape(form);
    QPointer<QWidget> guard(form);
    const Qt::WindowModality before = form->windowModality();
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(form, &loop);
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    form->show();
    if (form->isVisible()) loop.exec();
    if (guard) {
      guard->removeEventFilter(&watcher);
      guard->setWindowModality(before);
    }
  }

  void showModeless(QWidget* form) override {
    form->show();
    form->raise();
    form->activateWindow();
  }
};

QtPort gQtPort;
MessagePort* gPort = nullptr;
MessagePort* gStandingPort = nullptr;

}  // namespace

void closeOnEscape(QWidget* form) {
  if (!form->findChild<QObject*>(QStringLiteral("EscapeCloser"), Qt::FindDirectChildrenOnly))
    new EscapeCloser(form);
}

MessagePort& port() {
  if (gPort) return *gPort;
  return gStandingPort ? *gStandingPort : gQtPort;
}
void setPort(MessagePort* p) { gPort = p; }
void setStandingPort(MessagePort* p) { gStandingPort = p; }

QString applicationTitle() { return gApplicationTitle; }
void setApplicationTitle(const QString& title) { gApplicationTitle = title; }

Answer msgBox(Message message) {
  if (message.title.isEmpty()) message.title = gApplicationTitle;
  return port().showMessage(message);
}

Answer msgBox(const QString& text, Buttons buttons, const QString& title, Icon icon, bool systemModal) {
  return msgBox(Message{text, title, buttons, icon, systemModal});
}

QString qtFilterFromPipes(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    out << parts[i] + QStringLiteral(" (") + patterns + u')';
  }
  return out.join(QStringLiteral(";;"));
}

}  // namespace base
