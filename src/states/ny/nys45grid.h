#pragma once
// The NYS-45's employee grid (frmNYS45Wages): each employee's UI wages and withholding, the annual
// withholding columns shown on the last return of the year.

#include "dispatch/grids/grideditor.h"

namespace states::ny {

// Read afresh at each showing from the chosen report and the quarter.
dispatch::grids::EditorLayout nys45GridLayout();

}  // namespace states::ny
