#pragma once
// The Arizona withholding forms filled as PDFs when View Form is pressed: the A1-QRT quarterly
// withholding return with its liability schedule ("FilledInA1QRT.pdf" from "BlankA1QRT.pdf") and the
// A1-WP payment voucher ("FilledInA1WP.pdf" from "BlankA1WP.pdf"), each in the work folder and shown
// in the PDF reader.
//
// The A1-QRT is what its detail dialog (frmA1QRT) holds, with the employer block of the main window,
// the paid preparer, the quarter's liabilities by day (QuarterLiability) and the amount still due;
// the A1-WP is the employer block and the payment's amount (StateTaxWithheld, as the payment dialog
// leaves it). Each is read once as a value, turned into field title -> value, and filled.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "payroll/totals.h"

#include <QtCore/QString>
#include <optional>

namespace states::az {

using base::Currency;

// The liability schedule chosen in the dialog.
enum class Schedule { Quarterly, Monthly, SemiWeekly, OneBankingDay };

struct A1QrtReturn {
  int year = 0;
  QString quarter;       // "1" to "4"
  QString ein;           // the Federal Employer ID, trimmed
  QString addressBlock;  // name and four address lines, trimmed, joined by CR LF
  QString phone;         // the dialog's business phone, trimmed
  QString preparerPhone, preparerName, preparerEin, preparerAddressLine;
  Currency payroll;   // line 1 as the dialog shows it (corrected or gathered)
  Currency withheld;  // line 2
  Currency payments;  // line 3
  Currency taxDue;    // line 4: withheld less payments, below zero for an overpayment
  bool amended = false, addressChange = false, finalReturn = false;
  Schedule schedule = Schedule::Quarterly;
  payroll::CurrencyTable<97> liability;  // day slots 1-93, month totals 94-96
  Currency payment;                      // the payment sent with the return: line 4, never below zero
};

struct A1WpReturn {
  int year = 0;
  QString quarter;
  QString ein;
  QString stateId;
  QString addressBlock;
  Currency payment;
};

// The return read from the dialog and the main window, or why it cannot be: the dialog has not been
// filled by Get Payroll Data, or one of its amount boxes holds no amount.
struct A1QrtRead {
  std::optional<A1QrtReturn> value;
  QString refusal;
};
A1QrtRead currentA1QrtReturn();
A1WpReturn currentA1WpReturn();

// The main window's name and address lines, trimmed, joined by CR LF; a blank line keeps its place.
QString addressBlock();
// "$###,##0.00": "$1,234.50", "$0.00".
QString paymentText(Currency amount);

// The business and the preparer's phones whole, as (602) 555-0100 (FormFields::phone).
// Amounts split into dollars and cents in "###,###,###,##0.00" (zero gives 0 and 00). The
// quarterly schedule repeats the tax withheld; the others give the months' liabilities, and the
// semi-weekly and one-banking-day schedules every day with a liability ("X" beside it for one
// banking day) and the three months' totals.
dispatch::FormFields a1QrtFields(const A1QrtReturn& r);
dispatch::FormFields a1WpFields(const A1WpReturn& r);

// Build the file and open it (common::fillAndShow). Nothing is built while an Acrobat Reader window is
// open. A dialog not filled yet or a box that holds no amount is refused ("Invalid data"), a missing
// template or a failing kit step is the failed result; no earlier file of that name is left.
base::BuildResult CreateA1QRTViaAcrobat();
base::BuildResult CreateA1WPViaAcrobat();

}  // namespace states::az
