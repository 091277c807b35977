#pragma once
// The Massachusetts health insurance contribution return, Form 1700-HI, as "FilledIn1700HI.pdf" in
// the work folder: the employer, the quarter, the details dialog's counts and amounts and the answer
// to its question. Built while View Form writes the company row; View Form then shows the file.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "shell/windowvalues.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace states::ma {

// What the run reads: the employer, the period, the dialog's counts and rate as it shows them, its
// amounts, its answer and today's date.
struct Hi1700Return {
  shell::EmployerBlock employer;
  int year = 0;
  QString quarter;       // "1" to "4"
  QString quarterEnded;  // mm/dd/yyyy
  QString dueDate;       // mm/dd/yyyy, the last day of the month after the quarter
  QString counts[5];     // the three months, their total and average, as the dialog shows them
  base::Currency grossWages, excessWages, subjectWages, due;
  QString rate;
  bool answeredYes = false;
  QDate today;
};

// Throws platform::RunError for an amount box that holds text that is no amount, naming the box.
Hi1700Return currentHi1700Return();

// The fields: amounts in whole dollars with separators (zero leaves the field empty); the question
// answered only when the average is below six, "No" unless "Yes" was ticked.
dispatch::FormFields fields1700Hi(const Hi1700Return& r);

// Builds FilledIn1700HI.pdf from "Blank1700HI.pdf". An earlier result is removed first; a failing
// step is the failed result that View Form's company step reports.
base::BuildResult Create1700HIViaAcrobat();

}  // namespace states::ma
