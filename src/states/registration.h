#pragma once
// What the state modules add to the program, registered with the report registry at start-up.

namespace states {

// Every state report's hooks (figures, detail dialogs, data-time builders, filled forms, wage
// files), each state module registering its own.
void registerStateReports();

// What each state's module tells the shared steps of dispatch about its reports (entry checks,
// employee editors, the tables its builders read, printed-report files), without the report hooks;
// registerStateReports registers it too.
void registerStateReportSupport();

// Every process-wide value of the states layer and the layers below back at its start-of-run value;
// tests call it.
void resetProgramState();

}  // namespace states
