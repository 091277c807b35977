#pragma once
// frm9442010, "944 Details": the record of the Form 944 lines of tax year 2010, the year of the
// hiring exemption: beside the lines of the other years it holds the employees first paid exempt
// wages after March 31 and those wages (5a, 5b), whose employer social security share (5c) comes
// off the taxes, and those paid March 19 to 31 (11c, 11d), whose share counts as a payment with the
// deposits and the COBRA assistance (11e). The gathering fills it (Calc944Details2010), View Details
// shows it modal, each accepted edit of an amount stores its line value and recalculates
// (Recalc944Details2010), OK checks that the return can be printed and hides it. It stays loaded
// and hidden until the next gathering for Form 944 unloads it; its close box unloads it, and a later
// use loads an empty one.

#include "federal/f944/details.h"

namespace federal::f944 {

class frm9442010 : public Details944 {
 public:
  frm9442010();

  // OK: the state code and the deposit schedule, an amount in every month box when the schedule is
  // monthly, the date final wages were paid when the return is the final one; then hides the
  // dialog.
  void Command1_Click();

 private:
  void attachEntryRows();
};

// Fills the dialog from the payroll totals after a gathering for the 2010 Form 944: every line, the
// fractions-of-cents adjustment (line 6), the balance against the deposits, the monthly summary, the
// state where deposits were made and the deposit schedule by line 9. The return starts without
// tips, exempt wages, COBRA assistance or adjustments from an earlier one; the user types them.
void Calc944Details2010();
// Rewrites the computed boxes from the line values and the exempt-wage amounts after an edit, and the
// months of the monthly summary the user has not typed with the line-6 adjustment as it now stands.
// Line 1, line 6, the exempt-wage entries, the months he typed, the state code and every check box
// stay as they are: the deposit schedule is chosen once, by the fill.
void Recalc944Details2010();

}  // namespace federal::f944
