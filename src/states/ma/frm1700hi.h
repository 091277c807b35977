#pragma once
// frm1700HI, "1700-HI Details": the health insurance return's figures for review. The figures step
// (Create1700HI) fills it, loading it hidden; View Details shows it modal; OK, and the close box
// alike, hide it with its texts, which the PDF prints.
//
// A month count left recounts the total and average and asks the question "Do you plan to employ 6
// or more in the future?" when the average is below six; wages left are rounded to whole dollars
// and the taxable wages and amount due follow; a rate left reprices the amount due. An entry that is
// no number is refused ("Invalid Data", "Invalid Wages", "Invalid Rate") and reads "0" or "0.00",
// and what depends on it follows that zero. "Yes" and "No" answer the question one at a time.

#include "base/buildresult.h"
#include "base/currency.h"

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::ma {

class frm1700HI : public QWidget {
 public:
  frm1700HI();

  void Command1_Click();  // OK
  QLineEdit* box(const char* name) const;
  bool answeredYes() const;  // Check1
  // The amount an amount box holds (Text6 to Text10), read by the frame's one rule: blank is zero,
  // anything else that is no amount is refused with a run error naming the box.
  base::Currency amount(const char* name) const;

  // What depends on the boxes, worked out again from them.
  void recount();
  void reprice();
};

// The figures of the selected quarter from the year's wages by employee and month (the import's
// EmployeeMonthWages, small quarters zeroed there), written into the dialog; the question shown
// when the average is below six. A failure is told (shell::stopOnFailure, "Unexpected Error has
// occured in Create1700HI" when the program does not know it) and stops the gathering with
// ContinueFlag "N": the result is stopped.
base::BuildResult Create1700HI();

// View Details: the dialog shown modal.
void show1700HiDetails();

}  // namespace states::ma
