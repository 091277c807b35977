#pragma once
// frmA1QRT, "A1-QRT": the Arizona quarterly withholding return's lines for review and correction:
// 1. Total Arizona Payroll, 2. Tax Withheld (disabled), 3. Payments this quarter, 4. Tax Due
// (disabled), the liability schedule (Option1 "Quarterly Liability" .. Option4 "One Banking Day"),
// the Amended Return, Address Change and Final Return check boxes, and the business phone. The
// figures step loads it hidden and fills it; View Details shows it modal; OK hides it with its
// values, which the PDF builder reads. It stays loaded for the rest of the run: a new gathering
// rewrites boxes 1-4, the phone and the schedule, never the check boxes.
//
// Leaving box 1 or 3: blank is zero (".00"); a text that is no number is refused with "Invalid
// data", stays as typed and keeps the focus. An accepted payment recomputes the tax due. OK refuses a
// business phone that is no telephone number (base::phoneEntryRule), the dialog staying open.

#include <QtWidgets/QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace states::az {

class frmA1QRT : public QWidget {
 public:
  frmA1QRT();

  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;
  QRadioButton* option(const char* name) const;

  void Command1_Click();  // OK
};

// The A1-QRT figures (report 37), once the payments are read: the quarter's Arizona payroll
// (PeriodTotalWages), the tax withheld (StateTaxWithheld), the payments (TotalDeposits), the tax
// due, "Quarterly Liability", and the company's phone (CompanyPhone).
void CalcA1QRTTotals();

}  // namespace states::az
