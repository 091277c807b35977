#pragma once
// What the California wage reports share besides the company record and field formats of
// castate.h: the quarter's wage list (DE-6_Page) as one run reads it, and the assembly of a return
// from one-page templates.
//
// The quarterly California forms are built one page at a time: each page is its template filled
// with its values, every field retitled with "-<n>" (n, the page's number in the finished return),
// saved as the page file "FilledIn<form><n>.pdf" and added to the build's list, which is merged into
// "FilledIn<form>.pdf" at the end. The retitling keeps the pages' fields apart once merged.

#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/ca/castate.h"

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

namespace states::ca {

// One employee slot of a wage-list page. `name` is EmpName<n>: the slot holds an employee when it
// sorts after a single blank (a slot past the last employee has none).
struct WageSlot {
  std::optional<QString> name;
  std::optional<QString> ss;  // ddd-dd-dddd as stored
  QString first, middle, last;
  Currency gross, adjGross, pit;
  bool filled() const { return name && *name > QStringLiteral(" "); }
};

// One DE-6_Page row: a page of the wage list.
struct WagePage {
  int pageNumber = 0, totalPages = 0;
  std::vector<WageSlot> entries;  // as many as the form has a page
  Currency pageGross, pageAdjGross, pagePit;
  Currency grandGross, grandAdjGross, grandPit;  // carried by page 1 only

  // Slot n from 0; an empty slot past the ones read.
  const WageSlot& slot(int n) const;
};
// Every row of the wage list in the recordset's order under `index` ("" for the table's own order),
// `slotsPerPage` slots each. An amount a filled slot or a page lacks stops the run.
std::vector<WagePage> readWagePages(platform::workdb::Recordset& rs, const QString& index, int slotsPerPage);

// The dates of the wage reports' fields, from the record's "mm/dd/yy" (recordDate).
inline const QString kShortYearDate = QStringLiteral("mm/dd/yy");
inline const QString kLongYearDate = QStringLiteral("mm/dd/yyyy");

// "###": zero gives the empty text.
QString countOrEmpty(int count);

// Adds one page to a return being assembled: loads the template, writes the values, retitles every
// field with "-<n>", saves the page file "<form><n>.pdf" (form such as "FilledInDE9") and lists it
// for the merge. The build raises a failing step.
void addPage(dispatch::FormBuild& build, const QString& templateName, const dispatch::FormFields& fields,
             const QString& form, int n);

// A build made while View Form writes the company row (dispatch::BuildFailure::Raised): its steps
// run, and when one fails, or a value cannot be read, the result that a first page was already saved
// as is removed before the failure goes on to the company step, which reports it and keeps no record,
// so no partial return is taken for this one.
void runBuild(const dispatch::FormBuild& build, const std::function<void()>& steps);

// The mouse pointer shows the hourglass while a data-time builder runs.
struct BuildCursor {
  BuildCursor();
  ~BuildCursor();
  BuildCursor(const BuildCursor&) = delete;
  BuildCursor& operator=(const BuildCursor&) = delete;
};

}  // namespace states::ca
