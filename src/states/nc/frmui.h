#pragma once
// frmUI, "UI Quarterly Report": the NCUI 101 figures (ui101figures.h) for review and completion.
// The gathering and Edit Employee Details fill it, loading it hidden; the details frame's View
// Details shows it modal; OK or the close box hides it with its texts, which the return prints as
// they stand. The user adds interest and penalties, may change the rate and the month counts, and
// types a title and a phone number. A rate, interest or penalty that is no amount is refused with
// "Invalid Data" and the focus goes back to it (an interest or penalty becomes "0.00"); an accepted
// one is rewritten as an amount and the contributions and the amount remitted follow from it. OK
// refuses a phone that is no telephone number (base::phoneEntryRule), the dialog staying open.

#include "states/nc/ui101figures.h"

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::nc {

class frmUI : public QWidget {
 public:
  frmUI();

  QLineEdit* box(const char* name) const;
  // The amount a box the dialog sums holds (Text3 to Text7, Text24), read by the frame's one rule:
  // blank is zero, anything else that is no amount is refused with a run error naming the box.
  Currency amount(const char* name) const;

  Ui101Boxes boxes() const;
  void setBoxes(const Ui101Boxes& b);

  void Command1_Click();  // OK
};

}  // namespace states::nc
