#pragma once
// The Arizona UC-018 quarter's unemployment figures, worked out at the end of Get Payroll Data and
// after every edit of the employees and shown in the "UC018/20 Details" frame, the job-training
// assessment among them; the UC-018 and its UC-020 wage pages are made from that frame.

namespace states::az {

void CalcAZUC018();

}  // namespace states::az
