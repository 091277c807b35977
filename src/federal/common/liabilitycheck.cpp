#include "federal/common/liabilitycheck.h"

#include "base/msgport.h"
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

}  // namespace

bool liabilityAccepted(Currency taxes, const CreditedLiability& liability, AdjustmentPlace where) {
  const Currency recorded = liability.afterCredits();
  if (!beyondFractionsOfCents(taxes, recorded)) return true;
  const auto money = [](Currency c) { return dispatch::moneyTextWithZero(c); };
  const Currency difference = recorded - taxes;
  const QString afterCredits =
      liability.taken().isZero()
          ? QString()
          : QStringLiteral(
                ", after the nonrefundable credits of %1 taken from the period's first payroll "
                "payments on")
                .arg(money(liability.taken()));
  QString text = QStringLiteral(
                     "The total taxes of this return, %1, are not the liability recorded for the period, %2 "
                     "(the total of the monthly summary%3). The difference of %4 is more than fractions of "
                     "cents, so no line of the return takes it up.")
                     .arg(money(taxes), money(recorded), afterCredits, money(difference));
  // Credits beyond every liability of the period are no adjustment: the credits themselves are wrong.
  if (!liability.left.isZero()) {
    text += QStringLiteral(
                " Of it, %1 is nonrefundable credits that found no liability of the period to be taken "
                "from; no adjustment corrects that: see that the credits are right.")
                .arg(money(liability.left));
  }
  const Currency unexplained = difference - liability.left;
  if (beyondFractionsOfCents(Currency(), unexplained)) {
    text += liability.left.isZero()
                ? QStringLiteral(" If it belongs on this return, %1.").arg(whereToAdjust(where))
                : QStringLiteral(" If the other %1 belongs on this return, %2.")
                      .arg(money(unexplained), whereToAdjust(where));
  }
  text += QStringLiteral("\n\nMake the form as it stands?");
  return base::msgBox(text, base::Buttons::YesNo, QStringLiteral("Liability Differs"),
                      base::Icon::Exclamation) == base::Answer::Yes;
}

}  // namespace federal
