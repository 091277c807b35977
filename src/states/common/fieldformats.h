#pragma once
// The formats the state wage reports' fields take (amounts, rates, counts and dates).

#include "base/currency.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <optional>

namespace states::common {

using base::Currency;

//   plainAmount  "############.00"     1234.5 -> "1234.50", 0 -> ".00", a leading "-" when negative
//   wideAmount   "###,###,###,###.00"  1234.5 -> "1,234.50"
//   ratePercent  plainAmount and "%"   3.4 -> "3.40%", 0 -> ".00%"
QString plainAmount(Currency amount);
QString wideAmount(Currency amount);
QString ratePercent(Currency rate);

// The amount a dialog's box holds for a live recalculation in the dialog's own slot, where a refusal
// would have no one to stop: the texts dispatch::FrameReader accepts (a blank box zero), nullopt for
// any other. The values a return or file is built from are read through the FrameReader instead.
std::optional<Currency> boxAmount(const QString& text);

// "###": zero gives the empty text.
QString countOrEmpty(int count);

// A stored date ("12/31/10") in the pattern ("mm/dd/yyyy" gives "12/31/2010"; a two-digit year is
// 2000-2029 for 00-29, else 19xx). A text that is no date (the record's " " for an empty box) is
// written as it stands.
QString recordDate(const QString& stored, const QString& pattern);
inline const QString kShortYearDate = QStringLiteral("mm/dd/yy");
inline const QString kLongYearDate = QStringLiteral("mm/dd/yyyy");

// A date column as the forms print it, "mmddyy"; empty for a column that holds no date.
QString shortDate(const QVariant& value);

}  // namespace states::common
