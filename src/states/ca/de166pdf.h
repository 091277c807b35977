#pragma once
// The filled California DE 166, the transmittal that goes with a DE 9C wage file: the transmitting
// firm and its technical contact as the DE 9C e-file dialog holds them, the quarter and year, the
// employer's name and IDs, the quarter's wage and withholding totals and the number of employee
// records of the last wage file. The result is "FilledInDE166.pdf" in the work folder, opened in the
// PDF reader.
//
// As for the other returns, Transmittal166 holds what a run reads, fieldsDE166() turns it into field
// title -> value, and CreateDE166ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"

#include <QtCore/QString>
#include <cstdint>

class QWidget;

namespace states::ca {

using base::Currency;

struct Transmittal166 {
  QString quarter;  // the main window's quarter, "1" to "4"
  int year = 0;
  QString employerName;                             // the e-file dialog's Text1
  QString firmName, firmStreet, firmCity;           // Text6, Text7, Text8
  QString contactName, contactStreet, contactCity;  // Text9, Text10, Text11
  QString contactPhone;                             // Text12
  QString stateId, federalId;                       // the main window's Text1 and Text11
  Currency subjectWages, pitWages,
      pitWithheld;  // the quarter's SumGrossWages, SumAdjGrossWages, SumPitWithheld
  std::int32_t wageRecordCount = 0;
};

// What a run reads now: the DE 9C e-file dialog's boxes (by their names), the main window's
// selection and employer IDs, the quarter's totals and WageRecordCount.
Transmittal166 currentTransmittal166(const QWidget& frmDE6Mag);

// "01", "02" or "03" for the quarters "1" to "3"; "04" for any other value.
QString quarterCode166(const QString& quarter);

// The fifteen fields: the firm and the contact as three trimmed lines joined by CR LF, the phone's
// area code and the rest (FormFields::phone), the wage-file box ticked, the quarter code, the year,
// one employer, the employer's name and IDs trimmed, the totals "###,###,###.00" and the record
// count "###,###,###" (empty for none).
dispatch::FormFields fieldsDE166(const Transmittal166& t);

// Builds FilledInDE166.pdf and opens it; nothing is built while an Acrobat Reader window is open.
// The earlier result is removed first; a missing template or a failing step is shown, leaves
// ContinueFlag "N" and no result.
base::BuildResult CreateDE166ViaAcrobat(const QWidget& frmDE6Mag);

}  // namespace states::ca
