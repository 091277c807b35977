#pragma once
// The filled California DE-3HW, the household employer's annual return, made at data time: while
// View Form writes the company record (GetCompanyInfo, also in the data-only runs of Edit Employee
// Details and Edit Rates) the record's amounts go into "BlankDE3HW.pdf" and the result is saved as
// "FilledInDE3HW.pdf" in the work folder; View Form opens it afterwards.
//
// Unlike the DE-7 the form takes no federal employer IDs and no final-report mark, the year goes to
// field "4", and the UI wages are written twice (the UI line and the ETT line). The no-payroll box
// "7" is ticked only when the record marks it "X".

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "states/common/companyrecord.h"

namespace states::ca {

dispatch::FormFields fieldsDE3HW(const common::CompanyRecord& r);

// Builds FilledInDE3HW.pdf from the row GetCompanyInfo is adding. The earlier result is removed
// first; a missing template or a failing step leaves no result and is the failed result,
// which GetCompanyInfo reports (and undoes the record for).
base::BuildResult CreateDE3HWViaAcrobat();

}  // namespace states::ca
