#pragma once
// The DE-6 family's employee grid (frmDE6Wages): the quarter's subject wages, PIT wages and PIT
// withheld of each employee, the yearly returns adding the taxable wages.

#include "dispatch/grids/grideditor.h"

namespace states::ca {

// Read afresh at each showing from the chosen report and the quarter.
dispatch::grids::EditorLayout de6GridLayout();

}  // namespace states::ca
