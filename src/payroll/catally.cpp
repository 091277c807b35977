#include "payroll/catally.h"

#include "payroll/runerror.h"
#include "payroll/suiadjustment.h"
#include "payroll/taxitemfile.h"
#include "payroll/totals.h"
#include "platform/qbsdk/response.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"

#include <map>

namespace payroll {
namespace {

using namespace Qt::StringLiterals;
namespace qb = platform::qbsdk;

struct YearTally {
  Currency pit, diWages, uiWages, totalWages;
  std::optional<Currency> diRate, uiRate;
  bool found = false;
};

enum class Item { Other, Withholding, Sdi, Sui };

YearTally tally(const PayrollItemNames& items) {
  const qb::ReportRet* report = &payrollDetailReport();
  YearTally t;
  if (!report->hasReportData() || !report->hasRowList()) return t;
  Item current = Item::Other;
  SuiLineRule sui;
  const int rows = report->rowCount();
  for (int i = 0; i < rows; ++i) {
    const qb::ReportRow row = report->rowAt(i);
    if (row.kind() == qb::kTextRow) {
      const QString item = row.textValue().getValue();
      current = sameItem(item, items.caSui)           ? Item::Sui
                : sameItem(item, items.caSdi)         ? Item::Sdi
                : sameItem(item, items.caWithholding) ? Item::Withholding
                                                      : Item::Other;
      continue;
    }
    if (row.kind() != qb::kDataRow || current == Item::Other) continue;
    t.found = true;
    std::map<int, QString> cell;
    forEachColumn(row, [&cell](int id, const QString& value) { cell[id] = value; });
    const auto has = [&cell](int id) { return cell.count(id) != 0; };
    switch (current) {
      case Item::Withholding:
        if (has(6)) t.pit -= amountOf(cell[6]);
        break;
      case Item::Sdi:
        if (has(4)) t.diWages += amountOf(cell[4]);
        if (has(7)) {
          const Currency r = amountOf(cell[7]);
          t.diRate = r < Currency() ? -r : r;
        }
        break;
      case Item::Sui:
        if (!sui.counts(cell[3], cell[2])) break;
        if (has(4)) t.uiWages += amountOf(cell[4]);
        if (has(5)) t.totalWages += amountOf(cell[5]);
        if (has(7)) t.uiRate = amountOf(cell[7]);
        break;
      case Item::Other:
        break;
    }
  }
  return t;
}

}  // namespace

std::optional<Currency> TallyforDE7(const PayrollItemNames& items) {
  shell::PayrollFound = u"N"_s;
  try {
    const YearTally t = tally(items);
    CaPitWithheld += t.pit;
    CaDiWages += t.diWages;
    CaUiWages += t.uiWages;
    PeriodTotalWages += t.totalWages;
    if (t.diRate) CaDiRate = *t.diRate;
    if (t.uiRate) CaUiRate = *t.uiRate;
    if (t.found) shell::PayrollFound = u"Y"_s;
    shell::releaseQbAnswer();
    return t.uiRate;
  } catch (...) {
    shell::stopOnUnexpectedError(u"TallyforDE7", shell::currentFailureReason());
    return std::nullopt;
  }
}

}  // namespace payroll
