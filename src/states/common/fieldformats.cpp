/*
 * Turns amounts, rates, counts and stored dates into the text the form fields take, through
 * base::formatPattern and base::formatDate, and reads a box's text back into an amount.
 */
#include "states/common/fieldformats.h"

#include "base/dates.h"
#include "base/format.h"
#include "dispatch/formfill.h"

#include <QtCore/QDateTime>

namespace states::common {

QString plainAmount(Currency amount) {
  return base::formatPattern(amount, QStringLiteral("############.00"));
}

QString wideAmount(Currency amount) { return dispatch::moneyText(amount); }

QString ratePercent(Currency rate) { return plainAmount(rate) + u'%'; }

std::optional<Currency> boxAmount(const QString& text) {
  const QString trimmed = text.trimmed();
  // Blank text is answered before the parse, so nullopt is left for text that the parse refused.
  if (trimmed.isEmpty()) return Currency();
  return Currency::parse(trimmed);
}

QString countOrEmpty(int count) { return base::formatPattern(double(count), QStringLiteral("###")); }

QString recordDate(const QString& stored, const QString& pattern) {
  const std::optional<QDate> date = base::parseUsDate(stored);
  return date ? base::formatDate(*date, pattern) : stored;
}

QString shortDate(const QVariant& value) {
  if (value.isNull()) return {};
  // A value that converts to no date gives an invalid QDate, which the next line turns into the
  // empty text.
  const QDate date = value.toDateTime().date();
  return date.isValid() ? base::formatDate(date, QStringLiteral("mmddyy")) : QString();
}

}  // namespace states::common
