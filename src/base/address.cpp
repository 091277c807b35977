#include "base/address.h"

#include <algorithm>

namespace base {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The text without the blanks and commas that end it.
QString withoutTrailingSeparators(QString text) {
  while (!text.isEmpty() && (text.back() == u' ' || text.back() == u',')) text.chop(1);
  return text;
}

// The digits of `text` when only characters of `separators` stand between them and there are
// exactly `count`; empty otherwise.
QString digitsBetween(const QString& text, QStringView separators, int count) {
  QString digits;
  for (const QChar c : text) {
    if (isDigit(c)) {
      digits += c;
    } else if (!separators.contains(c)) {
      return {};
    }
  }
  return digits.size() == count ? digits : QString();
}

}  // namespace

QString zipCode(const QString& text) {
  const QString t = text.trimmed();
  const bool hyphened = t.size() == 10 && t.at(5) == u'-';
  const QString digits = hyphened ? t.left(5) + t.mid(6) : t;
  if ((digits.size() != 5 && digits.size() != 9) || !allDigits(digits)) return {};
  return digits.size() == 5 ? digits : digits.left(5) + u'-' + digits.mid(5);
}

bool allDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

QString numberDigits(const QString& text, int count) { return digitsBetween(text, u"- ", count); }

QString printedSsn(const QString& stored) {
  const QString digits = numberDigits(stored.trimmed(), 9);
  if (digits.isEmpty()) return stored;
  return digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5);
}

QString phoneDigits(const QString& text) { return digitsBetween(text, u"- .()", 10); }

PhoneBoxes phoneBoxes(const QString& text) {
  const QString digits = phoneDigits(text);
  if (digits.isEmpty()) return {QString(), text.trimmed()};
  return {digits.left(3), digits.mid(3, 3) + u'-' + digits.mid(6)};
}

CityLine splitCityLine(const QString& line) {
  CityLine out;
  QString rest = line.trimmed();
  qsizetype start = rest.size();
  while (start > 0 && (isDigit(rest[start - 1]) || rest[start - 1] == u'-')) --start;
  out.zip = rest.mid(start);
  // Hyphens leading the run join no digits of the code; a run of hyphens alone is no code.
  while (out.zip.startsWith(u'-')) out.zip.remove(0, 1);
  rest = withoutTrailingSeparators(rest.left(start));
  out.state = rest.right(2);
  out.city = withoutTrailingSeparators(rest.left(std::max<qsizetype>(0, rest.size() - 2)));
  return out;
}

}  // namespace base
