#pragma once
// The Florida UCT-6 quarter's figures, worked out at the end of Get Payroll Data and after every
// edit of the employees and shown in the "UCT-6 Details" frame, with the frame's "Create Upload
// File" button made available for the upload file.

namespace states::fl {

void CalcFLUCT6();

}  // namespace states::fl
