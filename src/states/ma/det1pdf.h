#pragma once
// The Massachusetts D.E.T. Form 1 as one PDF, "FilledInDET1.pdf" in the work folder: the quarter's
// return page, then the employer's wage listing, one WR-1 page of 21 employees with the listing's
// totals and as many WR-2 pages of 23 as the rest need, each page with its own count and wage total.
// Built while View Form writes the company row; View Form then shows the file.
//
// The return is data: Det1Return and Det1Listing hold what the run reads, the fields functions turn
// them into field title -> value, and CreateDET1ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "shell/windowvalues.h"
#include "states/common/pagerows.h"
#include "states/common/quarterwages.h"
#include "states/ma/det1figures.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <span>
#include <vector>

namespace states::ma {

// What the wage listing reads: the employer, the count and gross wages of the figures step, and the
// employees in order of their social security numbers.
struct Det1Listing {
  shell::EmployerBlock employer;
  int year = 0;
  QString quarter;  // "1" to "4"
  int employeeCount = 0;
  Currency grossWages;
  QList<common::QuarterWageRow> employees;
};

// What the return page reads: the employer, the details dialog's values as they stand, the title,
// phone and type of organization (1 Individual ... 6 Other, 0 none).
struct Det1Return {
  shell::EmployerBlock employer;
  int year = 0;
  QString quarter;
  QString dueDate;  // "mm/dd/yyyy", printed by the editions up to 2005
  Det1Values values;
  QString title, phone;
  int organization = 0;
};

// The employer's name and its four address lines, each trimmed, joined by CR LF; an empty line
// keeps its place, so there are always four line breaks.
QString employerLines(const shell::EmployerBlock& e);

inline constexpr int kWr1Rows = 21;
inline constexpr int kWr2Rows = 23;
// The listing's pages: the WR-1 page up to 21 employees, then one WR-2 page for every 23 or part.
inline constexpr common::RowsPerPage kWageListingPages{kWr1Rows, kWr2Rows};

// The WR-1 page with the first (up to 21) employees, and the WR-2 page `listingPage` (2, 3, ...)
// with its (up to 23). Every employee listed is written, a missing last name too (the name then
// begins with a blank); the page's count and wage total cover the employees written on it.
dispatch::FormFields fieldsWr1(const Det1Listing& listing, std::span<const common::QuarterWageRow> employees);
dispatch::FormFields fieldsWr2(const Det1Listing& listing, int listingPage,
                               std::span<const common::QuarterWageRow> employees);

// One page of the wage listing: its template, its page number in the finished file (the return
// page being 1) and its fields.
struct ListingPage {
  QString templateName;
  int documentPage = 0;
  dispatch::FormFields fields;
};

// The listing's pages: the WR-1 page ("BlankWR1.pdf", page 2) with the first 21 employees, then a
// WR-2 page ("BlankWR2.pdf") for every 23 more or part; none without employees. The page count
// printed on the WR-1 page follows the figures' employee count, the pages the employees listed.
std::vector<ListingPage> wagePages(const Det1Listing& listing);

// The return page's template for the tax year and quarter: "BlankDET1Q1.pdf" .. "BlankDET1Q4.pdf"
// for 2003 and before, "Blank041.pdf" .. for 2004, "Blank051.pdf" .. for 2005, "Blank061.pdf" ..
// for 2006, "Blank081.pdf" .. for 2008, "Blank071.pdf" .. for 2007 and 2009 on; nothing for a
// quarter other than "1" to "4".
std::optional<QString> det1Template(int year, const QString& quarter);

// The return page: the employer, the counts and amounts one character to a box (right-aligned;
// amounts in whole dollars, zero leaving the box blank), the deferred amount of the previous quarter
// (from 2006 in quarters 2 and 3 only), the title, the phone's three parts (FormFields::phone),
// the rate and the type of organization (a ticked box from 2006, a letter I, C, E, P, T or O before;
// none when none is chosen). The editions up to 2005 also print the due date and the deferral of
// every quarter. Throws platform::RunError for an amount or count too long for its boxes or a
// quarter other than "1" to "4".
dispatch::FormFields fieldsDet1(const Det1Return& r);

// The return and listing as the main window, the details dialog and the wage table hold them now.
// Throws platform::RunError for a dialog box that holds text that is no number (det1Values).
Det1Return currentDet1Return();
Det1Listing currentDet1Listing();

// Builds FilledInDET1.pdf: the return page ("-1" on every field) saved first, then the WR-1 page as
// page 2 and WR-2 page p as page p + 1, written one after another into it. Without employees the
// return page is the whole file. An earlier FilledInDET1.pdf is removed first; a missing template, a
// failing step or a value that cannot be read is the failed result that View Form's company step reports, and
// leaves no result in the work folder.
base::BuildResult CreateDET1ViaAcrobat();

}  // namespace states::ma
