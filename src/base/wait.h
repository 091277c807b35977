#pragma once
// Waiting the way the program waits for the accounting package: blocking pauses on the one user
// thread, with the wait cursor shown meanwhile.
//
// A pause keeps the program's windows drawn: between short sleeps it lets the windows take the
// events that draw them (exposure by the window system, pending repaints), never user input (keys,
// mouse, the close box), timers or sockets. Input that arrives meanwhile waits until the step that
// paused returns to the event loop, so no other action can start in the middle of a step.
//
// Tests install a pauser that runs in place of the sleeping (recording the pauses, or looking at
// the screen); the windows are brought up to date before it runs.

#include <functional>

namespace base {

// Blocks for the given time with the windows kept drawn (above) and the wait cursor shown; a
// cursor that was not the wait cursor before comes back afterwards.
void pause(int milliseconds);
// A pause of at most the given time that ends as soon as done() holds, checked before the first
// sleep and after each; when it holds at once there is no pause at all (nor a call of the pauser).
void pauseUntil(int milliseconds, const std::function<bool()>& done);
// Replaces the sleeping of pause (tests); an empty function puts it back.
void setPauser(std::function<void(int milliseconds)> pauser);
// The time this process has spent in pause so far, in milliseconds (the whole-road benchmark
// counts the designed waits apart from the work).
long long pausedMilliseconds();

// Brings every window of the program up to date on the screen: the window system's exposures and
// the pending repaints are handled, user input, timers and sockets are left waiting. Nothing
// without an application object.
void keepWindowsPainted();

// The screen's mouse pointer: the wait cursor over every window of the program, or the default one.
// Setting the wait cursor again while it shows changes nothing.
void setWaitCursor();
void setDefaultCursor();
bool waitCursorShown();

}  // namespace base
