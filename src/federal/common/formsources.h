#pragma once
// What the return builders of Forms 941 and 944 read besides their own figures, taken as it stands
// when View Form runs: a detail dialog's boxes and ticks, the COVID-era amounts typed in the credit
// worksheets and the paid-preparer settings.

#include "base/currency.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <array>
#include <cstdint>

class QWidget;

namespace federal {

using base::Currency;

// The COVID-era amounts typed in the credit worksheets of 2020 to 2023.
struct CovidBlock {
  Currency deferredEmployerSs, refSickFamily, refRetention, refSickFamilyAfterMar21, refCobra, advances7200;
  Currency sickHealthExpenses, familyHealthExpenses, retentionWages, retentionHealthExpenses;
  Currency line23, line24, line25, leaveWagesAfterMar21, leaveExpensesAfterMar21, leaveAgreementAfterMar21;
  Currency sickLeaveWages, sickLeaveTax, familyLeaveWages, familyLeaveTax;
  Currency nonrefSickFamily, nonrefRetention, nonrefSickFamilyAfterMar21, nonrefCobra;
  Currency retentionQ3, retentionQ4;
  std::int16_t cobraCount = 0;
};
CovidBlock currentCovidBlock();
// The nonrefundable parts of the COVID-era credits, which every return adds to its own nonrefundable
// credits (the research credit, or the 943's COBRA box).
Currency nonrefundableCovidCredits(const CovidBlock& c);

// The year's liabilities by day as the gathering recorded them for Forms 943 and 944 (LiabilityGrid):
// [month 1-12][day 1-31], the month's total at [month][32].
using YearLiabilities = std::array<std::array<Currency, 33>, 13>;
YearLiabilities currentYearLiabilities();
// The quarter's liabilities by day as the gathering recorded them for Form 941 (QuarterLiability):
// (month - 1) * 31 + day, the month totals at 94 to 96, the quarter's at 97.
using QuarterLiabilities = std::array<Currency, 98>;
QuarterLiabilities currentQuarterLiabilities();

// What kind of lines a period's recorded liabilities came from, in the layout of YearLiabilities: the
// payroll's own liability adjustments added up by day (each month's at [month][32]), each for what the
// return's lines do not hold (a withholding adjustment is on line 3 whole, a social security or
// Medicare adjustment that carries a wage base is in the wages the return reports), and the days on
// which wages were paid. Month 1 is calendar month `firstMonth` of `year` (a quarter's first month for
// Form 941); both are 0 for a period without either.
struct RecordKinds {
  YearLiabilities adjustments{};
  std::array<std::array<bool, 32>, 13> paydays{};
  int year = 0;
  int firstMonth = 0;
  // The calendar date of a day of the layout.
  QDate dateOf(std::size_t month, std::size_t day) const;
  bool operator==(const RecordKinds&) const = default;
};

// A period's record of liability as the gathering recorded it: every liability by day, the
// recorded total and what kind of lines they came from.
struct RecordedPeriod {
  YearLiabilities days{};
  Currency total{};
  RecordKinds kinds{};
  bool operator==(const RecordedPeriod&) const = default;
};
// Form 941's quarter (QuarterLiability as months 1 to 3, its total at 97) and the year of Forms 943
// and 944 (LiabilityGrid, the total MonthlyLiability's year), each with its kinds.
RecordedPeriod currentQuarterRecord();
RecordedPeriod currentYearRecord();

// A quarter's record of liability (QuarterLiabilities) as months 1 to 3 of a year's record, and back.
YearLiabilities quarterByMonth(const QuarterLiabilities& quarter);
QuarterLiabilities quarterOf(const YearLiabilities& months, Currency quarterTotal);

struct Preparer {
  QString firm, name, phone, selfEmployed, ein, ssn, street, city, state, zip;
  QString addressLine = {};  // street, city, state and ZIP code as the settings compose them
};
Preparer currentPreparer();

// A detail dialog's boxes by name ("Text2"), as they show, and the names of its ticked check boxes;
// empty when the dialog is not loaded.
struct DialogState {
  QHash<QString, QString> boxes;
  QSet<QString> ticked;
};
DialogState dialogState(const QWidget* dialog);

}  // namespace federal
