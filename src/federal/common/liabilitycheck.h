#pragma once
// The taxes a federal return reports against the liability the payroll recorded for its period.
//
// The record of liability a return carries (the 941's line 16 and Schedule B, the 944's monthly
// summary, the 943's with Form 943-A) is the period's liability: the taxes after adjustments and
// nonrefundable credits, each amount of them in it once.
//  - The payroll's own liability adjustments (a correction recorded in the payroll, which QuickBooks
//    lists as "Liability Adjust") are in the recorded liabilities already, on their own days. Of them,
//    the return's lines hold some (a withholding adjustment is on line 3, a social security or
//    Medicare adjustment that carries a wage base is in the wages the return reports, whatever tax it
//    records); the tax corrections without a wage base they do not, unless the fractions of cents the
//    gathering worked out took up the whole difference (and them with it).
//    Otherwise the user enters it as an adjustment on the return, together with the fractions of cents
//    beside it (the line no longer carries those once the difference is more than fractions), and the
//    record keeps it where it is: an adjustment he types goes into the record only for what that part
//    of the recorded liability does not already hold.
//  - The rest of what he types beyond the gathered fractions of cents (third-party sick pay,
//    fractions of cents, tips and group-term life, the 941's tax on unreported tips) goes on the
//    period's last payday, the last day on which wages were paid.
//  - No entry of the record is below zero. Schedule B and Form 943-A print it by day: a day a decrease
//    (the payroll's own, or the adjustment on the last payday) takes below zero is zero, and the rest
//    of the decrease is taken from the liabilities that follow it in the period, in date order, and
//    where none is left, from those before it, latest first. The monthly summaries (the 941's line 16,
//    the 944's and the 943's) print it by month, as a monthly depositor deposits it: a month keeps
//    each correction dated in it that it can hold, and a month a decrease takes below zero is zero,
//    the rest taken from the months after it, then from those before it, latest first. The total
//    stays; what the whole period cannot take is kept apart.
//  - Then the period's nonrefundable credits (the qualified small business payroll tax credit for
//    increasing research activities, the nonrefundable parts of the COVID-era credits) are taken
//    from the liability of the period's first payroll payment (or month), down to zero and never
//    below, and what is left of them from each later one until they are used.
//  - Last, what that record does not explain of the return's tax line (the total taxes after
//    adjustments and credits) goes on the period's last payday as a typed adjustment does, so that the
//    record the forms print equals the tax line to the cent (balancedTo). Only what no liability of the
//    period can take (a decrease or credits beyond all of them, a period without a payday) stays out.
// The 941's and 944's detail dialogs show the months of that record, and the user may type his own
// there; the forms print the months as the dialogs hold them and their sum as the total.
//
// The fractions-of-cents adjustment takes up a difference below 1.01 either way between those taxes
// and the record; a larger one (a payroll liability adjustment the return does not have, months typed
// apart from the record, credits or adjustments beyond every liability) is no rounding, and no line of
// the return takes it up. The builders ask the user before they make such a form, telling him what
// makes the difference and what Yes does with it.

#include "base/currency.h"
#include "federal/common/formsources.h"

#include <QtCore/QDate>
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

// The adjustments of a return beyond what the gathering worked out, as the record of liability takes
// them: the boxes the user typed (the fractions-of-cents box for what it holds beyond the gathered
// fractions, the 941's tax on unreported tips among them) added up apart above and below zero, so that
// the payroll's own liability adjustments are held by the boxes of their sign whatever the others
// hold; whether the gathered fractions of cents already hold those adjustments, and the recorded
// liability less the taxes worked out from the wages where the gathering worked it out
// (GatheredFractions, returnlines.h).
// Of the boxes, `advised` is what the clerk added to them as "Liability Differs" advised, which
// withAdvice keeps apart from his own adjustments as the payroll's.
struct ReturnAdjustments {
  Currency raising{};
  Currency lowering{};
  bool payrollAdjustmentsInFractions = false;
  std::optional<Currency> recordOverTaxes{};
  Currency advised{};
  void add(Currency box) { (box > Currency() ? raising : lowering) += box; }
  Currency total() const { return raising + lowering; }
  bool operator==(const ReturnAdjustments&) const = default;
};

