#pragma once
// The Form 940 values that live outside the FUTA Details dialog's boxes: the tax and credit
// reduction the gathering worked out, and the third-party designee of the Part II dialog. The FUTA
// totals of the import stay in payroll/totals.h, the designee's yes or no in quickbooks (every
// gathering starts it at "N").
//
// resetFutaValues() puts them back to their start-of-run state; tests call it.

#include "base/currency.h"

#include <QtCore/QString>

namespace federal::futa {

using base::Currency;

extern Currency FutaTax;          // line 6 as the gathering worked it out
extern Currency CreditReduction;  // added to the FUTA tax; four decimals, shown to the cent
extern QString DesigneeName;      // trimmed; empty without a designee
extern QString DesigneePhone;     // as typed in the dialog's phone box
extern QString DesigneePin;

void resetFutaValues();

}  // namespace federal::futa
