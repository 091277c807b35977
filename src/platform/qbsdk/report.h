#pragma once
// A report as QuickBooks returns it (ReportRet): title lines, column descriptions and the report
// data, a list of rows read by position (0-based).
//
// Row kinds: 0 a data row (a list of column data, each a column id and a text value), 1 a text row
// (its value heads the rows that follow: on the payroll detail report the payroll item's name),
// 2 a subtotal row, 3 a total row. Column id 1 is the row label; the included columns follow from
// column id 2 in the order the query asked for them. A value is the text QuickBooks gives: dates
// "yyyy-mm-dd", amounts "-1234.56" (point, no grouping), rates in percent "3.4".
//
// A large report is kept compactly: values stay where they are in the answer's UTF-8 text (decoded
// only when they hold an entity reference) and become QStrings when read. A row's column data are
// checked and counted when the answer is read, but kept only for the rows whose values hold an
// entity reference; the others are read again from the text when asked for, one row at a time, so
// a report of millions of rows costs little more than its text. ReportRow and ColData are light
// views into the ReportRet that made them, which must outlive them; a ReportRet is read by one
// thread at a time.

#include "platform/qbsdk/holder.h"
#include "platform/qbsdk/xmlscan.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::qbsdk {

enum RowKind : int { kDataRow = 0, kTextRow = 1, kSubtotalRow = 2, kTotalRow = 3 };

class ReportRet;

class ColData {
 public:
  IntHolder colId() const;
  TextHolder value() const;
  // The value as UTF-8 bytes (entity references decoded), without making a QString: for readers
  // that walk every cell of a large report. Nothing when the value is not set; the bytes live as
  // long as the report.
  std::optional<QByteArrayView> utf8Value() const;

 private:
  friend class ReportRow;
  ColData(const ReportRet* report, std::uint32_t row, std::uint32_t index)
      : report_(report), row_(row), index_(index) {}
  const ReportRet* report_;
  std::uint32_t row_;
  std::uint32_t index_;
};

class ReportRow {
 public:
  int kind() const;
  // The value of a text row; unset for the other kinds.
  TextHolder textValue() const;
  int colDataCount() const;
  ColData colDataAt(int index) const;  // throws Error when out of range

 private:
  friend class ReportRet;
  ReportRow(const ReportRet* report, std::uint32_t row) : report_(report), row_(row) {}
  const ReportRet* report_;
  std::uint32_t row_;
};

struct ColDesc {
  int colId = 0;
  QString title;
  QString dataType;  // "dtSTRTYPE", "dtDATETYPE", "dtAMTTYPE", "dtPERCENTTYPE", "dtINTTYPE"
};

class ReportRet {
 public:
  TextHolder reportTitle;
  TextHolder reportSubtitle;
  TextHolder reportBasis;
  IntHolder numRows;
  IntHolder numColumns;
  std::vector<ColDesc> colDescs;

  // Whether the answer carried report data, and whether that data holds any row.
  bool hasReportData() const { return hasData_; }
  bool hasRowList() const { return hasData_ && !rows_.empty(); }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  ReportRow rowAt(int index) const;  // throws Error when out of range

  // Building, used by the response reader. beginReportData() names the answer's text; readRow()
  // reads a data, subtotal or total row whose start tag the scanner (on that text) has just read,
  // to the row's end; addTextRow() takes a text row's raw (still escaped) value, a slice of the text.
  void beginReportData(const QByteArray& source);
  void addTextRow(QByteArrayView rawText);
  void readRow(XmlScanner& scanner, int kind);
  void reserve(std::size_t rows);

 private:
  friend class ReportRow;
  friend class ColData;
  // A text: `length` bytes at `offset` of the source, or of the decoded buffer when kDecoded is set;
  // length kNone: no text.
  struct Slice {
    std::uint64_t offset = 0;
    std::uint32_t length = kNone;
  };
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  static constexpr std::uint32_t kDecoded = 0x80000000u;
  // In a row's kind: its cells are all plain ColData (XmlScanner::readPlainColData), and `at` is
  // where they start, just after the row's start tag.
  static constexpr std::int32_t kPlainCells = 0x100;
  struct Row {
    // A text row: its value's offset (in the source, or in the decoded buffer with kDecoded in
    // textLength). Another row: where its start tag begins in the source (with kPlainCells, where
    // its cells begin).
    std::uint64_t at;
    std::uint32_t textLength;  // a text row's value; kNone for the other kinds
    std::int32_t kind;
    std::uint32_t cellCount;
    std::uint32_t firstCell;  // into cells_ when the row's cells are kept, else kNone
  };
  struct Cell {
    std::int32_t colId;  // -1 when the datum has no column id
    Slice value;
  };
  Slice store(QByteArrayView raw);
  QString text(const Slice& s) const;
  QByteArrayView bytes(const Slice& s) const;
  const Cell& cell(std::uint32_t row, std::uint32_t index) const;
  void readAgain(std::uint32_t row) const;

  bool hasData_ = false;
  std::vector<Row> rows_;
  std::vector<Cell> cells_;  // the cells of the rows that keep theirs
  QByteArray source_;
  QByteArray decoded_;
  // The cells of the last row read again from the text.
  mutable std::uint32_t againRow_ = kNone;
  mutable std::vector<Cell> again_;
  mutable XmlScanner rescanner_{QByteArrayView()};  // reads the rows again, kept from row to row
};

// The accessors every reader of a large report calls per cell, in line.
[[noreturn]] void throwIndexOutOfRange(int index);

inline const ReportRet::Cell& ReportRet::cell(std::uint32_t row, std::uint32_t index) const {
  const Row& r = rows_[row];
  if (r.firstCell != kNone) return cells_[r.firstCell + index];
  if (againRow_ != row) readAgain(row);
  return again_[index];
}

inline IntHolder ColData::colId() const {
  const auto& c = report_->cell(row_, index_);
  return c.colId < 0 ? IntHolder() : IntHolder(c.colId);
}

inline std::optional<QByteArrayView> ColData::utf8Value() const {
  const auto& v = report_->cell(row_, index_).value;
  if (v.length == ReportRet::kNone) return std::nullopt;
  return report_->bytes(v);
}

inline int ReportRow::kind() const { return report_->rows_[row_].kind & ~ReportRet::kPlainCells; }

inline int ReportRow::colDataCount() const { return static_cast<int>(report_->rows_[row_].cellCount); }

inline ColData ReportRow::colDataAt(int index) const {
  const auto& r = report_->rows_[row_];
  if (index < 0 || static_cast<std::uint32_t>(index) >= r.cellCount) throwIndexOutOfRange(index);
  return ColData(report_, row_, static_cast<std::uint32_t>(index));
}

inline QByteArrayView ReportRet::bytes(const Slice& s) const {
  if (s.length & kDecoded) {
    return QByteArrayView(decoded_.constData() + s.offset, static_cast<qsizetype>(s.length & ~kDecoded));
  }
  return QByteArrayView(source_.constData() + s.offset, static_cast<qsizetype>(s.length));
}

}  // namespace platform::qbsdk
