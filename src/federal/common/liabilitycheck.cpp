#include "federal/common/liabilitycheck.h"

#include "base/msgport.h"
#include "base/text.h"
#include "dispatch/formfill.h"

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

// The adjustment on the last day with a liability above zero, and what is left of one below zero from
// the days before it, latest first, none below zero; each month's total and `adjustedIn` follow.
// Returns what no day could take.
Currency adjustLastPayments(YearLiabilities& days, std::array<Currency, 14>& adjustedIn,
                            Currency adjustment) {
  for (std::size_t month = 12; month >= 1 && !adjustment.isZero(); --month) {
    for (std::size_t day = 31; day >= 1 && !adjustment.isZero(); --day) {
      Currency& liability = days[month][day];
      if (!(liability > Currency())) continue;
      const Currency change = adjustment > Currency() ? adjustment : -std::min(liability, -adjustment);
      liability += change;
      days[month][32] += change;
      adjustedIn[month] += change;
      adjustedIn[13] += change;
      adjustment -= change;
    }
  }
  return adjustment;
}

}  // namespace

CreditedYear recordAfter(const YearLiabilities& recorded, Currency total, Currency credits,
                         Currency adjustment) {
  CreditedYear out{recorded, {total, credits, credits, adjustment, Currency()}};
  out.liability.adjustmentLeft = adjustLastPayments(out.days, out.adjustedIn, adjustment);
  for (std::size_t month = 1; month <= 12; ++month) {
    auto& days = out.days[month];
    const Currency before = days[32];
    out.liability.left = takeCreditInMonth(std::span(days).subspan(1, 31), days[32], out.liability.left);
    out.creditsIn[month] = before - days[32];
    out.creditsIn[13] += out.creditsIn[month];
  }
  return out;
}

namespace {
// What creditedPeriod worked out last, with what it was worked out from.
struct KeptPeriod {
  YearLiabilities recorded{};
  CreditedYear credited{};
  bool kept = false;
};
KeptPeriod& keptPeriod() {
  static KeptPeriod kept;
  return kept;
}
}  // namespace

const CreditedYear& creditedPeriod(const YearLiabilities& recorded, Currency total, Currency credits,
                                   Currency adjustment) {
  KeptPeriod& k = keptPeriod();
  const CreditedLiability& was = k.credited.liability;
  if (!k.kept || k.recorded != recorded || was.recorded != total || was.credits != credits ||
      was.adjustment != adjustment) {
    k.recorded = recorded;
    k.credited = recordAfter(recorded, total, credits, adjustment);
    k.kept = true;
  }
  return k.credited;
}

CreditedYear keptCreditedPeriod(const YearLiabilities& recorded, Currency total) {
  const KeptPeriod& k = keptPeriod();
  if (k.kept && k.recorded == recorded && k.credited.liability.recorded == total) return k.credited;
  return recordAfter(recorded, total, Currency(), Currency());
}

YearLiabilities quarterByMonth(const QuarterLiabilities& quarter) {
  YearLiabilities months{};
  for (std::size_t m = 1; m <= 3; ++m) {
    for (std::size_t d = 1; d <= 31; ++d) months[m][d] = quarter[(m - 1) * 31 + d];
    months[m][32] = quarter[93 + m];
  }
  return months;
}

QuarterLiabilities quarterOf(const YearLiabilities& months, Currency quarterTotal) {
  QuarterLiabilities quarter{};
  for (std::size_t m = 1; m <= 3; ++m) {
    for (std::size_t d = 1; d <= 31; ++d) quarter[(m - 1) * 31 + d] = months[m][d];
    quarter[93 + m] = months[m][32];
  }
  quarter[97] = quarterTotal;
  return quarter;
}

TypedMonths typedMonths(const CreditedYear& record, std::span<const Currency> recordedMonths,
                        std::span<const std::optional<Currency>> printed) {
  TypedMonths typed;
  for (std::size_t i = 0; i < printed.size() && i < recordedMonths.size() && i < 12; ++i) {
    const std::size_t month = i + 1;
    const Currency inRecord = record.monthAfter(month, recordedMonths[i]);
    const Currency shown = printed[i].value_or(Currency());
    if (shown == inRecord) continue;
    typed.off += shown - inRecord;
    typed.credits += record.creditsIn[month];
    typed.adjustments += record.adjustedIn[month];
  }
  return typed;
}

bool beyondFractionsOfCents(Currency taxes, Currency recordedLiability) {
  const Currency limit = Currency::fromCents(101);
  const Currency d = recordedLiability - taxes;
  return d >= limit || d <= -limit;
}

