#pragma once
// The filled Form 944 of a tax year from 2006: the year's template filled from the year's 944
// Details dialog (frm944 up to 2008, frm9442010 for 2010, frm944New for 2009 and from 2011, loaded
// and hidden after a gathering), the employer block of the main window, the paid-preparer settings
// and, from 2009 but for 2010, the Additional Medicare wages and the COVID-era amounts. The payment
// voucher is dropped when nothing is due. The result is "FilledIn944.pdf" in the work folder, opened
// in the PDF reader.
//
// The return is data: Return944 holds what the run reads, fields944() turns it into field title ->
// value (a table of titles for each generation of the form: 2006, 2007 and 2008, 2010, 2009 with
// the years from 2011), and Create944ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "federal/common/formparts.h"
#include "federal/common/formsources.h"
#include "federal/common/liabilitycheck.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

namespace federal::f944 {

using base::Currency;

// The "944 Details" boxes the return works with, read once as values when the return is read: a
// box that holds no amount stops the run naming it (dispatch::FrameReader, the dialog's caption of
// the tax year).
struct Figures944 {
  // Line 9, the total taxes after adjustments and credits; nothing when blank, and then no liability
  // is compared with them.
  std::optional<Currency> netTaxes;
  // A balance is due while its box shows an amount other than zero; the voucher stays.
  bool balanceDue = false;
  Currency due, over;
  // The amount boxes the year's form prints formatted: its lines and the monthly summary.
  PrintedAmounts printed;
};
// The figures of the dialog of `year` from its boxes by name ("Text10") as they show.
Figures944 figures944(int year, const QHash<QString, QString>& boxes);

// Everything one run reads, as it stands at the start of the run.
struct Return944 {
  int year = 0;
  dispatch::CompanyBlock company;
  QHash<QString, QString> boxes;  // the dialog's boxes by name ("Text2"), as they show
  QSet<QString> ticked;           // the dialog's check boxes that are ticked ("Check6")
  Figures944 figures;             // what the return works with of those boxes, read as values
  Currency addlMedicareWages;
  Currency researchCredit;
  Currency depositsAndCredits, depositsLessAdvances;
  // The year's record of liability with the typed adjustment and after the nonrefundable credits, as
  // the dialog worked it out (federal::keptCreditedPeriod), made equal to line 9; the year as the
  // payroll recorded it.
  CreditedYear record;
  RecordedPeriod recorded;
  CovidBlock covid;
  Preparer preparer;

  QString box(const char* name) const { return boxes.value(QString::fromLatin1(name)); }
  bool isTicked(const char* name) const { return ticked.contains(QString::fromLatin1(name)); }
};

// The return as the dialog, the main window, the settings and the totals hold it now, the dialog's
// figures read once.
Return944 currentReturn944();

// The year's nonrefundable credits: the research credit (line 8 from 2017) and the nonrefundable
// COVID-era credits.
Currency nonrefundableCredits(const Return944& r);

// The blank 944 of the tax year: the year's own for 2006 to 2024, "Blank94424.pdf" after; none
// (empty) before 2006, when there was no Form 944.
QString template944(int year);
// The page of the payment voucher in that template: 5 in the templates of 2020 to 2023, else 3.
int voucherPage(int year);

// The 944's fields under the titles of the year's form: identification, final wages, the lines (in
// 2010 with its exempt wages and their counts), Additional Medicare and the COVID-era lines (2009
// and from 2011; COVID-era 2020 to 2023 and from 2025), the balance or overpayment, the deposit
// state, the paid preparer and the deposit schedule with its monthly liabilities as the dialog's boxes
// hold them (with the adjustments and after the nonrefundable credits, or as the user typed them, and
// their sum). Amount boxes
// are read as amounts and formatted before they are split; counts are written as typed, trimmed; the employer
// ID is taken as its nine digits. Up to 2008 the use of an overpayment and the schedule are each one field
// written "Yes" or "No" (in 2006 with the texts of its form), and a year before 2006 is laid out as 2007.
dispatch::FormFields fields944(const Return944& r);

// Builds FilledIn944.pdf for shell::SelectedYear and opens it. Nothing is built while an Acrobat
// Reader window is open. A year before the first Form 944, an employer ID without nine digits or a
// return without a deposit schedule is refused, a missing template or a failing step is the failed
// result; the run then stops, ContinueFlag is "N", and no earlier FilledIn944.pdf is left in the work
// folder to be taken for this one.
base::BuildResult Create944ViaAcrobat();

}  // namespace federal::f944
