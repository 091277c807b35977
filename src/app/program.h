#pragma once
// What the program does from its start to its end around the event loop. main() runs it, and so
// does the scripted-session tool (tools/session), so that a scripted session is the program's own
// start-up, main window and registrations.

namespace app {

// Needs the QApplication. The application's name, locale, fonts and title; every module's commands
// and report routines registered; then the start-up (shell::frmStub), which ends by showing the
// main window. False when another instance runs: the start-up has then ended the program.
bool startUp();

// Every module's commands and report routines registered, as the start-up does before it shows the
// main window; the tests that walk the whole report table take exactly these.
void registerModules();

// Lets go of the database, the windows and the instance lock while the application still exists.
void shutDown();

}  // namespace app
