#pragma once
// The Alabama withholding returns filled as PDFs when View Form is pressed: the A-1 quarterly return
// ("FilledInA1.pdf" from "BlankA1.pdf"), the A-6 monthly return ("FilledInA6.pdf" from
// "BlankA6.pdf", the A-1 without its payments line and due date) and the A-3 annual reconciliation
// ("FilledInA3.pdf" from "BlankA3.pdf"), each in the work folder and shown in the PDF reader.
//
// The return is what its detail dialog holds (frmALA1 or frmALA3) with the employer block and the
// period of the main window: QuarterReturn and YearReturn are read once, the fields functions turn
// them into field title -> value, and the Create functions run the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/al/withholding.h"

#include <QtCore/QString>
#include <array>
#include <optional>

namespace states::al {

// The as its dialog and the main window hold it.
struct QuarterReturn {
  bool monthly = false;  // the A-6
  int year = 0;          // the tax year
  QString quarter;       // "1" to "4"
  QString from, to;      // the period as the main window shows it
  dispatch::CompanyBlock company;
  QString stateId;  // the State Employer ID
  bool finalReturn = false;
  bool paidByEft = false;
  QString employees;  // as the dialog shows it
  QuarterLines lines;
  Currency totalDue;
  Currency remitted;
};

// The A-3 as its dialog and the main window hold it.
struct YearReturn {
  int year = 0;
  dispatch::CompanyBlock company;
  QString stateId;
  QString employees;
  std::array<Currency, 12> withheld{};  // January at 0
  std::array<Currency, 12> payments{};
  YearBalance balance;
};

// A return read from its dialog, or why it cannot be: the dialog has not been filled by Get Payroll
// Data since the report was chosen, or one of its boxes holds no amount.
template <class Return>
struct DialogReturn {
  std::optional<Return> value;
  QString refusal;
};
DialogReturn<QuarterReturn> currentQuarterReturn(bool monthly);
DialogReturn<YearReturn> currentYearReturn();

// The A-1's due date: the last day of the month after the quarter, "04-30-2025"; the fourth
// quarter's falls in January of the next year.
QString a1DueDate(int year, const QString& quarter);

// Amounts split into dollars and cents in "###,###,###,##0.00" (zero gives 0 and 00); the check
// boxes ticked only when the dialog's are; the A-6 without the payments and due-date fields.
dispatch::FormFields quarterFields(const QuarterReturn& r);
// Each amount whole in "###,###,###,##0.00" (zero "0.00").
dispatch::FormFields yearFields(const YearReturn& r);

// Build the file and open it (common::fillAndShow). Nothing is built while an Acrobat Reader window is
// open. A dialog not filled since the report was chosen or a box that holds no amount is refused
// ("Invalid data"), a missing template or a failing kit step is the failed result; no earlier file of
// that name is left to be taken for this one.
base::BuildResult CreateALA1ViaAcrobat();
base::BuildResult CreateALA6ViaAcrobat();
base::BuildResult CreateALA3ViaAcrobat();

}  // namespace states::al
