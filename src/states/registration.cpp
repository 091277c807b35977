/*
 * Gathers the state modules' start-up registrations and their reset behind three functions.
 * registerStateReports runs the support registrations first, then the report hooks and wage-file
 * dialogs. A new state module takes effect only once its calls are added here.
 */
#include "states/registration.h"

#include "dispatch/reset.h"
#include "states/ak/registration_ak.h"
#include "states/al/alwagefile.h"
#include "states/al/withholdingreports.h"
#include "states/az/withholdingreports.h"
#include "states/ca/castate.h"
#include "states/ca/de88.h"
#include "states/ca/frmde6mag.h"
#include "states/ca/peoplereports.h"
#include "states/ca/registration_de9.h"
#include "states/ca/registration_totals.h"
#include "states/common/frmalmag.h"
#include "states/common/wagefilestate.h"
#include "states/fl/uct6file.h"
#include "states/il/registration_ilwithholding.h"
#include "states/il/registration_ui340.h"
#include "states/ma/registration_ma.h"
#include "states/ma/wr1file.h"
#include "states/nj/registration_nj.h"
#include "states/ny/registration_nys1.h"
#include "states/ny/registration_nys45.h"
#include "states/pa/registration_uc2a.h"
#include "states/support.h"
#include "states/tx/c3file.h"

namespace states {

// Some states, such as Colorado, Georgia and Virginia, have support entries but no report
// registration of their own below, so this call is all they add.
void registerStateReportSupport() {
  ak::registerSupport();
  al::registerSupport();
  az::registerSupport();
  ca::registerSupport();
  co::registerSupport();
  fl::registerSupport();
  ga::registerSupport();
  ia::registerSupport();
  il::registerSupport();
  ma::registerSupport();
  mi::registerSupport();
  nc::registerSupport();
  nj::registerSupport();
  nm::registerSupport();
  ny::registerSupport();
  pa::registerSupport();
  tx::registerSupport();
  va::registerSupport();
}

void registerStateReports() {
  registerStateReportSupport();
  ca::registerDe88Reports();
  ca::registerPeopleReports();
  ca::registerTotalsReports();
  ca::installDe9cFileDialog();
  ca::registerDe9Reports();
  common::installWageFileDialog();
  tx::registerC3File();
  ma::registerWr1File();
  ma::registerMassachusettsReports();
  al::registerAlWageFile();
  fl::registerUct6File();
  ny::registerNys45Reports();
  nj::registerNewJerseyReports();
  ny::registerNys1();
  pa::registerUc2a();
  il::registerUi340();
  ak::registerAlaskaReports();
  al::registerWithholdingReports();
  az::registerWithholdingReports();
  il::registerIllinoisWithholding();
}

// Only modules with a reset function are listed; one that gains process-wide state needs its reset
// added, or values carry over from one test to the next. The dispatch:: qualifier on the last call
// matters, since the bare name would call this function again.
void resetProgramState() {
  ca::resetCaliforniaState();
  common::resetWageFileState();
  ny::resetNys45State();
  dispatch::resetProgramState();
}

}  // namespace states
