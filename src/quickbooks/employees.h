#pragma once
// The employee reader of a gathering: GetEmployeeDataBWR turns the employee list QuickBooks
// returned (response 1 of QbResponseList) into one HoursWages row (the per-employee wage table the
// payroll import fills) and one Employees row (names, hire date and address) per employee whose
// payroll class passes the Report Options filter (shell::EmployeeClassFilter: empty keeps everyone,
// else the class's full name must equal it exactly, case counting).
//
// HoursWages: EmpName (the name as QuickBooks lists it), EmpSS, EmpFirstName, EmpLastName,
// EmpMiddle (the whole middle name, or one blank without one), CompanyID 1, SWH, SDI
// and SUI off, Date "0". Employees: EmployeeName, SS#, FirstName, LastName, MI (the whole middle
// name), Phone1 (the hire date), Address2 and Address3 (the street lines), Address4 (city & ", " &
// state & " " & postal code); without a second street line the city line moves up into Address3 and
// Address4 becomes " ".
//
// A company without employees has no payroll to gather: that stops the gathering with
// noEmployeesMessage() (title "Error", ContinueFlag "N"). A value QuickBooks does not supply leaves its
// column empty; a row the database refuses is left out and the employee named among the gathering's warnings
// (shell/gatheringwarnings.h). QuickBooks refusing the query, or the rows not being stored, loses the
// employees: that stops the gathering ("The employees could not be read from QuickBooks: " and the reason,
// title "Error", ContinueFlag "N"), with nothing of the list kept. Every employee of the list is read,
// however many there are; the rows are written in one transaction.

#include <QtCore/QString>

namespace quickbooks {

void GetEmployeeDataBWR();
QString noEmployeesMessage();

}  // namespace quickbooks
