#include "platform/qbsdk/xmlout.h"

#include <cstring>

namespace platform::qbsdk {
namespace {

// Writes the decimal digits of v (>= 0) backwards from `end`; returns where they start.
char* digitsBackwards(char* end, unsigned long long v) {
  do {
    *--end = char('0' + v % 10);
    v /= 10;
  } while (v);
  return end;
}

}  // namespace

XmlOut::XmlOut(QByteArray& out) : out_(out) { out_.clear(); }

char* XmlOut::room(qsizetype n) {
  if (len_ + n > out_.size()) out_.resize(std::max<qsizetype>(len_ + n, out_.size() * 2 + 4096));
  return out_.data() + len_;
}

void XmlOut::put(QByteArrayView bytes) {
  std::memcpy(room(bytes.size()), bytes.data(), static_cast<std::size_t>(bytes.size()));
  len_ += bytes.size();
}

void XmlOut::putInt(long long v) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = digitsBackwards(
      end, v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
  if (v < 0) *--p = '-';
  put(QByteArrayView(p, end - p));
}

// Four decimals of a Currency, trimmed down to `minDecimals`.
void XmlOut::putDecimal(base::Currency value, int minDecimals) {
  const long long raw = value.raw();
  const unsigned long long mag =
      raw < 0 ? 0ull - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
  char buf[32];
  char* end = buf + sizeof buf;
  int frac = static_cast<int>(mag % base::Currency::kScale);
  char digits[4];
  for (int i = 3; i >= 0; --i) {
    digits[i] = char('0' + frac % 10);
    frac /= 10;
  }
  int keep = 4;
  while (keep > minDecimals && digits[keep - 1] == '0') --keep;
  char* p = end;
  if (keep > 0) {
    p -= keep;
    std::memcpy(p, digits, static_cast<std::size_t>(keep));
    *--p = '.';
  }
  p = digitsBackwards(p, mag / base::Currency::kScale);
  if (raw < 0) *--p = '-';
  put(QByteArrayView(p, end - p));
}

void XmlOut::declaration(int major, int minor) {
  put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?qbxml version=\"");
  putInt(major);
  put('.');
  putInt(minor);
  put("\"?>");
}

void XmlOut::closePending() {
  if (pending_) {
    put('>');
    pending_ = false;
  }
}

void XmlOut::newline() {
  const auto depth = static_cast<qsizetype>(blockChild_.size());
  char* p = room(depth + 1);
  *p = '\n';
  std::memset(p + 1, ' ', static_cast<std::size_t>(depth));
  len_ += depth + 1;
}

void XmlOut::start(const char* name) {
  closePending();
  if (!blockChild_.empty()) blockChild_.back() = true;
  newline();
  put('<');
  put(name);
  pending_ = true;
  blockChild_.push_back(false);
}

void XmlOut::attr(const char* name, const QString& value) {
  put(' ');
  put(name);
  put("=\"");
  escaped(value, true);
  put('"');
}

void XmlOut::attr(const char* name, const char* value) {
  put(' ');
  put(name);
  put("=\"");
  put(value);  // callers pass fixed ASCII words
  put('"');
}

void XmlOut::attr(const char* name, int value) {
  put(' ');
  put(name);
  put("=\"");
  putInt(value);
  put('"');
}

void XmlOut::end(const char* name) {
  const bool block = blockChild_.back();
  blockChild_.pop_back();
  if (pending_) {
    put("/>");
    pending_ = false;
    return;
  }
  if (block) newline();
  put("</");
  put(name);
  put('>');
}

void XmlOut::textElement(const char* name, const QString& value) {
  if (value.isEmpty()) return;
  closePending();
  if (!blockChild_.empty()) blockChild_.back() = true;
  newline();
  put('<');
  put(name);
  put('>');
  escaped(value, false);
  put("</");
  put(name);
  put('>');
}

void XmlOut::beginColData(int id) {
  closePending();
  put("<ColData colID=\"");
  putInt(id);
  put("\" value=\"");
}

void XmlOut::colData(int id, const QString& value) {
  beginColData(id);
  escaped(value, true);
  endColData();
}

void XmlOut::colDataEscaped(int id, QByteArrayView escapedUtf8) {
  beginColData(id);
  put(escapedUtf8);
  endColData();
}

void XmlOut::colDataDate(int id, const QDate& date) {
  beginColData(id);
  int y = 0, m = 0, d = 0;
  date.getDate(&y, &m, &d);
  char* p = room(10);
  p[0] = char('0' + y / 1000 % 10);
  p[1] = char('0' + y / 100 % 10);
  p[2] = char('0' + y / 10 % 10);
  p[3] = char('0' + y % 10);
  p[4] = '-';
  p[5] = char('0' + m / 10);
  p[6] = char('0' + m % 10);
  p[7] = '-';
  p[8] = char('0' + d / 10);
  p[9] = char('0' + d % 10);
  len_ += 10;
  endColData();
}

void XmlOut::colDataMoney(int id, base::Currency amount) {
  beginColData(id);
  putDecimal(amount, 2);
  endColData();
}

void XmlOut::colDataRate(int id, base::Currency rate) {
  beginColData(id);
  putDecimal(rate, 0);
  endColData();
}

void XmlOut::colDataInt(int id, long long value) {
  beginColData(id);
  putInt(value);
  endColData();
}

void XmlOut::finish() {
  put('\n');
  out_.resize(len_);
}

void XmlOut::escaped(const QString& text, bool attribute) {
  const QChar* p = text.constData();
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i].unicode();
    if (c >= 0x80) {
      qsizetype j = i;
      while (j < n && p[j].unicode() >= 0x80) ++j;
      put(QStringView(p + i, j - i).toUtf8());
      i = j - 1;
      continue;
    }
    switch (c) {
      case u'&':
        put("&amp;");
        break;
      case u'<':
        put("&lt;");
        break;
      case u'>':
        put("&gt;");
        break;
      case u'"':
        if (attribute)
          put("&quot;");
        else
          put('"');
        break;
      case u'\t':
      case u'\n':
      case u'\r':
        if (attribute) {
          put("&#");
          putInt(c);
          put(';');
        } else {
          put(char(c));
        }
        break;
      default:
        if (c >= 0x20) put(char(c));  // other control characters are not allowed in XML 1.0
    }
  }
}

QByteArray XmlOut::escapedAttribute(const QString& text) {
  QByteArray out;
  XmlOut x(out);
  x.escaped(text, true);
  out.resize(x.len_);
  // The writer grows its buffer a page at a time; a name escaped once for every employee of a large
  // company keeps only its own bytes.
  out.squeeze();
  return out;
}

void XmlOut::appendMoney(QByteArray& out, base::Currency amount) {
  QByteArray s;
  XmlOut x(s);
  x.putDecimal(amount, 2);
  out.append(s.constData(), x.len_);
}

void XmlOut::appendRate(QByteArray& out, base::Currency rate) {
  QByteArray s;
  XmlOut x(s);
  x.putDecimal(rate, 0);
  out.append(s.constData(), x.len_);
}

}  // namespace platform::qbsdk
