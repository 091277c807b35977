#include "base/wait.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <algorithm>

namespace base {
namespace {

std::function<void(int)>& pauser() {
  static std::function<void(int)> p;
  return p;
}

// Short enough that a window uncovered during a pause is drawn again before the user notices.
constexpr int kSliceMs = 40;
// A pause that ends on a condition looks at it this often.
constexpr int kCheckMs = 5;

long long& paused() {
  static long long ms = 0;
  return ms;
}

}  // namespace

void keepWindowsPainted() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                  QEventLoop::X11ExcludeTimers);
}

namespace {

void pauseWhile(int milliseconds, const std::function<bool()>& done) {
  QElapsedTimer whole;
  whole.start();
  const bool hadWaitCursor = waitCursorShown();
  if (!hadWaitCursor && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) setWaitCursor();
  keepWindowsPainted();
  if (pauser()) {
    pauser()(milliseconds);
  } else if (milliseconds > 0) {
    const qint64 slice = done ? kCheckMs : kSliceMs;
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = milliseconds; left > 0 && !(done && done()); left = milliseconds - clock.elapsed()) {
      QThread::msleep(static_cast<unsigned long>(std::min(left, slice)));
      keepWindowsPainted();
    }
  }
  if (!hadWaitCursor && waitCursorShown()) QGuiApplication::restoreOverrideCursor();
  paused() += whole.elapsed();
}

}  // namespace

void pause(int milliseconds) { pauseWhile(milliseconds, {}); }

void pauseUntil(int milliseconds, const std::function<bool()>& done) {
  keepWindowsPainted();
  if (!done()) pauseWhile(milliseconds, done);
}

long long pausedMilliseconds() { return paused(); }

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
