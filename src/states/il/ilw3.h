#pragma once
// The Illinois IL-W-3, the annual return of the state income tax withheld: the year's figures in
// the detail dialog frmILW3 ("IL-W-3 Details"), and the return filled as "FilledInILW3.pdf" from
// "BlankILW3.pdf" in the work folder when View Form is pressed.
//
// The dialog is a plain record: eight free-text boxes the user may correct, no recalculation, OK
// hides it. Each gathering rewrites the count and the amounts; the signer's title stays for the
// run. The PDF prints every box as it stands (amounts whole, as shown).

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <array>

class QLineEdit;

namespace states::il {

using base::Currency;

// The texts of the year: the number of W-2s, the year's total tax withheld (twice: "Total Tax
// Withheld" and "Total") and each quarter's, in "###,###,###.00" (zero ".00").
struct IlW3Figures {
  QString w2s;
  QString total;
  std::array<QString, 4> quarters;
};
IlW3Figures ilW3Figures(int w2Count, const std::array<Currency, 12>& withheldByMonth);

class frmILW3 : public QWidget {
 public:
  frmILW3();
  QLineEdit* box(const char* name) const;
  void Command1_Click();  // OK
};

// The gathered year (W2Count, LiabilityGrid column 1) into frmILW3, loading it hidden.
void CalcILW3Details();

// What the return prints: the dialog's boxes as they stand, the employer and the phone.
struct IlW3Return {
  int year = 0;
  dispatch::CompanyBlock company;
  QString einDigits;
  QString phone;  // the company's, as QuickBooks gives it
  QString w2s, total;
  std::array<QString, 4> quarters;
  QString title;
};
// "Amt4" repeats "Total Tax Withheld" ("Amt2"); the dialog's "Total" box reaches no field. The
// phone in its area code, exchange and line boxes (FormFields::phone).
dispatch::FormFields ilW3Fields(const IlW3Return& r);

// Builds the file and opens it (common::fillAndShow). Nothing is built while an Acrobat Reader window
// is open; an employer ID without nine digits is refused, a missing template or a failing kit step
// is the failed result.
base::BuildResult CreateILW3ViaAcrobat();

}  // namespace states::il
