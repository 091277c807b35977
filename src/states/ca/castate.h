#pragma once
// What the California forms keep between steps of a run: the count of employee records the last
// California wage file held.

#include "states/common/wagefilestate.h"

#include <cstdint>

namespace states::ca {

// The number of employee records written by the last wage-file writer (the DE 9C CSV file among
// them); 0 until one has written a file in this run. The DE 166 transmittal prints it. One value
// for every state's wage files.
using common::WageRecordCount;

void resetCaliforniaState();

}  // namespace states::ca
