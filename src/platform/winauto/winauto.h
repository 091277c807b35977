#pragma once
// Driving another program's windows by keystrokes, as a user at the keyboard would: the windows of
// the accounting package (found by class, walked by child and sibling, asked for title, owner,
// enabled state and which one is in front), keystroke strings in the send-keys notation
// (sendkeys.h), and the clock the waits run on.
//
// Keystrokes are sent to a window that the caller has found, never to whatever window has the
// keyboard focus: sendKeys() delivers them to the program that owns the target window, which hands
// them to its own window in front (its open dialog, else the active document window), and returns
// once they have been processed. Another program that comes to the front meanwhile never receives
// them.
//
// The installed implementations are the simulated accounting package's windows and the system
// clock; tests install others (a fake clock, so that no wait really sleeps).

#include <QtCore/QString>
#include <cstdint>
#include <stdexcept>

namespace platform::winauto {

// A window of the automated program; 0 is no window.
using WindowId = std::uint64_t;

class KeysNotDelivered : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Windows {
 public:
  virtual ~Windows() = default;
  // The first top-level window of that class, or 0.
  virtual WindowId findWindow(const QString& className) = 0;
  // The window's title; empty for no window or one that has gone.
  virtual QString title(WindowId window) = 0;
  virtual QString className(WindowId window) = 0;
  // The first child window, the next window with the same parent, the owner of a top-level
  // window; 0 when there is none.
  virtual WindowId firstChild(WindowId window) = 0;
  virtual WindowId nextSibling(WindowId window) = 0;
  virtual WindowId owner(WindowId window) = 0;
  virtual void showMaximized(WindowId window) = 0;
  virtual void bringToFront(WindowId window) = 0;
  // The window in front of the desktop (a window of any program); 0 when none is.
  virtual WindowId foreground() = 0;
  virtual bool isEnabled(WindowId window) = 0;
  // Delivers the keystroke string to the program of that window (see above) and returns once it
  // has been processed. Throws KeysNotDelivered when the window is gone or the string is not in
  // the notation.
  virtual void sendKeys(WindowId target, const QString& keys) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed start; never goes back.
  virtual std::int64_t milliseconds() = 0;
  // Blocks for that long (the system clock pauses through base::pause).
  virtual void sleep(int milliseconds) = 0;
};

// The installed implementations; install with the setters (not owned), nullptr restores the
// defaults. The default windows are those of the running simulated accounting package.
Windows& windows();
void setWindows(Windows* windows);
// A desktop where the automated program is not running: no windows, and keys go nowhere.
Windows& noWindows();
Clock& clock();
void setClock(Clock* clock);

// A clock that only moves when told to: sleep() advances it at once. For tests and for the
// simulated package's own timetable.
class ManualClock : public Clock {
 public:
  std::int64_t milliseconds() override { return now_; }
  void sleep(int milliseconds) override { now_ += milliseconds; }
  std::int64_t slept() const { return now_; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace platform::winauto
