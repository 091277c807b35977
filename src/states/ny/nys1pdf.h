#pragma once
// The NYS-1 as a filled PDF: the details dialog's lines (nys1details.h), the employer's ID and name
// from the main window and the paid preparer from the settings, filled into BlankNYS1.pdf of the
// program folder, saved as FilledInNYS1.pdf in the work folder and shown (View Form).

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <array>

namespace states::ny {

// What the form shows, as the dialog's boxes, the main window and the settings hold it (texts
// untrimmed; the amount lines read as money).
struct Nys1Return {
  QString withholdingId, employerName;
  QString lastPayroll, finalDate;
  bool additionalPayment = false;
  std::array<base::Currency, 6> lines;  // lines 1 to 6
  QString taxpayerName, taxpayerPhone;
  QString preparerName, preparerAddress, preparerEin, payrollServiceName, payrollServiceEin;
  QString preparerPhone, preparerSelfEmployed, preparerSsn;
  QDate today;
};

// The loaded dialog's boxes (empty texts and zero lines when it is not loaded), the main window, the
// settings and today's date. Throws platform::RunError for a line that is no amount (nys1Lines).
Nys1Return currentNys1Return();

// The fields by title. Each amount line as dollars and cents of "###########0.00" (zero: "0" and
// "00"; a negative amount keeps its sign in the dollars). The taxpayer's phone in its area-code and
// number boxes, the preparer's whole as 602-555-0100 (FormFields::phone). The preparer's fields only
// with a preparer's name.
dispatch::FormFields fieldsNYS1(const Nys1Return& r);

// Builds and shows the form; nothing while a reader window is open; a template that cannot be loaded
// or a result that cannot be saved is said, and nothing is shown.
base::BuildResult CreateNYS1ViaAcrobat();

}  // namespace states::ny
