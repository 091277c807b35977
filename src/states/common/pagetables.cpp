/*
 * Turns the quarter's wage rows into page rows in memory, then writes each as one record of a
 * report table. buildPageTable drives this: it reads the employees, checks their count, lays out
 * the pages, keeps the list of altered names and only then writes. That list lives in a map shared
 * by the whole file, keyed by the recordset's address, so the report can fetch it later only
 * through the same recordset object.
 */
#include "states/common/pagetables.h"

#include "base/spelling.h"
#include "dispatch/formfill.h"
#include "platform/runerror.h"
#include "shell/workdatabase.h"
#include "states/common/pagerows.h"

#include <QtCore/QHash>

#include <limits>

namespace states::common {

namespace {

constexpr int kNameLength = 20;
constexpr int kLineColumns = 5;

// As the agencies' forms print it (the report refuses a number without nine digits before it
// prints): 999-99-9999, or 999 99 9999.
QString ssOf(const QString& stored, bool blankHyphens) {
  // The two replacements write at fixed positions, 3 and 6, where the hyphens of 999-99-9999
  // stand. A number without digits to show is returned before them, since its text need not reach
  // that far.
  QString shown = printedSsn(stored);
  if (!blankHyphens || ssnDigits(stored).isEmpty()) return shown;
  shown[3] = u' ';
  shown[6] = u' ';
  return shown;
}

// The cuts of the last page table built into each table.
QHash<const platform::workdb::Recordset*, QList<PageCut>>& cutsByTable() {
  // A function-local static, made on first use. An entry stays until the next build into the same
  // recordset object replaces it.
  static QHash<const platform::workdb::Recordset*, QList<PageCut>> cuts;
  return cuts;
}

}  // namespace

QString printedListName(const QString& name, std::optional<qsizetype> room, const PagePlace& where,
                        QList<PageCut>& cuts) {
  const QString spelt = base::plainSpelling(name, base::Charset::Windows1252);
  const QString kept = room ? spelt.left(*room) : spelt;
  // One entry covers both changes: a name respelt and also cut is listed once, with the full
  // spelling beside the kept part.
  if (kept.size() < spelt.size() || base::respelt(name, spelt))
    cuts.append({where.page, where.line, where.box, where.whose, name, kept, spelt});
  return kept;
}

QList<PageRow> pageRows(const QList<QuarterWageRow>& employees, const PageTableLayout& layout) {
  QList<PageRow> rows;
  // Without this test a layout of zero lines would make pageCount divide by zero.
  if (employees.isEmpty() || layout.linesPerPage <= 0) return rows;
  // The first page has no smaller room here, so both numbers are the same. With 20 lines, 45
  // employees give 1 + (45 - 20 + 19) / 20 = 3 pages.
  const int pages = pageCount({layout.linesPerPage, layout.linesPerPage}, employees.size());
  Currency grand;
  for (const QuarterWageRow& e : employees) {
    // A row is opened only when an employee is waiting for it, so 40 employees at 20 lines make
    // two rows and no empty third.
    if (rows.isEmpty() || rows.last().lines.size() == layout.linesPerPage) {
      PageRow row;
      row.thisPage = static_cast<int>(rows.size()) + 1;
      row.totalPages = pages;
      // Setting a zero here is what switches the column on: the sum below is added only where
      // pageTotal holds a value, and writePageRows skips the column otherwise.
      if (layout.pageTotals) row.pageTotal = Currency();
      if (layout.grand == GrandTotals::ZeroThenLast) row.grandTotal = Currency();
      rows.append(row);
    }
    // This reference is good for one pass only, because the next append to rows may move the
    // elements.
    PageRow& row = rows.last();
    const int line = static_cast<int>(row.lines.size()) + 1;
    const auto within = [&](const QString& name, const char16_t* box) {
      return printedListName(name, kNameLength, {row.thisPage, line, QString::fromUtf16(box), listedName(e)},
                             row.cuts);
    };
    const QString first =
        layout.wholeFirstName ? within(e.firstName, u"first name") : dispatch::formInitial(e.firstName);
    const QString middle = dispatch::formInitial(e.middle);
    row.lines.append({ssOf(e.ssn, layout.blankSsnHyphens), first,
                      middle.isEmpty() ? QStringLiteral(" ") : middle, within(e.lastName, u"last name"),
                      e.totalWages});
    if (row.pageTotal) *row.pageTotal += e.totalWages;
    grand += e.totalWages;
  }
  // The list has at least one row here, since no employees returned early. For ZeroThenLast this
  // replaces the zero set when the row was opened.
  if (layout.grand != GrandTotals::Never) rows.last().grandTotal = grand;
  return rows;
}

void writePageRows(platform::workdb::Recordset& table, const QList<PageRow>& rows) {
  for (const PageRow& row : rows) {
    table.addNew();
    for (qsizetype i = 0; i < row.lines.size(); ++i) {
      const PageLine& line = row.lines[i];
      // The third line, i = 2, starts at column 11 and fills 11 to 15. Column 0 is not written
      // here.
      const int first = kLineColumns * static_cast<int>(i) + 1;  // line i+1 at 5(i+1)-4
      table[first] = line.ss;
      table[first + 1] = line.first;
      table[first + 2] = line.middleInitial;
      table[first + 3] = line.last;
      table[first + 4] = line.wages;
    }
    table[QStringLiteral("ThisPage")] = row.thisPage;
    table[QStringLiteral("TotalPages")] = row.totalPages;
    table[QStringLiteral("CompanyID")] = 1;
    if (row.pageTotal) table[QStringLiteral("PageTotals")] = *row.pageTotal;
    if (row.grandTotal) table[QStringLiteral("GrandTotals")] = *row.grandTotal;
    table.update();
  }
}

std::int16_t employeeCountOf(qsizetype employees) {
  // Tested before the cast, which would otherwise change the number: 32767 passes, 32768 throws.
  if (employees > std::numeric_limits<std::int16_t>::max()) {
    throw platform::RunError(platform::errnum::kOverflow,
                             QStringLiteral("Overflow: more than %1 employees with wages")
                                 .arg(std::numeric_limits<std::int16_t>::max()));
  }
  return static_cast<std::int16_t>(employees);
}

std::int16_t buildPageTable(platform::workdb::Recordset& table, const PageTableLayout& layout) {
  const QList<QuarterWageRow> employees = walkWageRows(shell::WorkDb, shell::HoursWagesRs, layout.order);
  // Counted before the cuts are replaced and rows added, so an overflow leaves the table and its
  // earlier cuts as they were. DeleteZeroWages has already run by then.
  const std::int16_t count = employeeCountOf(employees.size());
  const QList<PageRow> rows = pageRows(employees, layout);
  QList<PageCut> cuts;
  for (const PageRow& row : rows) cuts += row.cuts;
  keepPageTableCuts(table, std::move(cuts));
  writePageRows(table, rows);
  return count;
}

void keepPageTableCuts(const platform::workdb::Recordset& table, QList<PageCut> cuts) {
  cutsByTable()[&table] = std::move(cuts);
}

// A recordset that had no page table built gives an empty list, and looking it up adds no entry.
QList<PageCut> pageTableCuts(const platform::workdb::Recordset& table) { return cutsByTable().value(&table); }

void notePageTableCuts(const platform::workdb::Recordset& table) {
  for (const PageCut& cut : pageTableCuts(table)) {
    dispatch::noteShown(cut.page, QStringLiteral("Line %1, %2").arg(cut.line).arg(cut.box), cut.whose,
                        cut.given, cut.kept, cut.spelt);
  }
}

}  // namespace states::common
