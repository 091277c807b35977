#pragma once
// Money at a rate, worked exactly: a rate is kept as a whole count of millionths of one, so a
// percent as the program keeps it (a Currency of four decimals, 2.4225 %) and the fixed shares the
// forms state (0.075 %, 34 %) are both exact, and an amount at a rate is rounded once, to the unit
// the form shows, a half away from zero, as a form worked on paper rounds it. No binary floating
// point is on the way, so a product that falls on a half cent rounds the way it is written.

#include "base/currency.h"

#include <cstdint>

namespace base {

class Rate {
 public:
  constexpr Rate() = default;

  static constexpr Rate fromMillionths(std::int64_t millionths) { return Rate(millionths); }
  // A percent: its ten-thousandths of a percent are millionths of one.
  static constexpr Rate percent(Currency percent) { return Rate(percent.raw()); }

  constexpr std::int64_t millionths() const { return millionths_; }

  constexpr Rate operator+(Rate other) const { return Rate(millionths_ + other.millionths_); }
  constexpr auto operator<=>(const Rate&) const = default;

 private:
  constexpr explicit Rate(std::int64_t millionths) : millionths_(millionths) {}

  std::int64_t millionths_ = 0;
};

// What a form rounds a product to; TenThousandth keeps the program's own precision, for a figure
// that is summed before a box shows it rounded.
enum class RoundTo { TenThousandth, Cent, Dollar };

// The amount at the rate, rounded a half away from zero to that unit. Throws
// std::overflow_error when the result is outside Currency's range.
Currency atRate(Currency amount, Rate rate, RoundTo unit);

}  // namespace base
