#pragma once
// The filled California DE-7, the employer's annual reconciliation, made at data time: while View
// Form writes the company record (GetCompanyInfo, also in the data-only runs of Edit Employee Details
// and Edit Rates) the record's amounts go into the year's template and the result is saved in the
// work folder, shown by nothing here: View Form opens it afterwards when the DE-7 "Use Acrobat
// Reader" box is ticked.
//
// Tax year 2000 has a form of its own (two-digit years in the dates, name and address lines in
// separate fields, a second SDI line, no year and no SDI rate); every other year fills the 1999 form.
// Check boxes A (no payroll) and B (final report) are ticked only when the record marks them "X".

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "states/common/companyrecord.h"

#include <QtCore/QString>

namespace states::ca {

// "BlankDE72000.pdf" for 2000, "BlankDE71999.pdf" for every other year.
QString templateDE7(int year);
// "FilledInDE72000.pdf" for 2000, "FilledInDE71999.pdf" for every other year.
QString resultDE7(int year);

// The fields of the 1999 form and of the 2000 form, from the company record.
dispatch::FormFields fieldsDE7(const common::CompanyRecord& r);
dispatch::FormFields fieldsDE72000(const common::CompanyRecord& r);

// Build the year's DE-7 from the row GetCompanyInfo is adding. The earlier result is removed first;
// a missing template or a failing step leaves no result and is the failed result, which
// GetCompanyInfo reports (and undoes the record for).
base::BuildResult CreateDE7ViaAcrobat();      // every tax year but 2000
base::BuildResult CreateDE7ViaAcrobat2000();  // tax year 2000
// The one of the two that the tax year (shell::SelectedYear) calls for.
base::BuildResult CreateDE7ForYear();

}  // namespace states::ca