// A period's recorded liability, and what the return's adjustments and the nonrefundable credits
// made of it.
struct CreditedLiability {
  Currency recorded{};        // as the payroll recorded it
  Currency credits{};         // the period's nonrefundable credits
  Currency left{};            // of the credits, what found no liability to be taken from
  Currency adjustment{};      // the return's adjustments beyond what the gathering worked out
  Currency adjustmentLeft{};  // of what went to the last payday, what no liability of the period could take
  // The payroll's own liability adjustments of the period that the return does not have from the
  // gathering, and what of them (with the fractions of cents beside them) the adjustment holds.
  Currency payrollAdjustments{};
  Currency held{};
  // The fractions of cents the recorded liability holds beside those adjustments: the rest of its
  // difference from the taxes worked out from the wages, where that is no more than fractions of
  // cents; the return's line no longer carries them once the difference is more.
  Currency fractions{};
  // Of the payroll's own decreases, what no liability of the period could take (zero or below).
  Currency decreaseLeft{};
  Currency taken() const { return credits - left; }
  // What the adjustment added to the record.
  Currency adjusted() const { return adjustment - held - adjustmentLeft; }
  // What the return needs of the payroll's own liability adjustments and the fractions of cents
  // beside them, and does not have yet.
  Currency payrollAdjustmentsMissing() const { return payrollAdjustments + fractions - held; }
  // The total of the record of liability the forms print.
  Currency afterAdjustmentsAndCredits() const { return recorded + adjusted() - decreaseLeft - taken(); }
};

// An amount on a day.
struct DatedAmount {
  QDate date;
  Currency amount;
  bool operator==(const DatedAmount&) const = default;
};

// What keeping the record's entries at zero or above moved into each month (1-12, the period at 13;
// below zero where it took from it) and what the credits took from it.
struct MonthMoves {
  std::array<Currency, 14> movedIn{};
  std::array<Currency, 14> creditsIn{};
};

// What a record does not explain of the return's tax line (the tax line less the record's total), on
// the period's last payday (`day`; invalid where the period has none): what no liability could take
// of it (`left`, zero or of its sign), and what it added to each month of the record by month (1-12,
// the period at 13; below zero where it lowered it).
struct RecordBalance {
  Currency amount{};
  Currency left{};
  QDate day{};
  std::array<Currency, 14> byMonth{};
  Currency placed() const { return amount - left; }
};

// A period's record (YearLiabilities, formsources.h) with the adjustment and the credits in it, by day
// (`days`, each month's total following its days) and by month. By month (1-12, the period at 13):
// what the adjustment added on the last payday (below zero where it lowered it), and the moves of the
// record by day (`byDay`) and by month (`byMonth`). The payroll's own liability adjustments of the
// period that the return's lines do not hold, by day, in date order; the adjustments it was worked
// out from; and, once balancedTo made it equal to the tax line, what that added (`liability` stays
// the record before it).
struct CreditedYear {
  YearLiabilities days;
  CreditedLiability liability;
  std::array<Currency, 14> adjustedIn{};
  MonthMoves byDay{};
  MonthMoves byMonth{};
  QList<DatedAmount> payrollAdjustmentDays{};
  ReturnAdjustments adjustments{};
  RecordBalance balance{};
  // A month (1-12, or 13 for the year) of the record by month, as the monthly summaries print it,
  // `recordedMonth` being that month as the payroll recorded it.
  Currency monthAfter(std::size_t month, Currency recordedMonth) const {
    return recordedMonth + adjustedIn[month] + byMonth.movedIn[month] - byMonth.creditsIn[month] +
           balance.byMonth[month];
  }
  // The total of the record the forms print.
  Currency total() const { return liability.afterAdjustmentsAndCredits() + balance.placed(); }
};
// Keeps every day of the record at zero or above, in date order: a day below zero is made zero, and
// what it was below is taken from the days after it with a liability above zero, in date order, then
// from those before it, latest first, none below zero. Each month's total and `movedIn` follow.
// Returns what no day could take (zero or below).
Currency keepDaysAtZeroOrAbove(YearLiabilities& days, std::array<Currency, 14>& movedIn);
// The same for months (1-12): a month below zero is made zero, and what it was below is taken from
// the months after it, then from those before it, latest first. `movedIn` follows.
Currency keepMonthsAtZeroOrAbove(std::array<Currency, 14>& months, std::array<Currency, 14>& movedIn);

