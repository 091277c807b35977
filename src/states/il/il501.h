#pragma once
// The Illinois IL-501 payment coupon filled as "FilledInIL501.pdf" from "BlankIL501.pdf" in the
// work folder when View Form is pressed: the employer, the quarter, the phone and the amount to pay.
//
// The amount is the state tax withheld of the last gathering, or what the user confirmed with OK
// in the payment dialog since (which stores it there); nothing is kept from an earlier gathering.
// The phone is the company's, or the one confirmed in that dialog.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>

namespace states::il {

struct Il501Return {
  int year = 0;
  QString quarter;  // "1" to "3", anything else the fourth
  dispatch::CompanyBlock company;
  QString einDigits;
  QString phone;  // as QuickBooks or the dialog gives it
  base::Currency amount;
};

// The amount in "###,###.00" split into the dollars ("Amt1", grouping commas kept; empty for less
// than a dollar) and the cents ("Amt2"); the quarter's one check box ticked.
dispatch::FormFields il501Fields(const Il501Return& r);

// Builds the file and opens it (common::fillAndShow). Nothing is built while an Acrobat Reader window
// is open; an employer ID without nine digits is refused, a missing template or a failing kit step
// is the failed result.
base::BuildResult CreateIL501ViaAcrobat();

}  // namespace states::il
