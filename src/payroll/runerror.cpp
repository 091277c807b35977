#include "payroll/runerror.h"

#include "base/dates.h"

namespace payroll {

base::Currency amountOf(const QString& text) {
  if (const auto value = base::Currency::parse(text)) return *value;
  throw RunError(errnum::kTypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not an amount").arg(text));
}

QDate dateOf(QStringView text) {
  if (const auto date = base::parseUsDate(text)) return *date;
  throw RunError(errnum::kTypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a date").arg(text));
}

}  // namespace payroll
