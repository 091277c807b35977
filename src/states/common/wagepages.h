#pragma once
// The quarter's wage list (DE-6_Page) as one run reads it: one row a page, a fixed number of
// employee slots on each, the page totals and, on the first page, the grand totals.

#include "base/currency.h"
#include "platform/workdb/workdb.h"
#include "states/common/ssns.h"

#include <QtCore/QString>
#include <optional>
#include <vector>

namespace states::common {

using base::Currency;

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
// The employees of the filled slots, for the number check of the return they go on (the key is the
// slot's EmpName).
QList<SsnHolder> slotHolders(const std::vector<WagePage>& pages);

}  // namespace states::common
