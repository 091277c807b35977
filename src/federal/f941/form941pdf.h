#pragma once
// The filled Form 941 of a quarter: the template of the tax year filled from the 941 Details dialog
// of the year (frm941New from 2005, frm941 before; loaded and hidden after a gathering), the
// employer block of the main window, the COVID-era amounts, the paid-preparer settings and the
// quarter's daily liabilities; for a semiweekly schedule depositor a Schedule B page after it. The
// result is "FilledIn941.pdf" in the work folder, opened in the PDF reader.
//
// Three generations of the form, each with its own fields: from 2007, 2005 and 2006, and before
// 2005. The return is data: Return941 holds what the run reads, the fields functions of each
// generation turn it into the field values of each page file (tables of field title -> value), and
// the Create functions run the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "federal/common/formsources.h"
#include "federal/common/liabilitycheck.h"
#include "federal/f941/figures941.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>

namespace federal::f941 {

using base::Currency;

using Covid941 = federal::CovidBlock;
using Preparer941 = federal::Preparer;

// Everything one run reads, as it stands at the start of the run.
struct Return941 {
  int year = 0;
  QString quarter;  // "1" to "4"
  dispatch::CompanyBlock company;
  QHash<QString, QString> boxes;  // the dialog's boxes by name ("Text2"), as they show
  Figures941 figures;             // what the return works with of those boxes, read as values
  QSet<QString> ticked;           // the dialog's check boxes that are ticked ("Check6")
  Currency researchCredit;
  Covid941 covid;
  Preparer941 preparer;
  // The quarter's record of liability with the typed adjustments and after the nonrefundable credits,
  // as the dialog worked it out (federal::keptCreditedPeriod), made equal to the net taxes, in
  // QuarterLiability's layout: (m - 1) * 31 + d, 94-96 months, 97 the quarter; and that record as its
  // months 1 to 3, with what the adjustments and the credits made of each, and the quarter as the
  // payroll recorded it.
  QuarterLiabilities liability{};
  CreditedYear record;
  RecordedPeriod recorded;
  QString quarterEnded;  // the main window's Quarter Ended date as it shows, trimmed
  QDate periodEnd;       // the last day of the gathered period

  QString box(const char* name) const { return boxes.value(QString::fromLatin1(name)); }
  bool isTicked(const char* name) const { return ticked.contains(QString::fromLatin1(name)); }
};

// The return as the dialog of the tax year, the main window, the settings and the totals hold it
// now, the dialog's figures read once (a box that holds no amount stops the run naming it).
Return941 currentReturn941();

// The blank 941 of the tax year and quarter ("Blank94104.pdf" for every year before 2005,
// "Blank94125.pdf" for 2025 and every later year), and the Schedule B template of the year.
QString template941(int year, int quarter);
QString scheduleBTemplate(int year);

enum class DepositSchedule { SmallAmount, Monthly, Semiweekly };
// "Line 10 less than 2,500.00" first, then "Monthly schedule depositor", else semiweekly (the
// dialog before 2005 has no small-amount box).
DepositSchedule depositScheduleOf(const Return941& r);

// The 941's own fields: identification, quarter, lines, balance or overpayment, deposit state,
// paid preparer, COVID-era lines and the deposit schedule. The employer ID is taken as its nine
// digits whatever the separators; a monthly summary is read as an amount and formatted before it
// is split, so a box corrected to "1500" shows 1,500 and 00.
dispatch::FormFields fields941(const Return941& r);
// The Schedule B page: header, every day with a liability, the month totals and the quarter total.
dispatch::FormFields scheduleBFields(const Return941& r);

// The 941's fields of 2005 and 2006 (the two years' templates carry the same titles): the same
// lines as from 2007 under the titles of that revision, the quarter marked alike on page 1 and the
// voucher, the deposit schedule as one group on page 2.
dispatch::FormFields fields941Of2005(const Return941& r);

// The 941's fields before 2005, read from that dialog's boxes: the employer ID written whole, the
// city line undivided, every amount read and formatted so that zero prints "0" and "00", the number
// of employees as digits only (none for zero), the voucher's quarter box, and the monthly summary
// on page 1.
dispatch::FormFields fields941Before2005(const Return941& r);
// Its Schedule B page: the name, the employer ID in two parts and the Quarter Ended date, the days
// with a liability and the totals, zero printed "0" and "00".
dispatch::FormFields scheduleBFieldsBefore2005(const Return941& r);

// Each builds FilledIn941.pdf for its tax years (with its Schedule B for a semiweekly depositor) and
// opens it: from 2007, for 2005 and 2006, before 2005. Nothing is built while an Acrobat Reader
// window is open. An employer ID without nine digits is refused, and a missing template or a
// failing step is the failed result; the run then stops, ContinueFlag is "N", and no earlier
// FilledIn941.pdf is left in the work folder to be taken for this one.
base::BuildResult Create941BViaAcrobat();
base::BuildResult Create941ViaAcrobat2006();
base::BuildResult Create941ViaAcrobat2004();

}  // namespace federal::f941
