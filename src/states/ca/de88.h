#pragma once
// The DE-88 payroll tax deposit: the deposit figures written into the main window's "DE-88 Details"
// frame after Get Payroll Data, and the coupon View Form fills from that frame as the user left it.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <array>
#include <variant>

namespace states::ca {

using base::Currency;

// ---- The deposit figures ----------------------------------------------------------------------

struct De88Totals {
  Currency ui, ett, sdi, pit;  // the period's amounts as the payroll items summed them
  Currency uiWages;            // UI subject wages
  Currency uiRate;             // the employer's UI rate in percent (3.4 for 3.4 %)
  bool calcSui = false;        // "Calc SUI": the UI amount is worked out from wages and rate
  bool suiExempt = false;      // "SUI Exempt": no UI is owed (wins over "Calc SUI")
  QString quarter;             // "1" to "4"
  QString toDate;              // the period's To box, mm/dd/yyyy
};

// The frame's amount boxes, in the order the frame and the coupon list them.
enum De88Amount : std::size_t {
  kDe88Ui,
  kDe88Ett,
  kDe88Sdi,
  kDe88Pit,
  kDe88Penalty,
  kDe88Interest,
  kDe88TotalPaid
};
using De88Amounts = std::array<Currency, 7>;

// What the frame shows after a gathering: the amounts (the UI amount the deposit is made of; penalty
// and interest zero, for the user to enter), the payroll date and the payment quarter.
struct De88Frame {
  De88Amounts amounts;
  QString payrollDate, paymentQuarter;
};
De88Frame de88Figures(const De88Totals& t);
// The amounts as the frame shows them: "############.00" (zero ".00"); the penalty and interest boxes
// the user fills start at "0.00".
std::array<QString, 7> de88FrameTexts(const De88Amounts& amounts);

// After the DE-88's payroll import: works out the figures from the DE-88 totals, the UI rate, the
// "Calc SUI" and "SUI Exempt" options and the period, keeps the UI amount in De88UiAmount, writes
// the frame's boxes and enables it.
void CalcDE88();

// ---- The coupon ---------------------------------------------------------------------------------

// Everything the coupon reads, as the frame and the company block show it now.
struct De88Coupon {
  QString payrollDate;  // "Payroll Date", six characters mmddyy
  QString paymentType;  // "nbd", "sw", "m" or "q"
  De88Amounts amounts;
  QString employerName;
  QString account;         // the state employer account number as typed
  QString paymentQuarter;  // "Payment QTR", the two-digit year and the quarter
  QString preparerPhone;   // "Preparers Phone Number"
};
// The frame's seven amount boxes as amounts (a blank box is zero); a box that holds anything else
// raises platform::RunError 13 naming it, e.g. The DE-88 Details box "Penalty" holds "ten", which
// is no amount.
De88Amounts readDe88Amounts(const std::array<QString, 7>& boxes);
// The coupon of the frame and the company block as they stand; raises as readDe88Amounts does.
De88Coupon currentDe88Coupon();

// The coupon's fields, or why it cannot be filled: an account number without eight digits, or an
// amount that has more dollar digits than its row of boxes holds.
struct CouponRefusal {
  QString message;
  QString title;
};
std::variant<dispatch::FormFields, CouponRefusal> de88Fields(const De88Coupon& c);

// View Form for the DE-88: fills "BlankDE88All.pdf" into "FilledInDE88.pdf" and opens it. Nothing is
// built while an Acrobat Reader window is open; a refused value or a failing step is reported, the
// run stops with ContinueFlag "N" and no earlier coupon is left to be taken for this one.
base::BuildResult CreateDE88ViaAcrobat();

// Registers the DE-88's figures (the end of its payroll import) and its coupon (View Form).
void registerDe88Reports();

}  // namespace states::ca
