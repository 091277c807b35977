#include "states/common/formshow.h"

#include "dispatch/buildstep.h"
#include "platform/runerror.h"
#include "shell/pdfshow.h"
#include "states/common/pageforms.h"

#include <QtCore/QFileInfo>

namespace states::common {

namespace {

// A build whose steps raise on failure cannot come here; should one step still answer false, the
// result is not taken for made.
base::BuildResult notMade(const dispatch::FormBuild& build) {
  return base::BuildResult::failed(platform::errnum::kPathAccess, QFileInfo(build.resultPath()).fileName() +
                                                                      QStringLiteral(" was not made."));
}

}  // namespace

base::BuildResult fillAndShow(const QString& result, const QString& templateName,
                              const std::function<FormRead()>& read) {
  return dispatch::viewFormBuild([&] {
    // The earlier result goes before anything can fail.
    dispatch::FormBuild pdf(result, {}, dispatch::BuildFailure::Raised);
    const FormRead r = read();
    if (!r.fields) {
      if (!r.refusal.isEmpty()) base::msgBox(r.refusal, base::Buttons::Ok, r.refusalTitle, r.refusalIcon);
      return base::BuildResult::stopped();
    }
    if (!pdf.load(templateName) || !pdf.fill(*r.fields) || !pdf.save()) return notMade(pdf);
    shell::OpenFilledPDF(result);
    // A form made by a button of its own (an authorization, a transmittal) tells its cuts here too.
    dispatch::tellFormCuts();
    return base::BuildResult::made();
  });
}

base::BuildResult recordBuild(const dispatch::FormBuild& build, const std::function<bool()>& steps) {
  bool completed = false;
  const base::BuildResult built = dispatch::guardedSteps([&] {
    runRecordBuild(build, [&] {
      completed = steps();
      return completed;
    });
  });
  // A refusal has been told and stopped the build as it stands; only steps that answered false
  // leave a result not made.
  if (!built.isMade() || completed) return built;
  return notMade(build);
}

}  // namespace states::common
