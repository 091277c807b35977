#include "base/buildresult.h"

#include "base/msgport.h"

namespace base {

void showBuildFailure(const BuildResult& result) {
  if (!result.isFailure()) return;
  msgBox(result.sentence(), Buttons::Ok, QStringLiteral("Error"), Icon::Exclamation);
}

}  // namespace base
