#pragma once
// Form 943-A, the agricultural employer's record of federal tax liability: every day of the tax
// year with a liability, each month's total and the year's, on the one template "Blank943A.pdf".
// It is a page file of the Form 943 build (form943pdf.h), merged behind the return for a
// semiweekly schedule depositor; its fields are retitled with the suffix "-2" so that they stay
// apart from the return's.

#include "base/currency.h"
#include "dispatch/formfill.h"
#include "federal/common/formsources.h"

#include <QtCore/QString>
#include <array>

namespace federal::f943 {

using base::Currency;

// What the record reads, as it stands when the return is built.
struct Liability943A {
  int year = 0;
  QString name;  // the company name, trimmed
  QString ein;   // the employer ID as typed, trimmed
  // [month 1-12][day 1-31] the day's liability, [month][32] the month's total (LiabilityGrid).
  YearLiabilities grid{};
  Currency yearTotal;  // YearLiabilityTotal
};

Liability943A currentLiability943A();

// The field a day's liability goes to: January to June under "f1-", July to December under "f2-",
// numbered on through each month's days (February always with 29) and then the month's total
// (day 0 stands for the total): January 1 is "f1-3", June's total "f1-190", July 1 "f2-1",
// December's total "f2-190".
QString liabilityField(int month, int day);

// The header, every day whose liability is not zero (a negative one too), every month's total even
// when zero, and the year's total in "f2-191"; each amount whole ("###,###,###,##0.00", so 1,234.56
// and 0.00) in its one field.
dispatch::FormFields fields943A(const Liability943A& record);

// Fills Blank943A.pdf, retitles every field with "-2" and saves it as the build's page file
// "FilledIn943a.pdf". Nothing is written while an Acrobat Reader window is open. False when it
// stopped; a failing step has then been reported.
[[nodiscard]] bool Create943AViaAcrobat(dispatch::FormBuild& build, const Liability943A& record);

}  // namespace federal::f943
