#include "states/common/quarterwages.h"

#include "base/address.h"
#include "base/spelling.h"

#include <QtCore/QHash>

namespace states::common {

QString employeeName(const QuarterWageRow& row) {
  const QString name = base::blankedControls(row.firstName + u' ' + row.lastName).simplified();
  return name.isEmpty() ? QStringLiteral("The employee with SSN \"%1\"").arg(base::blankedControls(row.ssn).trimmed())
                        : name;
}

QList<QuarterWageRow> readQuarterWages(platform::workdb::Database& db) {
  platform::workdb::Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  QList<QuarterWageRow> rows = walkWageRows(db, rs, QStringLiteral("EmpLastName"));
  rs.close();
  return rows;
}

QList<QuarterWageRow> walkWageRows(platform::workdb::Database& db, platform::workdb::Recordset& rs,
                                   const QString& index) {
  db.execute(QStringLiteral("DeleteZeroWages"));
  return readWageRows(rs, index);
}

QList<QuarterWageRow> readWageRows(platform::workdb::Recordset& rs, const QString& index) {
  rs.setIndex(index);  // on the first row, or at the end of an empty table
  QList<QuarterWageRow> rows;
  for (; !rs.eof(); rs.moveNext()) {
    const auto text = [&rs](const char* column) { return rs[QString::fromLatin1(column)].toString(); };
    const auto money = [&rs](const char* column) {
      const platform::workdb::Field f = rs[QString::fromLatin1(column)];
      return f.isNull() ? base::Currency() : f.toCurrency();
    };
    const auto flag = [&rs](const char* column) {
      const platform::workdb::Field f = rs[QString::fromLatin1(column)];
      return !f.isNull() && f.toBool();
    };
    const platform::workdb::Field hours = rs[QStringLiteral("EmpTotalHours")];
    rows.append({text("EmpSS"), text("EmpLastName"), text("EmpFirstName"), text("EmpMiddle"),
                 money("EmpTotalWages"), money("EmpTaxable"), flag("Month1"), flag("Month2"), flag("Month3"),
                 hours.isNull() ? 0.0 : hours.toDouble(), text("EmpName"), money("GrossWages"),
                 money("PITWithheld"), rs[QStringLiteral("ID")].value().toLongLong(), money("EmpYTDWages"),
                 money("AdjGrossWages"), text("Date")});
  }
  return rows;
}

void QuarterUiFigures::add(const QuarterWageRow& r) {
  const bool paid[] = {r.month1, r.month2, r.month3};
  for (std::size_t m = 0; m < paidInMonth.size(); ++m) paidInMonth[m] += paid[m] ? 1 : 0;
  totalWages += r.totalWages;
  taxableWages += r.taxableWages;
  ++employees;
}

QuarterUiFigures quarterUiFigures(const QList<QuarterWageRow>& rows) {
  QuarterUiFigures f;
  for (const QuarterWageRow& r : rows) f.add(r);
  return f;
}

QString ssnDigits(const QString& ssn) { return base::numberDigits(ssn.trimmed(), 9); }

QString ssnDigits(const QuarterWageRow& row) { return ssnDigits(row.ssn); }

QString hyphenatedSsn(const QString& digits) {
  return digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.mid(5);
}

std::optional<QString> ssnRefusal(const QString& ssn, const QString& firstName, const QString& lastName) {
  if (!ssnDigits(ssn).isEmpty()) return std::nullopt;
  const QString name = base::blankedControls(firstName + u' ' + lastName).simplified();
  return QStringLiteral(
             "The social security number of %1 (\"%2\") is not 9 digits. Please correct it in QuickBooks "
             "and gather the data again.")
      .arg(name.isEmpty() ? QStringLiteral("an employee without a name") : name,
           base::blankedControls(ssn).trimmed());
}

std::optional<QString> ssnRefusal(const QList<QuarterWageRow>& rows) {
  QHash<QString, QString> named;  // the name of the first employee of each number
  for (const QuarterWageRow& r : rows) {
    if (auto refusal = ssnRefusal(r.ssn, r.firstName, r.lastName)) return refusal;
    const QString digits = ssnDigits(r);
    const QString shown = hyphenatedSsn(digits);
    const QString name = base::blankedControls(r.firstName + u' ' + r.lastName).simplified();
    if (name.isEmpty()) {
      return QStringLiteral(
                 "The employee with social security number %1 has no name. Please enter the name in "
                 "QuickBooks and gather the data again.")
          .arg(shown);
    }
    if (const auto it = named.constFind(digits); it != named.cend()) {
      return QStringLiteral(
                 "%1 and %2 have the same social security number %3. Please correct it in QuickBooks and "
                 "gather the data again.")
          .arg(*it, name, shown);
    }
    named.insert(digits, name);
  }
  return std::nullopt;
}

}  // namespace states::common
