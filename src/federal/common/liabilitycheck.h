#pragma once
// The taxes a federal return reports against the liability the payroll recorded for its period.
//
// The period's nonrefundable credits (the qualified small business payroll tax credit for increasing
// research activities, the nonrefundable parts of the COVID-era credits) lower the liability its
// deposits follow: a credit is taken from the liability of the period's first payroll payment, down
// to zero and never below, and what is left of it from each later one until it is used. The monthly
// summary and the record of daily liability a return carries (the 941's line 16 and Schedule B, the
// 944's monthly summary, the 943's with Form 943-A) are the recorded liabilities after the credits,
// so that their total is the return's total taxes after adjustments and nonrefundable credits. The
// 941's and 944's detail dialogs show those months, and the user may type his own there; the forms
// print the months as the dialogs hold them and their sum as the total.
//
// The fractions-of-cents adjustment takes up a difference below 1.01 either way between those taxes
// and the liability after the credits; a larger one (a liability adjustment of some dollars, a
// correction typed by the user) is no rounding, and no line of the return takes it up, so the form's
// taxes and its record of liability would disagree with no word. The builders ask the user before
// they make such a form.

#include "base/currency.h"
#include "federal/common/formsources.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <span>

namespace federal {

using base::Currency;

// Takes what it can of `credit` from a month's liabilities by day, in their order (each above zero
// down to zero, one at zero or below giving nothing), and lowers the month's total by what was taken.
// Returns what is left of the credit.
Currency takeCreditInMonth(std::span<Currency> days, Currency& monthTotal, Currency credit);

// A period's recorded liability and the nonrefundable credits taken from it.
struct CreditedLiability {
  Currency recorded;  // as the payroll recorded it
  Currency credits;   // the period's nonrefundable credits
  Currency left;      // what found no liability to be taken from
  Currency taken() const { return credits - left; }
  Currency afterCredits() const { return recorded - taken(); }
};

// A year's record (YearLiabilities, formsources.h) with the credits taken from its first day on; `total` is
// the year's total, which is lowered by what was taken.
struct CreditedYear {
  YearLiabilities days;
  CreditedLiability liability;
};
CreditedYear yearAfterCredits(const YearLiabilities& recorded, Currency total, Currency credits);
// What the credits took from each month of the year (1-12), and at 13 in all.
std::array<Currency, 14> takenByMonth(const YearLiabilities& recorded, const YearLiabilities& credited);

// The period's liabilities after its nonrefundable credits, worked out once and kept: the detail
// dialogs of Forms 941 and 944 show them in their monthly summaries, and the 941's Schedule B, the
// 943's monthly summary and its Form 943-A print them, so every one of them reads the same figures.
// They are worked out again only when the recorded liabilities, their total or the credits differ
// from those they were last worked out from.
const CreditedYear& creditedPeriod(const YearLiabilities& recorded, Currency total, Currency credits);
// What creditedPeriod last kept when it was worked out from these recorded liabilities and total;
// otherwise those liabilities with no credit taken (a period whose dialog took none: the years before
// any credit of a return, a return made without its dialog).
CreditedYear keptCreditedPeriod(const YearLiabilities& recorded, Currency total);

// A quarter's record of liability (QuarterLiabilities, formsources.h) as months 1 to 3 of a year's
// record, and back.
YearLiabilities quarterByMonth(const QuarterLiabilities& quarter);
QuarterLiabilities quarterOf(const YearLiabilities& months, Currency quarterTotal);

// Whether the taxes stand 1.01 or more away from the recorded liability, either way.
bool beyondFractionsOfCents(Currency taxes, Currency recordedLiability);

// Where a return takes an adjustment the user gives: the detail dialog of Forms 941 and 944 (View
// Details), the main window's "943 Details" frame for Form 943.
enum class AdjustmentPlace { Details941, Details944, Frame943 };

// An adjustment box of the return as the user left it: its caption and the amount it holds.
struct AdjustmentBox {
  QString caption;
  Currency amount;
};

// What the return's taxes are set against before its form is made.
struct LiabilityCheck {
  Currency taxes;             // the total taxes after adjustments and nonrefundable credits
  Currency summaryTotal;      // the total of the monthly summary or record of liability the form prints
  CreditedLiability credits;  // the period's nonrefundable credits as taken from its recorded liability
  // The adjustment boxes whose amounts are the return's own adjustments (the fractions of cents
  // among them where the user can type over them): what they hold is already on the return.
  QList<AdjustmentBox> adjustments;
  AdjustmentPlace where = AdjustmentPlace::Details941;
};

// Nothing is asked while the taxes and the summary's total agree within fractions of cents.
// Otherwise the user is shown both amounts and their difference, the credits taken where there are
// any, and asked whether to make the form as it stands; true when the form is to be made. Credits
// beyond every liability of the period are told as such. Where the adjustments the user typed
// explain the rest, the boxes holding them are named as already on the return (and, for Forms 941
// and 944, the monthly summary of View Details as where the months are corrected); only what
// nothing explains is put to the user as an adjustment, named where the return takes one.
bool liabilityAccepted(const LiabilityCheck& check);

}  // namespace federal
