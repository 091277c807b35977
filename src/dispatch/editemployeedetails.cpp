#include "dispatch/editemployeedetails.h"

#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/grids/grideditor.h"
#include "dispatch/viewform.h"
#include "payroll/cawagelist.h"
#include "platform/runerror.h"
#include "shell/commands.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <QtCore/QString>
#include <map>
#include <set>

namespace dispatch {
namespace {

using shell::ReportCode;
namespace grids = dispatch::grids;

using Editor = EmployeeEditor;
using After = AfterEditing;

std::map<ReportCode, EmployeeEditing>& registeredEditing() {
  static std::map<ReportCode, EmployeeEditing> editing;
  return editing;
}

std::set<ReportCode>& detailGrids() {
  static std::set<ReportCode> codes;
  return codes;
}

const EmployeeEditing* editingFor(ReportCode code) {
  const auto it = registeredEditing().find(code);
  return it == registeredEditing().end() ? nullptr : &it->second;
}

template <class F>
void showAndUnload() {
  base::port().showModal(&base::Form<F>::get());
  // Unloading lets go of the editor's shared connection before the program opens the file again.
  base::Form<F>::unload();
}

void showEditor(const EmployeeEditing& row) {
  switch (row.editor) {
    case Editor::OwnGrid:
      if (row.layout) grids::showGridEditor(row.layout());
      return;
    case Editor::GrossTaxable:
      return showAndUnload<grids::frmGrossTaxable>();
    case Editor::Employees:
      return showAndUnload<grids::frmEmployees>();
    case Editor::Vendors:
      return showAndUnload<grids::frmEmployees1>();
    case Editor::HoursWages:
      return showAndUnload<grids::frmHoursWages>();
    case Editor::TotalsDialog:
      return;
  }
}

// The step Get Payroll Data runs to make the report's pages or figures.
shell::ReportHook builderOf(ReportCode code) {
  return shell::reportOf(code).has(shell::kImportEndStep) ? shell::ReportHook::ImportEnd
                                                          : shell::ReportHook::FiguresAfterGathering;
}

// What the report derives from its employee rows, made again from the rows as edited: a report with
// a California wage list gets its counts, totals and pages as its gathering left them (every return,
// page and file of the quarter reads those); any other runs its gathering's closing step.
void deriveFromRows(ReportCode code) {
  const shell::Report& report = shell::reportOf(code);
  if (report.wageListSlots > 0) {
    payroll::CalcNoEmployees(report.wageListSlots);
    shell::showMonthCounts();
    return;
  }
  // A step that fails goes the way of any failure of the rebuild.
  const base::BuildResult step = shell::runReportBuild(code, builderOf(code));
  if (step.isFailure()) throw platform::RunError(step.number(), step.sentence());
}

void rebuild(ReportCode code, const EmployeeEditing& row) {
  try {
    shell::OpenWorkDb();
    shell::HoursWagesRs = shell::WorkDb.openTable(QStringLiteral("HoursWages"));
    platform::workdb::Recordset* page = row.pageRs;
    if (page) *page = shell::WorkDb.openTable(QString::fromUtf16(row.pageTable));
    if (row.deleteQuery) shell::WorkDb.execute(QString::fromUtf16(row.deleteQuery));
    deriveFromRows(code);
    if (page) page->close();
    shell::HoursWagesRs.close();
    shell::WorkDb.close();
  } catch (...) {
    if (row.pageRs) row.pageRs->close();
    shell::HoursWagesRs.close();
    shell::WorkDb.close();
    shell::stopOnFailure(u"EditEmployeeDetails");
  }
}

// CheckTable1, and whether the action may go on.
bool completeNames() {
  shell::ContinueFlag = QStringLiteral("Y");
  shell::CheckTable1();
  return shell::ContinueFlag != u"N";
}

void editFor(ReportCode code) {
  const EmployeeEditing* row = editingFor(code);
  if (!row) return;
  if (row->editor == Editor::TotalsDialog) {
    // The company record is written first (View Form in data mode); the totals dialog follows only
    // when its checks passed and the record was written.
    ViewForm();
    if (DataReady != u"Y") return;
    shell::runReportHook(code, shell::ReportHook::DetailDialog);
    return;
  }
  showEditor(*row);
  switch (row->after) {
    case After::Nothing:
      return;
    case After::CompleteNames:
      completeNames();
      return;
    case After::Rebuild:
      if (!completeNames()) return;
      rebuild(code, *row);
      return;
    case After::RebuildNoCheck:
      rebuild(code, *row);
      return;
  }
}

}  // namespace

void registerEmployeeEditing(ReportCode code, const EmployeeEditing& editing) {
  registeredEditing()[code] = editing;
}

void registerDetailGrid(ReportCode code) { detailGrids().insert(code); }

void EditEmployeeDetails() {
  shell::EditMode = QStringLiteral("Y");
  struct Restore {
    ~Restore() { shell::EditMode = QStringLiteral("N"); }
  } restore;
  editFor(shell::ChosenReport);
}

void installEditEmployeeDetails() {
  shell::mainWindowCommands().editEmployeeDetails = &EditEmployeeDetails;
  // Such a report's details are its employees' rows: the grid, then its figures worked out again.
  for (const ReportCode code : detailGrids()) {
    shell::registerReportHook(code, shell::ReportHook::DetailDialog, [code] {
      if (!showEmployeeDetailGrid()) return;
      rebuild(code, EmployeeEditing{.editor = Editor::HoursWages, .after = After::RebuildNoCheck});
    });
  }
}

bool showEmployeeDetailGrid() {
  showAndUnload<grids::frmHoursWages>();
  return completeNames();
}

}  // namespace dispatch
