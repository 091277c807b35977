#pragma once
// The Arizona UC-018, the quarterly unemployment tax and wage report, as a filled PDF,
// "FilledInUC018.pdf" in the work folder: the return page from BlankUC018.pdf with the employer and
// the figures of the main window's "UC018/20 Details" frame as the user left them, then UC-020 wage
// lists from BlankUC020.pdf, nineteen employees a page in last-name order with the page's own wage
// total. Every page's fields are retitled "<title>-<page>" and the pages merged. View Form builds it
// while it writes the company record and then shows it.
//
// Every employee of the quarter is listed, also one without a last name, so the lists add up to the
// frame's gross wages. A quarter without employees has the return page alone.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/common/quarterwages.h"
#include "states/common/uct6frame.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace states::az {

constexpr int kUc020Lines = 19;
// The return page lists nobody; a wage list page follows for every nineteen employees or part.
inline constexpr common::RowsPerPage kUc018Pages{0, kUc020Lines};

struct Uc018Return {
  QString federalId, stateId;               // as typed
  QString quarterEnded;                     // the "Quarter Ended" box, "mm/dd/yyyy"
  QStringList nameAndAddress;               // the five lines of the employer block, as typed
  common::UiFrame frame;                    // the "UCT-6 Details" frame as read
  base::Currency ratePercent;               // the state rate View Form took from the Rate box
  QList<common::QuarterWageRow> employees;  // in last-name order
};

// The return page: the frame's amounts in dollars and cents, the rate as a fraction (2.7 percent is
// ".027"), penalty and interest only when the user gave one.
dispatch::FormFields uc018ReturnPage(const Uc018Return& r);
// Wage list `page` (2 and on): its employees on lines 1 to 19, the account, the quarter's end, the
// page number and count, and the page's wages.
dispatch::FormFields uc020WagePage(const Uc018Return& r, int page);

// The main window's employer block and frame (a box that is no amount or count raises
// platform::RunError), the rate, and the employees with wages of
// HoursWagesRs (the rows without are removed first, DeleteZeroWages) by its "EmpLastName" index.
Uc018Return currentUc018Return();

// Builds FilledInUC018.pdf from currentUc018Return (HoursWagesRs open). The result an earlier run
// left is removed first; a missing template or a failing step is the failed result that View
// Form's company step reports, and leaves no result.
base::BuildResult CreateUC018ViaAcrobat();

}  // namespace states::az
