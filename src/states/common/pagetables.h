#pragma once
// The printed wage page tables: the employees with wages laid out a fixed number of lines to a row,
// one row per printed page, for the report files that print the Michigan (MIUA1017) and the Colorado
// and Texas continuation (C4) wage lists. Line i of a row is the five columns at positions 5i-4 to
// 5i (SS, first name or initial, middle initial, last name, wages); the page number, the number of
// pages and the totals are named columns of the same row.
//
// A row is written only when it has an employee: no employee, no row (the printed report then has
// no page). The lines after the last employee of the last row keep their defaults.

#include "base/currency.h"
#include "platform/workdb/workdb.h"
#include "states/common/quarterwages.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <optional>

namespace states::common {

using base::Currency;

// Where the sum of every page's wages goes.
enum class GrandTotals {
  Never,         // not written (the Texas C-4)
  LastRow,       // on the last row only; the others keep the default (Colorado)
  ZeroThenLast,  // 0 on every row but the last, the sum on the last (Michigan)
};

// How a report lays out its page table.
struct PageTableLayout {
  int linesPerPage = 0;
  QString order;                 // the HoursWages index the employees are listed by
  bool blankSsnHyphens = false;  // a number is printed 999 99 9999 instead of 999-99-9999
  bool wholeFirstName = false;   // the first 20 characters of the first name; else its first letter
  bool pageTotals = false;       // PageTotals: the sum of the row's wages
  GrandTotals grand = GrandTotals::Never;
};

struct PageLine {
  QString ss, first, middleInitial, last;
  Currency wages;
};

// A name a line shows otherwise than typed, spelt in the forms' letters or cut to the report's room:
// the page, the line, the column's caption, the employee as QuickBooks lists them, the name given,
// kept and spelt whole.
struct PageCut {
  int page = 0, line = 0;
  QString box, whose, given, kept, spelt;
};

struct PageRow {
  int thisPage = 0, totalPages = 0;
  QList<PageLine> lines;
  QList<PageCut> cuts;
  std::optional<Currency> pageTotal;   // nothing: the table has no such column
  std::optional<Currency> grandTotal;  // nothing: the column is not written
};

// Where a printed list writes a name: the page, the line, the column's caption, and the employee
// as QuickBooks lists them.
struct PagePlace {
  int page = 0, line = 0;
  QString box, whose;
};
// A name as the printed lists write it, as the returns print it: spelt whole in the forms' letters
// (base/spelling.h), then cut to `room` characters (nothing: kept whole). What it shows otherwise
// than typed is added to `cuts`, at `where`, with the name given, kept and spelt.
QString printedListName(const QString& name, std::optional<qsizetype> room, const PagePlace& where,
                        QList<PageCut>& cuts);

// The rows of the table for the employees in the order given. Each name is written as the returns
// print it: spelt whole in the forms' letters (base/spelling.h), the initials the first letters of
// the names so spelt (dispatch::formInitial), a single blank for no middle initial; the last name
// (and a whole first name) is cut to the report's 20 characters, and each name respelt or cut is
// listed in its row's cuts.
QList<PageRow> pageRows(const QList<QuarterWageRow>& employees, const PageTableLayout& layout);

// Adds the rows to the open table recordset (CompanyID 1 on each).
void writePageRows(platform::workdb::Recordset& table, const QList<PageRow>& rows);

// The builder of a page table: the wage rows of the open shell::HoursWagesRs (walkWageRows, by the
// layout's order) laid out and added to `table`, which the caller has emptied. Returns the number
// of employees listed; throws platform::RunError (overflow) for more than a 16-bit count holds,
// before anything is written. Failures of the database reach the caller.
std::int16_t buildPageTable(platform::workdb::Recordset& table, const PageTableLayout& layout);

// The names the page table last built into `table` shows otherwise than typed (the rows' cuts, in
// order), which its printed report tells of when it is shown; kept by the table's builder.
QList<PageCut> pageTableCuts(const platform::workdb::Recordset& table);
void keepPageTableCuts(const platform::workdb::Recordset& table, QList<PageCut> cuts);
// Notes them for the report's showing (dispatch::noteShown), each under "Line n, <box>".
void notePageTableCuts(const platform::workdb::Recordset& table);

// The employees as a 16-bit count; throws platform::RunError (overflow) beyond it.
std::int16_t employeeCountOf(qsizetype employees);

}  // namespace states::common