namespace {

QString whereToAdjust(AdjustmentPlace where) {
  switch (where) {
    case AdjustmentPlace::Details941:
      return QStringLiteral("enter it as an adjustment in View Details");
    case AdjustmentPlace::Details944:
      return QStringLiteral("enter it in View Details as the current year's adjustment");
    case AdjustmentPlace::Frame943:
      return QStringLiteral(
          "enter it in \"Line 8 Adjustments\" of the main window's 943 Details: the return adds it to "
          "the fractions of cents as its current year's adjustments");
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
Currency sizeOf(Currency c) { return c < Currency() ? -c : c; }
QString money(Currency c) { return dispatch::moneyTextWithZero(c); }

// The captions of the boxes that hold an amount beyond fractions of cents, quoted.
QStringList captionsOf(const QList<TypedBox>& boxes) {
  QStringList captions;
  for (const TypedBox& box : boxes) {
    if (matters(box.amount)) captions << QStringLiteral("\"%1\"").arg(box.caption);
  }
  return captions;
}

// "the adjustment of -50.00 typed in "B. Sick Pay" of View Details" (or "adjustments").
QString adjustmentsTyped(Currency amount, const LiabilityCheck& check) {
  const QStringList captions = captionsOf(check.adjustments);
  return QStringLiteral("the %1 of %2 typed in %3")
      .arg(captions.size() > 1 ? QStringLiteral("adjustments") : QStringLiteral("adjustment"), money(amount),
           typedBoxes(captions, check.where));
}

// What the summary's total is: the months the user typed, or the record after what it holds.
QString ofSummary(const LiabilityCheck& check) {
  const CreditedLiability& record = check.credits;
  if (matters(check.typedMonths.off)) return QStringLiteral(" as its months were typed in View Details");
  const QString credits =
      QStringLiteral("the nonrefundable credits of %1 taken from the period's first payroll payments on")
          .arg(money(record.taken()));
  if (record.adjusted().isZero())
    return record.taken().isZero() ? QString() : QStringLiteral(", after ") + credits;
  const QString adjustments =
      QStringLiteral(", with the adjustments of %1 on the period's last payroll payments")
          .arg(money(record.adjusted()));
  return record.taken().isZero() ? adjustments : adjustments + QStringLiteral(" and after ") + credits;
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
  if (!months.adjustments.isZero()) parts << adjustmentsTyped(months.adjustments, check);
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

}  // namespace

bool liabilityAccepted(const LiabilityCheck& check) {
  const CreditedLiability& record = check.credits;
  if (!beyondFractionsOfCents(check.taxes, check.summaryTotal)) return true;
  const Currency difference = check.summaryTotal - check.taxes;
  QString text = QStringLiteral(
                     "The total taxes of this return, %1, are not the liability recorded for the period, %2 "
                     "(the total of the monthly summary%3). The difference of %4 is more than fractions of "
                     "cents, so no line of the return takes it up.")
                     .arg(money(check.taxes), money(check.summaryTotal), ofSummary(check), money(difference));
  Currency unexplained = difference;
  // Credits beyond every liability of the period are no adjustment: the credits themselves are wrong.
  if (!record.left.isZero()) {
    text += QStringLiteral(
                " Of it, %1 is nonrefundable credits that found no liability of the period to be taken "
                "from; no adjustment corrects that: see that the credits are right.")
                .arg(money(record.left));
    unexplained -= record.left;
  }
  // The taxes hold all of the adjustment; the record only what the period's payroll payments took.
  if (!record.adjustmentLeft.isZero()) {
    const Currency part = -record.adjustmentLeft;
    text +=
        (record.adjustmentLeft < Currency()
             ? QStringLiteral(" Of it, %1 is the part of %2 that the period's payroll payments cannot take, "
                              "as no day of the record of liability goes below zero: see that it is "
                              "right.")
             : QStringLiteral(" Of it, %1 is %2, which found no payroll payment of the period to go "
                              "on: see that it is right."))
            .arg(money(part), adjustmentsTyped(record.adjustment, check));
    unexplained -= part;
  }
  bool toMonths = false;
  if (matters(check.typedMonths.off)) {
    text += typedMonthsText(check, toMonths);
    unexplained -= check.typedMonths.off;
  }
  // A box typed outside the record raises the taxes and not the record: entering it again as an
  // adjustment would count it twice.
  Currency outside;
  for (const TypedBox& box : check.outsideRecord) {
    if (matters(box.amount)) outside += box.amount;
  }
  const QStringList outsideCaptions = captionsOf(check.outsideRecord);
  if (!outsideCaptions.isEmpty() && sizeOf(unexplained + outside) < sizeOf(unexplained)) {
    const bool one = outsideCaptions.size() == 1;
    const bool all = !matters(unexplained + outside);
    text +=
        QStringLiteral(
            " Of it, %1 is the %2 of %3 typed in %4, which the return already has and the record of "
            "liability does not: do not enter %5 again.")
            .arg(money(all ? unexplained : -outside), one ? QStringLiteral("tax") : QStringLiteral("taxes"),
                 money(outside), typedBoxes(outsideCaptions, check.where),
                 one ? QStringLiteral("it") : QStringLiteral("them"));
    unexplained = all ? Currency() : unexplained + outside;
    toMonths = true;
  }
  if (toMonths && check.monthsInDetails)
    text += QStringLiteral(" The months of the monthly summary are corrected in View Details.");
  if (matters(unexplained)) {
    text += unexplained == difference
                ? QStringLiteral(" If it belongs on this return, %1.").arg(whereToAdjust(check.where))
                : QStringLiteral(" If the other %1 belongs on this return, %2.")
                      .arg(money(unexplained), whereToAdjust(check.where));
  }
  text += QStringLiteral("\n\nMake the form as it stands?");
  return base::msgBox(text, base::Buttons::YesNo, QStringLiteral("Liability Differs"),
                      base::Icon::Exclamation) == base::Answer::Yes;
}

}  // namespace federal
