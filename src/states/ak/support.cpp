/*
 * Registers what the shared dispatch code needs for the Alaska report: its entry checks, the way
 * its employees are edited, and its two builder tables.
 */
#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "shell/workdatabase.h"
#include "states/ak/contributiongrid.h"

namespace states::ak {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;

}  // namespace

void registerSupport() {
  dispatch::registerEntryChecks(ReportCode::AkContribution,
                                {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  // The layout is passed as a function, so it is built when asked for and not at registration. The
  // table name and the recordset must both mean AlaskaInfo, where CalcAlaska1004 adds the blank
  // code rows.
  dispatch::registerEmployeeEditing(ReportCode::AkContribution, {.editor = Editor::OwnGrid,
                                                                 .layout = &contributionGridLayout,
                                                                 .after = After::Rebuild,
                                                                 .pageTable = u"AlaskaInfo",
                                                                 .pageRs = &shell::AlaskaInfoRs});
  dispatch::registerBuilderTables(ReportCode::AkContribution, {Table::HoursWages, Table::AlaskaInfo});
}

}  // namespace states::ak
