#pragma once
// The working table Employees as the reports of people read it (new employees, contractors): one
// row per person, in the order of its index "EmployeeName", and the range of hire dates the main
// window's From and To boxes hold for the new-hire reports.

#include "base/currency.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace states::common {

// One row of Employees.
struct PersonRow {
  QString firstName, middle, lastName, taxpayerNumber;  // taxpayerNumber: SS# as stored
  QString address2, address3, address4;
  QVariant hired;  // Phone1: the hire date, or null
  QVariant contractStart, contractEnd;
  base::Currency contractAmount;
  QString onGoing;

  // The hire date when Phone1 holds one; invalid otherwise.
  QDate hireDate() const;
  // Hired from `from` to `to`, both included; never a row without a hire date.
  bool hiredWithin(const QDate& from, const QDate& to) const;
};

// The rows of Employees in the order of its index "EmployeeName" (EmployeesRs, opened by View Form).
QList<PersonRow> employeeRows();

// The main window's From and To dates; a box that holds no date raises a platform::RunError.
struct HirePeriod {
  QDate from, to;
};
HirePeriod hirePeriod();

}  // namespace states::common
