#pragma once
// What the detail dialogs of Forms 941 and 944 share around their boxes: amount texts, the entry
// rows of the amount and final-wages boxes, the check boxes every one of them has (final return,
// what to do with an overpayment) and the checks of their OK buttons.

#include "base/currency.h"
#include "base/entrybox.h"

#include <QtCore/QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace federal {

using base::Currency;

// "###,###,###.00": zero shows ".00".
QString amountText(Currency amount);
void setAmount(QLineEdit* box, Currency amount);
// The amount a box shows; zero when it holds none.
Currency amountIn(const QLineEdit* box);

// An amount box: "Must be numeric value" and the earlier text back for an entry that is not a
// number (an empty one included); otherwise the amount shown with "###,###,###.00", stored as shown
// into the variable (when given), then the recalculation (when given).
base::EntryRule amountRow(Currency* variable, std::function<void()> recalculate);
// "Date final wages paid": empty, or a date ("Invalid Date" and the earlier text back otherwise).
// An empty box passes so that a user who entered it after ticking the final return by mistake can
// leave it again.
base::EntryRule finalWagesDateRow();

// Ticking the final return enables the date of final wages (clearing it leaves the box as it is);
// "Apply to next return" and "Refund" exclude each other, and both may be clear.
void attachFinalReturnAndOverpaymentRules(QWidget* dialog, QCheckBox* finalReturn, QLineEdit* finalWagesDate,
                                          QCheckBox* applyToNext, QCheckBox* refund);

// OK's checks: "Please Enter 2 Character State Code where you made deposits" unless the state code
// has exactly two characters, then "Please Select Deposit Schedule" unless one of the schedules is
// ticked. True when both pass; the dialog stays open otherwise, the focus where it was.
bool stateCodeAndScheduleGiven(const QLineEdit* stateCode, std::initializer_list<const QCheckBox*> schedules);

// The monthly summary of a detail dialog (941, 944): its month boxes, each an amount box, and its
// total, kept as the sum of the months whenever one of them changes. A month shows what the dialog
// works out for it (show) until a figure the user typed in it is kept there (the box accepts it as
// he leaves it, or it still holds his amount); from then on it keeps what he typed whatever the
// figures do, so that the form prints it as typed. An entry the box refuses ("Must be numeric value",
// the figure put back) leaves the month as it was. It serves its dialog's boxes for the dialog's
// life: the dialog a gathering loads afresh starts with no month typed.
class MonthlySummaryBoxes {
 public:
  MonthlySummaryBoxes(std::vector<QLineEdit*> months, QLineEdit* total);
  MonthlySummaryBoxes(const MonthlySummaryBoxes&) = delete;
  MonthlySummaryBoxes& operator=(const MonthlySummaryBoxes&) = delete;
  // Each month the user has not typed shows its amount (January, or the quarter's first month,
  // first), then the total follows.
  void show(std::span<const Currency> amounts);

 private:
  void keepTotal();
  bool usersOwn(std::size_t month) const;
  std::vector<QLineEdit*> months_;
  QLineEdit* total_;
  std::vector<bool> typed_;   // a figure he typed was accepted there
  std::vector<bool> edited_;  // he has typed there since the box last took or refused an entry
};

}  // namespace federal
