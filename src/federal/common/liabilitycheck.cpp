#include "federal/common/liabilitycheck.h"

#include "base/msgport.h"
#include "base/text.h"
#include "dispatch/formfill.h"
#include "federal/common/returnlines.h"

#include <algorithm>

namespace federal {

Currency takeCreditInMonth(std::span<Currency> days, Currency& monthTotal, Currency credit) {
  for (Currency& day : days) {
    if (!(credit > Currency())) break;
    if (!(day > Currency())) continue;
    const Currency taken = std::min(day, credit);
    day -= taken;
    monthTotal -= taken;
    credit -= taken;
  }
  return credit;
}

namespace {

Currency magnitude(Currency c) { return c < Currency() ? -c : c; }

// What the payroll's own liability adjustments, with the fractions of cents beside them (`inRecord`),
// hold of the return's adjustments: the boxes of their sign up to their sum; all of it where those
// boxes reach it or come within fractions of cents of it.
Currency heldByPayroll(Currency inRecord, const ReturnAdjustments& a) {
  if (inRecord.isZero()) return {};
  const Currency typed = inRecord > Currency() ? a.raising : a.lowering;
  if (typed.isZero()) return {};
  if (magnitude(typed) >= magnitude(inRecord) || withinFractionsOfCents(typed - inRecord)) return inRecord;
  return typed;
}

// The fractions of cents the recorded liability holds beside the payroll's own liability adjustments
// the return does not have: the rest of its difference from the taxes worked out from the wages,
// where that rest is fractions of cents; none where the difference is not known.
Currency fractionsBeside(Currency payroll, const std::optional<Currency>& recordOverTaxes) {
  if (!recordOverTaxes || payroll.isZero()) return {};
  const Currency rest = *recordOverTaxes - payroll;
  return withinFractionsOfCents(rest) ? rest : Currency();
}

struct Day {
  std::size_t month = 0;
  std::size_t day = 0;
};

// The period's last payday, the last day on which wages were paid; none where it has no payday.
std::optional<Day> lastPayday(const RecordKinds& kinds) {
  for (std::size_t month = 12; month >= 1; --month) {
    for (std::size_t day = 31; day >= 1; --day) {
      if (kinds.paydays[month][day]) return Day{month, day};
    }
  }
  return std::nullopt;
}

// An amount on a day of the record; the month's total and `in` (by month, the period at 13) follow.
void addOn(YearLiabilities& days, Day on, std::array<Currency, 14>& in, Currency amount) {
  days[on.month][on.day] += amount;
  days[on.month][32] += amount;
  in[on.month] += amount;
  in[13] += amount;
}

// The adjustment on the period's last payday; `adjustedIn` and the month's total follow. False where
// the period has no payday.
bool onLastPayday(YearLiabilities& days, const RecordKinds& kinds, std::array<Currency, 14>& adjustedIn,
                  Currency adjustment) {
  if (adjustment.isZero()) return true;
  const std::optional<Day> last = lastPayday(kinds);
  if (!last) return false;
  addOn(days, *last, adjustedIn, adjustment);
  return true;
}

}  // namespace

namespace {

// Keeps `count` entries of a record at zero or above, in their order: `value(at)` reads entry `at`,
// `change(at, by)` changes it. An entry below zero is made zero, and what it was below is taken from
// the entries after it with a liability above zero, in order, then from those before it, latest
// first, none below zero. Returns what no entry could take (zero or below).
template <class Value, class Change>
Currency keepAtZeroOrAbove(std::size_t count, const Value& value, const Change& change) {
  // Takes what it can of `decrease` (above zero) from the entry, down to zero; returns what is left.
  const auto takeFrom = [&](std::size_t at, Currency decrease) {
    if (!(value(at) > Currency())) return decrease;
    const Currency taken = std::min(value(at), decrease);
    change(at, -taken);
    return decrease - taken;
  };
  Currency untaken;
  for (std::size_t at = 0; at < count; ++at) {
    if (!(value(at) < Currency())) continue;
    Currency decrease = -value(at);
    change(at, decrease);
    for (std::size_t next = at + 1; next < count && decrease > Currency(); ++next)
      decrease = takeFrom(next, decrease);
    for (std::size_t before = at; before-- > 0 && decrease > Currency();)
      decrease = takeFrom(before, decrease);
    untaken -= decrease;
  }
  return untaken;
}

}  // namespace

Currency keepDaysAtZeroOrAbove(YearLiabilities& days, std::array<Currency, 14>& movedIn) {
  // The days of the period in date order: day `at` is day at % 31 + 1 of month at / 31 + 1.
  return keepAtZeroOrAbove(
      12 * 31, [&](std::size_t at) { return days[at / 31 + 1][at % 31 + 1]; },
      [&](std::size_t at, Currency by) {
        const std::size_t month = at / 31 + 1;
        days[month][at % 31 + 1] += by;
        days[month][32] += by;
        movedIn[month] += by;
        movedIn[13] += by;
      });
}

Currency keepMonthsAtZeroOrAbove(std::array<Currency, 14>& months, std::array<Currency, 14>& movedIn) {
  return keepAtZeroOrAbove(
      12, [&](std::size_t at) { return months[at + 1]; },
      [&](std::size_t at, Currency by) {
        months[at + 1] += by;
        movedIn[at + 1] += by;
        movedIn[13] += by;
      });
}

CreditedYear recordAfter(const RecordedPeriod& recorded, Currency credits,
                         const ReturnAdjustments& adjustments) {
  CreditedYear out{recorded.days, {recorded.total, credits, credits, adjustments.total(), Currency()}};
  out.adjustments = adjustments;
  Currency payroll;
  for (std::size_t month = 1; month <= 12; ++month) {
    for (std::size_t day = 1; day <= 31; ++day) {
      const Currency amount = recorded.kinds.adjustments[month][day];
      if (amount.isZero()) continue;
      out.payrollAdjustmentDays.push_back({recorded.kinds.dateOf(month, day), amount});
      payroll += amount;
    }
  }
  CreditedLiability& l = out.liability;
  if (!adjustments.payrollAdjustmentsInFractions) {
    l.payrollAdjustments = payroll;
    l.fractions = fractionsBeside(payroll, adjustments.recordOverTaxes);
  }
  l.held = heldByPayroll(l.payrollAdjustments + l.fractions, adjustments);
  const Currency rest = l.adjustment - l.held;
  const bool placed = onLastPayday(out.days, recorded.kinds, out.adjustedIn, rest);
  if (!placed) l.adjustmentLeft = rest;
  // The record by month starts from the months as they stand now, before any day is moved.
  std::array<Currency, 14> months{};
  for (std::size_t month = 1; month <= 12; ++month) months[month] = out.days[month][32];
  keepMonthsAtZeroOrAbove(months, out.byMonth.movedIn);
  // What the period cannot take is the same by day and by month: all of it, once its total is below
  // zero.
  const Currency untaken = keepDaysAtZeroOrAbove(out.days, out.byDay.movedIn);
  // The adjustment went in last: what the period could not take is its part first.
  const Currency adjustmentUntaken = placed && rest < Currency() ? std::max(untaken, rest) : Currency();
  l.adjustmentLeft += adjustmentUntaken;
  l.decreaseLeft = untaken - adjustmentUntaken;
  Currency monthCredits = credits;
  for (std::size_t month = 1; month <= 12; ++month) {
    auto& days = out.days[month];
    const Currency before = days[32];
    l.left = takeCreditInMonth(std::span(days).subspan(1, 31), days[32], l.left);
    out.byDay.creditsIn[month] = before - days[32];
    out.byDay.creditsIn[13] += out.byDay.creditsIn[month];
    const Currency taken = months[month] > Currency() ? std::min(months[month], monthCredits) : Currency();
    monthCredits -= taken;
    out.byMonth.creditsIn[month] = taken;
    out.byMonth.creditsIn[13] += taken;
  }
  return out;
}

CreditedYear balancedTo(CreditedYear out, const RecordedPeriod& recorded, Currency taxes) {
  RecordBalance& b = out.balance;
  b = {};
  b.amount = taxes - out.liability.afterAdjustmentsAndCredits();
  if (b.amount.isZero()) return out;
  const std::optional<Day> last = lastPayday(recorded.kinds);
  if (!last) {
    b.left = b.amount;
    return out;
  }
  b.day = recorded.kinds.dateOf(last->month, last->day);
  // By month, from the months the monthly summaries print; by day apart from it. The record is at zero
  // or above already, so what either cannot take is the same: the part of the amount below every
  // liability of the period.
  std::array<Currency, 14> months{};
  for (std::size_t month = 1; month <= 12; ++month)
    months[month] = out.monthAfter(month, recorded.days[month][32]);
  months[last->month] += b.amount;
  b.byMonth[last->month] += b.amount;
  b.byMonth[13] += b.amount;
  keepMonthsAtZeroOrAbove(months, b.byMonth);
  std::array<Currency, 14> byDay{};  // the days' month totals follow; nothing reads it apart
  addOn(out.days, *last, byDay, b.amount);
  b.left = keepDaysAtZeroOrAbove(out.days, byDay);
  return out;
}

namespace {
// What creditedPeriod worked out last, with what it was worked out from.
struct KeptPeriod {
  RecordedPeriod recorded{};
  Currency credits;
  ReturnAdjustments adjustments{};
  CreditedYear credited{};
  bool kept = false;
};
KeptPeriod& keptPeriod() {
  static KeptPeriod kept;
  return kept;
}
}  // namespace

CreditedYear creditedPeriod(const RecordedPeriod& recorded, Currency credits,
                            const ReturnAdjustments& adjustments, Currency taxes) {
  KeptPeriod& k = keptPeriod();
  if (!k.kept || k.recorded != recorded || k.credits != credits || k.adjustments != adjustments) {
    k = {recorded, credits, adjustments, recordAfter(recorded, credits, adjustments), true};
  }
  return balancedTo(k.credited, recorded, taxes);
}

CreditedYear keptCreditedPeriod(const RecordedPeriod& recorded, std::optional<Currency> taxes) {
  const KeptPeriod& k = keptPeriod();
  CreditedYear record = k.kept && k.recorded == recorded ? k.credited : recordAfter(recorded, Currency(), {});
  return taxes ? balancedTo(std::move(record), recorded, *taxes) : record;
}

LiabilityCheck liabilityCheckOf(const CreditedYear& record, const RecordedPeriod& recorded, Currency taxes,
                                AdjustmentPlace where) {
  return {.taxes = taxes,
          .summaryTotal = record.total(),
          .credits = record.liability,
          .balance = record.balance,
          .payrollAdjustments = record.payrollAdjustmentDays,
          .where = where,
          .recorded = recorded,
          .recordAdjustments = record.adjustments};
}

TypedMonths typedMonths(const CreditedYear& record, const RecordedPeriod& recorded,
                        std::span<const std::optional<Currency>> printed) {
  TypedMonths typed;
  for (std::size_t i = 0; i < printed.size() && i < 12; ++i) {
    const std::size_t month = i + 1;
    const Currency inRecord = record.monthAfter(month, recorded.days[month][32]);
    const Currency shown = printed[i].value_or(Currency());
    if (shown == inRecord) continue;
    typed.off += shown - inRecord;
    typed.credits += record.byMonth.creditsIn[month];
    typed.adjustments += record.adjustedIn[month];
  }
  return typed;
}

bool beyondFractionsOfCents(Currency taxes, Currency recordedLiability) {
  return !withinFractionsOfCents(recordedLiability - taxes);
}

namespace {

// How the user puts an amount on the return as an adjustment, where the return takes one: on Form
// 941 the box `box` names.
QString whereToAdjust(AdjustmentPlace where, const QString& box, const QString& amount) {
  switch (where) {
    case AdjustmentPlace::Details941:
      return QStringLiteral("add %1 to \"%2\" of View Details").arg(amount, box);
    case AdjustmentPlace::Details944:
      return QStringLiteral("add %1 to the current year's adjustment in View Details").arg(amount);
    case AdjustmentPlace::Frame943:
      return QStringLiteral(
                 "add %1 to \"Line 8 Adjustments\" of the main window's 943 Details: the return adds it to "
                 "the fractions of cents as its current year's adjustments")
          .arg(amount);
  }
  return {};
}

// The boxes named as the user left them, and where they are.
QString typedBoxes(const QStringList& captions, AdjustmentPlace where) {
  const QString place = where == AdjustmentPlace::Frame943 ? QStringLiteral("the main window's 943 Details")
                                                           : QStringLiteral("View Details");
  if (captions.isEmpty()) return place;
  return base::joinedInWords(captions) + QStringLiteral(" of ") + place;
}

bool matters(Currency amount) { return beyondFractionsOfCents(Currency(), amount); }
QString money(Currency c) { return dispatch::moneyTextWithZero(c); }

// "the adjustment of -50.00 typed in "B. Sick Pay" of View Details" (or "adjustments"): the boxes that
// hold more than fractions of cents, and what they hold together, as the user typed it.
QString adjustmentsTyped(const LiabilityCheck& check) {
  QStringList captions;
  Currency typed;
  for (const TypedBox& box : check.adjustments) {
    if (!matters(box.amount)) continue;
    captions << QStringLiteral("\"%1\"").arg(box.caption);
    typed += box.amount;
  }
  return QStringLiteral("the %1 of %2 typed in %3")
      .arg(captions.size() > 1 ? QStringLiteral("adjustments") : QStringLiteral("adjustment"), money(typed),
           typedBoxes(captions, check.where));
}

// Whether months typed in View Details stand apart from the record: the form prints them as typed, so
// the summary's total is set against the taxes, not the record's.
bool monthsTyped(const LiabilityCheck& check) { return matters(check.typedMonths.off); }

// What the liability set against the taxes is: the months the user typed, or the record as the
// payroll recorded it with what the return put in it.
QString ofSummary(const LiabilityCheck& check) {
  const CreditedLiability& record = check.credits;
  if (monthsTyped(check))
    return QStringLiteral(" (the total of the monthly summary as its months were typed in View Details)");
  const QString credits =
      QStringLiteral("the nonrefundable credits of %1 taken from the period's first payroll payments on")
          .arg(money(record.taken()));
  if (record.adjusted().isZero())
    return record.taken().isZero() ? QStringLiteral(" (as the payroll recorded it)")
                                   : QStringLiteral(" (as the payroll recorded it, after ") + credits + u')';
  const QString adjustments =
      QStringLiteral(" (as the payroll recorded it, with the adjustments of %1 on the period's last paydays")
          .arg(money(record.adjusted()));
  return adjustments + (record.taken().isZero() ? QString() : QStringLiteral(" and after ") + credits) + u')';
}

// What the typed months leave out of the record, take from it once more, or hold apart from it;
// `apart` tells the last.
QString typedMonthsText(const LiabilityCheck& check, bool& apart) {
  const TypedMonths& months = check.typedMonths;
  // Months typed as the payroll recorded them stand above the record by what it took from them.
  const Currency leftOut = months.credits - months.adjustments;
  QStringList parts;
  const bool both = !months.credits.isZero() && !months.adjustments.isZero();
  if (!months.credits.isZero())
    parts << (both ? QStringLiteral("the nonrefundable credits of %1").arg(money(months.credits))
                   : QStringLiteral("the nonrefundable credits"));
  if (!months.adjustments.isZero()) parts << adjustmentsTyped(check);
  const QString what = parts.join(QStringLiteral(" and "));
  apart = false;
  if (matters(leftOut) && !matters(months.off - leftOut)) {
    return QStringLiteral(
               " Of it, %1 is %2, which the months typed in View Details leave out: View Details already "
               "shows the months after them, and keeps a month typed there as it was typed, so the "
               "typed months are to be corrected by them.")
        .arg(money(months.off), what);
  }
  if (matters(leftOut) && !matters(months.off + leftOut)) {
    return QStringLiteral(
               " Of it, %1 is %2 taken from the months typed in View Details a second time: View Details "
               "already shows the months after them, so a typed month is not to be corrected by them "
               "again.")
        .arg(money(months.off), what);
  }
  apart = true;
  return QStringLiteral(
             " Of it, %1 is the months typed in View Details, which stand apart by that from the months "
             "of the record%2.")
      .arg(money(months.off),
           months.credits.isZero() && months.adjustments.isZero()
               ? QString()
               : QStringLiteral(" after the adjustments and credits that View Details works out"));
}

// How many boxes the user typed hold more than fractions of cents: any may hold the payroll's own
// liability adjustments already, beside or in place of his own, which no figure can tell apart.
qsizetype boxesTyped(const LiabilityCheck& check) {
  return std::count_if(check.adjustments.begin(), check.adjustments.end(),
                       [](const TypedBox& box) { return matters(box.amount); });
}

// The payroll's own liability adjustments the return does not have yet, each day with its amount, and
// the fractions of cents beside them; entering what the return needs of them is advised where that
// closes all that is left of the difference (`unexplained`, which loses what they explain). Beside a
// box the user typed, the words leave open whether it holds them already.
QString payrollAdjustmentsText(const LiabilityCheck& check, Currency& unexplained,
                               std::optional<Currency>& advised) {
  const CreditedLiability& record = check.credits;
  const Currency missing = record.payrollAdjustmentsMissing();
  if (!matters(missing) || check.payrollAdjustments.isEmpty()) return {};
  QStringList days;
  for (const DatedAmount& a : check.payrollAdjustments)
    days << QStringLiteral("%1 on %2").arg(money(a.amount), a.date.toString(QStringLiteral("MM/dd/yyyy")));
  // Fractions too small to show are no part of what the user is told.
  const QString adjustments =
      asShown(record.fractions).isZero()
          ? QStringLiteral("the payroll's own liability adjustments (%1)").arg(base::joinedInWords(days))
          : QStringLiteral(
                "the payroll's own liability adjustments of %1 (%2) and the fractions of cents of %3 "
                "beside them")
                .arg(money(record.payrollAdjustments), base::joinedInWords(days), money(record.fractions));
  const qsizetype typed = boxesTyped(check);
  QString text;
  if (typed == 0) {
    text = record.held.isZero()
               ? QStringLiteral(
                     " Of it, %1 is %2, which the record of liability holds on their days and the return "
                     "does not have.")
                     .arg(money(missing), adjustments)
               : QStringLiteral(
                     " Of it, %1 is what the return does not have yet of %2, which the record of liability "
                     "holds on their days.")
                     .arg(money(missing), adjustments);
  } else if (record.held.isZero()) {
    text = QStringLiteral(
               " Of it, %1 is %2, which the record of liability holds on their days; the return has them "
               "only if %3 already %4 them.")
               .arg(money(missing), adjustments, adjustmentsTyped(check),
                    typed == 1 ? QStringLiteral("holds") : QStringLiteral("hold"));
  } else {
    text = QStringLiteral(
               " Of it, %1 is what is left of %2, which the record of liability holds on their days, beyond "
               "the %3 of them counted in %4; the return has all of them only if %5 already %6 them.")
               .arg(money(missing), adjustments, money(record.held), adjustmentsTyped(check),
                    typed == 1 ? QStringLiteral("that box") : QStringLiteral("those boxes"),
                    typed == 1 ? QStringLiteral("holds") : QStringLiteral("hold"));
  }
  if (!matters(unexplained - missing)) {
    text += QStringLiteral(" If they belong on this return%1, %2; the record keeps them on their days.")
                .arg(typed == 0   ? QString()
                     : typed == 1 ? QStringLiteral(" and the adjustment typed does not hold them yet")
                                  : QStringLiteral(" and the adjustments typed do not hold them yet"),
                     whereToAdjust(check.where, check.adviceBox, money(missing)));
    advised = missing;
  }
  unexplained -= missing;
  return text;
}

// What no adjustment can close, with what the user can do about it.
QString nothingToTypeText(const LiabilityCheck& check, Currency unexplained, Currency difference) {
  QString text =
      unexplained == difference
          ? QStringLiteral(" No adjustment typed on the return closes it")
          : QStringLiteral(" No adjustment typed on the return closes the other %1").arg(money(unexplained));
  text += QStringLiteral(", as the record of liability takes the adjustment too.");
  text +=
      check.monthsInDetails
          ? QStringLiteral(
                " If the record is wrong, type its months in View Details; if the payroll is, correct it "
                "in QuickBooks and Get Payroll Data again.")
          : QStringLiteral(" If the payroll is wrong, correct it in QuickBooks and Get Payroll Data again.");
  return text;
}

// What "Liability Differs" tells of a check, and the adjustment it advises entering; nothing where
// nothing is asked.
struct Told {
  QString text;
  std::optional<Currency> advised;
};

std::optional<Told> told(const LiabilityCheck& check) {
  const CreditedLiability& record = check.credits;
  // The taxes are set against the record before it was made equal to them, or, where months typed in
  // View Details stand apart from it, against the summary the form prints.
  const bool typed = monthsTyped(check);
  const Currency stated = typed ? check.summaryTotal : record.afterAdjustmentsAndCredits();
  if (!beyondFractionsOfCents(check.taxes, stated)) {
    // The totals agree, but a decrease the period cannot take is in the record of no day.
    if (!matters(record.decreaseLeft)) return std::nullopt;
    return Told{
        QStringLiteral(
            "The total taxes of this return, %1, are the liability recorded for the period%2, but the "
            "record of liability leaves out %3 of the payroll's own liability adjustments below zero, "
            "which the period's liabilities cannot take, as no day of the record of liability goes below "
            "zero: see that they are right. If the payroll is wrong, correct it in QuickBooks and Get "
            "Payroll Data again.")
            .arg(money(check.taxes), ofSummary(check), money(record.decreaseLeft)),
        {}};
  }
  const Currency difference = stated - check.taxes;
  Told out;
  QString& text = out.text;
  text = QStringLiteral(
             "The total taxes of this return, %1, are not the liability recorded for the period, %2%3. The "
             "difference of %4 is more than fractions of cents, so no line of the return takes it up.")
             .arg(money(check.taxes), money(stated), ofSummary(check), money(difference));
  Currency unexplained = difference;
  // Credits beyond every liability of the period are no adjustment: the credits themselves are wrong.
  if (!record.left.isZero()) {
    text += QStringLiteral(
                " Of it, %1 is nonrefundable credits that found no liability of the period to be taken "
                "from; no adjustment corrects that: see that the credits are right.")
                .arg(money(record.left));
    unexplained -= record.left;
  }
  // The taxes hold all of the adjustment; the record only what the period's liabilities took.
  if (!record.adjustmentLeft.isZero()) {
    const Currency part = -record.adjustmentLeft;
    text +=
        (record.adjustmentLeft < Currency()
             ? QStringLiteral(" Of it, %1 is the part of %2 that the period's liabilities cannot take, as "
                              "no day of the record of liability goes below zero: see that it is right.")
             : QStringLiteral(" Of it, %1 is %2, which found no payday of the period to go on: see that "
                              "it is right."))
            .arg(money(part), adjustmentsTyped(check));
    unexplained -= part;
  }
  // The payroll's own decreases beyond every liability of the period.
  if (!record.decreaseLeft.isZero()) {
    text += QStringLiteral(
                " Of it, %1 is the part of the payroll's own liability adjustments below zero that the "
                "period's liabilities cannot take, as no day of the record of liability goes below zero: "
                "see that they are right.")
                .arg(money(-record.decreaseLeft));
    unexplained += record.decreaseLeft;
  }
  if (typed) {
    // The months View Details shows hold the rest of the record already.
    bool toMonths = false;
    text += typedMonthsText(check, toMonths);
    unexplained -= check.typedMonths.off;
    if (toMonths && check.monthsInDetails)
      text += QStringLiteral(" The months of the monthly summary are corrected in View Details.");
  } else {
    text += payrollAdjustmentsText(check, unexplained, out.advised);
  }
  if (matters(unexplained)) text += nothingToTypeText(check, unexplained, difference);
  return out;
}

// What Yes makes of the record of liability the form prints: equal to the tax line, with what went on
// the last payday for it; or what it prints instead, and why.
QString whatYesDoes(const LiabilityCheck& check) {
  const RecordBalance& b = check.balance;
  const Currency printed = check.summaryTotal;
  const Currency record = check.credits.afterAdjustmentsAndCredits() + b.placed();
  const bool asTyped = asShown(printed) != asShown(record);
  QStringList how;
  if (!asTyped && !asShown(b.placed()).isZero())
    how << QStringLiteral("%1 goes on %2, the period's last payday, as an adjustment does")
               .arg(money(b.placed()), b.day.toString(QStringLiteral("MM/dd/yyyy")));
  if (asTyped) how << QStringLiteral("the months typed in View Details stay as they were typed");
  if (!asShown(b.left).isZero())
    how << (b.day.isValid()
                ? QStringLiteral("the period's liabilities cannot take %1 of the difference, as no "
                                 "day of the record goes below zero")
                      .arg(money(b.left))
                : QStringLiteral("the period has no payday for %1 of the difference to go on")
                      .arg(money(b.left)));
  QString yes = asShown(printed) == asShown(check.taxes)
                    ? QStringLiteral(
                          "Yes makes the form with its record of liability equal to its total "
                          "taxes, %1")
                          .arg(money(check.taxes))
                    : QStringLiteral(
                          "Yes makes the form with its record of liability at %1, not its total "
                          "taxes, %2")
                          .arg(money(printed), money(check.taxes));
  if (!how.isEmpty()) yes += QStringLiteral(": ") + how.join(QStringLiteral(", and "));
  return yes + u'.';
}

// What "Liability Differs" advised adding to the adjustments where a return takes them, for the
// recorded period it was advised on: the clerk's own adjustments the boxes held then, and what they are
// to hold beside them of the payroll's.
struct KeptAdvice {
  RecordedPeriod recorded{};
  ReturnAdjustments own{};
  Currency payroll;
  bool kept = false;
};
KeptAdvice& keptAdvice(AdjustmentPlace where) {
  static std::array<KeptAdvice, 3> kept;
  return kept[std::size_t(where)];
}

}  // namespace

ReturnAdjustments withAdvice(ReturnAdjustments typed, AdjustmentPlace where, const RecordedPeriod& recorded) {
  const KeptAdvice& k = keptAdvice(where);
  if (!k.kept || k.recorded != recorded) return typed;
  const Currency part = typed.total() - k.own.total();
  if (!withinFractionsOfCents(part - k.payroll)) return typed;
  typed.raising = k.own.raising;
  typed.lowering = k.own.lowering;
  typed.add(part);
  typed.advised = part;
  return typed;
}

void forgetAdvice() {
  for (const AdjustmentPlace where :
       {AdjustmentPlace::Details941, AdjustmentPlace::Details944, AdjustmentPlace::Frame943})
    keptAdvice(where) = {};
}

bool liabilityAccepted(const LiabilityCheck& check) {
  const std::optional<Told> t = told(check);
  if (!t) return true;
  if (t->advised && check.recorded) {
    // The clerk's own adjustments are what the boxes hold less what he added of the payroll's before.
    const ReturnAdjustments& a = check.recordAdjustments;
    ReturnAdjustments own{.raising = a.raising, .lowering = a.lowering};
    (a.advised > Currency() ? own.raising : own.lowering) -= a.advised;
    keptAdvice(check.where) = {*check.recorded, own, a.advised + *t->advised, true};
  }
  return base::msgBox(
             t->text + QStringLiteral("\n\n") + whatYesDoes(check) + QStringLiteral(" Make the form?"),
             base::Buttons::YesNo, QStringLiteral("Liability Differs"),
             base::Icon::Exclamation) == base::Answer::Yes;
}

}  // namespace federal
