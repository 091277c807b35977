#pragma once
// frm941New, "941 Details": the record of one quarter's Form 941 lines for tax years from 2005. The
// gathering fills it (Calc941NewDetails), View Details shows it modal, each accepted edit stores its
// line value and recalculates (Recalc941NewDetails), OK checks the deposit state and schedule and
// hides it. It stays loaded and hidden with its boxes and ticks until the next gathering unloads it,
// so the 941 builders read it; its close box unloads it, and a later use loads an empty one.
//
// Loading lays it out for shell::SelectedYear and shell::QuarterNumber as they are then; a later
// change of year or quarter does not lay it out again.

#include "federal/common/amountboxes.h"
#include "federal/f941/lines.h"

#include <QtWidgets/QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace federal::f941 {

class frm941New : public QWidget {
 public:
  frm941New();

  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;
  QLabel* label(const char* name) const;

  // OK: "Please Enter 2 Character State Code where you made deposits" unless the state code has
  // exactly two characters, then "Please Select Deposit Schedule" unless a schedule is ticked;
  // otherwise hides the dialog.
  void Command1_Click();
  // "COVID Info": the COVID-era credit worksheet of the period.
  void Command2_Click();

  // The monthly summary (Text15A to Text15C): each month the quarter's liability with the adjustments
  // the line values hold beyond the fractions of cents the gathering worked out (lines 7 to 9 and the
  // tax on unreported tips, federal::recordAdjustments) and after the nonrefundable credits
  // (federal::creditedPeriod), made equal to the net taxes (federal::balancedTo), unless the user typed
  // that month; the total (Text15D, shown only) their sum.
  void showMonthlySummary(const Inputs& in, const Lines& lines);
  // The fractions of cents the gathering worked out, which the recorded liability already holds.
  void keepGatheredFractions(const GatheredFractions& fractions) { gatheredFractions_ = fractions; }

 private:
  void layOutForPeriod();
  void attachEntryRows();
  void attachCheckRules();
  std::optional<MonthlySummaryBoxes> summary_;
  GatheredFractions gatheredFractions_;
};

// Fills the dialog from the payroll totals after a gathering for Form 941 (tax years from 2005):
// every line, the fractions-of-cents adjustment, the balance, the monthly summary after the credits
// and the deposit state; the typed line values back to zero; last the question "Do you need a 941 Schedule
// B?", whose Yes ticks "Semiweekly schedule depositor" and No "Monthly schedule depositor".
void Calc941NewDetails();
// Rewrites the computed boxes from the line values after an edit, and the months of the monthly
// summary the user has not typed with the adjustments and credits as they now stand; nothing while Form 943
// is the chosen report (its worksheets share the handlers). A box it reads back that holds no amount counts
// as zero.
void Recalc941NewDetails();

}  // namespace federal::f941
