#include "base/numeric.h"

#include <cstdlib>
#include <string>

namespace base {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

double toDouble(const DecimalText& d) {
  std::string s = d.digits + 'e' + std::to_string(d.power);
  double v = std::strtod(s.c_str(), nullptr);
  return d.negative ? -v : v;
}

}  // namespace

std::optional<DecimalText> scanNumericText(const QString& text) {
  const int n = static_cast<int>(text.size());
  int i = 0;
  while (i < n && isBlank(text[i])) ++i;
  DecimalText out;
  bool sawSign = false;
  bool sawDollar = false;
  for (int round = 0; round < 2 && i < n; ++round) {
    if (!sawSign && (text[i] == u'-' || text[i] == u'+')) {
      out.negative = text[i] == u'-';
      sawSign = true;
      ++i;
    } else if (!sawDollar && text[i] == u'$') {
      sawDollar = true;
      ++i;
    }
  }
  int fractionDigits = 0;
  bool sawPoint = false;
  while (i < n) {
    const QChar c = text[i];
    if (isAsciiDigit(c)) {
      out.digits.push_back(static_cast<char>(c.unicode()));
      if (sawPoint) ++fractionDigits;
    } else if (c == u',' && !sawPoint && !out.digits.empty()) {
      // thousands separator
    } else if (c == u'.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (out.digits.empty()) return std::nullopt;
  long exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    int j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == u'-' || text[j] == u'+')) {
      expNegative = text[j] == u'-';
      ++j;
    }
    if (j >= n || !isAsciiDigit(text[j])) return std::nullopt;
    while (j < n && isAsciiDigit(text[j])) {
      if (exponent < 100000) exponent = exponent * 10 + (text[j].unicode() - u'0');
      ++j;
    }
    if (expNegative) exponent = -exponent;
    i = j;
  }
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  out.power = static_cast<int>(exponent) - fractionDigits;
  return out;
}

bool isNumeric(const QString& text) { return scanNumericText(text).has_value(); }

double numericValue(const QString& text) {
  const auto d = scanNumericText(text);
  return d ? toDouble(*d) : 0.0;
}

double leadingValue(const QString& text) {
  // Blanks do not end the reading: they are dropped first.
  QString s;
  s.reserve(text.size());
  for (QChar c : text) {
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s.append(c);
  }
  const int n = static_cast<int>(s.size());
  int i = 0;
  DecimalText d;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) {
    d.negative = s[i] == u'-';
    ++i;
  }
  int fractionDigits = 0;
  bool sawPoint = false;
  while (i < n) {
    if (isAsciiDigit(s[i])) {
      d.digits.push_back(static_cast<char>(s[i].unicode()));
      if (sawPoint) ++fractionDigits;
    } else if (s[i] == u'.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (d.digits.empty()) return 0.0;
  long exponent = 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
    int j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == u'-' || s[j] == u'+')) {
      expNegative = s[j] == u'-';
      ++j;
    }
    if (j < n && isAsciiDigit(s[j])) {
      while (j < n && isAsciiDigit(s[j])) {
        if (exponent < 100000) exponent = exponent * 10 + (s[j].unicode() - u'0');
        ++j;
      }
      if (expNegative) exponent = -exponent;
    }
  }
  d.power = static_cast<int>(exponent) - fractionDigits;
  return toDouble(d);
}

}  // namespace base
