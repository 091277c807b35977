#pragma once
// The Texas C-3's columns of the company record (dispatch's registerCompanyColumns). Its row is the
// one the C-3 page step made, with its employee lines, and View Form fills it:
//
//     ExceptionStatus, EmpAcctNo  the preparer's name as stored and phone from the settings
//     TelephoneNumber      the frame's phone; both phones as the report prints them, "(512)
//                          555-0100 x12" (base::printedPhone), " " when empty
//     Unit, CountyCode     the frame's boxes, trimmed, " " when empty
//     TaxRate              the frame's rate (percent); GrossWages, TaxableWages, Penalty, Interest,
//                          PriorDue, TaxDue, TotalDue  its amount boxes (empty: 0)
//     TotalWages           c3TotalWages(EmployeeCount, ReportTotalWages)
//     FirstMonth..ThirdMonth, OutSideCounty  the frame's counts (readC3Counts, the county too)
// An amount or count box that holds anything else raises platform::RunError 13 naming the box.

#include "base/currency.h"

namespace states::tx {

// The total wages the C-3 row carries: the quarter's total wages when it has at most
// kC3TotalWagesEmployees employees with wages, else 0. The C-3 page step and the company record
// both follow it, so the printed C-3 shows one figure whichever of them ran last.
inline constexpr int kC3TotalWagesEmployees = 10;
base::Currency c3TotalWages(int employeeCount, base::Currency totalWages);

// Registers the columns and the kept row for the C-3.
void registerCompanyColumns();

}  // namespace states::tx
