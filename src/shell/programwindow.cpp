#include "shell/programwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace shell {

QWidget* programMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == u"Form1BWR") return w;
  }
  return nullptr;
}

ReportCode chosenReportCode() {
  QWidget* window = programMainWindow();
  if (!window) return 0;
  auto* list = window->findChild<QComboBox*>(QStringLiteral("Combo2"));
  return list ? currentReportCode(*list) : 0;
}

QString mainWindowBoxText(const QString& boxName) {
  QWidget* window = programMainWindow();
  auto* box = window ? window->findChild<QLineEdit*>(boxName) : nullptr;
  return box ? box->text() : QString();
}

void setMainWindowBoxText(const QString& boxName, const QString& text) {
  QWidget* window = programMainWindow();
  if (auto* box = window ? window->findChild<QLineEdit*>(boxName) : nullptr) box->setText(text);
}

void bringMainWindowToFront() {
  if (QWidget* window = programMainWindow()) {
    window->show();
    window->raise();
    window->activateWindow();
  }
}

}  // namespace shell
