#pragma once
// The filled Form 943 of a tax year, the agricultural employer's annual return. Form 943 has no
// detail dialog: the run reads the "943 Details" frame of the main window and its company block as
// values, the payroll totals of the year's gathering and the COVID-era amounts of the credit
// worksheets, works out the tax lines, the balance or overpayment and the deposit schedule
// (figures943.h), and fills the year's template. A semiweekly schedule depositor whose taxes reach 2,500.00
// gets the Form 943-A record of liability behind the return. The result is "FilledIn943.pdf" in the work
// folder, opened in the PDF reader.
//
// The return is data: Return943 holds what a run reads, lines943() works out its amounts,
// fields943() turns both into field title -> value, and Create943ViaAcrobat() runs the PDF kit.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "federal/f943/figures943.h"

#include <QtCore/QString>

namespace federal::f943 {

// The return as the main window (its company block and its "943 Details" frame, read as values),
// the totals and the worksheets hold it now.
Return943 currentReturn943();

// "Blank9432002.pdf" for 2002, the year's own for 2006 to 2024 ("Blank9432006.pdf" ...), and
// "Blank9432024.pdf" for every other year.
QString template943(int year);

// The return's fields: identification, the lines (figures943.h), the exempt wages of 2010, the
// credits, the balance with its payment voucher or the overpayment, the COVID-era lines and the
// deposit schedule with the monthly summary. The employer ID is written as 12-3456789 and on the
// voucher as its two and seven digits.
dispatch::FormFields fields943(const Return943& r);

// Builds FilledIn943.pdf (with Form 943-A for a semiweekly depositor) and opens it. Nothing is built
// while an Acrobat Reader window is open. A difference of 1.01 or more between the taxes and the
// record of liability (the recorded liability with the adjustment typed in the frame and after the
// nonrefundable credits) is put to the user first; the monthly summary and Form 943-A show that record. An
// employer ID without nine digits is refused, a missing template or a failing step (of the 943-A too) is the
// failed result; the run then stops, ContinueFlag is "N", and no earlier FilledIn943.pdf or FilledIn943a.pdf
// is left in the work folder to be taken for this one.
base::BuildResult Create943ViaAcrobat();

}  // namespace federal::f943
