#pragma once
// The Pennsylvania UC-2A, registered with the report registry at start-up:
//   View Form, while the company record is written: FilledInUC2A.pdf (uc2apdf.h) over HoursWages
//   View Form's output: that PDF, shown

namespace states::pa {

void registerUc2a();

}  // namespace states::pa
