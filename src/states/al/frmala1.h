#pragma once
// frmALA1, the detail dialog of the Alabama A-1 ("AL-A1 Details") and A-6 ("AL-A6 Details"): the
// return's lines for review and correction. Its load step reads the chosen report: for the A-6 the
// "Payments this quarter" label and box are hidden. The figures step loads it hidden and fills
// it; View Details shows it modal; OK hides it with its texts, which the PDF builder prints as
// they stand. The report choice unloads it, so each choice of these reports starts afresh.
//
// Leaving a box: blank is zero, shown in the box's pattern ("0" for the employee count, ".00" for
// an amount); a text that is no number is refused with "Invalid data", stays as typed and keeps
// the focus. An accepted line (withheld, payments, credit, penalty, interest) recomputes Total Due
// and writes it into Total Remitted too, so a Total Remitted typed by hand lasts until the next
// accepted line.

#include <QtWidgets/QWidget>

class QCheckBox;
class QLineEdit;

namespace states::al {

class frmALA1 : public QWidget {
 public:
  frmALA1();

  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;

  void Command1_Click();  // OK

 private:
  void recalculate();
};

// The A-1 figures (report 32): the gathered employee count (W2Count), the state tax withheld and
// the period's payments (TotalDeposits); credit, penalty and interest zero; Total Due and Total
// Remitted the tax less the payments. A new gathering rewrites these boxes only: the check boxes
// and the title keep what the user set.
void CalcALA1();
// The A-6 figures (report 34): as the A-1 without payments; Total Due is the tax withheld.
void CalcALA6();

}  // namespace states::al
