#pragma once
// frmALA3, "A3 Details": the Alabama annual reconciliation for review and correction. Box Text1 is
// the number of employees; Text2(0)..Text2(11) the tax withheld in January..December,
// Text2(12)..Text2(23) the payments of those months; Text2(25) and Text2(24) the withheld and
// payments totals, Text2(26) what is due and Text2(27) what was overpaid (the four disabled).
//
// The month boxes are the year's figures themselves: an accepted entry is stored in the tax withheld
// of its month (payroll::LiabilityGrid, column 1) or in its payments (payroll::MonthlyPayments),
// and the totals are worked out again from there, so a correction lasts until the next gathering.
// A blank box is zero, shown ".00"; a text that is no number is refused with "Invalid data",
// stays as typed with the focus, and nothing is stored. OK hides the dialog; the report choice
// does not unload it, and every run of the figures overwrites all its boxes.

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::al {

class frmALA3 : public QWidget {
 public:
  frmALA3();

  QLineEdit* box(const char* name) const;
  // Text2(index).
  QLineEdit* monthBox(int index) const;

  void Command1_Click();  // OK
  // Writes the totals, due and overpaid boxes from the year's figures.
  void showBalance();
};

// The A-3 figures (report 33): the gathered employee count (W2Count) and each month's tax withheld
// and payments, with their totals and balance.
void CalcALA3();

}  // namespace states::al
