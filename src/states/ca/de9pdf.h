#pragma once
// The California quarterly contribution return with its wage report: "FilledInDE9.pdf" in the work
// folder, the DE 9 page filled from the company and period row, then one DE 9C page for each page of
// the quarter's wage list (seven employees a page, the page's totals on each, the quarter's on the
// first). Built while View Form writes the company row; View Form then shows the file.
//
// The return is data: De9Return holds what the run reads, fieldsDe9() and fieldsDe9c() turn it into
// field title -> value, and CreateDE9ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "states/common/companyrecord.h"
#include "states/common/wagepages.h"

#include <QtCore/QString>
#include <vector>

namespace states::ca {

// Everything one run reads, as it stands when the run starts.
struct De9Return {
  int year = 0;     // the tax year of the main window
  QString quarter;  // "1" to "4"
  common::CompanyRecord company;
  std::vector<common::WagePage> pages;  // the wage list in the table's order
};

// The return as the company row being added and the wage list hold it now.
De9Return currentDe9Return();

// The one template of each page kind: the DE 9 has no other edition for the years it is filed.
inline const QString kDe9Template = QStringLiteral("BlankDE9.pdf");
inline const QString kDe9cTemplate = QStringLiteral("BlankDE9C.pdf");

// The DE 9 page: dates with four-digit years, the year and quarter, the employer, the No Payroll and
// Final Report boxes, and the contributions and withholding lines.
dispatch::FormFields fieldsDe9(const De9Return& r);
// One wage-list page as a DE 9C (the DE-6 page is the same form): the header, seven employee slots
// (the social security number of an empty slot written empty, its other fields not at all), the
// page's totals and, on page 1, the quarter's.
dispatch::FormFields fieldsDe9c(const common::CompanyRecord& company, const common::WagePage& page);

// Builds FilledInDE9.pdf: the DE 9 page ("-1" on every field) and the DE 9C page of wage-list page p
// as page p + 1, written one after another into it. Nothing at all while the XML files are being
// prepared (XmlMode "Y"). An earlier FilledInDE9.pdf is removed first; a missing template, a
// failing step or a company row or wage list that cannot be read is the failed result that View
// Form's company step reports, and leaves no result in the work folder.
base::BuildResult CreateDE9ViaAcrobat();

}  // namespace states::ca
