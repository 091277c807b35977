/*
 * Describes the wage editing grid as data: its table, key, sort column, headings and checks. The
 * chosen report decides the caption and whether the taxable wage columns appear, so a report must
 * be chosen before the call.
 */
#include "states/ca/de6grid.h"

#include "shell/catalogue.h"
#include "shell/selection.h"

namespace states::ca {

using dispatch::grids::CellCheck;
using dispatch::grids::column;
using dispatch::grids::EditorLayout;
using dispatch::grids::firstNameColumn;
using dispatch::grids::lastNameColumn;
using dispatch::grids::ssnColumn;

EditorLayout de6GridLayout() {
  const shell::Report& report = shell::chosenReport();
  // The quarterly DE-6 layout lists the quarter's wages only; the others add the taxable wages.
  const bool quarterly = report.frame == shell::DetailFrame::De6Quarterly;
  // A report without a caption of its own gets the DE-9 one.
  EditorLayout layout{
      QStringLiteral("frmDE6Wages"),
      report.gridCaption ? QString::fromUtf16(report.gridCaption) : QStringLiteral("DE-9 Wage Details"),
      QStringLiteral("HoursWages"),
      QStringLiteral("rowid"),
      QStringLiteral("EmpLastName"),
      {ssnColumn(), firstNameColumn(), column(u"EmpMiddle", u"Middle"), lastNameColumn(),
       column(u"GrossWages", u"Subject Wages", CellCheck::Numeric),
       column(u"AdjGrossWages", u"PIT Wages", CellCheck::Numeric),
       column(u"PITWithheld", u"PIT Withheld", CellCheck::Numeric)},
      16590,
      4470};
  // Added before the wage plan, so that column stays last: eight columns for the quarterly frame,
  // ten for the others.
  if (!quarterly) {
    layout.columns.push_back(column(u"EmpYTDWages", u"SUI Taxable"));
    layout.columns.push_back(column(u"EmpTotalWages", u"SDI Taxable"));
  }
  layout.columns.push_back(column(u"Date", u"Wage Plan"));
  return layout;
}

}  // namespace states::ca
