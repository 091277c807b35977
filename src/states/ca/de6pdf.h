#pragma once
// The California quarterly wage and withholding report of the tax years up to 2010:
// "FilledInDE6.pdf" in the work folder, one DE-6 page for each page of the quarter's wage list, each
// written as a DE 9C page is (fieldsDe9c). Built while View Form writes the company row; View Form
// then shows it, or prints the report file when "Use Acrobat Reader" is not ticked.

#include "base/buildresult.h"
#include "states/common/companyrecord.h"
#include "states/common/wagepages.h"

#include <QtCore/QString>
#include <vector>

namespace states::ca {

struct De6Report {
  common::CompanyRecord company;
  std::vector<common::WagePage> pages;  // the wage list in the order of its "ID" index
};
De6Report currentDe6Report();

// The one template: the DE-6 has no other edition for the years it is filed.
inline const QString kDe6Template = QStringLiteral("BlankDE6.pdf");

// Builds FilledInDE6.pdf: wage-list page p is page p of the report ("-p" on its fields). Nothing at
// all while the XML files are being prepared. An earlier FilledInDE6.pdf is removed first; a missing
// template, a failing step or a row that cannot be read is the failed result that View Form's
// company step reports, and leaves no result.
base::BuildResult CreateDE6ViaAcrobat();

}  // namespace states::ca
