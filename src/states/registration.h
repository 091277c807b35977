#pragma once
// What the state modules add to the program, registered with the report registry at start-up.

namespace states {

// Every state report's hooks (figures, detail dialogs, data-time builders, filled forms, wage
// files), each state module registering its own.
void registerStateReports();

// Every process-wide value of the states layer and the layers below back at its start-of-run value;
// tests call it.
void resetProgramState();

}  // namespace states
