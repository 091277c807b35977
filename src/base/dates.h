#pragma once
// US short dates as the user types them: month, day and year in that order.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>

namespace base {

// Reads "12/31/2024", "1/2/2024", "12-31-24", "12.31.2024" (month/day/year), or "2024-12-31"
// (year first, when the first number has four digits), with blanks around. A two-digit year
// means 2000-2029 for 00-29 and 1930-1999 for 30-99. The day must exist in that month:
// "02/30/2024" is not a date.
std::optional<QDate> parseUsDate(QStringView text);
inline bool isDate(const QString& text) { return parseUsDate(text).has_value(); }

}  // namespace base
