#pragma once
// The Pennsylvania UC-2A, the employer's quarterly report of wages paid to each employee, as a
// filled PDF: the employer, the quarter, the paid preparer and the file's totals on every page, and
// twenty employees a page in social security number order, each page a fresh copy of
// BlankUC2A.pdf with its fields retitled "<title>-<page>", the pages merged into FilledInUC2A.pdf
// in the work folder. View Form builds it while it writes the company record and then shows it.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/common/quarterwages.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace states::pa {

constexpr int kUc2aLines = 20;
// Twenty employees a page; a quarter without employees still has its one page, and so its return.
inline constexpr common::RowsPerPage kUc2aPages{kUc2aLines, kUc2aLines};

struct Uc2aReturn {
  QString employerName, account;  // the main window's company name and State Employer ID
  int year = 0;
  QString quarter;                          // "1" to "4"
  QString preparerName, preparerPhone;      // the paid preparer's settings
  QList<common::QuarterWageRow> employees;  // in social security number order; totalHours: credit weeks
};

// The fields of page `page` (from 1): the header, the file's totals (its employees and their
// wages), the page's number, count and wages, and its employees on lines 1 to 20. Amounts are
// "###########0.00"; credit weeks the nearest whole number, nothing for zero.
dispatch::FormFields fieldsUc2aPage(const Uc2aReturn& r, int page);

// The employees with wages (the rows without are removed, DeleteZeroWages) of HoursWagesRs by its
// "EmpSS" index, the main window, the period and the settings.
Uc2aReturn currentUc2aReturn();

// Builds FilledInUC2A.pdf from currentUc2aReturn (HoursWagesRs open). The result an earlier run left
// is removed first; a failing step is the failed result.
base::BuildResult CreateUC2AViaAcrobat();

}  // namespace states::pa
