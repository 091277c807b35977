#pragma once
// frm1004, "Alaska Quarterly Contribution Report": the return's figures for review. The figures
// step (CalcAlaska1004) fills it, loading it hidden; View Details shows it modal; OK hides it with
// its texts, which the PDF builder prints as they stand. Accepted edits of the employer rate and
// the prior balance recalculate the contributions and the amount remitted; a month count, the
// rate or the prior balance that is no number is refused with "Invalid Data" (the prior balance
// then reads "0.00"). Every run of the figures overwrites the boxes but "Title" and "Phone". OK
// refuses a phone that is no telephone number (base::phoneEntryRule), the dialog staying open.

#include "base/currency.h"

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::ak {

class frm1004 : public QWidget {
 public:
  frm1004();

  QLineEdit* box(const char* name) const;
  // The amount an amount box holds (Text3 to Text7, Text24), read by the frame's one rule: blank is
  // zero, anything else that is no amount is refused with a run error naming the box.
  base::Currency amount(const char* name) const;

  void Command1_Click();  // OK
};

// The figures of the quarter's employees in HoursWagesRs (WorkDb and the recordsets HoursWagesRs and
// AlaskaInfoRs open): employees without wages removed (DeleteZeroWages), then each remaining one
// counted in last-name order into EmployeeCount, ReportTotalWages, ReportGrossWages and
// TotalTaxableWages, and given an AlaskaInfo row with blank codes unless it has one (the codes typed
// for it are kept). The dialog shows the figures at the gathered unemployment rate (StateUiRate).
// A database error goes to the caller.
void CalcAlaska1004();

}  // namespace states::ak
