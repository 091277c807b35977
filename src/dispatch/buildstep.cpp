#include "dispatch/buildstep.h"

#include "base/msgport.h"
#include "dispatch/formfill.h"
#include "platform/runerror.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"

#include <exception>

namespace dispatch {

base::BuildResult guardedBuild(const std::function<base::BuildResult()>& steps) {
  try {
    return steps();
  } catch (const base::Refusal& refusal) {
    base::msgBox(refusal.text(), base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
    return base::BuildResult::stopped();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    const platform::ErrorReport error = platform::errorOf(failure);
    // A failure the user can do something about is said so, not in the failure's own words.
    return base::BuildResult::failed(error.number,
                                     shell::knownFailureMessage(failure).value_or(error.description));
  }
}

base::BuildResult guardedSteps(const std::function<void()>& steps) {
  return guardedBuild([&] {
    steps();
    return base::BuildResult::made();
  });
}

base::BuildResult viewFormBuild(const std::function<base::BuildResult()>& steps) {
  const base::BuildResult built = readerClosed() ? guardedBuild(steps) : base::BuildResult::stopped();
  if (!built.isMade()) shell::ContinueFlag = QStringLiteral("N");
  return built;
}

}  // namespace dispatch
