#pragma once
// The 1099 vendors of the California DE-542 report of independent contractors. The Employees rows
// are then the company's 1099 vendors, one per vendor with its three amounts at 0 (found by the
// "EmployeeName" index); Get1099Detail reads the vendors' 1099 detail report (response 2 of
// QbResponseList: per vendor, data rows whose column 2 is the vendor's name, 3 the payment date,
// 4 the amount, covering January 1 of the tax year to the period's end), totals each vendor's
// payments before the period's first day (shell::FromDateShort) into "Prior Period" and from that
// day on into "This Period", records when the vendor's contract counts as started under the option
// chosen in the main window's "DE-542 Options" frame, and then deletes every vendor that does not
// qualify (no payment, or no contract start):
//   Option18 "reached 600 or more this period": payments before the period stayed below 600 and
//     reach 600 within it; the contract starts with the payment that reached 600;
//   Option17 "reached 600 or more this year": the year's payments reach 600; likewise;
//   Option16 "Any payment this year": the contract starts with the first payment;
//   Option19 "Any payment this period": the first payment inside the period starts it, and
//     "Amount Of Contract" is the total of the period's payments.
// (With "All 1099 Vendors", Option15, the gathering does not run it.)
//
// A report row whose vendor is not among the Employees rows is ignored. A payment date or amount
// that cannot be read throws to the caller, before the deletion pass; the deletion pass ignores
// failures row by row. The Employees recordset is left on its "EmployeeName" index.

namespace quickbooks {

void Get1099Detail();

}  // namespace quickbooks
