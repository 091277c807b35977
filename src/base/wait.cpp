#include "base/wait.h"

#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

namespace base {
namespace {

std::function<void(int)>& pauser() {
  static std::function<void(int)> p;
  return p;
}

}  // namespace

void pause(int milliseconds) {
  if (pauser()) {
    pauser()(milliseconds);
  } else if (milliseconds > 0) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
  }
}

void setPauser(std::function<void(int)> p) { pauser() = std::move(p); }

void setWaitCursor() {
  if (!waitCursorShown()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void setDefaultCursor() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool waitCursorShown() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}

}  // namespace base
