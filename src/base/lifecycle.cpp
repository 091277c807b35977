#include "base/lifecycle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <cstdlib>

namespace base {
namespace {

std::function<void(int)>& ender() {
  static std::function<void(int)> e;
  return e;
}

void defaultEnd(int exitCode) {
  // exit() ends the main loop and every nested one (modal dialogs) once control returns there;
  // before the main loop runs there is nothing to return to, so the process ends here.
  auto* app = QCoreApplication::instance();
  if (app && QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(exitCode);
    return;
  }
  std::exit(exitCode);
}

}  // namespace

void endProgram(int exitCode) {
  if (ender()) {
    ender()(exitCode);
  } else {
    defaultEnd(exitCode);
  }
}

void setProgramEnder(std::function<void(int)> ender_) { ender() = std::move(ender_); }

}  // namespace base
