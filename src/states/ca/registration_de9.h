#pragma once
// The California quarterly wage reports filled as PDFs: the DE 9 with its DE 9C pages, the DE-6 and
// the household DE-3BHW. Each is built while View Form writes the company row (the report's data-time
// builder; a failure is reported by that step and stops View Form) and shown by View Form afterwards.

namespace states::ca {

void registerDe9Reports();

}  // namespace states::ca
