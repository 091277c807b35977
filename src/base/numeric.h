#pragma once
// What counts as a number, and how a number is read from the front of a text.

#include <QtCore/QString>
#include <optional>
#include <string>

namespace base {

// A numeric text taken apart: value = (negative ? -1 : 1) * digits * 10^power.
struct DecimalText {
  bool negative = false;
  std::string digits;  // ASCII digits as written, leading zeros kept, never empty
  int power = 0;
};

// The numeric test: blanks around the text, an optional sign, an optional "$" (before or after the
// sign), digits with optional thousands separators (",", only in the whole part and after a digit),
// at most one decimal point, an optional exponent ("e" or "E", optional sign, digits). A formatted
// amount such as "1,234.56" passes; "", "12abc", "1.2.3" and "$" fail.
std::optional<DecimalText> scanNumericText(const QString& text);
bool isNumeric(const QString& text);

// The numeric value of a text that passes the numeric test; 0 for one that does not.
double numericValue(const QString& text);

// The leading-value reading: the number formed by the first characters of the text. Blanks, tabs
// and line feeds are skipped wherever they stand; an optional sign, digits, one decimal point and
// an exponent are read; the first other character ends the number. A comma ends it too, so
// "1,000" reads 1; "$12" reads 0; "12abc" reads 12; "" reads 0; "1e3" reads 1000.
double leadingValue(const QString& text);

}  // namespace base
