#pragma once
// frmA1WP: the amount of a withholding payment, the details of a state's payment coupon. Its load
// step lays it out as the state's PaymentDialog says (its caption, and whether it asks for the
// company's phone number too) and starts the amount from StateTaxWithheld; the phone box, shown
// only when asked for, starts from CompanyPhone, so an OK without typing keeps the company's phone.
// OK takes the amount into StateTaxWithheld (and the phone shown into CompanyPhone) and hides it;
// the payment's builder then prints the amount. A blank amount is refused with "Invalid data", one
// that is no amount with the sentence naming the box (dispatch::FrameReader), and a phone shown
// that is no telephone number as base::phoneEntryRule says, the dialog staying open with the focus
// in the box. Closing the window stores nothing.

#include <QtWidgets/QWidget>

class QLineEdit;

namespace states::common {

// How a state lays the dialog out: its caption, and whether it also asks for the company's phone.
struct PaymentDialog {
  const char* caption = "";
  bool asksPhone = false;
};

class frmA1WP : public QWidget {
 public:
  frmA1WP();

  QLineEdit* box(const char* name) const;

  void Command1_Click();  // OK
};

// The layout the dialog takes when it is next loaded.
void layOutPaymentDialog(const PaymentDialog& layout);

// View Details of a payment: the dialog laid out as given, loaded afresh, shown modal, then
// unloaded, so each showing starts from the amount as it stands.
void showPaymentDetails(const PaymentDialog& layout);

}  // namespace states::common
