#pragma once
// The rules of the COVID-era credit worksheets that depend on nothing but their inputs: which
// worksheet a return shows for its period, which rows a worksheet hides and which captions it
// changes when it loads, what an edit of each box recalculates, and how the leave tax and the
// COBRA count are read from what was typed.

#include "base/currency.h"
#include "shell/catalogue.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace federal::covid {

using base::Currency;

// frmCovid ("COVID Info"), frmCovid20212 (Form 941 from the second quarter of 2021) and
// frmCovid2021944 (Forms 944 and 943 from 2021).
enum class Sheet { Covid, Covid941From2021Q2, Covid944From2021 };

Sheet sheetFor941(int year, int quarter);
Sheet sheetForAnnual(int year);  // Forms 944 and 943

// The tax years in which a return has COVID-era credits to enter.
bool creditsExistFor941(int year, int quarter);
bool creditsExistForAnnual(int year);

// What an edit of a box runs once its value is stored. Line 24 recalculates the return like any
// credit: it enters the 944's lines, and the 941's in the third and fourth quarters of 2020 (the
// deferred employee share of social security); in other quarters the recalculation changes nothing.
enum class BoxClass { ReportRecalc, NoRecalc, Count };
enum class Recalculation { None, Details941, Details944 };
Recalculation recalculationFor(BoxClass cls, shell::ReportCode code);

// The layout a worksheet takes at its load: the design names of the hidden labels and boxes, the
// labels that get a new caption, and those whose design caption gets a text appended.
struct Layout {
  QStringList hidden;
  std::vector<std::pair<QString, QString>> captions;  // label, caption
  std::vector<std::pair<QString, QString>> appended;  // label, text after the design caption
};
Layout layoutAtLoad(Sheet sheet, int year, int quarter, shell::ReportCode code);

// The employer's tax on qualified leave wages at 6.2%, rounded to whole cents as it is shown.
Currency leaveTax(Currency wages);

// The COBRA count of a numeric text: the number at its start (a comma ends it), rounded to the
// nearest integer with a half to the even one, and held within the count's 16-bit range.
std::int16_t cobraCount(const QString& text);

}  // namespace federal::covid
