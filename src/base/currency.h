#pragma once
// Money as the program keeps it: a signed 64-bit count of ten-thousandths of a dollar.
//
// Two rounding rules meet here, and they differ on purpose:
//  * converting anything to Currency (text, double) rounds a half at the fifth decimal to the even
//    neighbour, as the platform's currency conversion does: 1.00005 -> 1.0000, 1.00015 -> 1.0002;
//  * display patterns (base/format.h) round a half away from zero at the pattern's decimals.
// Arithmetic is exact; a result outside the range throws std::overflow_error.

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace base {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;

  // Exact value from a count of ten-thousandths.
  static constexpr Currency fromRaw(std::int64_t tenThousandths) {
    Currency c;
    c.raw_ = tenThousandths;
    return c;
  }
  static constexpr Currency fromCents(std::int64_t cents) { return fromRaw(cents * 100); }
  static constexpr Currency fromDollars(std::int64_t dollars) { return fromRaw(dollars * kScale); }

  // Rounds half to even at the fourth decimal. Throws std::overflow_error when out of range or
  // not finite.
  static Currency fromDouble(double value);

  // Reads a numeric text as the platform's currency conversion does: blanks around it, an optional
  // sign, an optional "$", digits with optional thousands separators, an optional decimal part and
  // exponent. Decimal digits beyond the fourth are rounded half to even, exactly (no binary
  // floating point on the way). Returns nothing for a text that is not such a number or is out of
  // range.
  static std::optional<Currency> parse(const QString& text);
  // The same for UTF-8 bytes; the plain form QuickBooks and the payroll files use ("-1234.56")
  // is read without making a QString.
  static std::optional<Currency> parse(QByteArrayView utf8);
  static std::optional<Currency> parse(QStringView text);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool isZero() const { return raw_ == 0; }

  // Plain decimal text with four decimals and no grouping, "-1234.5600"; for diagnostics and storage.
  QString toPlainString() const;

  // Whole dollars, a half rounded to even (the platform's integer conversion of a currency value).
  std::int64_t roundToEvenDollars() const;

  Currency operator-() const;
  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }
  // Multiplying by a whole number stays exact.
  Currency operator*(std::int64_t factor) const;

  // Multiplication by a rate or a fraction goes through double, as the platform's arithmetic
  // does, and the result is rounded back to Currency (half to even).
  Currency times(double factor) const { return fromDouble(toDouble() * factor); }

  constexpr auto operator<=>(const Currency&) const = default;

 private:
  std::int64_t raw_ = 0;
};

}  // namespace base
