#pragma once
// The Florida UCT-6 quarterly return filled as "FilledInUCT6.pdf" in the work folder: the paper
// form is printed one character a box, so nearly every field takes one character and is titled
// with its box number. The return carries the employer, the quarter, the "UCT-6 Details" frame's
// figures as the user left them, the paid preparer and the first ten employees in two blocks, each
// block with its wage total; from the eleventh employee on, UCT-6A continuation pages carry 22
// employees each and their page total. Every employee is listed, one without a last name too.
// Built while View Form writes the company row; View Form then shows the file.
//
// The return is data: Uct6Return holds what the run reads, uct6Fields() and uct6aFields() turn it
// into field title -> value, and CreateUCT6ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/common/quarterwages.h"
#include "states/common/uct6frame.h"

#include <QtCore/QString>
#include <span>
#include <vector>

namespace states::fl {

inline constexpr int kUct6ReturnRows = 10;  // employees on the return itself
inline constexpr int kUct6aPageRows = 22;   // employees on each continuation page
inline constexpr common::RowsPerPage kUct6Pages{kUct6ReturnRows, kUct6aPageRows};

// Everything one run reads, as it stands when the run starts.
struct Uct6Return {
  int year = 0;
  QString quarter;                  // "1" to "4"
  QString quarterEnded;             // the "Quarter Ended" box, "mm/dd/yyyy"
  QString dueDate, delinquentDate;  // QuarterDueDate, QuarterDelinquentDate
  QString stateId, federalId;       // as typed
  QString name;                     // trimmed
  QString nameAddress;              // name, street lines and city line, one a line (CR LF)
  common::UiFrame frame;            // the "UCT-6 Details" frame as read
  QString preparerName, preparerAddress, preparerZip, preparerEin, preparerPhone;
  std::vector<common::QuarterWageRow> employees;  // in last-name order
};

// The main window, the period, the paid-preparer settings and the employees of HoursWagesRs by its
// "EmpLastName" index. Raises a platform::RunError for a frame box that holds no amount or count.
Uct6Return currentUct6Return();

// The return's fields: header, figures, preparer, and employees 1 to 10 of `r` with both block
// totals. Raises a platform::RunError for an amount or count with more digits than its boxes.
dispatch::FormFields uct6Fields(const Uct6Return& r);
// A continuation page's fields: its header, up to 22 employees on lines 1 to 22 (titles "17.1" to
// "49.22") and their total on line 23.
dispatch::FormFields uct6aFields(const Uct6Return& r, std::span<const common::QuarterWageRow> lines);

// The return and its continuation pages of `r` filled as the pages of `build` (a build made with
// BuildFailure::Raised, whose result is FilledInUCT6.pdf), each retitled with its page number and
// written into its result. A failing step raises a platform::RunError; the result says whether
// every step succeeded.
[[nodiscard]] bool writeUct6Pages(dispatch::FormBuild& build, const Uct6Return& r);

// Builds FilledInUCT6.pdf from currentUct6Return (HoursWagesRs open): the return as page 1 and each
// continuation page after it, every field retitled "<title>-<page>", merged. An earlier result is
// removed first; a missing template, a failing step or a box that holds no amount is the
// failed result that View Form's company step reports, and leaves no result.
base::BuildResult CreateUCT6ViaAcrobat();

}  // namespace states::fl
