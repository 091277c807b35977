#include "base/rate.h"

#include <limits>
#include <stdexcept>

namespace base {

Currency atRate(Currency amount, Rate rate, RoundTo unit) {
  // amount in ten-thousandths times the rate in millionths: ten-billionths of a dollar.
  const __int128 product = static_cast<__int128>(amount.raw()) * rate.millionths();
  const __int128 step = unit == RoundTo::TenThousandth ? 1'000'000
                        : unit == RoundTo::Cent        ? 100'000'000
                                                       : 10'000'000'000;
  const __int128 magnitude = product < 0 ? -product : product;
  const __int128 units = (magnitude + step / 2) / step;
  const __int128 raw = (product < 0 ? -units : units) * (step / 1'000'000);
  if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
    throw std::overflow_error("Currency overflow");
  return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

}  // namespace base
