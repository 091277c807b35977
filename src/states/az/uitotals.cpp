/*
 * Hands the quarter's unemployment figures to the shared calculation, with job training assessed.
 */
#include "states/az/uitotals.h"

#include "states/common/uct6frame.h"

namespace states::az {

void CalcAZUC018() { common::calcQuarterUiFigures(common::JobTraining::Assessed); }

}  // namespace states::az
