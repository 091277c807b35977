#include "platform/qbsdk/report.h"

#include "platform/qbsdk/xmlscan.h"

#include <algorithm>

namespace platform::qbsdk {

void throwIndexOutOfRange(int index) {
  throw Error(kErrIndexOutOfRange, QStringLiteral("Index %1 is out of range.").arg(index));
}

TextHolder ColData::value() const {
  const auto& v = report_->cells_[cell_].value;
  if (v.length == ReportRet::kNone) return {};
  return TextHolder(report_->text(v));
}

TextHolder ReportRow::textValue() const {
  const auto& t = report_->rows_[row_].text;
  if (t.length == ReportRet::kNone) return {};
  return TextHolder(report_->text(t));
}

ReportRow ReportRet::rowAt(int index) const {
  if (index < 0 || index >= rowCount()) throwIndexOutOfRange(index);
  return ReportRow(this, static_cast<std::uint32_t>(index));
}

QString ReportRet::text(const Slice& s) const { return QString::fromUtf8(bytes(s)); }

// Values without an entity reference stay in the answer's text; the others are decoded once.
ReportRet::Slice ReportRet::store(QByteArrayView raw) {
  if (std::find(raw.begin(), raw.end(), '&') == raw.end()) {
    return Slice{static_cast<std::uint32_t>(raw.data() - source_.constData()),
                 static_cast<std::uint32_t>(raw.size())};
  }
  const auto offset = static_cast<std::uint32_t>(decoded_.size());
  appendDecoded(raw, decoded_);
  return Slice{offset, static_cast<std::uint32_t>(decoded_.size() - offset) | kDecoded};
}

void ReportRet::beginReportData(const QByteArray& source) {
  hasData_ = true;
  source_ = source;
}

void ReportRet::addTextRow(QByteArrayView rawText) {
  rows_.push_back(Row{static_cast<std::uint32_t>(cells_.size()), 0, store(rawText), kTextRow});
}

void ReportRet::beginRow(int kind) {
  rows_.push_back(Row{static_cast<std::uint32_t>(cells_.size()), 0, Slice{}, kind});
}

void ReportRet::addColData(std::optional<int> colId, std::optional<QByteArrayView> rawValue) {
  cells_.push_back(Cell{colId ? *colId : -1, rawValue ? store(*rawValue) : Slice{}});
  ++rows_.back().cellCount;
}

void ReportRet::reserve(std::size_t rows, std::size_t cells) {
  rows_.reserve(rows);
  cells_.reserve(cells);
}

}  // namespace platform::qbsdk
