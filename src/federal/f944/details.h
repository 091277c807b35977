#pragma once
// What the three "944 Details" dialogs share (frm944New for 2009 and from 2011, frm9442010 for 2010,
// frm944 up to 2008): the boxes are found by their design names, which the three have in common;
// the check boxes behave alike; the fills end alike with the monthly summary, the deposit state and
// the deposit schedule; and the lines they all show are written by one function.

#include "base/currency.h"
#include "base/formkit.h"
#include "federal/common/amountboxes.h"
#include "federal/common/liabilitycheck.h"
#include "federal/common/returnlines.h"
#include "federal/f944/lines.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace federal::f944 {

// The month boxes of the monthly summary, January to December.
extern const char* const kMonthBoxes[12];

// The dialogs of 2010 and of the years up to 2008 place most of their controls alike: lines 1 to 4
// down the left half; lines 8 to 10, the balance, the overpayment and its use and the two schedules
// down the right half; the monthly summary below them, a column per quarter with its months down
// it; the state code, the final return and its date at the bottom. Only the line numbers of the
// captions and the rows of the month grid differ.
struct EarlyLayout {
  const char* balance;
  const char* overpayment;
  const char* monthly;
  const char* state;
  const char* finalReturn;
  int monthlyTop;  // the heading of the monthly summary; the first month a row below it
  int monthStep;   // between the months of a quarter
};
// Those controls, then the dialog's own.
std::vector<base::Control> earlyDetailsControls(const EarlyLayout& layout,
                                                std::span<const base::Control> own);

class Details944 : public QWidget {
 public:
  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;
  QLabel* label(const char* name) const;

  // The monthly summary: each month the payroll's liability of that month with the adjustments of
  // line 6 beyond the fractions of cents the gathering worked out (recordAdjustments) and after the
  // year's nonrefundable credits (federal::creditedPeriod), made equal to line 9 (federal::balancedTo),
  // unless the user typed that month; the year's total (Text15M, never shown) their sum.
  void showMonthlySummary(const Lines& lines);
  // The fractions of cents the gathering worked out, which the recorded liability already holds.
  void keepGatheredFractions(const GatheredFractions& fractions) { gatheredFractions_ = fractions; }

 protected:
  // After the controls are built: amounts right-aligned; the computed boxes disabled; the boxes
  // never shown, the monthly heading and the month boxes hidden; the check-box rules; OK; the close
  // box unloading the dialog with its figures; centred on the screen.
  void setUpControls(std::initializer_list<const char*> computed,
                     std::initializer_list<const char*> neverShown, std::function<void()> ok);
  // The entry rows every 944 dialog has: line 1 (checked and shown as an amount, nothing else),
  // income tax, social security wages and tips, Medicare wages, line 6 and the deposits, each
  // stored and followed by the recalculation; the state code and the date of final wages.
  void attachSharedEntryRows(const std::function<void()>& recalculate);

 private:
  std::optional<MonthlySummaryBoxes> summary_;
  GatheredFractions gatheredFractions_;
  // Ticking the final return (Check1) enables its date (Text16); "Apply to next return" (Check3)
  // and "Refund" (Check4) exclude each other; the monthly schedule (Check6) shows the monthly
  // heading (Label22) and the month boxes and clears the other schedule (Check7), which clears it in
  // turn. Each runs on every change, the fill's included.
  void attachCheckRules();
};

// The boxes of the lines every 944 dialog has: 2, 4 with its taxes, 5, 6's total, 7 to 10 and the
// balance.
void writeSharedLines(Details944& f, const Lines& lines);

// What every fill does first: the return starts without the adjustments typed for an earlier one
// (the gathered tips stay: they are part of line 4).
void clearTypedAdjustments();
// Line 6 in the recalculations: the seven adjustment values, as typed.
Currency typedAdjustments();
// Those values as the record of liability takes them (federal::ReturnAdjustments): the current
// year's for what it holds beyond the fractions of cents the gathering worked out, with what they hold
// of the payroll's own liability adjustments as advised apart (federal::withAdvice).
ReturnAdjustments recordAdjustments(const RecordedPeriod& recorded, const GatheredFractions& gathered);

// The inputs every 944 reads from the line values: income tax, the wages and tips, line 8, the
// deposits and the typed adjustments. What only some years have is added by their dialogs.
Inputs lineValueInputs(int year);

// The lines of every fill: computed from the inputs, with the fractions-of-cents difference
// between the year's recorded liability and line 5 less line 8 as line 6 (AdjFractions, shown
// "###.00"); written with line 1 into the boxes every 944 dialog has.
Lines fillSharedLines(Details944& f, Inputs in);

// The end of every fill: the monthly summary after the lines' nonrefundable credits; the state where deposits
// were made, from the company's city line; the final return, line 3 and the overpayment choice
// cleared with the date emptied; and the schedule by line 9 (monthly from 2,500.00).
void fillMonthsStateAndSchedule(Details944& f, const Lines& lines);

// OK of the 2010 and earlier dialogs: the state code and the schedule as every federal return
// asks for them; then, as the return cannot be printed without them, an amount in every month box
// when the monthly schedule is ticked ("Please Enter an Amount for each Month of the Monthly
// Summary of Liability") and the date final wages were paid when the final return is ticked
// ("Please Enter the Date final wages paid"). True when all pass; the dialog stays open otherwise,
// with the focus in the box to fill.
bool detailsComplete(Details944& f);

}  // namespace federal::f944
