/*
 * Describes the grid in which the employees' occupation and geographic codes stand beside their
 * wages, as one layout value built anew at each call.
 */
#include "states/ak/contributiongrid.h"

namespace states::ak {

using dispatch::grids::column;
using dispatch::grids::EditorLayout;

// The layout is filled by position, so the strings, the column list and the two numbers must keep
// this order.
EditorLayout contributionGridLayout() {
  // The headers are the field names of the query.
  EditorLayout layout{QStringLiteral("frmAlaska"),
                      QStringLiteral("PullAlaska"),
                      QStringLiteral("PullAlaska"),
                      QStringLiteral("ID"),
                      QStringLiteral("EmpLastName"),
                      {column(u"EmpSS", u""), column(u"EmpLastName", u""), column(u"EmpMiddle", u""),
                       column(u"EmpFirstName", u""), column(u"EmpTotalWages", u""),
                       column(u"EmpTaxable", u""), column(u"Occupation", u""), column(u"Geographic", u"")},
                      13545,
                      3945};
  layout.closeBox = true;
  return layout;
}

}  // namespace states::ak
