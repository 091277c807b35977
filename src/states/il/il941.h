#pragma once
// The Illinois IL-941 quarterly withholding return's figures: the tax withheld set against the
// payments, what remains due or was overpaid, and the texts its detail dialogs hold. The dialog of
// tax years up to 2013 (frmIL941) and the one of later years (frmIL941New) show the same figures on
// differently numbered lines; both hold texts in "###,###,###,###.00" (zero ".00", a leading minus
// sign when negative), and the PDF prints the texts as they stand.

#include "base/currency.h"

#include <QtCore/QString>

namespace states::il {

using base::Currency;

// The first tax year of the later dialog and return.
inline constexpr int kIl941NewFromYear = 2014;

// "###,###,###,###.00": 1234.5 gives "1,234.50", 0.25 gives ".25", zero ".00".
QString il941Amount(Currency amount);

// Tax due and overpayment of W withheld against P paid, compared exactly: at most one is set. A
// zero side is written as `zeroText` (the fills and the dialogs' recalculations differ there: the
// dialogs write "0.00", the later dialog's fill ".00").
struct DueOrOverpaid {
  QString due;
  QString overpaid;
};
DueOrOverpaid dueOrOverpaid(Currency withheld, Currency paid, const QString& zeroText);

// The texts a gathering writes into the dialogs, from the period's wages subject to withholding,
// the state tax withheld and the payments made for the period.
struct Il941Figures {
  QString wages;     // line 1
  QString withheld;  // line 2
  QString payments;  // payments this quarter
  QString credits;   // overpayments (later: credits) from a previous IL-941
  QString dceo;      // credits from DCEO; the later dialog only
  QString total;     // total payments: the payments alone, as nothing else has been entered yet
  DueOrOverpaid balance;
};
// Up to 2013: credits "0.00", balance zero "0.00", no DCEO line.
Il941Figures il941Figures(Currency wages, Currency withheld, Currency payments);
// From 2014: credits and DCEO ".00", balance zero ".00".
Il941Figures il941NewFigures(Currency wages, Currency withheld, Currency payments);

// The W-2 total as the later dialog shows it: a whole number without separators, zero empty.
QString w2CountText(Currency count);

}  // namespace states::il
