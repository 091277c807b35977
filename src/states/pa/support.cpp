#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"

namespace states::pa {
namespace {

using shell::ReportCode;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  // The UC-2A's details are its employees' rows.
  dispatch::registerDetailGrid(ReportCode::PaUc2a);
  dispatch::registerBuilderTables(ReportCode::PaUc2a, {Table::HoursWages});
}

}  // namespace states::pa
