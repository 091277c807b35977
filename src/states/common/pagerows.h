#pragma once
// How a list of rows (employees, people) is spread over the pages of a form: the first page holds a
// fixed number of rows, possibly none, and every further page another fixed number. Each form keeps
// its own numbers as a RowsPerPage value; the count of pages and the rows of each page come from
// here alone.

#include <QtCore/QtGlobal>
#include <algorithm>
#include <span>

namespace states::common {

struct RowsPerPage {
  int first = 0;    // rows on page 1; none when the list starts on page 2
  int further = 1;  // rows on every page after the first
};

// The pages `rows` rows take: one at least, also with no row at all.
constexpr int pageCount(RowsPerPage layout, qsizetype rows) {
  if (rows <= layout.first) return 1;
  return 1 + static_cast<int>((rows - layout.first + layout.further - 1) / layout.further);
}

// The rows of page `page` (from 1): the position of its first row in the list and how many it holds;
// none for a page past the list.
struct PageSlice {
  qsizetype first = 0;
  qsizetype count = 0;
};
constexpr PageSlice rowsOfPage(RowsPerPage layout, qsizetype rows, int page) {
  const qsizetype first = page <= 1 ? 0 : layout.first + qsizetype(page - 2) * layout.further;
  const qsizetype room = page <= 1 ? layout.first : layout.further;
  return {first, std::clamp<qsizetype>(rows - first, 0, room)};
}

template <class T>
std::span<const T> rowsOfPage(RowsPerPage layout, std::span<const T> rows, int page) {
  const PageSlice s = rowsOfPage(layout, qsizetype(rows.size()), page);
  return rows.subspan(std::size_t(std::min<qsizetype>(s.first, qsizetype(rows.size()))),
                      std::size_t(s.count));
}

}  // namespace states::common
