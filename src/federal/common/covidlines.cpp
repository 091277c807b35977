#include "federal/common/covidlines.h"

#include "base/format.h"

namespace federal {

namespace {

constexpr int kPositive = kOnlyWhenPositive;

const CovidLine kAnnualLines[] = {
    {&CovidBlock::sickHealthExpenses, "f19-d", "f19-c", 0, kPositive},
    {&CovidBlock::familyHealthExpenses, "f20-d", "f20-c", 0, kPositive},
    {&CovidBlock::retentionWages, "f21-d", "f21-c", 0, kPositive},
    {&CovidBlock::retentionHealthExpenses, "f22-d", "f22-c", 0, kPositive},
    {&CovidBlock::line23, "f23-d", "f23-c", 0, kPositive, kLastYearOfLines23To25},
    {&CovidBlock::line25, "f25-d", "f25-c", 0, kPositive, kLastYearOfLines23To25},
    {&CovidBlock::sickLeaveWages, "f5a-1-w-d", "f5a-1-w-c"},
    {&CovidBlock::sickLeaveTax, "f5a-1-a-d", "f5a-1-a-c"},
    {&CovidBlock::familyLeaveWages, "f5a-2-w-d", "f5a-2-w-c"},
    {&CovidBlock::familyLeaveTax, "f5a-2-a-d", "f5a-2-a-c"},
    {&CovidBlock::deferredEmployerSs, "f13b-d", "f13b-c"},
    {&CovidBlock::refSickFamily, "f13c-d", "f13c-c"},
    {&CovidBlock::refRetention, "f13d-d", "f13d-c"},
    {&CovidBlock::nonrefSickFamily, "f11b-d", "f11b-c"},
    {&CovidBlock::nonrefRetention, "f11c-d", "f11c-c"},
};

const CovidLine kAfterMarch2021Lines[] = {
    {&CovidBlock::line23, "f019-d", "f019-c", 0, kPositive},
    {&CovidBlock::line24, "f020-d", "f020-c", 0, kPositive},
    {&CovidBlock::line25, "f021-d", "f021-c", 0, kPositive},
    {&CovidBlock::leaveWagesAfterMar21, "f022-d", "f022-c", 0, kPositive},
    {&CovidBlock::leaveExpensesAfterMar21, "f023-d", "f023-c", 0, kPositive},
    {&CovidBlock::leaveAgreementAfterMar21, "f024-d", "f024-c", 0, kPositive},
    {&CovidBlock::retentionQ3, "f025-d", "f025-c", 0, kPositive},
    {&CovidBlock::retentionQ4, "f026-d", "f026-c", 0, kPositive},
};

}  // namespace

void writeCovidLines(dispatch::FormFields& f, const CovidBlock& covid, int year,
                     std::span<const CovidLine> lines) {
  for (const CovidLine& line : lines) {
    if (year < line.from || year > line.to) continue;
    const Currency amount = covid.*line.amount;
    if (year < line.alwaysFrom && !(amount > Currency())) continue;
    f.money(QString::fromLatin1(line.dollars), QString::fromLatin1(line.cents), amount);
  }
}

void writeAnnualCovidLines(dispatch::FormFields& f, const CovidBlock& covid, int year) {
  writeCovidLines(f, covid, year, kAnnualLines);
}

void writeCovidLinesAfterMarch2021(dispatch::FormFields& f, const CovidBlock& covid) {
  // The year plays no part: every line waits for a positive amount.
  writeCovidLines(f, covid, 0, kAfterMarch2021Lines);
}

QString cobraCountText(const CovidBlock& covid) {
  return base::formatPattern(double(covid.cobraCount), QStringLiteral("###")).trimmed();
}

}  // namespace federal
