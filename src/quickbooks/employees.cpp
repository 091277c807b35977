#include "quickbooks/employees.h"

#include "shell/qbstate.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

namespace quickbooks {

namespace {

namespace qb = platform::qbsdk;

// Runs one step of a row; a failure only leaves that column as it is.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

void addHoursWagesRow(const qb::EmployeeRet& e) {
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  step([&] { rs.addNew(); });
  step([&] { rs[QStringLiteral("EmpName")] = e.name.getValue(); });
  step([&] { rs[QStringLiteral("EmpSS")] = e.ssn.getValue(); });
  step([&] { rs[QStringLiteral("EmpFirstName")] = e.firstName.getValue(); });
  step([&] { rs[QStringLiteral("EmpLastName")] = e.lastName.getValue(); });
  step([&] {
    const QString middle = e.middleName.valueOr(QString());
    rs[QStringLiteral("EmpMiddle")] = middle.isEmpty() ? QStringLiteral(" ") : middle.left(1);
  });
  step([&] { rs[QStringLiteral("CompanyID")] = 1; });
  step([&] { rs[QStringLiteral("SWH")] = false; });
  step([&] { rs[QStringLiteral("SDI")] = false; });
  step([&] { rs[QStringLiteral("SUI")] = false; });
  step([&] { rs[QStringLiteral("Date")] = QStringLiteral("0"); });
  step([&] { rs.update(); });
}

void addEmployeesRow(const qb::EmployeeRet& e) {
  platform::workdb::Recordset& rs = shell::EmployeesRs;
  step([&] { rs.addNew(); });
  step([&] { rs[QStringLiteral("EmployeeName")] = e.name.getValue(); });
  step([&] { rs[QStringLiteral("SS#")] = e.ssn.getValue(); });
  step([&] { rs[QStringLiteral("FirstName")] = e.firstName.getValue(); });
  step([&] { rs[QStringLiteral("LastName")] = e.lastName.getValue(); });
  step([&] { rs[QStringLiteral("MI")] = e.middleName.getValue(); });
  step([&] { rs[QStringLiteral("Phone1")] = e.hiredDate.getValue(); });
  step([&] { rs[QStringLiteral("Address2")] = e.employeeAddress.value().addr1.getValue(); });
  step([&] { rs[QStringLiteral("Address3")] = e.employeeAddress.value().addr2.getValue(); });
  step([&] {
    const qb::AddressRet& a = e.employeeAddress.value();
    rs[QStringLiteral("Address4")] = a.city.getValue() + u", " + a.state.getValue() + u' ' + a.postalCode.getValue();
  });
  step([&] {
    if (rs[QStringLiteral("Address3")].isNull()) {
      rs[QStringLiteral("Address3")] = rs[QStringLiteral("Address4")];
      rs[QStringLiteral("Address4")] = QStringLiteral(" ");
    }
  });
  step([&] { rs.update(); });
}

}  // namespace

void GetEmployeeDataBWR() {
  try {
    const qb::Response& response = shell::QbResponseList.getAt(1);
    if (response.statusCode() != 0) return;
    const qb::RetList<qb::EmployeeRet>* list = response.employeeRetList();
    if (!list || list->count() == 0) return;
    platform::workdb::Transaction transaction(shell::WorkDb);
    for (int i = 0; i < list->count(); ++i) {
      const qb::EmployeeRet& e = list->getAt(i);
      const QString payrollClass = e.payrollClassFullName.valueOr(QString());
      if (!shell::EmployeeClassFilter.isEmpty() && shell::EmployeeClassFilter != payrollClass) continue;
      addHoursWagesRow(e);
      addEmployeesRow(e);
    }
    transaction.commit();
  } catch (const std::exception&) {
  }
}

}  // namespace quickbooks
