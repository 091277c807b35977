#include "states/common/wagepages.h"

namespace states::common {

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
    for (int n = 1; n <= slotsPerPage; ++n) {
      const QString s = QString::number(n);
      WageSlot slot;
      slot.name = optionalText(rs, QStringLiteral("EmpName") + s);
      slot.ss = optionalText(rs, QStringLiteral("EmpSS") + s);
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
    if (pages.empty()) {
      page.grandGross = amountOf(rs, QStringLiteral("GrandGrossWages"));
      page.grandAdjGross = amountOf(rs, QStringLiteral("GrandAdjGrossWages"));
      page.grandPit = amountOf(rs, QStringLiteral("GrandPITWithheld"));
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

QList<SsnHolder> slotHolders(const std::vector<WagePage>& pages) {
  QList<SsnHolder> holders;
  for (const WagePage& page : pages) {
    for (const WageSlot& s : page.entries) {
      if (s.filled()) holders.append({s.ss.value_or(QString()), s.first, s.last, *s.name});
    }
  }
  return holders;
}

}  // namespace states::common
