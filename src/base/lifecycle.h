#pragma once
// Ending the program. Several steps end the program at once (a second instance at start, the main
// window's Exit, a fatal error after its message); they all go through endProgram(), so tests can
// install an ender that records the end instead of leaving the test program.
//
// The caller must stop its own work right after the call: the default ender leaves the event
// loops (the application's exec() then returns the code), or exits the process when no event loop
// runs yet.

#include <functional>

namespace base {

void endProgram(int exitCode = 0);

// Installs the ender; an empty function puts the default one back.
void setProgramEnder(std::function<void(int exitCode)> ender);

}  // namespace base
