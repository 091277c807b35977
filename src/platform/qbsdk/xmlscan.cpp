#include "platform/qbsdk/xmlscan.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform::qbsdk {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Bytes that may be part of a name: letters, digits, "_", "-", ".", ":" and every byte of a
// multi-byte character. A table, as every tag of a large answer passes through it.
constexpr std::array<bool, 256> kNameChar = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<std::size_t>(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                         (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
                                         c == ':' || c >= 0x80;
  }
  return table;
}();
bool isNameChar(char c) { return kNameChar[static_cast<unsigned char>(c)]; }

void appendCodePoint(QByteArray& out, char32_t cp) {
  if (cp < 0x80) {
    out.append(char(cp));
  } else if (cp < 0x800) {
    out.append(char(0xC0 | (cp >> 6)));
    out.append(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.append(char(0xE0 | (cp >> 12)));
    out.append(char(0x80 | ((cp >> 6) & 0x3F)));
    out.append(char(0x80 | (cp & 0x3F)));
  } else {
    out.append(char(0xF0 | (cp >> 18)));
    out.append(char(0x80 | ((cp >> 12) & 0x3F)));
    out.append(char(0x80 | ((cp >> 6) & 0x3F)));
    out.append(char(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

void appendDecoded(QByteArrayView raw, QByteArray& out) {
  qsizetype i = 0;
  const qsizetype n = raw.size();
  while (i < n) {
    const char* amp =
        static_cast<const char*>(std::memchr(raw.data() + i, '&', static_cast<std::size_t>(n - i)));
    if (!amp) {
      out.append(raw.sliced(i));
      return;
    }
    const qsizetype at = amp - raw.data();
    out.append(raw.sliced(i, at - i));
    const char* semi = static_cast<const char*>(std::memchr(amp, ';', static_cast<std::size_t>(n - at)));
    if (!semi) throw XmlScanError("unterminated entity reference", at);
    const QByteArrayView ref = raw.sliced(at + 1, semi - amp - 1);
    if (ref == "amp")
      out.append('&');
    else if (ref == "lt")
      out.append('<');
    else if (ref == "gt")
      out.append('>');
    else if (ref == "quot")
      out.append('"');
    else if (ref == "apos")
      out.append('\'');
    else if (ref.size() > 1 && ref[0] == '#') {
      bool ok = false;
      const uint cp = ref[1] == 'x' ? ref.sliced(2).toUInt(&ok, 16) : ref.sliced(1).toUInt(&ok, 10);
      if (!ok || cp == 0 || cp > 0x10FFFF) throw XmlScanError("bad character reference", at);
      appendCodePoint(out, cp);
    } else {
      throw XmlScanError("unknown entity reference", at);
    }
    i = semi - raw.data() + 1;
  }
}

QString decodedText(QByteArrayView raw) {
  if (!raw.contains('&')) return QString::fromUtf8(raw);
  QByteArray out;
  appendDecoded(raw, out);
  return QString::fromUtf8(out);
}

XmlScanner::XmlScanner(QByteArrayView data) {
  attrs_.reserve(8);
  restart(data);
}

void XmlScanner::restart(QByteArrayView data) {
  data_ = data;
  pos_ = data_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  tagStart_ = 0;
  token_ = EndOfDocument;
  name_ = {};
  text_ = {};
  cdata_ = false;
  pendingEnd_ = false;
  started_ = false;
  open_.clear();
  attrs_.clear();
}

void XmlScanner::fail(const char* what) const { throw XmlScanError(what, pos_); }

// The scanning loops work on local copies of the position: a loop that steps a member has to
// store it at every byte, and every tag of a large answer passes through them.
void XmlScanner::skipSpace() {
  const char* d = data_.data();
  const qsizetype n = data_.size();
  qsizetype p = pos_;
  // The indentation before each tag of an answer is blanks: eight at a time while they last.
  constexpr std::uint64_t kBlanks = 0x2020202020202020u;
  for (std::uint64_t eight; p + 8 <= n; p += 8) {
    std::memcpy(&eight, d + p, 8);
    if (eight != kBlanks) break;
  }
  while (p < n && isSpace(d[p])) ++p;
  pos_ = p;
}

// Comments, processing instructions and space outside the root element.
void XmlScanner::skipMisc() {
  for (;;) {
    skipSpace();
    if (pos_ >= data_.size()) return;
    const QByteArrayView rest = data_.sliced(pos_);
    if (rest.startsWith("<?")) {
      const qsizetype end = rest.indexOf("?>");
      if (end < 0) fail("unterminated processing instruction");
      pos_ += end + 2;
    } else if (rest.startsWith("<!--")) {
      const qsizetype end = rest.indexOf("-->");
      if (end < 0) fail("unterminated comment");
      pos_ += end + 3;
    } else {
      return;
    }
  }
}

QByteArrayView XmlScanner::parseName() {
  const char* d = data_.data();
  const qsizetype n = data_.size();
  const qsizetype start = pos_;
  qsizetype p = start;
  while (p < n && isNameChar(d[p])) ++p;
  if (p == start) fail("a name was expected");
  pos_ = p;
  return QByteArrayView(d + start, p - start);
}

// The name and attributes of a start tag at '<', up to and over its '>' or "/>"; true for "/>".
bool XmlScanner::parseTag() {
  ++pos_;  // '<'
  name_ = parseName();
  attrs_.clear();
  for (;;) {
    const qsizetype before = pos_;
    skipSpace();
    if (pos_ >= data_.size()) fail("unterminated start tag");
    const char c = data_[pos_];
    if (c == '>') {
      ++pos_;
      return false;
    }
    if (c == '/') {
      if (pos_ + 1 >= data_.size() || data_[pos_ + 1] != '>') fail("'>' expected");
      pos_ += 2;
      return true;
    }
    if (pos_ == before) fail("space expected between attributes");
    Attr a;
    a.name = parseName();
    skipSpace();
    if (pos_ >= data_.size() || data_[pos_] != '=') fail("'=' expected");
    ++pos_;
    skipSpace();
    if (pos_ >= data_.size() || (data_[pos_] != '"' && data_[pos_] != '\'')) fail("quoted value expected");
    const char quote = data_[pos_++];
    // Values are short: one pass finds the closing quote and refuses a '<' on the way.
    const qsizetype start = pos_;
    const char* d = data_.data();
    const qsizetype n = data_.size();
    qsizetype p = start;
    while (p < n && d[p] != quote && d[p] != '<') ++p;
    pos_ = p;
    if (p >= n) fail("unterminated attribute value");
    if (d[p] == '<') fail("'<' in an attribute value");
    a.value = QByteArrayView(d + start, p - start);
    pos_ = p + 1;
    for (const Attr& other : attrs_) {
      if (sameBytes(other.name, a.name)) fail("duplicate attribute");
    }
    attrs_.push_back(a);
  }
}

void XmlScanner::parseStartTag() {
  tagStart_ = pos_;
  const bool empty = parseTag();
  open_.push_back(name_);
  pendingEnd_ = empty;
}

bool XmlScanner::readEmptyChild() {
  if (pendingEnd_ || !started_ || open_.empty()) return false;
  const qsizetype at = pos_;
  skipSpace();
  if (pos_ + 1 < data_.size() && data_[pos_] == '<' && isNameChar(data_[pos_ + 1])) {
    if (parseTag()) {
      token_ = EndElement;
      return true;
    }
  }
  pos_ = at;
  return false;
}

qsizetype readPlainColData(QByteArrayView data, qsizetype at, PlainColData& cell) {
  static constexpr char kHead[] = "<ColData colID=\"";
  static constexpr char kMiddle[] = "\" value=\"";
  constexpr qsizetype kHeadSize = sizeof kHead - 1;
  constexpr qsizetype kMiddleSize = sizeof kMiddle - 1;
  const char* d = data.data();
  const qsizetype n = data.size();
  qsizetype p = at;
  while (p < n && isSpace(d[p])) ++p;
  if (n - p < kHeadSize || std::memcmp(d + p, kHead, kHeadSize) != 0) return -1;
  p += kHeadSize;
  const qsizetype idStart = p;
  int number = 0;
  for (; p < n && d[p] >= '0' && d[p] <= '9'; ++p) {
    if (p - idStart < 9) number = number * 10 + (d[p] - '0');
  }
  if (p == idStart || n - p < kMiddleSize || std::memcmp(d + p, kMiddle, kMiddleSize) != 0) return -1;
  const qsizetype idEnd = p;
  p += kMiddleSize;
  const qsizetype valueStart = p;
  while (p < n && d[p] != '"' && d[p] != '<') ++p;
  // A '<' in the value, or no end: the general reading reports it where it is.
  if (n - p < 3 || d[p] != '"' || d[p + 1] != '/' || d[p + 2] != '>') return -1;
  // More digits than an int surely holds: the caller reads them.
  cell.colId = QByteArrayView(d + idStart, idEnd - idStart);
  cell.number = idEnd - idStart <= 9 ? number : -1;
  cell.value = QByteArrayView(d + valueStart, p - valueStart);
  return p + 3;
}

bool XmlScanner::readPlainColData(PlainColData& cell) {
  if (pendingEnd_ || !started_ || open_.empty()) return false;
  const qsizetype end = qbsdk::readPlainColData(data_, pos_, cell);
  if (end < 0) return false;
  name_ = QByteArrayView("ColData");
  attrs_.clear();
  pos_ = end;
  token_ = EndElement;
  return true;
}

void XmlScanner::parseEndTag() {
  pos_ += 2;  // "</"
  name_ = parseName();
  skipSpace();
  if (pos_ >= data_.size() || data_[pos_] != '>') fail("'>' expected");
  ++pos_;
  if (open_.empty() || !sameBytes(open_.back(), name_)) fail("end tag does not match");
  open_.pop_back();
}

XmlScanner::Token XmlScanner::next() {
  if (pendingEnd_) {
    pendingEnd_ = false;
    open_.pop_back();
    return token_ = EndElement;
  }
  if (!started_ || open_.empty()) {
    skipMisc();
    if (pos_ >= data_.size()) {
      if (!started_) fail("no root element");
      return token_ = EndOfDocument;
    }
    if (started_) fail("content after the root element");
    if (data_.sliced(pos_).startsWith("<!")) fail("document types are not accepted");
    if (data_[pos_] != '<') fail("'<' expected");
    started_ = true;
    parseStartTag();
    return token_ = StartElement;
  }
  for (;;) {
    if (pos_ >= data_.size()) fail("unexpected end of document");
    if (data_[pos_] != '<') {
      const char* lt = static_cast<const char*>(
          std::memchr(data_.data() + pos_, '<', static_cast<std::size_t>(data_.size() - pos_)));
      const qsizetype end = lt ? lt - data_.data() : data_.size();
      text_ = data_.sliced(pos_, end - pos_);
      cdata_ = false;
      pos_ = end;
      return token_ = Text;
    }
    // Start and end tags are told apart by their second byte; only "<!" and "<?" need a longer look.
    const char second = pos_ + 1 < data_.size() ? data_[pos_ + 1] : '\0';
    if (second == '/') {
      parseEndTag();
      return token_ = EndElement;
    }
    if (second != '!' && second != '?') {
      parseStartTag();
      return token_ = StartElement;
    }
    const QByteArrayView rest = data_.sliced(pos_);
    if (rest.startsWith("<!--")) {
      const qsizetype end = rest.indexOf("-->");
      if (end < 0) fail("unterminated comment");
      pos_ += end + 3;
      continue;
    }
    if (rest.startsWith("<![CDATA[")) {
      const qsizetype end = rest.indexOf("]]>");
      if (end < 0) fail("unterminated CDATA section");
      text_ = rest.sliced(9, end - 9);
      cdata_ = true;
      pos_ += end + 3;
      return token_ = Text;
    }
    if (rest.startsWith("<?")) {
      const qsizetype end = rest.indexOf("?>");
      if (end < 0) fail("unterminated processing instruction");
      pos_ += end + 2;
      continue;
    }
    fail("unexpected declaration");
  }
}

std::optional<QByteArrayView> XmlScanner::attribute(QByteArrayView name) const {
  for (const Attr& a : attrs_) {
    if (sameBytes(a.name, name)) return a.value;
  }
  return std::nullopt;
}

QString XmlScanner::readElementText() {
  QByteArray out;
  for (;;) {
    switch (next()) {
      case Text:
        if (cdata_)
          out.append(text_);
        else
          appendDecoded(text_, out);
        break;
      case EndElement:
        return QString::fromUtf8(out);
      default:
        fail("text expected");
    }
  }
}

void XmlScanner::skipCurrentElement() {
  int depth = 1;
  while (depth > 0) {
    switch (next()) {
      case StartElement:
        ++depth;
        break;
      case EndElement:
        --depth;
        break;
      case EndOfDocument:
        fail("unexpected end of document");
      default:
        break;
    }
  }
}

bool XmlScanner::readNextStartElement() {
  for (;;) {
    switch (next()) {
      case StartElement:
        return true;
      case EndElement:
      case EndOfDocument:
        return false;
      default:
        break;
    }
  }
}

}  // namespace platform::qbsdk