// The record after the return's adjustments and its nonrefundable credits. Of the adjustments, the
// payroll's own liability adjustments of the period (none where the gathered fractions hold them),
// with the fractions of cents beside them, hold what the boxes of their sign have, up to their sum,
// and it stays on their days; boxes that reach that sum, or come within fractions of cents of it,
// hold all of it, the fraction beyond or short going with the rest. The rest goes on the last
// payday; a period without a payday takes none of it. Then no day is left below zero
// (keepDaysAtZeroOrAbove), nor, apart from it, any month (keepMonthsAtZeroOrAbove), and what the
// period could not take (the same either way) is the typed adjustment's first, as it went in last.
// Then the credits from the first day on (takeCreditInMonth), and apart from it from the first month
// on.
CreditedYear recordAfter(const RecordedPeriod& recorded, Currency credits,
                         const ReturnAdjustments& adjustments);

// The record (as recordAfter made it from `recorded`) made equal to the return's tax line `taxes`: the
// difference goes on the period's last payday, by day and, apart from it, by month, as an adjustment
// does (no day or month below zero; what the period cannot take, or a period without a payday, left
// out). The record's days and months hold it; `liability` stays the record before it.
CreditedYear balancedTo(CreditedYear record, const RecordedPeriod& recorded, Currency taxes);

// The period's record after its adjustments and nonrefundable credits, worked out once and kept: the
// detail dialogs of Forms 941 and 944 show it in their monthly summaries, and the 941's Schedule B,
// the 943's monthly summary and its Form 943-A print it, so every one of them reads the same figures.
// It is worked out again only when the recorded period, the credits or the adjustments differ from
// those it was last worked out from. Returned made equal to the tax line `taxes` (balancedTo).
CreditedYear creditedPeriod(const RecordedPeriod& recorded, Currency credits,
                            const ReturnAdjustments& adjustments, Currency taxes);
// What creditedPeriod last kept when it was worked out from this recorded period; otherwise the
// period as recorded with no adjustment and no credit in it, no day below zero (a return made without
// its dialog, or a period whose dialog worked out none). Either made equal to `taxes` (balancedTo)
// where they are given.
CreditedYear keptCreditedPeriod(const RecordedPeriod& recorded, std::optional<Currency> taxes = std::nullopt);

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
// (months the user typed in View Details), against those months of the record as View Details shows
// them (made equal to the tax line).
struct TypedMonths {
  Currency off;          // what they hold less what the record has for them
  Currency credits;      // what the credits took from those months of the record
  Currency adjustments;  // what the adjustment added to them (below zero where it lowered them)
};
// Each month printed (`printed[i]` month i + 1 of the record, a blank box counted as zero) that is not
// the record's month (CreditedYear::monthAfter of that month as `recorded`).
TypedMonths typedMonths(const CreditedYear& record, const RecordedPeriod& recorded,
                        std::span<const std::optional<Currency>> printed);

