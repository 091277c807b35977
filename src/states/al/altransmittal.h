#pragma once
// The Alabama transmittal form that goes with the wage file ALAWAGES.TXT (alwagefile.h): the
// transmitter, the contact, the employer, the quarter's end and the number and wages of the
// employee records of the wage file written last, filled into BlankALTransmittal.pdf of the
// program folder, saved as FilledInALTransmittal.pdf in the work folder and shown.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <cstdint>

namespace states::al {

// What the form shows, as the wage-file dialog's boxes and the main window hold it (untrimmed).
struct AlTransmittal {
  QString transmitterName, transmitterStreet, transmitterCity, transmitterState, transmitterZip;
  QString contactPhone, transmitterEin, transmitterStateId, contactName;
  QString employerName, stateAccount;
  int year = 0;
  QString quarter;  // "1" to "4"
  std::int32_t records = 0;
  base::Currency wages;
};

// The open wage-file dialog's boxes, the main window's State Employer ID, the selected quarter and
// the count and total the last wage-file run left.
AlTransmittal currentAlTransmittal();

// The sixteen fields by title: texts trimmed, the quarter's last day ("12/31/2025"), the count as
// "1,234" (0 for none), the wages as "2,345,678.90" (".00" for none).
dispatch::FormFields fieldsALTransmittal(const AlTransmittal& t);

// Builds and shows the form; nothing while a reader window is open; a template that cannot be
// loaded or a result that cannot be saved is said, and nothing is shown.
base::BuildResult CreateALTransmittalViaAcrobat();

}  // namespace states::al
