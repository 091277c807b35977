#pragma once
// The NYS-45's line values as its details dialog holds them: texts, each read back as the amount it
// shows whenever another line needs it, so a box's shown value is its value. The fill takes the
// tally's totals (nys45tally.h), the unemployment rate and the payments of the period; the
// recalculation keeps the computed lines consistent after every entry.
//
// Display patterns: whole dollars "###,###,###,##0"; cents "###,###,###,###.00" (".00" for zero);
// cents with a zero "###,###,###,##0.00" ("0.00"); the rate with up to three decimals.

#include "base/currency.h"

#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::ny {

using base::Currency;

struct Nys45Lines {
  // Part A, unemployment insurance.
  QString totalWages;        // line 1, Text1
  QString excessWages;       // line 2, Text2
  QString taxableWages;      // line 3, Text3
  QString rate;              // line 4's rate in percent, Text24
  QString tax;               // line 4, Text4
  QString reemploymentFund;  // line 5, Text5
  QString uiUnderpaid;       // line 6, Text6 (the user's)
  QString uiTotal;           // line 7, Text7
  QString uiOverpaidBefore;  // line 8, Text8 (the user's)
  QString uiDue;             // line 9, Text9
  QString uiOverpaid;        // line 10, Text10
  // Part B, withholding.
  QString stateWithheld;               // line 12, Text11
  QString cityWithheld;                // line 13, Text12
  QString yonkersWithheld;             // line 14, Text13
  QString totalWithheld;               // line 15, Text14
  QString creditFromPrevious;          // line 16, Text15 (the user's)
  QString payments;                    // line 17, Text16 (the user's, filled with the period's payments)
  QString totalPayments;               // line 18, Text17
  QString withholdingDue;              // line 19, Text18
  QString withholdingOverpaid;         // line 20, Text19
  QString totalDue;                    // line 21, Text20
  std::array<QString, 3> paidInMonth;  // Text21-Text23
};

// What the return prints of the dialog, read once. A line left blank has no amount: the return
// leaves the user's entries and the due/overpaid line that does not apply empty, and prints the
// others as zero.
struct Nys45Values {
  std::array<int, 3> paidInMonth{};
  Currency totalWages, excessWages, taxableWages;  // lines 1 to 3
  Currency ratePercent;                            // line 4's rate
  std::optional<Currency> tax, reemploymentFund, uiUnderpaid, uiTotal, uiOverpaidBefore, uiDue,
      uiOverpaid;  // lines 4 to 10
  std::optional<Currency> stateWithheld, cityWithheld, yonkersWithheld, totalWithheld, creditFromPrevious,
      payments, totalPayments, withholdingDue, withholdingOverpaid, totalDue;  // lines 12 to 21
};

// The lines read by the frame's one rule: any text that is no amount (or, in a month box, no whole
// count) throws platform::RunError naming the box ("The NYS 45 Details box "UI Underpayed" holds
// ..."); a blank month or line 1 to 3 or rate is zero.
Nys45Values nys45Values(const Nys45Lines& lines);

// What the fill reads.
struct Nys45Figures {
  Currency uiWages, uiTaxable;                            // PeriodTotalWages, NyUiTaxableWages
  Currency stateWithheld, cityWithheld, yonkersWithheld;  // of the quarter
  std::array<int, 3> paidInMonth{};
  Currency ratePercent;  // StateUiRate
  Currency payments;     // Nys1Payments
};

// The amount a line shows; a blank text or one that is no amount counts as nothing.
Currency lineAmount(const QString& text);
bool isBlank(const QString& text);
// The rate as the dialog shows it: "4.1", "0.525", "0".
QString rateText(Currency ratePercent);

// CalcNYS45Details: every computed line from the figures. The user's Part A entries (lines 6, 8)
// and line 10 are cleared unless `keepEntries`; with `keepEntries` Part B from line 16 on is left
// as it is too, for the recalculation that follows to bring the entries back in.
void fillNys45(Nys45Lines& l, const Nys45Figures& f, bool keepEntries);
// RecalcNYS45: lines 4, 7, 9, 10 and 17 to 21 from the other lines and the rate. Of lines 9 and 10,
// and of 19 and 20, one shows the amount and the other stays empty.
void recalcNys45(Nys45Lines& l, Currency ratePercent);

}  // namespace states::ny
