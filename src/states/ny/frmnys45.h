#pragma once
// frmNYS45, "NYS 45 Details": the NYS-45's line values (nys45figures.h) for review and completion.
// Get Payroll Data fills it, loading it hidden; the NYS 45 frame's View Details shows it modal; OK
// or the close box hides it with its texts, which the PDF builder prints as they stand. The user
// adds what the payroll cannot tell (earlier under- and overpayments, the withholding credit from
// the previous quarter, the payments, the rate, the disposition of an overpayment, the signer):
// an accepted entry recalculates the lines that follow from it; an entry that is no amount is
// refused with "Invalid data" (the rate with "Invalid Tax Rate") and the focus goes back to it.
// The check boxes, options, signer, title and phone keep what was typed across later gatherings.
// OK refuses a phone that is no telephone number (base::phoneEntryRule), the dialog staying open.

#include "states/ny/nys45figures.h"

#include <QtWidgets/QWidget>

class QLineEdit;
class QCheckBox;
class QRadioButton;

namespace states::ny {

class frmNYS45 : public QWidget {
 public:
  frmNYS45();

  QLineEdit* box(const char* name) const;
  QCheckBox* check(const char* name) const;
  QRadioButton* option(const char* name) const;

  Nys45Lines lines() const;
  void setLines(const Nys45Lines& l);

  void Command1_Click();  // OK
};

// The dialog filled from the last tally, the unemployment rate (StateUiRate) and the payments of
// the period (Nys1Payments). With `keepEntries` (after Edit Employee Details) the user's entries stay
// and the recalculation brings them back into the totals.
void CalcNYS45Details(bool keepEntries = false);
// The dialog's computed lines again from its boxes and StateUiRate.
void RecalcNYS45();

}  // namespace states::ny
