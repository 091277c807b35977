#include "states/common/wagefilestate.h"

namespace states::common {

std::int32_t WageRecordCount = 0;
base::Currency WageRecordTotal;

void resetWageFileState() {
  WageRecordCount = 0;
  WageRecordTotal = base::Currency();
}

}  // namespace states::common
