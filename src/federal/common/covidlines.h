#pragma once
// The COVID-era lines the annual returns (Forms 943 and 944) write from the amounts typed in the
// credit worksheets: which amount goes to which dollars and cents fields, and in which tax years a
// line is written whatever its amount or only when it is positive.

#include "dispatch/formfill.h"
#include "federal/common/formsources.h"

#include <span>

namespace federal {

// A line is written in the tax years from `from` to `to`: from `alwaysFrom` on whatever its amount
// (zero as an empty dollars field and "00"), before that only when the amount is above zero.
struct CovidLine {
  Currency CovidBlock::*amount;
  const char* dollars;
  const char* cents;
  int from = 0;
  int alwaysFrom = 0;
  int to = 99999;
};
// The last year whose worksheet's lines 23 to 25 are the Form 5884-C credit, the employees' deferred
// social security tax and the health plan expenses of line 24: from 2021 those boxes hold the sick
// leave of leave after March 31, 2021, written on the lines of that leave alone.
inline constexpr int kLastYearOfLines23To25 = 2020;
inline constexpr int kOnlyWhenPositive = 99999;

// The lines that apply to the year, each amount formatted "###,###,###,###.00" and split.
void writeCovidLines(dispatch::FormFields& f, const CovidBlock& covid, int year,
                     std::span<const CovidLine> lines);

// The lines Forms 943 and 944 write alike: the health expenses and wages of the sick and family leave
// and of the retention credit (when positive), the Form 5884-C credit of 2020, the leave wages and
// their tax, and the refundable and nonrefundable credits of 2020.
void writeAnnualCovidLines(dispatch::FormFields& f, const CovidBlock& covid, int year);
// The lines of the leave after March 31, 2021 and of the retention credit of the third and fourth
// quarters of 2021, each written only when positive.
void writeCovidLinesAfterMarch2021(dispatch::FormFields& f, const CovidBlock& covid);

// The number of individuals given COBRA premium assistance, "###": zero is written as nothing.
QString cobraCountText(const CovidBlock& covid);

}  // namespace federal
