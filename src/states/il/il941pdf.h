#pragma once
// The Illinois IL-941 filled as "FilledInIL941.pdf" in the work folder when View Form is pressed,
// and shown in the PDF reader: for tax years from 2014 from the quarter's or the annual filer's
// template of the form year ("BlankIL941-1.pdf" ... "BlankIL941-Yearly.pdf" for 2014,
// "BlankIL94115-*" for 2015, "BlankIL94116-*" for 2016 and, as the newest form, every later year),
// for earlier years from "BlankIL941.pdf".
//
// The return is what the detail dialog of the tax year holds, each line as the dialog shows it,
// with the employer block of the main window: Il941Return is read once, the fields functions turn
// it into field title -> value, and CreateIL941ViaAcrobat runs the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

namespace states::il {

// A line of the return: the text the dialog shows, printed as it stands, and the amount it holds.
struct Il941Line {
  QString shown;
  base::Currency amount;
};

struct Il941Return {
  int year = 0;
  QString quarter;  // "1" to "4"
  bool wholeYear = false;
  dispatch::CompanyBlock company;
  QString einDigits;  // the nine digits of the employer ID
  // The dialog's lines. From 2014: lines 1 to 8; up to 2013: lines 1 to 5 (line 3 the payments
  // and overpayments together).
  QList<Il941Line> lines;
  QString w2s;
  // Up to 2013 only.
  QString title;
  QString phone;  // as typed
  bool stoppedWithholding = false;
};

// The template of the tax year and period; empty for a quarterly period outside "1" to "4".
QString il941Template(int year, bool wholeYear, const QString& quarter);

// The period's end, "Month" and "Day", by quarter: 03/31, 06/30, 09/30, and 12/31 for any other
// (an annual filer's too).
void periodEnd(dispatch::FormFields& f, const QString& quarter, int year);
// The employer ID's nine digits in one field each ("FedID1" to "FedID9"), or the first two and the
// last seven ("FedID1", "FedID2").
void einBoxes(dispatch::FormFields& f, const QString& digits);
void einParts(dispatch::FormFields& f, const QString& digits);

// The fields of the return: the lines whole as the dialog shows them; the overpayment line only
// when it is not zero; the W-2 total (line 2A, printed as "Line9") as it stands, empty too.
dispatch::FormFields il941Fields(const Il941Return& r);
dispatch::FormFields il941EarlyFields(const Il941Return& r);

// The return read from the dialog of the selected tax year and the main window, or the reason it
// cannot be built: an employer ID without nine digits, or a line that holds no amount (blank is
// zero), named as "The IL-941 Details box "2. Tax Withheld" holds "x", which is no amount.".
struct Il941Read {
  std::optional<Il941Return> value;
  QString refusal;
  QString refusalTitle;
};
Il941Read currentIl941();

// Builds the file of the selected tax year and opens it (common::fillAndShow). Nothing is built while
// an Acrobat Reader window is open. A return refused is said so; a missing template or a failing kit
// step is the failed result; no earlier file of that name is left to be taken for this one.
base::BuildResult CreateIL941ViaAcrobat();

}  // namespace states::il
