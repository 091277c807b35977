/*
 * Connects the NYS-45 report code to the tally, the details calculation, the PDF builder and the
 * dialog, and registers the upload file as well. The hooks read the current mode when they run.
 */
#include "states/ny/registration_nys45.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "states/ny/frmnys45.h"
#include "states/ny/nys45file.h"
#include "states/ny/nys45pdf.h"
#include "states/ny/nys45tally.h"

namespace states::ny {

void registerNys45Reports() {
  using shell::ReportCode;
  using shell::ReportHook;
  // Edit Employee Details runs the figures again over the rows as its grid left them, and keeps
  // what the user typed in the details.
  shell::registerReportHook(ReportCode::NyNys45, ReportHook::FiguresAfterGathering, [] {
    if (shell::EditMode == u"Y") {
      TallyforNYS45(TallyRun::Edited);
      // True keeps the user's own entries while the figures are renewed from the edited rows.
      CalcNYS45Details(true);
    } else {
      TallyforNYS45(TallyRun::Gathering);
    }
  });
  shell::registerReportHook(ReportCode::NyNys45, ReportHook::DetailsAfterGathering,
                            [] { CalcNYS45Details(); });
  shell::registerReportBuild(ReportCode::NyNys45, ReportHook::CompanyDataBuilder, &CreateNYS45ViaAcrobat);
  // This hook only opens the file; the builder registered above must have made it first, and the
  // name has to match the one in CreateNYS45ViaAcrobat().
  shell::registerReportHook(ReportCode::NyNys45, ReportHook::FormOutput,
                            [] { shell::OpenFilledPDF(QStringLiteral("FilledInNYS45.pdf")); });
  shell::registerReportHook(ReportCode::NyNys45, ReportHook::FrameDetails,
                            [] { base::port().showModal(&base::Form<frmNYS45>::get()); });
  registerNys45File();
}

void resetNys45State() { resetNys45TallyState(); }

}  // namespace states::ny
