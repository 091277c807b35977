#include "states/registration.h"

#include "dispatch/reset.h"
#include "states/ca/castate.h"
#include "states/ca/de88.h"
#include "states/ca/frmde6mag.h"
#include "states/ca/peoplereports.h"
#include "states/ca/registration_de9.h"
#include "states/ca/registration_totals.h"

namespace states {

void registerStateReports() {
  ca::registerDe88Reports();
  ca::registerPeopleReports();
  ca::registerTotalsReports();
  ca::installDe9cFileDialog();
  ca::registerDe9Reports();
}

void resetProgramState() {
  ca::resetCaliforniaState();
  dispatch::resetProgramState();
}

}  // namespace states
