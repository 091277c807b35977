#pragma once
// The taxes a federal return reports against the liability the payroll recorded for its period. The
// fractions-of-cents adjustment takes up a difference below 1.01 either way; a larger one (a liability
// adjustment of some dollars, a correction typed in View Details) is no rounding, and no line of the
// return takes it up, so the form's taxes and its record of liability would disagree with no word.
// The builders ask the user before they make such a form.

#include "base/currency.h"

namespace federal {

using base::Currency;

// Whether the taxes stand 1.01 or more away from the recorded liability, either way.
bool beyondFractionsOfCents(Currency taxes, Currency recordedLiability);

// Nothing is asked while the two agree within fractions of cents. Otherwise the user is shown both
// amounts and their difference and asked whether to make the form as it stands; true when the form
// is to be made.
bool liabilityAccepted(Currency taxes, Currency recordedLiability);

}  // namespace federal
