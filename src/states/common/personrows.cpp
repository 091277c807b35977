/*
 * Copies the Employees table into plain PersonRow values, so reports can work without moving the
 * shared EmployeesRs cursor. Dates stay as variants until hireDate() is asked, which keeps an
 * empty column apart from a date. hirePeriod() supplies the two bounds that hiredWithin() compares
 * with.
 */
#include "states/common/personrows.h"

#include "base/dates.h"
#include "platform/runerror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <QtCore/QDateTime>

namespace states::common {

QDate PersonRow::hireDate() const { return hired.isNull() ? QDate() : hired.toDateTime().date(); }

bool PersonRow::hiredWithin(const QDate& from, const QDate& to) const {
  const QDate date = hireDate();
  return date.isValid() && date >= from && date <= to;
}

QList<PersonRow> employeeRows() {
  platform::workdb::Recordset& rs = shell::EmployeesRs;
  rs.setIndex(QStringLiteral("EmployeeName"));
  QList<PersonRow> rows;
  // At the end straight after setting the index means an empty table, so moveFirst is not called
  // on one.
  if (rs.eof()) return rows;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    // Both readers take the row the cursor stands on, so all columns must be read before moveNext.
    const auto text = [&](const char* column) { return rs[QString::fromLatin1(column)].toString(); };
    const auto value = [&](const char* column) { return rs[QString::fromLatin1(column)].value(); };
    PersonRow p;
    p.firstName = text("FirstName");
    p.middle = text("MI");
    p.lastName = text("LastName");
    p.taxpayerNumber = text("SS#");
    p.address2 = text("Address2");
    p.address3 = text("Address3");
    p.address4 = text("Address4");
    p.hired = value("Phone1");
    p.contractStart = value("Start Of Contract");
    const platform::workdb::Field amount = rs[QStringLiteral("Amount Of Contract")];
    // A null amount is not converted; the person keeps the default contractAmount.
    if (!amount.isNull()) p.contractAmount = amount.toCurrency();
    p.contractEnd = value("Contract Expiration");
    p.onGoing = text("On Going");
    rows << p;
  }
  return rows;
}

HirePeriod hirePeriod() {
  const shell::PeriodBoxes period = shell::periodBoxes();
  const std::optional<QDate> from = base::parseUsDate(period.from);
  const std::optional<QDate> to = base::parseUsDate(period.to);
  // Both boxes are tested before either is dereferenced, and one message serves for both.
  if (!from || !to) {
    throw platform::RunError(platform::errnum::kTypeMismatch,
                             QStringLiteral("The From and To boxes must hold the dates of the period."));
  }
  return {*from, *to};
}

}  // namespace states::common
