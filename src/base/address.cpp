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

namespace {

// The words that lead an extension, the longer first, so that "ext." is not read as "x" after "ex".
constexpr QStringView kExtensionMarks[] = {u"extension", u"ext.", u"ext", u"x", u"#"};

QStringView withoutTrailing(QStringView text, QStringView characters) {
  while (!text.isEmpty() && characters.contains(text.back())) text.chop(1);
  return text;
}

}  // namespace

QString Phone::local() const { return exchange() + u'-' + line(); }

std::optional<Phone> readPhone(const QString& text) {
  const QStringView typed = QStringView(text).trimmed();
  Phone phone;
  // An extension is the run of digits that ends the text, led by one of its words.
  QStringView number = typed;
  qsizetype start = typed.size();
  while (start > 0 && isDigit(typed[start - 1])) --start;
  if (start < typed.size()) {
    const QStringView before = withoutTrailing(typed.left(start), u" ");
    for (const QStringView mark : kExtensionMarks) {
      if (!before.endsWith(mark, Qt::CaseInsensitive)) continue;
      phone.extension = typed.mid(start).toString();
      number = withoutTrailing(before.chopped(mark.size()), u" ,");
      break;
    }
  }
  bool international = false;
  for (qsizetype i = 0; i < number.size(); ++i) {
    const QChar c = number[i];
    if (isDigit(c)) {
      phone.digits += c;
    } else if (c == u'+' && i == 0) {
      international = true;
    } else if (!QStringView(u" -.()").contains(c)) {
      return std::nullopt;
    }
  }
  // The country code of the United States, dialled before the area code, is no part of the number.
  const bool countryCode = phone.digits.size() == 11 && phone.digits.startsWith(u'1');
  if (countryCode) phone.digits.remove(0, 1);
  if (phone.digits.size() != 10 || (international && !countryCode)) return std::nullopt;
  return phone;
}

bool isBlankPhone(const QString& text) {
  for (const QChar c : text) {
    if (!QStringView(u" _-.()").contains(c)) return false;
  }
  return true;
}

QString phoneText(const Phone& phone, PhoneStyle style) {
  if (style == PhoneStyle::Parenthesized) return u'(' + phone.areaCode() + u") " + phone.local();
  return phone.areaCode() + u'-' + phone.local();
}

QString extensionText(const Phone& phone) {
  return phone.extension.isEmpty() ? QString() : u'x' + phone.extension;
}

QString printedPhone(const QString& typed, PhoneStyle style) {
  const std::optional<Phone> phone = readPhone(typed);
  if (!phone) return isBlankPhone(typed) ? QString() : typed.trimmed();
  const QString extension = extensionText(*phone);
  return extension.isEmpty() ? phoneText(*phone, style) : phoneText(*phone, style) + u' ' + extension;
}

QString phoneDigits(const QString& text) {
  const std::optional<Phone> phone = readPhone(text);
  return phone ? phone->digits : QString();
}

QString phoneRefusal(const QString& boxCaption) {
  return QStringLiteral(
             "The box \"%1\" takes a telephone number of ten digits with its area code, as "
             "(602) 555-0100 or 602-555-0100, and an extension after it if there is one, as "
             "x123.")
      .arg(boxCaption);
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
