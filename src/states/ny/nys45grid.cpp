/*
 * Builds the column and size description of the NYS-45 employee grid as a plain value, with the
 * last two columns hidden or shown by the quarter and the last-return setting at the time of the
 * call.
 */
#include "states/ny/nys45grid.h"

#include "shell/selection.h"
#include "shell/settings.h"

namespace states::ny {

using dispatch::grids::column;
using dispatch::grids::EditorLayout;

EditorLayout nys45GridLayout() {
  EditorLayout layout{
      QStringLiteral("frmNYS45Wages"),
      QStringLiteral("NYS-45 Details"),
      QStringLiteral("HoursWages"),
      QStringLiteral("rowid"),
      QStringLiteral("EmpLastName"),
      {column(u"EmpSS", u"Social Security #"), column(u"EmpLastName", u"Last Name"),
       column(u"EmpFirstName", u"First Name"), column(u"EmpMiddle", u"Middle Name"),
       column(u"EmpTotalWages", u"UI Wages"), column(u"EmpTaxable", u"UI Taxable"),
       column(u"EmpYTDWages", u"QTR State Withheld"), column(u"AdjGrossWages", u"QTR NYC Withheld"),
       column(u"Date", u"QTR Yonkers Withheld"), column(u"GrossWages", u"Withholding Wages"),
       column(u"PITWithheld", u"YTD Tax Withheld")},
      12090,
      4320};
  // The annual withholding columns belong to the last return of the year.
  const bool lastReturn = shell::QuarterNumber == u"4" || shell::LastReturnOfYear == u"Y";
  // Positions count from zero, so 9 is GrossWages and 10 is PITWithheld in the list above. A
  // column inserted before them shifts both, and these indexes must move with it.
  layout.columns[9].hidden = !lastReturn;
  layout.columns[10].hidden = !lastReturn;
  layout.closeBox = true;
  layout.centred = false;
  return layout;
}

}  // namespace states::ny
