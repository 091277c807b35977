#pragma once
// The text values of the payroll files and reports: money and dates as the platform converts them,
// failing with the run-time errors of platform/runerror.h, which the payroll readers also raise and
// report under these names.

#include "base/currency.h"
#include "platform/runerror.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace payroll {

using platform::errorOf;
using platform::ErrorReport;
using platform::RunError;
using platform::WriteFailure;
namespace errnum = platform::errnum;

// Money from a cell of a payroll file or a value of a report: the platform's conversion (blanks
// around, sign, "$", grouping, up to four decimals kept exactly). A text that is not a number raises
// kTypeMismatch naming it.
base::Currency amountOf(const QString& text);
// A date of a payroll file: "yyyy-mm-dd" as the accounting package writes dates, or a US short
// date. Anything else raises kTypeMismatch naming the text.
QDate dateOf(QStringView text);

}  // namespace payroll
