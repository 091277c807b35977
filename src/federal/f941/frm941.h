#pragma once
// frm941, "941 Details": the Form 941 lines of a quarter before 2005. Filled by Calc941Details after
// a gathering, shown modal by View Details, recalculated after each accepted edit
// (Recalc941Details); OK hides it without a check, and it stays loaded with its boxes and ticks for
// View Form and the builder until the next gathering unloads it. Its close box unloads it.

#include "federal/common/returnlines.h"

#include <QtWidgets/QWidget>

class QCheckBox;
class QLineEdit;

namespace federal::f941 {

class frm941 : public QWidget {
 public:
  frm941();

  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;

  void Command1_Click();  // OK: hides the dialog

  // The fractions of cents the gathering worked out, which the recorded liability already holds.
  void keepGatheredFractions(const GatheredFractions& fractions) { gatheredFractions_ = fractions; }
  const GatheredFractions& gatheredFractions() const { return gatheredFractions_; }

 private:
  GatheredFractions gatheredFractions_;
};

// Fills the dialog from the payroll totals (12.4% and 2.9% in every year, no deposit state); the
// gathered social security tips and the typed adjustments are cleared; last the question "Do you
// need a 941 Schedule B?" (Yes: semiweekly, No: monthly).
void Calc941Details();
// Rewrites the computed boxes from the line values after an edit, and the monthly summary: the
// quarter's liability with the adjustments of lines 4 and 9 beyond the fractions of cents the
// gathering worked out (federal::f941::recordAdjustmentsBefore2005), made equal to line 13.
void Recalc941Details();

}  // namespace federal::f941
