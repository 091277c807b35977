#pragma once
// The NYS-1 (return of tax withheld for a payroll period): its figures and the details dialog
// frmNYS1, "NYS-1 Details". The figures step (CalcNYS1) writes the period's New York State, New
// York City and Yonkers tax withheld and the period's last day into the dialog, loading it hidden;
// View Details shows it modal; OK hides it with its texts, which the PDF builder (nys1pdf.h) prints.
// The final-payroll date, the additional-payment mark and the taxpayer's name and phone are the
// user's own and stay across gatherings while the dialog is loaded.
//
// Leaving a date box rewrites a date as "mm-dd-yy"; "A. Last Payroll Date" must be one, "B. Final
// Date" may stay blank. Leaving an amount box (lines 1, 2, 3 and 5) turns a blank into "0.00" and
// recomputes line 4 (the three withheld) and line 6 (line 4 less the credit claimed). Anything else
// is refused with "Invalid data" and the focus goes back. OK refuses a "Tax Payers Phone" that is
// no telephone number (base::phoneEntryRule), the dialog staying open.

#include "base/currency.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace states::ny {

// "############.00": cents, no separators, ".00" for zero.
QString nys1Amount(base::Currency amount);

// Lines 4 and 6 from the texts of lines 1, 2, 3 and 5; nothing when one of them is no amount.
struct Nys1Totals {
  QString totalWithheld;  // line 4
  QString taxDue;         // line 6, negative when the credit is larger
};
std::optional<Nys1Totals> nys1Totals(const QString& line1, const QString& line2, const QString& line3,
                                     const QString& line5);

// Lines 1 to 6 as the dialog's boxes hold them, read once by the frame's one rule: a blank line is
// zero; any other text that is no amount throws platform::RunError naming the line
// ("The NYS-1 Details box "5. Credit claimed" holds ...").
std::array<base::Currency, 6> nys1Lines(const std::array<QString, 6>& texts);

class frmNYS1 : public QWidget {
 public:
  frmNYS1();

  QLineEdit* box(const char* name) const;
  QCheckBox* additionalPayment() const;  // Check9

  void Command1_Click();  // OK
};

// Fills the dialog from the withholding the payroll import summed (NysWithheld, NycWithheld,
// YonkersWithheld) and the period's last day (ToDateShort); the credit claimed starts at "0.00".
void CalcNYS1();

}  // namespace states::ny
