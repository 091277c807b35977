#pragma once
// Form4, "Error Retrieving Payroll Item List": shown modally when the package could not be made to
// print the Payroll Item Listing; it tells the user how to print the listing by hand so that the
// next "Get Payroll Data" finds it as the cached listing in the work folder (named in the text).
// Its one button "OK" (Command1), like the close box, unloads it.
//
//   base::port().showModal(&base::Form<quickbooks::Form4>::get());

#include <QtWidgets/QWidget>

namespace quickbooks {

class Form4 : public QWidget {
 public:
  Form4();
};

}  // namespace quickbooks
