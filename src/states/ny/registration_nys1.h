#pragma once
// The NYS-1, registered with the report registry at start-up:
//   end of the payroll import: the figures into the details dialog (CalcNYS1, nys1details.h)
//   View Details: the details dialog, modal
//   View Form: the filled NYS-1 (nys1pdf.h), shown

namespace states::ny {

void registerNys1();

}  // namespace states::ny
