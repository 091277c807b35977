#pragma once
// frmDET1, "D.E.T. Form 1 Details": the Massachusetts quarterly return's figures for review, the
// only copy of them between Get Payroll Data and View Form. The figures step (CalcDETForm1) fills
// it, loading it hidden; View Details shows it modal; OK, and the close box alike, hide it with its
// texts, which the return is printed from.
//
// Total and excess wages and the two deferrals are rounded to whole dollars when left, and the
// boxes that depend on them are worked out again (det1figures.h); one that is no amount is refused
// with "Invalid Data" and reads "0.00", and the figures follow that zero. A rate that is no number
// is refused and stays as typed, as does a month count; an accepted rate stays as typed and the
// figures follow it. "<-- Calculate Max" defers 34 % of the total. The deferral of this quarter
// and "Calculate Max" are for the first two quarters only. Title, phone and type of organization
// are the user's, kept for the whole run; every run of the figures overwrites the other boxes. OK
// refuses a phone that is no telephone number (base::phoneEntryRule), the dialog staying open.

#include "states/ma/det1figures.h"

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::ma {

class frmDET1 : public QWidget {
 public:
  frmDET1();

  void Form_Load();
  void Command1_Click();  // OK
  void Command2_Click();  // Create WR-1 Diskette
  void Check1_Click();    // <-- Calculate Max

  QLineEdit* box(const char* name) const;
  // "Calculate Max" and the deferral of this quarter offered in quarters 1 and 2 only.
  void applyQuarterRule();

  Det1Boxes boxes() const;
  void setBoxes(const Det1Boxes& b);
  // The type of organization chosen (1 Individual ... 6 Other), 0 for none.
  int organizationType() const;

  // The dependent boxes worked out again from the boxes.
  void RecalcDETForm1();
};

// The figures of the quarter's employees in HoursWagesRs (WorkDb and HoursWagesRs open): employees
// without wages removed (DeleteZeroWages), the rest counted in last-name order into EmployeeCount,
// ReportTotalWages and TotalTaxableWages (both rounded to whole dollars) and ReportGrossWages (not
// rounded; zero without employees), and the dialog's boxes filled at StateUiRate. A database error
// goes to the caller.
void CalcDETForm1();

// View Details: the quarter rule applied, the dialog shown modal.
void showDet1Details();

}  // namespace states::ma
