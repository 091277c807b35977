#pragma once
// The contribution report's employee grid (frmAlaska): each employee's wages with the occupation and
// geographic codes the report lists, over the joined PullAlaska query.

#include "dispatch/grids/grideditor.h"

namespace states::ak {

// Read afresh at each showing from the chosen report and the quarter.
dispatch::grids::EditorLayout contributionGridLayout();

}  // namespace states::ak
