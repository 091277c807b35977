#pragma once
// A build's steps run so that whatever they raise (a step of a FormBuild made with
// BuildFailure::Raised, a database error, a box that cannot be read) comes back as the build's
// failed result, with the failure's number and sentence as platform::errorOf gives them (for a
// failure the program knows, the sentence of shell::knownFailureMessage, which says what to do): a
// failure leaves a build only as its result, never as an exception. A base::Refusal is shown as it
// stands and comes back as a stopped build.

#include "base/buildresult.h"

#include <functional>

namespace dispatch {

// The steps' own result, or the failure they raised.
base::BuildResult guardedBuild(const std::function<base::BuildResult()>& steps);
// For steps that raise on every failure and return nothing: made when they return.
base::BuildResult guardedSteps(const std::function<void()>& steps);
// A return View Form builds and shows: nothing while an Acrobat Reader window is open (readerClosed
// has said so, and the result is stopped); otherwise the guarded steps. Anything but a return made
// also sets ContinueFlag "N".
base::BuildResult viewFormBuild(const std::function<base::BuildResult()>& steps);

}  // namespace dispatch
