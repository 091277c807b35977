#include "federal/common/liabilitycheck.h"

#include "base/msgport.h"
#include "dispatch/formfill.h"

namespace federal {

bool beyondFractionsOfCents(Currency taxes, Currency recordedLiability) {
  const Currency limit = Currency::fromCents(101);
  const Currency d = recordedLiability - taxes;
  return d >= limit || d <= -limit;
}

bool liabilityAccepted(Currency taxes, Currency recordedLiability) {
  if (!beyondFractionsOfCents(taxes, recordedLiability)) return true;
  const QString text =
      QStringLiteral(
          "The total taxes of this return, %1, are not the liability recorded for the period, %2 (the total "
          "of the monthly summary). The difference of %3 is more than fractions of cents, so no line of "
          "the return takes it up. If it belongs on this return, enter it as an adjustment in View "
          "Details.\n\nMake the form as it stands?")
          .arg(dispatch::moneyTextWithZero(taxes), dispatch::moneyTextWithZero(recordedLiability),
               dispatch::moneyTextWithZero(recordedLiability - taxes));
  return base::msgBox(text, base::Buttons::YesNo, QStringLiteral("Liability Differs"),
                      base::Icon::Exclamation) == base::Answer::Yes;
}

}  // namespace federal
