#pragma once
// What the state wage files keep between steps of a run: the number of employee records and the
// sum of their wages in the wage file written last. The writers that count set both to 0 when they
// start and add each employee record they write; the transmittal forms print them.

#include "base/currency.h"

#include <cstdint>

namespace states::common {

// As wide as the files' own counts (the ICESA final record holds ten digits), so a large employer's
// count neither stops nor wraps.
extern std::int32_t WageRecordCount;
extern base::Currency WageRecordTotal;

void resetWageFileState();

}  // namespace states::common
