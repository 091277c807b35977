/*
 * Forwards California's reset to the one shared by the states' wage files.
 */
#include "states/ca/castate.h"

namespace states::ca {

void resetCaliforniaState() { common::resetWageFileState(); }

}  // namespace states::ca
