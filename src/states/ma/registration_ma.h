#pragma once
// The Massachusetts returns: the D.E.T. Form 1 (its figures at the end of the payroll import and
// after Edit Employee Details, its details dialog, its PDF with the WR-1 and WR-2 wage listing) and
// Form 1700-HI (its figures at the end of the import, its details dialog and its PDF).

namespace states::ma {

void registerMassachusettsReports();

}  // namespace states::ma
