#pragma once
// The New Jersey WR-30 authorization request: the employer, the submitter (when one other than the
// employer sends the file) and the technical contact, from the open WR-30 dialog's boxes, filled into
// BlankWR30Auth.pdf of the program folder, saved as FilledInWR30Auth.pdf in the work folder and
// shown. It needs neither the wage file nor the suffix, the authorization number or the totals.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "states/common/efiledialog.h"

#include <QtCore/QString>

namespace states::nj {

struct Wr30Authorization {
  common::EmployerAddress employer;
  QString employerEin;
  common::EmployerAddress submitter;  // name: the submitter's company
  QString submitterEin;
  QString contactName, contactTitle, contactAddress, contactPhone, contactFax;
};

// The open WR-30 dialog's boxes as typed; all empty when it is not loaded.
Wr30Authorization currentWr30Authorization();

// The fields by title, each text trimmed and in the case typed. An address is the street, a carriage
// return, then city, " ", state, two blanks and ZIP. The submitter's fields are set only when the
// submitter's EIN is filled in; "media1" (the web upload) is always ticked.
dispatch::FormFields fieldsWr30Authorization(const Wr30Authorization& a);

// Builds and shows the form; nothing while a reader window is open; a template that cannot be loaded
// or a result that cannot be saved is said, and nothing is shown.
base::BuildResult CreateWR30AuthViaAcrobat();

}  // namespace states::nj
