#pragma once
// frmA1WP: the amount of a withholding payment, "A1-WP Details" for the Arizona A1-WP and
// "AIL-501 Details" (with the company's phone number) for the Illinois IL-501 coupon. Its load
// step lays it out for the report chosen and starts the amount from StateTaxWithheld; the phone
// box, shown for the IL-501 only, starts from CompanyPhone, so an OK without typing keeps the
// company's phone. OK takes the amount into StateTaxWithheld (and the phone shown into
// CompanyPhone) and hides it; the payment's builder then prints the amount. An amount that is
// blank or no number is refused with "Invalid data", the dialog staying open with the focus in the
// box. Closing the window stores nothing.

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::az {

class frmA1WP : public QWidget {
 public:
  frmA1WP();

  QLineEdit* box(const char* name) const;

  void Command1_Click();  // OK
};

// View Details of a payment (the A1-WP, and the IL-501 whose module registers it): the dialog
// loaded afresh, shown modal, then unloaded, so each showing starts from the amount as it stands.
void showPaymentDetails();

}  // namespace states::az
