#pragma once
// The filled federal unemployment returns: Form 940 from tax year 2006 and Form 940-EZ of 2005 and
// earlier. Both read the FUTA Details dialog (loaded and hidden after a gathering), the employer
// block of the main window, the quarterly FUTA liabilities, the designee and, for the 940, the
// credit reduction and the paid-preparer settings. The results are "FilledIn940.pdf" and
// "FilledIn940EZ.pdf" in the work folder, opened in the PDF reader.
//
// As for the 941, the return is data: Return940 holds what a run reads, fields940() and
// fields940EZ() turn it into field title -> value, and the Create functions run the PDF kit.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "federal/common/formsources.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <optional>

namespace federal::futa {

using base::Currency;

using Preparer940 = federal::Preparer;

// The FUTA Details boxes the return writes and works with, read once as amounts when the return is
// read: a blank box is zero, one that holds no amount stops the run naming it
// (dispatch::FrameReader, the dialog's caption).
struct Amounts940 {
  Currency totalPayments;                                 // line 1
  std::optional<Currency> exemptPayments;                 // line 2; left off the form when blank
  Currency over7000, exemptTotal, taxableWages, futaTax;  // lines 3 to 6
  Currency creditReduction, totalTax;                     // from 2008
  Currency deposited, balanceDue, overpayment, payment;
  Currency wagesBeforeJuly, wagesAfterJune;  // 2011, the two rates of the year
  Currency paidToState;                      // the 940-EZ's line A
};
// The amounts from the dialog's boxes by name ("Text72") as they show.
Amounts940 amounts940(const QHash<QString, QString>& boxes);

// Everything one run reads, as it stands at the start of the run.
struct Return940 {
  int year = 0;
  dispatch::CompanyBlock company;
  QString street2;                // the main window's third address line, whole (940-EZ)
  QHash<QString, QString> boxes;  // the FUTA Details dialog's boxes by name ("Text72"), as they show
  Amounts940 amounts;             // its amounts, read as values
  Currency creditReduction;
  Currency liabilityQ1, liabilityQ2, liabilityQ3, liabilityQ4;  // Q4 without the credit reduction
  QString designeeFlag, designeeName, designeePhone, designeePin;
  Preparer940 preparer;

  QString box(const char* name) const { return boxes.value(QString::fromLatin1(name)).trimmed(); }
};

// The return as the dialog, the main window, the settings and the totals hold it now; a box that
// holds no amount throws platform::RunError naming it.
Return940 currentReturn940();

// "Blank9402006.pdf" .. "Blank9402024.pdf"; 2025 and later take the 2024 form.
QString template940(int year);
// "Blank940EZ2002.pdf" for 2002, "Blank940EZ2001.pdf" for every other year.
QString template940EZ(int year);

// The form's fields. Every amount is formatted ("###,###,###,##0.00") before it is split into
// dollars and cents; the employer ID is taken as its nine digits.
dispatch::FormFields fields940(const Return940& r);
dispatch::FormFields fields940EZ(const Return940& r);

// Build FilledIn940.pdf / FilledIn940EZ.pdf and open it. Nothing is built while an Acrobat Reader
// window is open. A box that is not an amount or a malformed employer ID is told, a missing template
// or a failing kit step is the failed result; the run then stops, ContinueFlag is "N", and no earlier
// file of that name is left to be taken for this one.
base::BuildResult Create940ViaAcrobat();
base::BuildResult Create940EZViaAcrobat();

}  // namespace federal::futa
