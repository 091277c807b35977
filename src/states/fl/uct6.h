#pragma once
// The Florida UCT-6 quarter's figures, worked out at the end of Get Payroll Data and after every
// edit of the employees and shown in the "UCT-6 Details" frame, with the frame's "Create Upload
// File" button made available for the upload file; and the rule the return and the upload file
// both apply to the frame's Total Due.

#include "base/currency.h"

#include <QtCore/QString>
#include <optional>

namespace states::fl {

void CalcFLUCT6();

// The Total Due of the frame, which the return prints and the upload file carries, must be the tax
// due, penalty and interest together (a penalty or interest left empty counts 0): a total typed over
// it would file another amount than the lines above it. The message naming the box and the lines'
// sum; nothing when it agrees.
std::optional<QString> totalDueRefusal(base::Currency taxDue, base::Currency penalty, base::Currency interest,
                                       base::Currency totalDue);

}  // namespace states::fl
