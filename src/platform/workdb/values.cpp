// Conversions between the program's values and what the columns store.

#include "base/dates.h"
#include "base/format.h"
#include "base/numeric.h"
#include "platform/workdb/internal.h"

#include <cmath>
#include <limits>

namespace platform::workdb::detail {

namespace {

// This one pattern both writes and reads dates. It has no part for milliseconds, so a value loses
// them when stored. Because the year comes first and the fields have fixed width, the stored texts
// sort in time order.
constexpr auto kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

// Being noreturn, it lets callers use an optional straight after the check that calls it. The
// three texts go in with one arg call, so a "%1" inside the value is not taken for a placeholder.
[[noreturn]] void conversionError(const QVariant& value, const QString& column, const char* target) {
  throw Error(QStringLiteral("Data type conversion error: '%1' cannot go into %2 column '%3'")
                  .arg(value.toString(), QLatin1StringView(target), column));
}

// The typed readers below call this first, since they have no result that could stand for null.
// textOf and naturalValue do have one and return it instead.
[[noreturn]] void nullError(const QString& column) {
  throw Error(QStringLiteral("Invalid use of Null: column '%1' holds no value").arg(column));
}

// Currency is the program's own class and has no built-in QMetaType id to switch on, so the whole
// type is compared.
bool isCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<base::Currency>(); }

// Bool is left out on purpose: QVariant would turn true into 1, while the conversions here count
// it as -1 and must reach their own Bool branch.
bool isWhole(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

bool isFloating(const QVariant& v) {
  return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

// Half to even, as the platform's conversions to whole numbers round.
double roundHalfEven(double x) { return std::nearbyint(x); }

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3", not "0.30000000000000004".
QString numberText(double d) { return QString::number(d, 'g', 15); }

// Tries the US date first, then the stored form, then ISO, which also takes a date alone or a "T"
// before the time. A date without a time means midnight. Text that fits none of them gives
// nothing, and the caller names the column in its error.
std::optional<QDateTime> parseDateTime(const QString& text) {
  const QString t = text.trimmed();
  if (auto date = base::parseUsDate(t)) return QDateTime(*date, QTime(0, 0));
  QDateTime dt = QDateTime::fromString(t, QLatin1StringView(kDateTimeFormat));
  if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
  if (dt.isValid()) return dt;
  return std::nullopt;
}

// A whole number from any numeric value, rounded half to even; nothing when not numeric.
std::optional<double> numericOf(const QVariant& v) {
  // Fractions pass through as they are: a double 2.5 stays 2.5, and toStorage and intOf do the
  // rounding afterwards.
  if (isCurrency(v)) return v.value<base::Currency>().toDouble();
  if (isWhole(v) || isFloating(v)) return v.toDouble();
  // True counts as -1, so a bool written to an Integer or Number column is stored as -1, while a
  // YesNo column stores 1.
  if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
  if (v.metaType().id() == QMetaType::QString) {
    const QString s = v.toString();
    if (base::isNumeric(s)) return base::numericValue(s);
  }
  return std::nullopt;
}

// Reads any plain number as dollars, not as a raw count. currencyOf must therefore deal with
// stored raw counts before it calls this.
std::optional<base::Currency> currencyFromValue(const QVariant& v) {
  if (isCurrency(v)) return v.value<base::Currency>();
  if (isWhole(v)) {
    const qint64 n = v.toLongLong();
    // Dividing the limit avoids the overflow that multiplying the value could cause. At
    // ten-thousandths, 922,337,203,685,477 dollars is the largest whole amount accepted; one
    // dollar more gives nothing.
    if (n > std::numeric_limits<qint64>::max() / base::Currency::kScale ||
        n < std::numeric_limits<qint64>::min() / base::Currency::kScale) {
      return std::nullopt;
    }
    return base::Currency::fromDollars(n);
  }
  // A double that fromDouble refuses by throwing becomes "nothing" here, so the caller can report
  // it with the column's name.
  try {
    if (isFloating(v)) return base::Currency::fromDouble(v.toDouble());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (v.metaType().id() == QMetaType::Bool) return base::Currency::fromDollars(v.toBool() ? -1 : 0);
  if (v.metaType().id() == QMetaType::QString) return base::Currency::parse(v.toString());
  return std::nullopt;
}

// Any non-zero number is true, so both 1, as YesNo columns store it, and -1, as numericOf gives
// for true, read back as true. Other words than those listed must pass as numbers or give nothing.
std::optional<bool> boolFromValue(const QVariant& v) {
  if (v.metaType().id() == QMetaType::Bool) return v.toBool();
  if (v.metaType().id() == QMetaType::QString) {
    const QString s = v.toString().trimmed().toLower();
    if (s == u"true" || s == u"yes" || s == u"on") return true;
    if (s == u"false" || s == u"no" || s == u"off") return false;
  }
  if (auto n = numericOf(v)) return *n != 0.0;
  return std::nullopt;
}

}  // namespace

// The order of the tests matters. The row id alias comes first because its declared type, INTEGER,
// would otherwise match "INT" and become a writable Integer. Exact names come before the substring
// tests, which catch forms such as "VARCHAR(40)". An empty type, as a computed column has, ends as
// Other.
ColumnKind kindOfDeclaredType(const QString& declaredType, bool isRowidAlias) {
  const QString t = declaredType.trimmed().toUpper();
  if (isRowidAlias) return ColumnKind::Counter;
  if (t == u"CURRENCY") return ColumnKind::Currency;
  if (t == u"SMALLINT") return ColumnKind::Integer;
  if (t == u"YESNO" || t == u"BOOLEAN") return ColumnKind::YesNo;
  if (t == u"DATETIME" || t == u"DATE") return ColumnKind::Date;
  if (t == u"DOUBLE" || t == u"REAL" || t == u"FLOAT") return ColumnKind::Number;
  if (t.contains(u"INT")) return ColumnKind::Integer;
  if (t.contains(u"TEXT") || t.contains(u"CHAR") || t.contains(u"CLOB")) return ColumnKind::Text;
  return ColumnKind::Other;
}

// Takes the default as the SQL text of the schema and undoes its quoting: 'O''Brien' becomes
// O'Brien.
QVariant defaultFromSchema(const QString& defaultText) {
  const QString t = defaultText.trimmed();
  if (t.compare(u"NULL", Qt::CaseInsensitive) == 0) return QVariant();
  // The length test keeps a single quote mark from counting as both the opening and the closing
  // one.
  if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\'')) {
    return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  }
  bool ok = false;
  // Whole numbers are tried before doubles so that "0" stays an integer and does not become 0.0.
  const qlonglong whole = t.toLongLong(&ok);
  if (ok) return whole;
  const double d = t.toDouble(&ok);
  if (ok) return d;
  return t;
}

// The write direction: the column's kind picks the stored form, and the value's own type picks the
// way there. Null is let through before the switch, so no kind converts or refuses it.
QVariant toStorage(const QVariant& value, ColumnKind kind, const QString& column) {
  if (!value.isValid() || value.isNull()) return QVariant();
  switch (kind) {
    case ColumnKind::Text:
      if (value.metaType().id() == QMetaType::QString) return value;  // most writes: kept as it is
      if (isCurrency(value)) return base::currencyText(value.value<base::Currency>());
      if (value.metaType().id() == QMetaType::Bool) {
        // QVariant's own text would be "true" in lower case; these spellings match what textOf
        // gives for a yes/no column.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      }
      if (value.metaType().id() == QMetaType::QDate) {
        return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
      }
      if (isFloating(value)) return numberText(value.toDouble());
      return value.toString();
    case ColumnKind::Currency: {
      const auto c = currencyFromValue(value);
      if (!c) conversionError(value, column, "money");
      // The column holds the raw count of ten-thousandths: 12.50 is stored as 125000.
      return QVariant::fromValue<qlonglong>(c->raw());
    }
    case ColumnKind::Integer: {
      std::optional<double> n;
      if (isCurrency(value)) {
        // Money is rounded on its exact amount, not on a double made from it. The result is
        // already whole, so the rounding below leaves it alone.
        n = double(value.value<base::Currency>().roundToEvenDollars());
      } else {
        n = numericOf(value);
      }
      if (!n) conversionError(value, column, "integer");
      const double r = roundHalfEven(*n);
      // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 rounds
      // to 32768 and is refused.
      if (r < -32768.0 || r > 32767.0) {
        throw Error(QStringLiteral("Numeric field overflow: %1 does not fit column '%2'")
                        .arg(numberText(*n), column));
      }
      return QVariant::fromValue<qlonglong>(qlonglong(r));
    }
    case ColumnKind::Counter:
      throw Error(QStringLiteral("Field '%1' cannot be updated: the database numbers it").arg(column));
    case ColumnKind::Number: {
      const auto n = numericOf(value);
      if (!n) conversionError(value, column, "number");
      return *n;
    }
    case ColumnKind::YesNo: {
      const auto b = boolFromValue(value);
      if (!b) conversionError(value, column, "yes/no");
      return QVariant::fromValue<qlonglong>(*b ? 1 : 0);
    }
    case ColumnKind::Date: {
      QDateTime dt;
      // A date is its midnight, written without asking the local time zone (which reads the zone
      // file for every value); a date whose midnight a clock change skips still keeps its date.
      if (value.metaType().id() == QMetaType::QDate && value.toDate().isValid()) {
        return QString(value.toDate().toString(u"yyyy-MM-dd") + u" 00:00:00");
      }
      if (value.metaType().id() == QMetaType::QDate) {
        dt = QDateTime(value.toDate(), QTime(0, 0));
      } else if (value.metaType().id() == QMetaType::QDateTime) {
        dt = value.toDateTime();
      } else if (value.metaType().id() == QMetaType::QString) {
        if (auto parsed = parseDateTime(value.toString())) dt = *parsed;
      }
      // dt starts out invalid, so unreadable text, an invalid date and a value of some other type
      // all end here.
      if (!dt.isValid()) conversionError(value, column, "date");
      return dt.toString(QLatin1StringView(kDateTimeFormat));
    }
    case ColumnKind::Other:
      // With no declared type to aim for, the value's own type decides: money, bools and dates
      // take the form their own kind of column stores, and the rest pass unchanged.
      if (isCurrency(value)) return QVariant::fromValue<qlonglong>(value.value<base::Currency>().raw());
      if (value.metaType().id() == QMetaType::Bool)
        return QVariant::fromValue<qlonglong>(value.toBool() ? 1 : 0);
      if (value.metaType().id() == QMetaType::QDate) {
        return QDateTime(value.toDate(), QTime(0, 0)).toString(QLatin1StringView(kDateTimeFormat));
      }
      if (value.metaType().id() == QMetaType::QDateTime) {
        return value.toDateTime().toString(QLatin1StringView(kDateTimeFormat));
      }
      return value;
  }
  return value;
}

// The same number means different things by kind: 125000 is 12.50 from a Currency column or a
// computed one, but 125,000 dollars from an Integer column, which falls through to
// currencyFromValue.
base::Currency currencyOf(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) nullError(column);
  if (kind == ColumnKind::Currency || (kind == ColumnKind::Other && isWhole(stored))) {
    if (isWhole(stored)) return base::Currency::fromRaw(stored.toLongLong());
    if (isFloating(stored)) return base::Currency::fromRaw(std::llround(stored.toDouble()));
  }
  if (kind == ColumnKind::YesNo) return base::Currency::fromDollars(stored.toLongLong() != 0 ? -1 : 0);
  const auto c = currencyFromValue(stored);
  if (!c) conversionError(stored, column, "money");
  return *c;
}

// Only a Currency column is scaled to dollars. A computed 125000 stays 125000.0 here, though
// currencyOf reads it as 12.50.
double doubleOf(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) nullError(column);
  if (kind == ColumnKind::Currency) return currencyOf(stored, kind, column).toDouble();
  if (kind == ColumnKind::YesNo) return stored.toLongLong() != 0 ? -1.0 : 0.0;
  const auto n = numericOf(stored);
  if (!n) conversionError(stored, column, "number");
  return *n;
}

