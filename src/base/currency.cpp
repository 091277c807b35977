#include "base/currency.h"

#include "base/numeric.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace base {
namespace {

constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();

// The plain form "-1234.56": an optional minus, 1 to 14 digits, and optionally a point with 1 to 4
// digits; nothing around it. Every amount of a payroll report is written so, and reading it
// directly spares the general reader's work. Anything else gives nothing and goes the general way.
template <typename Char>
std::optional<std::int64_t> plainRaw(const Char* p, qsizetype n) {
  qsizetype i = 0;
  const bool negative = n > 0 && p[0] == '-';
  if (negative) ++i;
  const auto digit = [](Char c) { return c >= '0' && c <= '9'; };
  std::int64_t whole = 0;
  const qsizetype wholeStart = i;
  while (i < n && digit(p[i]) && i - wholeStart < 14) whole = whole * 10 + (p[i++] - '0');
  if (i == wholeStart) return std::nullopt;
  std::int64_t fraction = 0;
  int decimals = 0;
  if (i < n && p[i] == '.') {
    ++i;
    while (i < n && digit(p[i]) && decimals < 4) {
      fraction = fraction * 10 + (p[i++] - '0');
      ++decimals;
    }
    if (decimals == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  for (int k = decimals; k < 4; ++k) fraction *= 10;
  const std::int64_t raw = whole * Currency::kScale + fraction;
  return negative ? -raw : raw;
}

}  // namespace

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) throw std::overflow_error("Currency from a value that is not finite");
  const double scaled = value * static_cast<double>(kScale);
  if (std::fabs(scaled) >= 9.2233720368547e18) throw std::overflow_error("Currency overflow");
  // nearbyint rounds half to even in the default rounding mode.
  return fromRaw(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

std::optional<Currency> Currency::parse(QByteArrayView utf8) {
  if (const auto raw = plainRaw(utf8.data(), utf8.size())) return fromRaw(*raw);
  return parse(QString::fromUtf8(utf8));
}

std::optional<Currency> Currency::parse(QStringView text) {
  if (const auto raw = plainRaw(text.utf16(), text.size())) return fromRaw(*raw);
  return parse(text.toString());
}

std::optional<Currency> Currency::parse(const QString& text) {
  if (const auto raw = plainRaw(text.utf16(), text.size())) return fromRaw(*raw);
  const auto d = scanNumericText(text);
  if (!d) return std::nullopt;
  // value * 10^4 = digits * 10^(power + 4), rounded half to even on the dropped digits.
  std::string digits = d->digits;
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return Currency{};
  digits.erase(0, firstNonZero);
  const long shift = static_cast<long>(d->power) + 4;
  unsigned long long v = 0;
  bool roundUp = false;
  if (shift < 0) {
    const std::size_t drop = static_cast<std::size_t>(-shift);
    // Below a tenth of the unit nothing can round up to it.
    if (drop > digits.size()) return Currency{};
    const std::string_view all(digits);
    const std::string_view kept = all.substr(0, all.size() - drop);
    const std::string_view dropped = all.substr(all.size() - drop);
    const bool moreThanHalf = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) !=
                                                                            std::string_view::npos);
    const bool exactlyHalf = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string_view::npos;
    if (kept.size() > 19) return std::nullopt;
    for (char c : kept) v = v * 10 + static_cast<unsigned>(c - '0');
    roundUp = moreThanHalf || (exactlyHalf && (v % 2) == 1);
  } else {
    if (digits.size() + static_cast<std::size_t>(shift) > 19) return std::nullopt;
    for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');
    for (long k = 0; k < shift; ++k) v *= 10;
  }
  if (roundUp) ++v;
  if (v > static_cast<unsigned long long>(kMaxRaw)) return std::nullopt;
  const auto r = static_cast<std::int64_t>(v);
  return fromRaw(d->negative ? -r : r);
}

QString Currency::toPlainString() const {
  const bool neg = raw_ < 0;
  // Work in unsigned to survive the most negative value.
  const unsigned long long mag =
      neg ? static_cast<unsigned long long>(-(raw_ + 1)) + 1ULL : static_cast<unsigned long long>(raw_);
  const unsigned long long whole = mag / kScale;
  const unsigned long long frac = mag % kScale;
  return (neg ? QStringLiteral("-") : QString()) + QString::number(whole) + u'.' +
         QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
}

std::int64_t Currency::roundToEvenDollars() const {
  std::int64_t whole = raw_ / kScale;
  const std::int64_t rest = raw_ % kScale;  // same sign as raw_
  const std::int64_t half = kScale / 2;
  if (rest > half || (rest == half && (whole % 2) != 0)) ++whole;
  if (rest < -half || (rest == -half && (whole % 2) != 0)) --whole;
  return whole;
}

Currency Currency::operator-() const {
  if (raw_ == std::numeric_limits<std::int64_t>::min()) throw std::overflow_error("Currency overflow");
  return fromRaw(-raw_);
}

Currency Currency::operator+(Currency other) const {
  std::int64_t r = 0;
  if (__builtin_add_overflow(raw_, other.raw_, &r)) throw std::overflow_error("Currency overflow");
  return fromRaw(r);
}

Currency Currency::operator-(Currency other) const {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(raw_, other.raw_, &r)) throw std::overflow_error("Currency overflow");
  return fromRaw(r);
}

Currency Currency::operator*(std::int64_t factor) const {
  std::int64_t r = 0;
  if (__builtin_mul_overflow(raw_, factor, &r)) throw std::overflow_error("Currency overflow");
  return fromRaw(r);
}

}  // namespace base
