#include "states/fl/uct6.h"

#include "shell/windowvalues.h"
#include "states/common/uct6frame.h"

namespace states::fl {

void CalcFLUCT6() {
  common::calcQuarterUiFigures(common::JobTraining::None);
  shell::enableUploadFileButton();
}

}  // namespace states::fl
