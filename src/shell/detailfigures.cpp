#include "shell/detailfigures.h"

#include "base/currency.h"
#include "base/format.h"
#include "base/numeric.h"

#include <cmath>
#include <stdexcept>

namespace shell {
namespace {

using base::Currency;

// The largest amount Currency carries, in dollars; a double result beyond it is no amount.
constexpr double kLargestAmount = 922337203685477.0;

std::optional<QString> shownDouble(double value, const char16_t* pattern) {
  if (!std::isfinite(value) || std::fabs(value) > kLargestAmount) return std::nullopt;
  return base::formatPattern(value, QString::fromUtf16(pattern));
}

std::optional<QString> shownSum(std::span<const QString> amounts, const char16_t* pattern) {
  Currency sum;
  try {
    for (const QString& text : amounts) {
      const std::optional<Currency> amount = Currency::parse(text);
      if (!amount) return std::nullopt;
      sum += *amount;
    }
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
  return base::formatPattern(sum, QString::fromUtf16(pattern));
}

}  // namespace

std::optional<QString> txC3TaxDue(const QString& taxableWages, const QString& rate) {
  const std::optional<Currency> wages = Currency::parse(taxableWages);
  if (!wages || !base::isNumeric(rate)) return std::nullopt;
  return shownDouble(wages->toDouble() * (base::numericValue(rate) / 100.0), kDetailAmountPattern);
}

std::optional<QString> txC3TotalDue(const QString& taxDue, const QString& interest, const QString& penalty,
                                    const QString& balance) {
  const QString parts[] = {taxDue, interest, penalty, balance};
  return shownSum(parts, kDetailAmountPattern);
}

std::optional<QString> uiTotalDue(const QString& taxDue, const QString& jobTraining, const QString& penalty,
                                  const QString& interest) {
  QString parts[] = {taxDue, jobTraining, penalty, interest};
  for (QString& part : parts) {
    if (part.trimmed().isEmpty()) part = QStringLiteral("0");
  }
  return shownSum(parts, kDetailAmountPattern);
}

std::optional<QString> de88TotalPaid(std::span<const QString> amounts) {
  return shownSum(amounts, kDetailAmountPattern);
}

std::optional<QString> exemptWagesTimes062(const QString& wages) {
  const std::optional<Currency> amount = Currency::parse(wages);
  if (!amount) return std::nullopt;
  return shownDouble(amount->toDouble() * 0.062, k943AmountPattern);
}

}  // namespace shell
