#include "quickbooks/employees.h"

#include "base/msgport.h"
#include "quickbooks/skipfailures.h"
#include "shell/gatheringwarnings.h"
#include "shell/qbstate.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/workdatabase.h"

namespace quickbooks {

namespace {

namespace qb = platform::qbsdk;

const shell::NoteKind kUnreadRows{QStringLiteral("employee record could not be read"),
                                  QStringLiteral("employee records could not be read")};

// A value QuickBooks left out leaves its column as it is. Tested first rather than caught: many
// employees lack a middle name or a second address line, and a thrown error for each is most of the
// cost of their rows.
void setIfSet(platform::workdb::Recordset& rs, const QString& column, const qb::TextHolder& value) {
  if (value.isSet()) skipFailure([&] { rs[column] = value.getValue(); });
}

void addHoursWagesRow(const qb::EmployeeRet& e) {
  platform::workdb::Recordset& rs = shell::HoursWagesRs;
  addRowOrNote(rs, kUnreadRows, e.name.valueOr(QString()), [&] {
    skipFailure([&] { rs[QStringLiteral("EmpName")] = e.name.getValue(); });
    skipFailure([&] { rs[QStringLiteral("EmpSS")] = e.ssn.getValue(); });
    skipFailure([&] { rs[QStringLiteral("EmpFirstName")] = e.firstName.getValue(); });
    skipFailure([&] { rs[QStringLiteral("EmpLastName")] = e.lastName.getValue(); });
    skipFailure([&] {
      const QString middle = e.middleName.valueOr(QString());
      // Whole: each output takes the initial of the middle name as it spells it ("Y" of "Юрьевна"),
      // which the first character alone, spelt on its own ("Yu" of "Ю"), is not.
      rs[QStringLiteral("EmpMiddle")] = middle.isEmpty() ? QStringLiteral(" ") : middle;
    });
    skipFailure([&] { rs[QStringLiteral("CompanyID")] = 1; });
    skipFailure([&] { rs[QStringLiteral("SWH")] = false; });
    skipFailure([&] { rs[QStringLiteral("SDI")] = false; });
    skipFailure([&] { rs[QStringLiteral("SUI")] = false; });
    skipFailure([&] { rs[QStringLiteral("Date")] = QStringLiteral("0"); });
  });
}

void addEmployeesRow(const qb::EmployeeRet& e) {
  platform::workdb::Recordset& rs = shell::EmployeesRs;
  addRowOrNote(rs, kUnreadRows, e.name.valueOr(QString()), [&] {
    skipFailure([&] { rs[QStringLiteral("EmployeeName")] = e.name.getValue(); });
    skipFailure([&] { rs[QStringLiteral("SS#")] = e.ssn.getValue(); });
    skipFailure([&] { rs[QStringLiteral("FirstName")] = e.firstName.getValue(); });
    skipFailure([&] { rs[QStringLiteral("LastName")] = e.lastName.getValue(); });
    setIfSet(rs, QStringLiteral("MI"), e.middleName);
    skipFailure([&] { rs[QStringLiteral("Phone1")] = e.hiredDate.getValue(); });
    if (e.employeeAddress) {
      setIfSet(rs, QStringLiteral("Address2"), e.employeeAddress->addr1);
      setIfSet(rs, QStringLiteral("Address3"), e.employeeAddress->addr2);
    }
    skipFailure([&] {
      const qb::AddressRet& a = e.employeeAddress.value();
      rs[QStringLiteral("Address4")] =
          a.city.getValue() + u", " + a.state.getValue() + u' ' + a.postalCode.getValue();
    });
    skipFailure([&] {
      if (rs[QStringLiteral("Address3")].isNull()) {
        rs[QStringLiteral("Address3")] = rs[QStringLiteral("Address4")];
        rs[QStringLiteral("Address4")] = QStringLiteral(" ");
      }
    });
  });
}

}  // namespace

QString noEmployeesMessage() {
  return QStringLiteral(
      "The company file open in QuickBooks has no employees, so there is no payroll to gather. Open the "
      "company whose payroll you want to report and try again.");
}

void GetEmployeeDataBWR() {
  const qb::Response& answer = shell::QbResponseList.getAt(1);
  // A company without employees has no payroll to gather: a return made from it would be empty,
  // so the gathering stops and says why.
  const qb::RetList<qb::EmployeeRet>* employees = answer.employeeRetList();
  if (answer.statusCode() == kNoMatchingObject ||
      (answer.statusCode() == 0 && (!employees || employees->count() == 0))) {
    base::msgBox(noEmployeesMessage(), base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
    shell::ContinueFlag = QStringLiteral("N");
    return;
  }
  readListAnswer(answer, QStringLiteral("employees"), [](const qb::Response& response) {
    const qb::RetList<qb::EmployeeRet>* list = response.employeeRetList();
    if (!list) return;
    for (int i = 0; i < list->count(); ++i) {
      const qb::EmployeeRet& e = list->getAt(i);
      const QString payrollClass = e.payrollClassFullName.valueOr(QString());
      if (!shell::EmployeeClassFilter.isEmpty() && shell::EmployeeClassFilter != payrollClass) continue;
      addHoursWagesRow(e);
      addEmployeesRow(e);
    }
  });
}

}  // namespace quickbooks
