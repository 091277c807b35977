#include "states/registration.h"

#include "dispatch/reset.h"
#include "states/ca/de88.h"

namespace states {

void registerStateReports() { ca::registerDe88Reports(); }

void resetProgramState() { dispatch::resetProgramState(); }

}  // namespace states
