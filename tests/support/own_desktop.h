#pragma once
// The desktop a test program runs against, made by the test main before the application starts and
// kept until the program ends, so that no test reaches the machine's desktop or the user's files:
// - Folders of its own: HOME (and with it the documents folder), the XDG config, data, cache, state
//   and runtime folders and TMPDIR all lie in one folder made for this run and removed at its end.
//   Processes the tests start inherit them.
// - No session of the user's: DISPLAY, WAYLAND_DISPLAY and the session bus address are cleared.
// - Stand-ins where the program meets the desktop: no PDF reader registered, no windows open, no web
//   browser. Starting a program, opening a folder or an address, and a message, file dialog or modal
//   form that no test scripted each fail the test that caused it, instead of starting something
//   real or waiting for a click nobody makes.
// A test that needs more installs its own FakeReaderDesktop, ScriptedPort or browser calls; when
// they go, and after every reset of the program state, these come back.

#include "support/scripted_port.h"

#include <QtCore/QTemporaryDir>
#include <memory>

namespace platform::desktop {
class ReaderDesktop;
}

namespace test {

class OwnDesktop {
 public:
  OwnDesktop();
  ~OwnDesktop();
  OwnDesktop(const OwnDesktop&) = delete;
  OwnDesktop& operator=(const OwnDesktop&) = delete;

 private:
  QTemporaryDir root_;
  std::unique_ptr<platform::desktop::ReaderDesktop> reader_;
  ScriptedPort unattended_;  // nothing scripted: whatever it is asked fails the test
};

}  // namespace test
