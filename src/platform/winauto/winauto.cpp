#include "platform/winauto/winauto.h"

#include "base/wait.h"
#include "platform/qbsim/windows.h"

#include <QtCore/QElapsedTimer>

namespace platform::winauto {

namespace {

class SystemClock : public Clock {
 public:
  SystemClock() { timer_.start(); }
  std::int64_t milliseconds() override { return timer_.elapsed(); }
  void sleep(int milliseconds) override { base::pause(milliseconds); }

 private:
  QElapsedTimer timer_;
};

// No automated program is running: there are no windows to find and nothing takes keys.
class NoWindows : public Windows {
 public:
  WindowId findWindow(const QString&) override { return 0; }
  QString title(WindowId) override { return {}; }
  QString className(WindowId) override { return {}; }
  WindowId firstChild(WindowId) override { return 0; }
  WindowId nextSibling(WindowId) override { return 0; }
  WindowId owner(WindowId) override { return 0; }
  void showMaximized(WindowId) override {}
  void bringToFront(WindowId) override {}
  WindowId foreground() override { return 0; }
  bool isEnabled(WindowId) override { return false; }
  void sendKeys(WindowId, const QString&) override { throw KeysNotDelivered("The window is not there."); }
};

Windows* installedWindows = nullptr;
Clock* installedClock = nullptr;

}  // namespace

Windows& noWindows() {
  static NoWindows none;
  return none;
}

Windows& windows() { return installedWindows ? *installedWindows : qbsim::runningPackageWindows(); }

void setWindows(Windows* w) { installedWindows = w; }

Clock& clock() {
  static SystemClock system;
  return installedClock ? *installedClock : system;
}

void setClock(Clock* c) { installedClock = c; }

}  // namespace platform::winauto
