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

CreditedYear yearAfterCredits(const YearLiabilities& recorded, Currency total, Currency credits) {
  CreditedYear out{recorded, {total, credits, credits}};
  for (int month = 1; month <= 12; ++month) {
    auto& days = out.days[std::size_t(month)];
    out.liability.left = takeCreditInMonth(std::span(days).subspan(1, 31), days[32], out.liability.left);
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

const CreditedYear& creditedPeriod(const YearLiabilities& recorded, Currency total, Currency credits) {
  KeptPeriod& k = keptPeriod();
  if (!k.kept || k.recorded != recorded || k.credited.liability.recorded != total ||
      k.credited.liability.credits != credits) {
    k.recorded = recorded;
    k.credited = yearAfterCredits(recorded, total, credits);
    k.kept = true;
  }
  return k.credited;
}

CreditedYear keptCreditedPeriod(const YearLiabilities& recorded, Currency total) {
  const KeptPeriod& k = keptPeriod();
  if (k.kept && k.recorded == recorded && k.credited.liability.recorded == total) return k.credited;
  return {recorded, {total, Currency(), Currency()}};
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

std::array<Currency, 14> takenByMonth(const YearLiabilities& recorded, const YearLiabilities& credited) {
  std::array<Currency, 14> taken{};
  for (std::size_t month = 1; month <= 12; ++month) {
    taken[month] = recorded[month][32] - credited[month][32];
    taken[13] += taken[month];
  }
  return taken;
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
  const QString names = base::joinedInWords(captions);
  return where == AdjustmentPlace::Frame943 ? names + QStringLiteral(" of the main window's 943 Details")
                                            : names + QStringLiteral(" of View Details");
}

}  // namespace

bool liabilityAccepted(const LiabilityCheck& check) {
  const CreditedLiability& credits = check.credits;
  if (!beyondFractionsOfCents(check.taxes, check.summaryTotal)) return true;
  const auto money = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  const Currency difference = check.summaryTotal - check.taxes;
  // A summary whose months the user typed is no longer the record after the credits.
  const bool monthsTyped = beyondFractionsOfCents(check.summaryTotal, credits.afterCredits());
  const QString ofSummary =
      monthsTyped ? QStringLiteral(" as its months were typed in View Details")
      : credits.taken().isZero()
          ? QString()
          : QStringLiteral(
                ", after the nonrefundable credits of %1 taken from the period's first payroll "
                "payments on")
                .arg(money(credits.taken()));
  QString text = QStringLiteral(
                     "The total taxes of this return, %1, are not the liability recorded for the period, %2 "
                     "(the total of the monthly summary%3). The difference of %4 is more than fractions of "
                     "cents, so no line of the return takes it up.")
                     .arg(money(check.taxes), money(check.summaryTotal), ofSummary, money(difference));
  Currency unexplained = difference;
  // Credits beyond every liability of the period are no adjustment: the credits themselves are wrong.
  if (!monthsTyped && !credits.left.isZero()) {
    text += QStringLiteral(
                " Of it, %1 is nonrefundable credits that found no liability of the period to be taken "
                "from; no adjustment corrects that: see that the credits are right.")
                .arg(money(credits.left));
    unexplained -= credits.left;
  }
  bool toMonths = monthsTyped;
  // The taxes hold the adjustments the user typed and the recorded liability does not: where they
  // close the difference, entering them again would count them twice.
  Currency typed, named;
  QStringList typedCaptions;
  for (const AdjustmentBox& box : check.adjustments) {
    typed += box.amount;
    if (!beyondFractionsOfCents(Currency(), box.amount)) continue;
    named += box.amount;
    typedCaptions << QStringLiteral("\"%1\"").arg(box.caption);
  }
  const Currency rest = unexplained + typed;
  const auto size = [](Currency c) { return c < Currency() ? -c : c; };
  if (!typedCaptions.isEmpty() && size(rest) < size(unexplained)) {
    const bool all = !beyondFractionsOfCents(Currency(), rest);
    const bool one = typedCaptions.size() == 1;
    text += (all ? QStringLiteral(" It is the ") : QStringLiteral(" Part of it is the ")) +
            (one ? QStringLiteral("adjustment") : QStringLiteral("adjustments")) +
            QStringLiteral(" of %1 typed in %2, which the return already has: do not enter %3 again.")
                .arg(money(named), typedBoxes(typedCaptions, check.where),
                     one ? QStringLiteral("it") : QStringLiteral("them"));
    toMonths = true;
    unexplained = all ? Currency() : rest;
  }
  if (toMonths && check.where != AdjustmentPlace::Frame943)
    text += QStringLiteral(" The months of the monthly summary are corrected in View Details.");
  if (beyondFractionsOfCents(Currency(), unexplained)) {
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
