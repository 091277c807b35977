#pragma once
// The California quarterly wage report of a household employer: "FilledInDE3BHW.pdf" in the work
// folder, one page for each page of the quarter's wage list (four employees a page), each with the
// employer header, the quarter's grand totals on the first. Built while View Form writes the company
// row; View Form then shows it.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "states/common/companyrecord.h"
#include "states/common/wagepages.h"

#include <QtCore/QString>
#include <vector>

namespace states::ca {

struct De3bhwReport {
  common::CompanyRecord company;
  std::vector<common::WagePage> pages;  // the wage list in the table's order
};
De3bhwReport currentDe3bhwReport();

// The one template of the form.
inline const QString kDe3bhwTemplate = QStringLiteral("BlankDE3BHW.pdf");

// The page of the report numbered `pageNumber` (1 for the first row visited): the header, four
// employee slots (the social security number always, the name and amounts of a filled slot), and on
// page 1 the grand totals.
dispatch::FormFields fieldsDe3bhw(const common::CompanyRecord& company, const common::WagePage& page,
                                  int pageNumber);

// Builds FilledInDE3BHW.pdf, the page of the n-th row numbered n ("-n" on its fields). An earlier
// FilledInDE3BHW.pdf is removed first; a missing template, a failing step or a row that cannot be
// read is the failed result that View Form's company step reports, and leaves no result.
base::BuildResult CreateDE3BHWViaAcrobat();

}  // namespace states::ca
