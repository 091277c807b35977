#include "states/ca/castate.h"

namespace states::ca {

std::int16_t WageRecordCount = 0;

void resetCaliforniaState() { WageRecordCount = 0; }

}  // namespace states::ca
