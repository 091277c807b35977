#pragma once
// Waiting the way the program waits for the accounting package: blocking pauses on the one user
// thread, and the screen's mouse pointer shown as the wait cursor meanwhile.
//
// Tests install a pauser that records the pauses instead of sleeping.

#include <functional>

namespace base {

// Blocks for the given time; nothing else runs meanwhile (no event is processed).
void pause(int milliseconds);
// Replaces the real pause (tests); an empty function puts it back.
void setPauser(std::function<void(int milliseconds)> pauser);

// The screen's mouse pointer: the wait cursor over every window of the program, or the default one.
// Setting the wait cursor again while it shows changes nothing.
void setWaitCursor();
void setDefaultCursor();
bool waitCursorShown();

}  // namespace base
