#include "states/registration.h"

#include "dispatch/reset.h"

namespace states {

void registerStateReports() {}

void resetProgramState() { dispatch::resetProgramState(); }

}  // namespace states