int intOf(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) nullError(column);
  double n = 0;
  if (kind == ColumnKind::Currency) {
    n = double(currencyOf(stored, kind, column).roundToEvenDollars());
  } else {
    n = roundHalfEven(doubleOf(stored, kind, column));
  }
  // The check must come before the cast, because converting a double outside int's range is
  // undefined behaviour.
  if (n < double(std::numeric_limits<int>::min()) || n > double(std::numeric_limits<int>::max())) {
    throw Error(QStringLiteral("Overflow: %1 in column '%2' is not a whole number that fits")
                    .arg(numberText(n), column));
  }
  return int(n);
}

bool boolOf(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) nullError(column);
  if (kind == ColumnKind::Currency) return !currencyOf(stored, kind, column).isZero();
  const auto b = boolFromValue(stored);
  if (!b) conversionError(stored, column, "yes/no");
  return *b;
}

// The kind plays no part: the stored value's own type decides, and text goes through
// parseDateTime.
QDateTime dateTimeOf(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) nullError(column);
  (void)kind;
  if (stored.metaType().id() == QMetaType::QDateTime) return stored.toDateTime();
  if (auto dt = parseDateTime(stored.toString())) return *dt;
  conversionError(stored, column, "date");
}

QString textOf(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) return QString();
  switch (kind) {
    case ColumnKind::Currency:
      return base::currencyText(currencyOf(stored, kind, column));
    case ColumnKind::YesNo:
      return stored.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case ColumnKind::Date: {
      const QDateTime dt = dateTimeOf(stored, kind, column);
      QString text = dt.date().toString(QStringLiteral("MM/dd/yyyy"));
      // "2024-03-05 00:00:00" shows as "03/05/2024", and with 14:30:00 the time follows after a
      // space.
      if (dt.time() != QTime(0, 0)) text += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
      return text;
    }
    case ColumnKind::Number:
      return isFloating(stored) ? numberText(stored.toDouble()) : stored.toString();
    default:
      return isFloating(stored) ? numberText(stored.toDouble()) : stored.toString();
  }
}

// The result type follows the kind, not what the database returned, except for Other.
QVariant naturalValue(const QVariant& stored, ColumnKind kind, const QString& column) {
  if (stored.isNull()) return QVariant();
  switch (kind) {
    case ColumnKind::Text:
      return textOf(stored, kind, column);
    case ColumnKind::Currency:
      return QVariant::fromValue(currencyOf(stored, kind, column));
    case ColumnKind::Integer:
      return intOf(stored, kind, column);
    case ColumnKind::Counter:
      // Row numbers are 64-bit, so they skip intOf and its range check.
      return QVariant::fromValue<qint64>(stored.toLongLong());
    case ColumnKind::Number:
      return doubleOf(stored, kind, column);
    case ColumnKind::YesNo:
      return stored.toLongLong() != 0;
    case ColumnKind::Date:
      return dateTimeOf(stored, kind, column);
    case ColumnKind::Other:
      return stored;
  }
  return stored;
}

}  // namespace platform::workdb::detail
