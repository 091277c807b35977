#pragma once
// The quarter's unemployment figures of the Florida UCT-6 and the Arizona UC-018 returns, worked
// out on the gathered employees and shown in the main window's "UCT-6 Details" frame, where the user
// reviews and may correct them before the return or the upload file is made: the employees paid in
// each month, the gross, excess and taxable wages, the tax due at the state rate and, for Arizona,
// the job-training assessment.

#include "base/currency.h"
#include "shell/windowvalues.h"
#include "states/common/quarterwages.h"

#include <QtCore/QList>

namespace states::common {

// Arizona adds a job-training assessment of 0.1 % of the taxable wages to the tax due.
enum class JobTraining { None, Assessed };

// The frame's texts for the figures at the rate in percent. Amounts of wages are plain ("12345.6");
// the tax due, job training and total due are money ("###,###,###,###.00": ".00", "1,234.50"),
// each the exact product rounded once to the cent (base::atRate; the total both shares of the
// taxable wages together). The month boxes show each
// month's count, or the employee count in all three when `eachMonth` is false. Penalty, interest
// and SIC are cleared; rate, title and phone are not the calculation's.
shell::UiFigures uiFigureTexts(const QuarterUiFigures& figures, base::Currency ratePercent,
                               JobTraining jobTraining, bool eachMonth);

// The calculation at the end of Get Payroll Data and after Edit Employee Details: the quarter's
// rows of the open working database (DeleteZeroWages run first), EmployeeCount, ReportTotalWages,
// ReportGrossWages and TotalTaxableWages set from them, and their texts shown in the frame at
// StateUiRate. Raises platform::RunError (overflow) for more employees than EmployeeCount holds.
QuarterUiFigures calcQuarterUiFigures(JobTraining jobTraining);

}  // namespace states::common
