/*
 * Tells the dispatch code what surrounds the California reports: which boxes are checked, how
 * people or totals are edited, and which reports can be printed instead of filled in. The tables
 * are constant data, looked up later by report code. Reports share them where their frames share
 * boxes, so changing one row changes each report that lists it. The output and dialog hooks of the
 * two annual returns are set in registerTotalsReports and build on the choices made here.
 */
#include "states/support.h"

#include "dispatch/companyinfo.h"
#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "dispatch/reports/printedreports.h"
#include "shell/workdatabase.h"
#include "states/ca/companycolumns.h"
#include "states/ca/de6grid.h"
#include "states/common/quarterwages.h"

namespace states::ca {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using Table = dispatch::BuilderTable;
using dispatch::EntryCheck;
using dispatch::EntryRule;

// The DE-6 frame's month boxes.
constexpr EntryCheck kDe6Months[] = {
    dispatch::monthCountCheck("Text2", 1),
    dispatch::monthCountCheck("Text4", 2),
    dispatch::monthCountCheck("Text5", 3),
};

// The annual "DE-6 Details" layout (DE-7 and DE-3 annual household). The DE-7 also needs the federal
// employer ID.
constexpr EntryCheck kDe7FederalId[] = {
    {.box = "Text11",
     .message = u"Federal ID # not filled in",
     .title = dispatch::kFederalIdTitle,
     .focus = "Text11"},
};
// Shared by the DE 9, the DE-7 and the annual DE-3. NumericOrBlank lets an empty box pass, so only
// text that is no number is refused.
constexpr EntryCheck kPreviousPayments[] = {
    {.box = "Text14",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Previous Payments Not Numeric",
     .title = u"Invalid Previous Payments",
     .focus = "Text14"},
};
// Each box is paired with its own rate target, Text15 with CaUi and Text16 with CaEtt; crossing
// them would take one rate for the other. Both annual returns use the pair.
constexpr EntryCheck kCaRates[] = {
    {.box = "Text15",
     .rule = EntryRule::Rate,
     .message = u"Enter a valid Unemployment Insurance Rate for the appropriate period. For your rate, see "
                u"DE-7 form sent to you by the Employment Development Department",
     .title = u"UI Rate",
     .focus = "Text15",
     .rate = dispatch::RateTarget::CaUi},
    {.box = "Text16",
     .rule = EntryRule::Rate,
     .message = u"Enter a valid ETT Rate for the appropriate period.",
     .title = u"ETT Rate",
     .focus = "Text16",
     .rate = dispatch::RateTarget::CaEtt},
};

// The DE-88 frame's preparer phone, printed on the coupon.
constexpr EntryCheck kDe88Phone[] = {
    dispatch::phoneCheck(dispatch::BoxPlace::MainWindow, "MaskEdBox6", u"Preparers Phone Number"),
};

// Answers by the tick box at the moment it is called, which is why it is registered as a function
// and not as a fixed name.
std::optional<QString> de6ReportFile() {
  if (dispatch::printOptionChosen("Check7")) return std::nullopt;
  return QStringLiteral("PayDE6.rpt");
}

// Without a file name the DE-7 output hook opens the filled PDF; with one it runs the printed
// report.
std::optional<QString> de7ReportFile() {
  if (dispatch::printOptionChosen("Check8")) return std::nullopt;
  return QStringLiteral("PayDE7.rpt");
}

}  // namespace

void registerSupport() {
  registerCompanyColumns();
  dispatch::registerEntryChecks(ReportCode::CaDe542,
                                {dispatch::kAccountChecks, dispatch::kCompanyBlockChecks});
  for (const ReportCode code : {ReportCode::CaDe6, ReportCode::CaDe3Quarterly})
    dispatch::registerEntryChecks(code,
                                  {dispatch::kAccountChecks, kDe6Months, dispatch::kCompanyBlockChecks});
  // The DE 9 frame shows "Previous Payments" and the return uses it.
  dispatch::registerEntryChecks(ReportCode::CaDe9, {dispatch::kAccountChecks, kDe6Months, kPreviousPayments,
                                                    dispatch::kCompanyBlockChecks});
  dispatch::registerEntryChecks(
      ReportCode::CaDe7,
      {dispatch::kAccountChecks, kDe7FederalId, kPreviousPayments, kCaRates, dispatch::kCompanyBlockChecks});
  dispatch::registerEntryChecks(ReportCode::CaDe3Annual, {dispatch::kAccountChecks, kPreviousPayments,
                                                          kCaRates, dispatch::kCompanyBlockChecks});
  // Unlike the other reports given checks here, the DE-88 goes without kAccountChecks.
  dispatch::registerEntryChecks(ReportCode::CaDe88, {dispatch::kCompanyBlockChecks, kDe88Phone});

  for (const ReportCode code : {ReportCode::CaDe6, ReportCode::CaDe3Quarterly, ReportCode::CaDe9}) {
    // All three reports edit the same DE-6_Page rows, so the table name, the recordset and the
    // delete query must keep naming the same pages. The recordset is passed by address, so its
    // state at the time of use counts, not the one at registration.
    dispatch::registerEmployeeEditing(code, {.editor = Editor::OwnGrid,
                                             .layout = &de6GridLayout,
                                             .after = After::RebuildNoCheck,
                                             .pageTable = u"DE-6_Page",
                                             .pageRs = &shell::DE6PageRs,
                                             .deleteQuery = u"DeleteDE6"});
    dispatch::registerBuilderTables(code, {Table::De6Page});
  }
  // These are edited as totals, so no grid layout or page table is given; the dialog itself is the
  // DetailDialog hook.
  for (const ReportCode code : {ReportCode::CaDe7, ReportCode::CaDe3Annual})
    dispatch::registerEmployeeEditing(code, {.editor = Editor::TotalsDialog});
  dispatch::registerEmployeeEditing(ReportCode::CaDe34, {.editor = Editor::Employees});
  dispatch::registerEmployeeEditing(ReportCode::CaDe542, {.editor = Editor::Vendors});
  for (const ReportCode code : {ReportCode::CaDe34, ReportCode::CaDe542})
    dispatch::registerBuilderTables(code, {Table::Employees});

  // Printed instead of filled in when "Use Acrobat Reader" is not ticked; their output is registered
  // with the forms.
  common::registerAgencyWageList(ReportCode::CaDe6, {.file = &de6ReportFile});
  dispatch::registerPrintedReport(ReportCode::CaDe7, {.file = &de7ReportFile});
}

}  // namespace states::ca