// What the return's taxes are set against before its form is made.
struct LiabilityCheck {
  Currency taxes{};  // the total taxes after adjustments and nonrefundable credits: the tax line
  // The total of the monthly summary or record of liability the form prints: the record made equal to
  // the tax line, or the months as View Details holds them.
  Currency summaryTotal{};
  CreditedLiability credits{};  // the record's recorded liability, adjustment and credits, before that
  RecordBalance balance{};      // what made it equal to the tax line
  TypedMonths typedMonths{};    // the summary's months that stand apart from the record
  // The boxes holding the return's adjustments (the fractions of cents among them where the user can
  // type over them, the 941's tax on unreported tips), as the user left them.
  QList<TypedBox> adjustments{};
  QList<DatedAmount> payrollAdjustments{};  // the payroll's own liability adjustments of the period
  AdjustmentPlace where = AdjustmentPlace::Details941;
  bool monthsInDetails = false;  // the summary the form prints is View Details' months
  QString adviceBox{};           // Form 941: the caption of the box an adjustment is advised for
  // The recorded period and the adjustments the record was worked out from, with which an adjustment
  // advised is kept (withAdvice).
  std::optional<RecordedPeriod> recorded{};
  ReturnAdjustments recordAdjustments{};
};
// The check of `record` (made equal to `taxes` by balancedTo) worked out from `recorded`, the
// adjustment taken at `where`: the taxes, the record's total as the summary's, and what the record
// holds.
LiabilityCheck liabilityCheckOf(const CreditedYear& record, const RecordedPeriod& recorded, Currency taxes,
                                AdjustmentPlace where);

// The adjustments typed where a return takes them (`typed`, each box added by its sign, less the
// fractions of cents the gathering put in them). Where "Liability Differs" advised an amount at
// `where` for this recorded period, and the boxes together stand apart from the clerk's own
// adjustments by what the advice added (within fractions of cents: the round amount a clerk types),
// whichever box he added it to, that amount is the payroll's own liability adjustments apart from his
// (`advised`), so that they are held whatever he typed beside them. His own boxes changed, or cleared,
// hold nothing of the payroll's.
ReturnAdjustments withAdvice(ReturnAdjustments typed, AdjustmentPlace where, const RecordedPeriod& recorded);
// Forgets every such advice, as at the start of the program.
void forgetAdvice();

// Nothing is asked while the taxes and the record before it was made equal to them agree within
// fractions of cents (or, where months typed in View Details stand apart from the record, the taxes
// and the summary the form prints), unless the payroll's own decreases go beyond every liability of
// the period: the record leaves that part out, which is told, with what the user can do. Otherwise
// the user is shown both amounts and their difference and asked whether to make the form, told what
// Yes makes of the record (equal to the tax line, the difference on the last payday named by its date;
// or what it prints otherwise, and why); true when the form is to be made. The message names what
// makes the difference, each with its amount (a typed adjustment quoted as the boxes hold it):
//  - credits beyond every liability of the period (the credits themselves are to be checked), and
//    an adjustment beyond every liability of the period or without a payday to go on, and the
//    payroll's own decreases beyond every liability;
//  - typed months that leave out the credits or adjustments the record has (View Details shows the
//    months after them), that take them a second time, or that stand apart from the record otherwise;
//  - the payroll's own liability adjustments the return's lines do not hold, each day with its amount,
//    and the fractions of cents beside them, advised together as an adjustment (in the place where the
//    return takes one, the 941's box named) only where entering it closes what they make of the
//    difference: entered as advised, the record equals the taxes to the cent. Where a box the user
//    typed may already hold them, the advice is to add them only where it does not yet;
// and what none of them explains is told as nothing an adjustment closes, as the record takes an
// adjustment too, with what the user can do: type the months where View Details has them, or correct
// the payroll in QuickBooks and gather again. An adjustment advised is kept with the adjustments the
// record was worked out from (withAdvice).
bool liabilityAccepted(const LiabilityCheck& check);

}  // namespace federal
