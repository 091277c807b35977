/*
 * Sums the HoursWages rows into the totals that the NYS-45 details use. TallyforNYS45() first
 * deletes empty rows, then on a gathering may halve the UI wages in the table, and only then reads
 * the rows, converts them with rowOf() and adds them up in tallyNys45(). The amounts left in each
 * row are remembered between runs by row ID, which lets a later merging gathering halve just the
 * newly added part. That order matters, because totals and remembered amounts must both reflect
 * the halved wages.
 */
#include "states/ny/nys45tally.h"

#include "payroll/runerror.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"
#include "states/common/quarterwages.h"

#include <QtCore/QtGlobal>

namespace states::ny {

std::int16_t NyMonth1Employees = 0;
std::int16_t NyMonth2Employees = 0;
std::int16_t NyMonth3Employees = 0;
Currency Nys45TotalTaxWithheld;

namespace {

using platform::workdb::Field;
using platform::workdb::Recordset;

// What each row held after the last tally, by its row ID: a merging gathering halves only what it
// added. The IDs of HoursWages are never used again, so a rebuilt table matches nothing here.
struct Settled {
  Currency uiWages, uiTaxable;
};
// Kept for the life of the program and created at first use. It is replaced after each tally and
// emptied by a gathering that does not merge or by resetNys45TallyState().
std::map<qint64, Settled>& settledRows() {
  static std::map<qint64, Settled> rows;
  return rows;
}

// A null cell counts as zero, so the halving can work with rows that were never given an amount.
Currency amountIn(Recordset& rs, const char* column) {
  const Field f = rs[QString::fromLatin1(column)];
  return f.isNull() ? Currency() : f.toCurrency();
}

// The Yonkers tax is kept as text; the grid lets anything be typed there.
Currency yonkersOf(const common::QuarterWageRow& row) {
  const QString text = row.date.trimmed();
  // Blank text means no Yonkers tax and counts as zero; other text that does not parse stops the
  // tally. The totals are assigned after the last row is converted, so they still hold their
  // earlier values then.
  if (text.isEmpty()) return Currency();
  if (const std::optional<Currency> amount = Currency::parse(text)) return *amount;
  throw payroll::RunError(payroll::errnum::kTypeMismatch, QStringLiteral("The Yonkers tax withheld of ") +
                                                              row.lastName + QStringLiteral(", ") +
                                                              row.firstName + QStringLiteral(" (\"") + text +
                                                              QStringLiteral("\") is not an amount"));
}

Nys45Row rowOf(const common::QuarterWageRow& row) {
  Nys45Row r;
  r.uiWages = row.totalWages;
  r.uiTaxable = row.taxableWages;
  r.stateWithheld = row.ytdWages;
  r.cityWithheld = row.adjustedGrossWages;
  r.yonkersWithheld = yonkersOf(row);
  r.withholdingWages = row.grossWages;
  r.taxWithheld = row.taxWithheld;
  r.paidInMonth = {row.month1, row.month2, row.month3};
  return r;
}

void halveRows(Recordset& rs, bool merging) {
  std::map<qint64, Settled>& settled = settledRows();
  for (rs.setIndex(QStringLiteral("EmpLastName")); !rs.eof(); rs.moveNext()) {
    Settled before;
    if (merging) {
      const auto it = settled.find(rs[QStringLiteral("ID")].value().toLongLong());
      // A row that is not found is new since the last tally: `before` stays zero and its whole
      // amount is halved.
      if (it != settled.end()) before = it->second;
    }
    const Currency wages = halvedAddition(amountIn(rs, "EmpTotalWages"), before.uiWages);
    const Currency taxable = halvedAddition(amountIn(rs, "EmpTaxable"), before.uiTaxable);
    rs.edit();
    rs[QStringLiteral("EmpTotalWages")] = wages;
    rs[QStringLiteral("EmpTaxable")] = taxable;
    rs.update();
  }
}

// The shared counts are 16 bits wide. A larger number stops at 32767 instead of wrapping to a
// negative one.
std::int16_t count16(int n) { return static_cast<std::int16_t>(qMin(n, 32767)); }

}  // namespace

bool annualReturn(const QString& quarter, const QString& lastReturnOfYear) {
  return quarter == u"4" || lastReturnOfYear == u"Y";
}

Nys45Totals tallyNys45(std::span<const Nys45Row> rows, bool annual) {
  Nys45Totals t;
  for (const Nys45Row& r : rows) {
    // A row of -50.00 lowers the wage sum by 50.00 but adds to no month count, and to the employee
    // count only on an annual return.
    const bool hasUiWages = r.uiWages > Currency();
    if (hasUiWages) {
      for (std::size_t m = 0; m < t.paidInMonth.size(); ++m) t.paidInMonth[m] += r.paidInMonth[m] ? 1 : 0;
    }
    if (annual || hasUiWages) ++t.employees;
    t.uiWages += r.uiWages;
    t.uiTaxable += r.uiTaxable;
    t.stateWithheld += r.stateWithheld;
    t.cityWithheld += r.cityWithheld;
    t.yonkersWithheld += r.yonkersWithheld;
    t.withholdingWages += r.withholdingWages;
    t.taxWithheld += r.taxWithheld;
  }
  return t;
}

Currency halvedAddition(Currency stored, Currency settled) {
  const std::int64_t added = (stored - settled).raw();
  // Integer division drops the fraction towards zero, so the next step moves an odd half away from
  // zero: 3 units give 1 and then 2, -3 give -1 and then -2, while 1 unit gives 0 and stays there.
  std::int64_t half = added / 2;
  // An odd count of ten-thousandths: the half rounds to the even neighbour.
  if (added % 2 != 0 && half % 2 != 0) half += added > 0 ? 1 : -1;
  return settled + Currency::fromRaw(half);
}

void TallyforNYS45(TallyRun run) {
  using namespace payroll;
  shell::WorkDb.execute(QStringLiteral("DeleteZeroWagesNYS"));
  Recordset& rs = shell::HoursWagesRs;
  if (run == TallyRun::Gathering) {
    const bool merging = shell::MergeFlag == u"Y";
    // A gathering that starts over must not find old amounts, or part of its wages would pass as
    // already halved.
    if (!merging) settledRows().clear();
    if (shell::Nys45ExpenseAcctForSui == u"Y") halveRows(rs, merging);
  }

  std::vector<Nys45Row> rows;
  std::map<qint64, Settled> settled;
  for (const common::QuarterWageRow& row : common::readWageRows(rs, QStringLiteral("EmpLastName"))) {
    rows.push_back(rowOf(row));
    // Recorded on edited runs too, and whether or not the option is on, so an amount changed in
    // the grid becomes the base for the next merging gathering.
    settled[row.id] = {row.totalWages, row.taxableWages};
  }
  // The map is replaced as a whole, which also drops the rows deleted since the last tally.
  settledRows() = std::move(settled);

  const Nys45Totals t = tallyNys45(rows, annualReturn(shell::QuarterNumber, shell::LastReturnOfYear));
  EmployeeCount = count16(t.employees);
  NyMonth1Employees = count16(t.paidInMonth[0]);
  NyMonth2Employees = count16(t.paidInMonth[1]);
  NyMonth3Employees = count16(t.paidInMonth[2]);
  PeriodTotalWages = t.uiWages;
  NyUiTaxableWages = t.uiTaxable;
  StateTaxWithheld = t.stateWithheld;
  NycWithheld = t.cityWithheld;
  YonkersWithheld = t.yonkersWithheld;
  SumGrossWages = t.withholdingWages;
  Nys45TotalTaxWithheld = t.taxWithheld;
  ReportTotalWages = Currency();
  TotalTaxableWages = Currency();
}

// Clears the remembered row amounts along with the values owned here. The totals shared through
// payroll/totals.h are left as they are.
void resetNys45TallyState() {
  NyMonth1Employees = NyMonth2Employees = NyMonth3Employees = 0;
  Nys45TotalTaxWithheld = Currency();
  settledRows().clear();
}

}  // namespace states::ny
