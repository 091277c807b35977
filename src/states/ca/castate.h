#pragma once
// What the California forms keep between steps of a run: the count of employee records the last
// California wage file held.

#include <cstdint>

namespace states::ca {

// The number of employee records written by the last California wage-file writer (the DE 9C CSV
// file); 0 until one has written a file in this run. The DE 166 transmittal prints it.
extern std::int16_t WageRecordCount;

void resetCaliforniaState();

}  // namespace states::ca
