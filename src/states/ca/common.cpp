/*
 * Reads the wage list into memory and carries out the steps shared by the California page
 * builders. readWagePages makes one pass over the recordset, addPage turns one page's fields into
 * a saved page file, and runBuild wraps a caller's steps so that a failure leaves no result file
 * behind.
 */
#include "states/ca/common.h"

#include "base/format.h"
#include "base/wait.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QFile>

namespace states::ca {

namespace {

namespace wdb = platform::workdb;

QString textOf(const wdb::Recordset& rs, const QString& column) { return rs[column].toString(); }

std::optional<QString> optionalText(const wdb::Recordset& rs, const QString& column) {
  const wdb::Field f = rs[column];
  if (f.isNull()) return std::nullopt;
  return f.toString();
}

// A count column; one without a value counts none.
int countOf(const wdb::Recordset& rs, const QString& column) {
  const wdb::Field f = rs[column];
  return f.isNull() ? 0 : f.toInt();
}

// An amount column; one without a value throws, as the row cannot be written without it.
Currency amountOf(const wdb::Recordset& rs, const QString& column) { return rs[column].toCurrency(); }

}  // namespace

// The empty slot is static, so the returned reference stays valid. A form with more lines than the
// page has entries can ask for each line without checking; a reference to a real entry lasts only
// as long as the page.
const WageSlot& WagePage::slot(int n) const {
  static const WageSlot empty;
  return n >= 0 && n < int(entries.size()) ? entries[std::size_t(n)] : empty;
}

std::vector<WagePage> readWagePages(wdb::Recordset& rs, const QString& index, int slotsPerPage) {
  std::vector<WagePage> pages;
  rs.setIndex(index);
  for (; !rs.eof(); rs.moveNext()) {
    WagePage page;
    page.pageNumber = countOf(rs, QStringLiteral("PageNumber"));
    page.totalPages = countOf(rs, QStringLiteral("TotalPages"));
    // Columns count from 1 and entries from 0, so EmpName1 lands in entries[0].
    for (int n = 1; n <= slotsPerPage; ++n) {
      const QString s = QString::number(n);
      WageSlot slot;
      slot.name = optionalText(rs, QStringLiteral("EmpName") + s);
      slot.ss = optionalText(rs, QStringLiteral("EmpSS") + s);
      // Amounts are read only for a filled slot, because amountOf throws on a missing value. An
      // unfilled slot is still added, which keeps later ones in position.
      if (slot.filled()) {
        slot.first = textOf(rs, QStringLiteral("EmpFirstName") + s);
        slot.middle = textOf(rs, QStringLiteral("EmpMiddle") + s);
        slot.last = textOf(rs, QStringLiteral("EmpLastName") + s);
        slot.gross = amountOf(rs, QStringLiteral("GrossWages") + s);
        slot.adjGross = amountOf(rs, QStringLiteral("AdjGrossWages") + s);
        slot.pit = amountOf(rs, QStringLiteral("PITWithheld") + s);
      }
      page.entries.push_back(std::move(slot));
    }
    page.pageGross = amountOf(rs, QStringLiteral("PageGrossWages"));
    page.pageAdjGross = amountOf(rs, QStringLiteral("PageAdjGrossWages"));
    page.pagePit = amountOf(rs, QStringLiteral("PagePITWithheld"));
    // Tests for the first row read, not for page number 1, so the index must bring the page with
    // the grand totals first.
    if (pages.empty()) {
      page.grandGross = amountOf(rs, QStringLiteral("GrandGrossWages"));
      page.grandAdjGross = amountOf(rs, QStringLiteral("GrandAdjGrossWages"));
      page.grandPit = amountOf(rs, QStringLiteral("GrandPITWithheld"));
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

QString countOrEmpty(int count) { return base::formatPattern(double(count), QStringLiteral("###")); }

void addPage(dispatch::FormBuild& build, const QString& templateName, const dispatch::FormFields& fields,
             const QString& form, int n) {
  const QString number = QString::number(n);
  build.load(templateName);
  // Filling must precede retitling, as the values are addressed by the template's own field names.
  // On page 2 a field "3" then becomes "3-2".
  build.fill(fields);
  build.retitleAll(u'-' + number);
  build.savePage(form + number + QStringLiteral(".pdf"));
}

void runBuild(const dispatch::FormBuild& build, const std::function<void()>& steps) {
  try {
    steps();
  } catch (...) {
    QFile::remove(build.resultPath());
    throw;
  }
}

BuildCursor::BuildCursor() { base::setWaitCursor(); }
// Runs during stack unwinding too, so a failed build does not leave the hourglass showing.
BuildCursor::~BuildCursor() { base::setDefaultCursor(); }

}  // namespace states::ca
