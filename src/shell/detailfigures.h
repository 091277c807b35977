#pragma once
// The figures the main window's detail frames compute from their boxes, free of widgets: the
// Texas C-3 tax and total due, the California DE-88 total paid and the 943 exempt wages x .062.
//
// Each function takes the box texts as the boxes hold them and gives the text the result box
// shows, or nothing when an input is not a number (or the result is too large for an amount).
// The boxes' own checks keep their entries numeric, but a box filled elsewhere (the TX C-3 Rate
// comes from the payroll file and may be empty; a box not yet filled is empty) can still hold
// anything, and then the result box keeps what it shows.

#include <QtCore/QString>
#include <optional>
#include <span>

namespace shell {

// The amount pattern of the TX C-3 and DE-88 frames.
inline constexpr const char16_t* kDetailAmountPattern = u"###,###,###,###.00";
// The amount pattern of the 943 frame.
inline constexpr const char16_t* k943AmountPattern = u"###,###,###.00";

// Tax Due = Taxable Wages x (Rate / 100), Rate in percent, computed in double precision and
// rounded to cents by the pattern.
std::optional<QString> txC3TaxDue(const QString& taxableWages, const QString& rate);
// Total Due = Tax Due + Interest + Penalty + Balance from Prior Periods, exact.
std::optional<QString> txC3TotalDue(const QString& taxDue, const QString& interest, const QString& penalty,
                                    const QString& balance);
// Total Due of the UCT-6, UI-3/40 and UC-018 frame = Tax Due + Job Training (Arizona's; empty
// elsewhere) + Penalty + Interest, exact; a blank box counts as zero.
std::optional<QString> uiTotalDue(const QString& taxDue, const QString& jobTraining, const QString& penalty,
                                  const QString& interest);
// Total Paid = the sum of the UI, ETT, SDI, PIT, Penalty and Interest boxes, exact.
std::optional<QString> de88TotalPaid(std::span<const QString> amounts);
// Exempt wages x .062, in double precision, shown with the 943 pattern.
std::optional<QString> exemptWagesTimes062(const QString& wages);

}  // namespace shell
