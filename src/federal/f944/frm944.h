#pragma once
// frm944, "944 Details": the record of the Form 944 lines of the tax years up to 2008, one layout
// for them all. Line 6 has its five adjustments (current year, prior years' income tax and social
// security and Medicare, special additions to each) and their total; there is no COBRA assistance.
// The gathering fills it (Calc944Details2008), View Details shows it modal, each accepted edit of an
// amount stores its line value and recalculates (Recalc944Details2008), OK checks that the return
// can be printed and hides it. It stays loaded and hidden until the next gathering for Form 944
// unloads it; its close box unloads it, and a later use loads an empty one.

#include "federal/f944/details.h"

namespace federal::f944 {

class frm944 : public Details944 {
 public:
  frm944();

  // OK: the state code and the deposit schedule, an amount in every month box when the schedule is
  // monthly, the date final wages were paid when the return is the final one; then hides the
  // dialog.
  void Command1_Click();

 private:
  void attachEntryRows();
};

// Fills the dialog from the payroll totals after a gathering for a Form 944 up to 2008: every line,
// the fractions-of-cents adjustment (line 6 A), the balance against the deposits, the monthly
// summary, the state where deposits were made and the deposit schedule by line 9. The return starts
// without tips or adjustments from an earlier one; the user types them.
void Calc944Details2008();
// Rewrites the computed boxes from the line values after an edit, and the months of the monthly
// summary the user has not typed with the line-6 adjustments as they now stand. Line 1, the line-6
// entries, the months he typed, the state code and every check box stay as they are: the deposit
// schedule is chosen once, by the fill.
void Recalc944Details2008();

}  // namespace federal::f944
