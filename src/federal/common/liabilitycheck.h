#pragma once
// The taxes a federal return reports against the liability the payroll recorded for its period.
//
// The record of liability a return carries (the 941's line 16 and Schedule B, the 944's monthly
// summary, the 943's with Form 943-A) is the period's liability: the taxes after adjustments and
// nonrefundable credits. So the recorded liabilities are first given the adjustments the user typed
// on the return (the 941's lines 7 to 9 and the 944's line 6 beyond the fractions of cents the
// gathering worked out, the 943's "Line 8 Adjustments"): they go on the period's last payroll
// payment, and a negative one larger than that payment's liability is taken from the payments before
// it, latest first, none below zero. Then the period's nonrefundable credits (the qualified small
// business payroll tax credit for increasing research activities, the nonrefundable parts of the
// COVID-era credits) are taken from the liability of the period's first payroll payment, down to zero
// and never below, and what is left of them from each later one until they are used. The 941's and
// 944's detail dialogs show the months of that record, and the user may type his own there; the forms
// print the months as the dialogs hold them and their sum as the total.
//
// The fractions-of-cents adjustment takes up a difference below 1.01 either way between those taxes
// and the record; a larger one (a liability adjustment of some dollars, months typed apart from the
// record, credits or adjustments beyond every liability) is no rounding, and no line of the return
// takes it up, so the form's taxes and its record of liability would disagree with no word. The
// builders ask the user before they make such a form, telling him what makes the difference.

#include "base/currency.h"
#include "federal/common/formsources.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>
#include <span>

namespace federal {

using base::Currency;

// Takes what it can of `credit` from a month's liabilities by day, in their order (each above zero
// down to zero, one at zero or below giving nothing), and lowers the month's total by what was taken.
// Returns what is left of the credit.
Currency takeCreditInMonth(std::span<Currency> days, Currency& monthTotal, Currency credit);

// A period's recorded liability, and what the user's adjustments and the nonrefundable credits made
// of it.
struct CreditedLiability {
  Currency recorded;        // as the payroll recorded it
  Currency credits;         // the period's nonrefundable credits
  Currency left;            // of the credits, what found no liability to be taken from
  Currency adjustment;      // the adjustments the user typed, beyond the fractions of cents
  Currency adjustmentLeft;  // of the adjustment, what no payroll payment of the period could take
  Currency taken() const { return credits - left; }
  Currency adjusted() const { return adjustment - adjustmentLeft; }
  // The total of the record of liability the forms print.
  Currency afterAdjustmentsAndCredits() const { return recorded + adjusted() - taken(); }
};

// A year's record (YearLiabilities, formsources.h) with the adjustment and the credits in it; `total`
// is the year's recorded total. By month (1-12, the year at 13): what the adjustment added (below
// zero where it lowered a month) and what the credits took.
struct CreditedYear {
  YearLiabilities days;
  CreditedLiability liability;
  std::array<Currency, 14> adjustedIn{};
  std::array<Currency, 14> creditsIn{};
  // A month (1-12, or 13 for the year) of the record as `recordedMonth` was recorded.
  Currency monthAfter(std::size_t month, Currency recordedMonth) const {
    return recordedMonth + adjustedIn[month] - creditsIn[month];
  }
};
// The adjustment on the year's last payroll payment (the last day with a liability above zero): one
// above zero is added to it; one below zero is taken from it down to zero, and what is left from the
// days before it with a liability above zero, latest first. Then the credits from the first day on
// (takeCreditInMonth). A period without a payroll payment takes no adjustment.
CreditedYear recordAfter(const YearLiabilities& recorded, Currency total, Currency credits,
                         Currency adjustment);

// The period's record after its adjustment and nonrefundable credits, worked out once and kept: the
// detail dialogs of Forms 941 and 944 show it in their monthly summaries, and the 941's Schedule B,
// the 943's monthly summary and its Form 943-A print it, so every one of them reads the same figures.
// It is worked out again only when the recorded liabilities, their total, the credits or the
// adjustment differ from those it was last worked out from.
const CreditedYear& creditedPeriod(const YearLiabilities& recorded, Currency total, Currency credits,
                                   Currency adjustment);
// What creditedPeriod last kept when it was worked out from these recorded liabilities and total;
// otherwise those liabilities as recorded (a return made without its dialog, or a period whose dialog
// worked out none).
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

// A box of the return the user types, as he left it: its caption and the amount it holds.
struct TypedBox {
  QString caption;
  Currency amount;
};

// The months of a monthly summary the form prints that stand apart from the record of liability
// (months the user typed in View Details), against those months of the record.
struct TypedMonths {
  Currency off;          // what they hold less what the record has for them
  Currency credits;      // what the credits took from those months of the record
  Currency adjustments;  // what the adjustment added to them (below zero where it lowered them)
};
// Each month printed (`printed[i]` month i + 1 of the record, a blank box counted as zero) that is not
// the record's month (CreditedYear::monthAfter of `recordedMonths[i]`, as the payroll recorded it).
TypedMonths typedMonths(const CreditedYear& record, std::span<const Currency> recordedMonths,
                        std::span<const std::optional<Currency>> printed);

// What the return's taxes are set against before its form is made.
struct LiabilityCheck {
  Currency taxes{};             // the total taxes after adjustments and nonrefundable credits
  Currency summaryTotal{};      // the total of the monthly summary or record of liability the form prints
  CreditedLiability credits{};  // the record's recorded liability, adjustment and credits
  TypedMonths typedMonths{};    // the summary's months that stand apart from the record
  // The boxes holding the adjustments of the record (the fractions of cents among them where the
  // user can type over them), named where the record could not take an adjustment or typed months
  // leave it out.
  QList<TypedBox> adjustments{};
  // Typed boxes whose taxes the record of liability does not hold (the 941's tax on unreported tips,
  // due on the day of the notice and demand): what they hold is on the return.
  QList<TypedBox> outsideRecord{};
  AdjustmentPlace where = AdjustmentPlace::Details941;
  bool monthsInDetails = false;  // the summary the form prints is View Details' months
};

// Nothing is asked while the taxes and the summary's total agree within fractions of cents.
// Otherwise the user is shown both amounts and their difference and asked whether to make the form as
// it stands; true when the form is to be made. The message names what makes the difference and what
// closes it, each with its amount:
//  - credits beyond every liability of the period (the credits themselves are to be checked), and
//    an adjustment beyond every liability or without a payroll payment to go on;
//  - typed months that leave out the credits or adjustments the record has (View Details shows the
//    months after them), that take them a second time, or that stand apart from the record otherwise;
//  - a typed box outside the record, named as already on the return;
// and only what none of them explains is put to the user as an adjustment, named where the return
// takes one.
bool liabilityAccepted(const LiabilityCheck& check);

}  // namespace federal
