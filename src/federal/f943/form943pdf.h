#pragma once
// The filled Form 943 of a tax year, the agricultural employer's annual return. Form 943 has no
// detail dialog: the run reads the "943 Details" frame of the main window and its company block, the
// payroll totals of the year's gathering and the COVID-era amounts of the credit worksheets, works
// out the tax lines, the balance or overpayment and the deposit schedule, and fills the year's
// template. A semiweekly schedule depositor whose taxes reach 2,500.00 gets the Form 943-A record of
// liability behind the return. The result is "FilledIn943.pdf" in the work folder, opened in the PDF
// reader.
//
// The return is data: Return943 holds what a run reads, lines943() works out its amounts,
// fields943() turns both into field title -> value, and Create943ViaAcrobat() runs the PDF kit.

#include "base/currency.h"
#include "dispatch/formfill.h"
#include "federal/common/formsources.h"
#include "federal/common/returnlines.h"
#include "federal/f943/form943apdf.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <array>

namespace federal::f943 {

using base::Currency;

enum class Schedule { Monthly, Semiweekly };

// Everything one run reads, as it stands at the start of the run.
struct Return943 {
  int year = 0;
  dispatch::CompanyBlock company;
  QHash<QString, QString> boxes;  // the "943 Details" boxes by name ("Text70"), trimmed
  Schedule schedule = Schedule::Monthly;
  Currency ssWages, medicareWages, addlMedicareWages, incomeTaxWithheld, advanceEic;
  Currency totalDeposits;                       // the year's deposits the gathering found
  std::array<Currency, 14> monthlyLiability{};  // months 1-12, the year at 13
  CovidBlock covid;
  Liability943A record;  // for Form 943-A

  QString box(const char* name) const { return boxes.value(QString::fromLatin1(name)); }
};

// The return as the main window, the totals and the worksheets hold it now.
Return943 currentReturn943();

// The amounts of the return, each to the cent. Boxes that do not read as an amount count as zero.
struct Lines943 {
  Currency ssTax, medicareTax, addlMedicareTax;  // Additional Medicare from tax year 2013
  Currency exemptCredit;        // the 2010 exemption's "x .062" boxes; zero in every other year
  Currency adjustments;         // " Line 8 Adjustments", or when zero the fractions of cents
  Currency beforeAdjustments;   // withheld + the taxes + COVID leave taxes - exempt credit
  Currency totalTax;            // beforeAdjustments + adjustments
  Currency nonrefundable;       // COBRA or research credit box + the nonrefundable COVID credits
  Currency netTax;              // totalTax - advance earned income credit - nonrefundable
  Currency deposits;            // prior year's overpayment + the deposits gathered
  Currency paymentsAndCredits;  // deposits + the refundable COVID credits of the year
  Currency netPayments;         // paymentsAndCredits - the advances received (Form 7200)
  Balance balance;
  // What decides the deposit schedule part: the taxes without the COVID-era amounts, less the
  // advance earned income credit.
  Currency scheduleBase;
};
Lines943 lines943(const Return943& r);

inline constexpr Currency kScheduleThreshold = Currency::fromDollars(2500);
// A semiweekly depositor whose taxes reach 2,500.00 files Form 943-A with the return.
bool needsForm943A(const Return943& r, const Lines943& l);

// "Blank9432002.pdf" for 2002, the year's own for 2006 to 2024 ("Blank9432006.pdf" ...), and
// "Blank9432024.pdf" for every other year.
QString template943(int year);

// The return's fields: identification, the lines, the exempt wages of 2010, the credits, the
// balance with its payment voucher or the overpayment, the COVID-era lines and the deposit schedule
// with the monthly summary. The employer ID is written as 12-3456789 and on the voucher as its two
// and seven digits.
dispatch::FormFields fields943(const Return943& r);

// Builds FilledIn943.pdf (with Form 943-A for a semiweekly depositor) and opens it. Nothing is built
// while an Acrobat Reader window is open. Empty exempt-wage boxes of the frame show "0" afterwards.
// An employer ID without nine digits, a missing template or a failing step (of the 943-A too) is
// reported; the run then stops, ContinueFlag is "N", and no earlier FilledIn943.pdf or
// FilledIn943a.pdf is left in the work folder to be taken for this one.
void Create943ViaAcrobat();

}  // namespace federal::f943
