#pragma once
// The New York quarterly combined return (NYS-45): what its module registers with the report
// registry, the main window and the wage-file dialog, and its start-of-run state.

namespace states::ny {

void registerNys45Reports();
void resetNys45State();

}  // namespace states::ny
