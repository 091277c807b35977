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
#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::common {

// The "UCT-6 Details" frame as the Florida UCT-6, Arizona UC-018 and Illinois UI-3/40 returns and the
// Florida upload file take it: read once, the counts and amounts as values, the rest as typed.
struct UiFrame {
  std::array<int, 3> paidInMonth{};  // employees paid in each month of the quarter
  QString sic, rate;                 // as typed (the rate is printed as the user wrote it)
  base::Currency grossWages, excessWages, taxableWages, jobTraining, taxDue, totalDue;
  // Penalty and interest are printed only when the user gave one: View Form writes a bare "0" into
  // a box left empty, and either leaves the line blank (nullopt). A typed 0.00 is printed.
  std::optional<base::Currency> penalty, interest;
  QString title, phone;
};
// The boxes as one value. A blank amount or count is zero; any other text that is no amount (or no
// whole count) raises platform::RunError 13 naming the box, e.g.
//   The UCT-6 Details box "Tax Due" holds "lots", which is no amount.
UiFrame readUiFrame(const shell::UiDetails& boxes);
// readUiFrame of the main window's frame as it stands.
UiFrame currentUiFrame();

// Arizona adds a job-training assessment of 0.1 % of the taxable wages to the tax due.
enum class JobTraining { None, Assessed };

// The frame's figures at the rate in percent: the month counts (each month's, or the employee
// count in all three when `eachMonth` is false), the gross, excess and taxable wages, and the tax
// due, job training and total due, each the exact product rounded once to the cent (base::atRate;
// the total both shares of the taxable wages together). Penalty, interest and the texts are not the
// calculation's.
UiFrame uiFrameFigures(const QuarterUiFigures& figures, base::Currency ratePercent, JobTraining jobTraining,
                       bool eachMonth);
// The texts the frame shows for them: wages plain ("12345.6"); the tax due, job training and total
// due money ("###,###,###,###.00": ".00", "1,234.50"); the job-training box only when assessed.
shell::UiFigures uiFrameTexts(const UiFrame& frame, JobTraining jobTraining);
// uiFrameTexts of uiFrameFigures.
shell::UiFigures uiFigureTexts(const QuarterUiFigures& figures, base::Currency ratePercent,
                               JobTraining jobTraining, bool eachMonth);

// The calculation at the end of Get Payroll Data and after Edit Employee Details: the quarter's
// rows of the open working database (DeleteZeroWages run first), EmployeeCount, ReportTotalWages,
// ReportGrossWages and TotalTaxableWages set from them, and their texts shown in the frame at
// StateUiRate. Raises platform::RunError (overflow) for more employees than EmployeeCount holds.
QuarterUiFigures calcQuarterUiFigures(JobTraining jobTraining);

}  // namespace states::common
