#include "states/ny/registration_nys45.h"

#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "states/ny/nys45tally.h"

namespace states::ny {

void registerNys45Reports() {
  using shell::ReportCode;
  using shell::ReportHook;
  // Edit Employee Details runs the figures again over the rows as its grid left them.
  shell::registerReportHook(ReportCode::NyNys45, ReportHook::FiguresAfterGathering, [] {
    TallyforNYS45(shell::EditMode == u"Y" ? TallyRun::Edited : TallyRun::Gathering);
  });
}

void resetNys45State() { resetNys45TallyState(); }

}  // namespace states::ny
