#include "platform/qbsdk/report.h"

#include "platform/qbsdk/xmlscan.h"

#include <algorithm>

namespace platform::qbsdk {

void throwIndexOutOfRange(int index) {
  throw Error(kErrIndexOutOfRange, QStringLiteral("Index %1 is out of range.").arg(index));
}

TextHolder ColData::value() const {
  const auto& v = report_->cell(row_, index_).value;
  if (v.length == ReportRet::kNone) return {};
  return TextHolder(report_->text(v));
}

TextHolder ReportRow::textValue() const {
  const auto& r = report_->rows_[row_];
  if (r.textLength == ReportRet::kNone) return {};
  return TextHolder(report_->text(ReportRet::Slice{r.at, r.textLength}));
}

ReportRow ReportRet::rowAt(int index) const {
  if (index < 0 || index >= rowCount()) throwIndexOutOfRange(index);
  return ReportRow(this, static_cast<std::uint32_t>(index));
}

QString ReportRet::text(const Slice& s) const { return QString::fromUtf8(bytes(s)); }

namespace {

// A column number: every cell carries one, so plain digits are read here and anything else the
// general way.
std::optional<int> columnNumber(QByteArrayView raw) {
  if (!raw.isEmpty() && raw.size() <= 9) {
    int v = 0;
    bool digits = true;
    for (const char c : raw) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      v = v * 10 + (c - '0');
    }
    if (digits) return v;
  }
  bool ok = false;
  const int v = raw.toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> plainColumnNumber(const PlainColData& cell) {
  return cell.number >= 0 ? std::optional<int>(cell.number) : columnNumber(cell.colId);
}

// The column data of the row whose start tag the scanner has just read, to the row's end: each
// ColData child's column id and raw value, in order. Other children are passed over. True when every
// child was a ColData written in QuickBooks' own plain form (see readPlainColData).
template <class OnCell>
bool walkCells(XmlScanner& r, OnCell&& onCell) {
  const auto colData = [&] {
    if (!sameBytes(r.name(), "ColData")) return;
    std::optional<int> id;
    if (const auto raw = r.attribute("colID")) id = columnNumber(*raw);
    onCell(id, r.attribute("value"));
  };
  bool plain = true;
  for (;;) {
    PlainColData cell;
    if (r.readPlainColData(cell)) {
      onCell(plainColumnNumber(cell), std::optional<QByteArrayView>(cell.value));
      continue;
    }
    // A row's column data are empty elements, read in one step each; anything else the general way.
    if (r.readEmptyChild()) {
      plain = false;
      colData();
      continue;
    }
    if (!r.readNextStartElement()) break;
    plain = false;
    colData();
    r.skipCurrentElement();
  }
  return plain;
}

}  // namespace

// Values without an entity reference stay in the answer's text; the others are decoded once.
ReportRet::Slice ReportRet::store(QByteArrayView raw) {
  // An empty value may have no address at all (a text row without one): it is no place in the text.
  if (raw.isEmpty()) return Slice{0, 0};
  if (std::find(raw.begin(), raw.end(), '&') == raw.end()) {
    return Slice{static_cast<std::uint64_t>(raw.data() - source_.constData()),
                 static_cast<std::uint32_t>(raw.size())};
  }
  const auto offset = static_cast<std::uint64_t>(decoded_.size());
  appendDecoded(raw, decoded_);
  return Slice{offset, static_cast<std::uint32_t>(decoded_.size() - offset) | kDecoded};
}

void ReportRet::beginReportData(const QByteArray& source) {
  hasData_ = true;
  source_ = source;
  againRow_ = kNone;
}

void ReportRet::addTextRow(QByteArrayView rawText) {
  const Slice s = store(rawText);
  rows_.push_back(Row{s.offset, s.length, kTextRow, 0, kNone});
}

// The row's cells are kept only when one of its values had to be decoded: the others are found
// again in the text (readAgain) when they are read. A row whose cells are all in the plain form is
// found again from just after its start tag, without a scanner.
void ReportRet::readRow(XmlScanner& scanner, int kind) {
  const auto tagAt = static_cast<std::uint64_t>(scanner.tagStart());
  const auto cellsAt = static_cast<std::uint64_t>(scanner.offset());
  const std::size_t first = cells_.size();
  bool decoded = false;
  const bool plain = walkCells(scanner, [&](std::optional<int> id, std::optional<QByteArrayView> raw) {
    const Slice value = raw ? store(*raw) : Slice{};
    decoded = decoded || (value.length != kNone && (value.length & kDecoded));
    cells_.push_back(Cell{id ? *id : -1, value});
  });
  const auto count = static_cast<std::uint32_t>(cells_.size() - first);
  if (decoded) {
    rows_.push_back(Row{tagAt, kNone, kind, count, static_cast<std::uint32_t>(first)});
  } else {
    cells_.resize(first);
    rows_.push_back(plain ? Row{cellsAt, kNone, kind | kPlainCells, count, kNone}
                          : Row{tagAt, kNone, kind, count, kNone});
  }
}

void ReportRet::readAgain(std::uint32_t row) const {
  const Row& r = rows_[row];
  again_.clear();
  againRow_ = kNone;
  const auto onCell = [&](std::optional<int> id, std::optional<QByteArrayView> raw) {
    again_.push_back(
        Cell{id ? *id : -1, raw ? Slice{static_cast<std::uint64_t>(raw->data() - source_.constData()),
                                        static_cast<std::uint32_t>(raw->size())}
                                : Slice{}});
  };
  if (r.kind & kPlainCells) {
    const QByteArrayView text(source_);
    auto at = static_cast<qsizetype>(r.at);
    for (std::uint32_t k = 0; k < r.cellCount; ++k) {
      PlainColData cell;
      at = readPlainColData(text, at, cell);
      if (at < 0) break;
      onCell(plainColumnNumber(cell), cell.value);
    }
  } else {
    XmlScanner& scanner = rescanner_;
    scanner.restart(QByteArrayView(source_).sliced(static_cast<qsizetype>(r.at)));
    scanner.next();
    walkCells(scanner, onCell);
  }
  // The text was read once already; a different count means the row is not the one that was read.
  if (again_.size() != r.cellCount)
    throw Error(kErrBadResponse, QStringLiteral("The report's row %1 could not be read again.").arg(row));
  againRow_ = row;
}

void ReportRet::reserve(std::size_t rows) { rows_.reserve(rows); }

}  // namespace platform::qbsdk
