#include "states/support.h"

#include "dispatch/editemployeedetails.h"
#include "dispatch/entrychecks.h"
#include "dispatch/reports/printedreports.h"
#include "payroll/totals.h"
#include "shell/reportregistry.h"
#include "shell/workdatabase.h"
#include "states/common/pagetables.h"
#include "states/common/quarterwages.h"
#include "states/tx/c3page.h"
#include "states/tx/companycolumns.h"

namespace states::tx {
namespace {

using shell::ReportCode;
using Editor = dispatch::EmployeeEditor;
using After = dispatch::AfterEditing;
using dispatch::EntryCheck;
using dispatch::EntryRule;

// The "TX C-3 Details" frame; a blank amount passes, and penalty, interest and balance become 0.00.
constexpr EntryCheck kTxC3Frame[] = {
    dispatch::kAccountChecks[0],
    dispatch::monthCountCheck("Text23", 1),
    dispatch::monthCountCheck("Text18", 2),
    dispatch::monthCountCheck("Text24", 3),
    {.box = "Text11",
     .message = u"Federal ID # not filled in",
     .title = dispatch::kFederalIdTitle,
     .focus = "Text11"},
    {.box = "Text27",
     .rule = EntryRule::Rate,
     .message = dispatch::kUiRateMessage,
     .title = u"UI Rate",
     .focus = "Text27",
     .rate = dispatch::RateTarget::StateUi},
    {.box = "Text22",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Gross Wages Not Numeric",
     .title = u"Invalid Gross Wages",
     .focus = "Text22"},
    {.box = "Text28",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Taxable Wages Not Numeric",
     .title = u"Invalid Taxable Wages",
     .focus = "Text28"},
    {.box = "Text25",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Penalty Not Numeric",
     .title = u"Invalid Penalty",
     .focus = "Text25",
     .defaultText = u"0.00"},
    {.box = "Text62",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Interest Not Numeric",
     .title = u"Invalid Interest",
     .focus = "Text62",
     .defaultText = u"0.00"},
    {.box = "Text26",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Balance Not Numeric",
     .title = u"Invalid Balance",
     .focus = "Text26",
     .defaultText = u"0.00"},
    {.box = "Text30",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Tax Due Not Numeric",
     .title = u"Invalid Tax Due",
     .focus = "Text30"},
    {.box = "Text29",
     .rule = EntryRule::NumericOrBlank,
     .message = u"Total Due Not Numeric",
     .title = u"Invalid Total Due",
     .focus = "Text29"},
    dispatch::phoneCheck(dispatch::BoxPlace::MainWindow, "MaskEdBox1", u"Telephone #"),
};

// The printed reports' files by the paper chosen; the two reports pair their green-form choices with
// the file suffixes in opposite ways.
std::optional<QString> c3ReportFile() {
  if (dispatch::printOptionChosen("Option8")) return QStringLiteral("TXPay2.rpt");
  if (dispatch::printOptionChosen("Option9")) return QStringLiteral("TXPay2P.rpt");
  return QStringLiteral("TXPay2PA.rpt");
}

std::optional<QString> c4ReportFile() {
  if (dispatch::printOptionChosen("Option7")) return QStringLiteral("TXPay1.rpt");
  if (dispatch::printOptionChosen("Option6")) return QStringLiteral("TXPay1P.rpt");
  return QStringLiteral("TXPay1PA.rpt");
}

// The C-4 continuation sheets: twenty-three employees a page by last name, with page totals; the
// C-3 carries the quarter's totals.
void CreateC4Pages() {
  payroll::EmployeeCount = 0;
  payroll::EmployeeCount = common::buildPageTable(shell::C4Rs, {.linesPerPage = 23,
                                                                .order = QStringLiteral("EmpLastName"),
                                                                .pageTotals = true,
                                                                .grand = common::GrandTotals::Never});
}

}  // namespace

void registerSupport() {
  registerCompanyColumns();
  dispatch::registerEntryChecks(ReportCode::TxC3, {kTxC3Frame, dispatch::kCompanyBlockChecks});
  dispatch::registerEmployeeEditing(ReportCode::TxC3, {.editor = Editor::GrossTaxable,
                                                       .after = After::Rebuild,
                                                       .pageTable = u"CompanyInfo",
                                                       .pageRs = &shell::CompanyInfoRs,
                                                       .deleteQuery = u"DeleteComp"});
  dispatch::registerEmployeeEditing(ReportCode::TxC4, {.editor = Editor::GrossTaxable,
                                                       .after = After::Rebuild,
                                                       .pageTable = u"C4",
                                                       .pageRs = &shell::C4Rs,
                                                       .deleteQuery = u"DeleteC4"});
  shell::registerReportBuild(ReportCode::TxC3, shell::ReportHook::ImportEnd, &CreateC3Page);
  shell::registerReportHook(ReportCode::TxC4, shell::ReportHook::ImportEnd, &CreateC4Pages);
  common::registerAgencyWageList(ReportCode::TxC3, {.file = &c3ReportFile, .ships = true, .note = [] {
                                                      common::notePageTableCuts(shell::CompanyInfoRs);
                                                    }});
  common::registerAgencyWageList(ReportCode::TxC4, {.file = &c4ReportFile, .ships = true, .note = [] {
                                                      common::notePageTableCuts(shell::C4Rs);
                                                    }});
}

}  // namespace states::tx
