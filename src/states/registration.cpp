#include "states/registration.h"

#include "dispatch/reset.h"
#include "states/ca/de88.h"
#include "states/ca/peoplereports.h"

namespace states {

void registerStateReports() {
  ca::registerDe88Reports();
  ca::registerPeopleReports();
}

void resetProgramState() { dispatch::resetProgramState(); }

}  // namespace states
