#pragma once
// Display patterns: the platform's Format for the numeric and date patterns the program uses.
//
// Numeric patterns are made of "#" (a digit, nothing for a leading zero), "0" (always a digit),
// "," (group thousands) and one "." followed by the decimal placeholders. The value is rounded
// half away from zero to the pattern's decimals. A negative value shows a leading "-"; a value
// that rounds to zero shows no sign. With no "0" before the point, zero shows nothing there:
// "###,###,###.00" gives ".00" for 0, "###" gives the empty text.
//
// Patterns in use: "###,###,###.00", "###,###,###,###.00", "###,###,###,##0.00",
// "############.00", "###,###,###,##0", "###,##0", "###", "0.00".

#include "base/currency.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace base {

QString formatPattern(Currency value, const QString& pattern);
// For rates and other values kept as double; rounded to the pattern as above.
QString formatPattern(double value, const QString& pattern);

// An amount as the platform's plain conversion to text writes it: the shortest decimal, point as
// decimal sign, no grouping: "1234.5", "0.5", "-12", "0".
QString currencyText(Currency value);
// The same without a zero before the point, as the platform's number-to-text conversion with its
// leading blank removed writes it: ".5", "-.25", "2.7", "0".
QString invariantNumberText(Currency value);

// Date patterns "mm/dd/yyyy" and "mm-dd-yy" (any mix of mm, dd, yy, yyyy and separators).
// An invalid date gives the empty text.
QString formatDate(const QDate& date, const QString& pattern);

}  // namespace base
