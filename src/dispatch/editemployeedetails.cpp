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
#include <initializer_list>

namespace dispatch {
namespace {

using shell::ReportCode;
namespace grids = dispatch::grids;

enum class Editor {
  None,
  De6Wages,
  GrossTaxable,
  Employees,
  Vendors,
  Nys45Wages,
  Alaska,
  HoursWages,
  TotalsDialog
};

// What follows the editor.
enum class After {
  Nothing,         // the edited rows are read as they are when the report is made
  CheckTable1,     // the added rows' names completed, nothing rebuilt
  Rebuild,         // names completed, then the report's builder over the reopened database
  RebuildNoCheck,  // the builder without completing names (the California wage list)
};

struct EditRow {
  std::initializer_list<ReportCode> codes;
  Editor editor;
  After after;
  const char16_t* pageTable = nullptr;  // the page table the builder writes, opened beside HoursWages
  platform::workdb::Recordset* pageRs = nullptr;  // ... into this recordset
  const char16_t* deleteQuery = nullptr;
};

// In order; the first row naming the chosen report wins.
const EditRow kRows[] = {
    {{ReportCode::CaDe6, ReportCode::CaDe3Quarterly, ReportCode::CaDe9},
     Editor::De6Wages,
     After::RebuildNoCheck,
     u"DE-6_Page",
     &shell::DE6PageRs,
     u"DeleteDE6"},
    {{ReportCode::CaDe7, ReportCode::CaDe3Annual}, Editor::TotalsDialog, After::Nothing},
    {{ReportCode::CaDe34}, Editor::Employees, After::Nothing},
    {{ReportCode::CaDe542}, Editor::Vendors, After::Nothing},
    {{ReportCode::IaContinuation}, Editor::GrossTaxable, After::Rebuild},
    {{ReportCode::NmDol903b}, Editor::GrossTaxable, After::Nothing},
    {{ReportCode::MiUa1017},
     Editor::GrossTaxable,
     After::Rebuild,
     u"MIUA1017",
     &shell::MIUA1017Rs,
     u"DeleteUA1017"},
    {{ReportCode::TxC3},
     Editor::GrossTaxable,
     After::Rebuild,
     u"CompanyInfo",
     &shell::CompanyInfoRs,
     u"DeleteComp"},
    {{ReportCode::GaDol4, ReportCode::VaVec21, ReportCode::AlUcWageFile},
     Editor::GrossTaxable,
     After::CheckTable1},
    {{ReportCode::TxC4, ReportCode::CoUitr1a},
     Editor::GrossTaxable,
     After::Rebuild,
     u"C4",
     &shell::C4Rs,
     u"DeleteC4"},
    {{ReportCode::AzUc018, ReportCode::FlUct6, ReportCode::MaForm1, ReportCode::IlUi340,
      ReportCode::NcNcui101},
     Editor::GrossTaxable,
     After::Rebuild},
    {{ReportCode::NyNys45}, Editor::Nys45Wages, After::Rebuild},
    {{ReportCode::AkContribution}, Editor::Alaska, After::Rebuild, u"AlaskaInfo", &shell::AlaskaInfoRs},
    {{ReportCode::NjWr30}, Editor::HoursWages, After::Rebuild},
    {{ReportCode::IlNewHire}, Editor::Employees, After::Nothing},
};

const EditRow* rowFor(ReportCode code) {
  for (const EditRow& row : kRows) {
    for (ReportCode c : row.codes) {
      if (c == code) return &row;
    }
  }
  return nullptr;
}

template <class F>
void showAndUnload() {
  base::port().showModal(&base::Form<F>::get());
  // Unloading lets go of the editor's shared connection before the program opens the file again.
  base::Form<F>::unload();
}

void showEditor(Editor editor) {
  switch (editor) {
    case Editor::De6Wages:
      return showAndUnload<grids::frmDE6Wages>();
    case Editor::GrossTaxable:
      return showAndUnload<grids::frmGrossTaxable>();
    case Editor::Employees:
      return showAndUnload<grids::frmEmployees>();
    case Editor::Vendors:
      return showAndUnload<grids::frmEmployees1>();
    case Editor::Nys45Wages:
      return showAndUnload<grids::frmNYS45Wages>();
    case Editor::Alaska:
      return showAndUnload<grids::frmAlaska>();
    case Editor::HoursWages:
      return showAndUnload<grids::frmHoursWages>();
    case Editor::None:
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
  shell::runReportHook(code, builderOf(code));
}

void rebuild(ReportCode code, const EditRow& row) {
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
    const QString reason = shell::currentFailureReason();
    if (row.pageRs) row.pageRs->close();
    shell::HoursWagesRs.close();
    shell::WorkDb.close();
    shell::stopOnUnexpectedError(u"EditEmployeeDetails", reason);
  }
}

// CheckTable1, and whether the action may go on.
bool completeNames() {
  shell::ContinueFlag = QStringLiteral("Y");
  shell::CheckTable1();
  return shell::ContinueFlag != u"N";
}

void editFor(ReportCode code) {
  const EditRow* row = rowFor(code);
  if (!row) return;
  if (row->editor == Editor::TotalsDialog) {
    // The company record is written first (View Form in data mode); the totals dialog follows only
    // when its checks passed and the record was written.
    ViewForm();
    if (DataReady != u"Y") return;
    shell::runReportHook(code, shell::ReportHook::DetailDialog);
    return;
  }
  showEditor(row->editor);
  switch (row->after) {
    case After::Nothing:
      return;
    case After::CheckTable1:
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

void EditEmployeeDetails() {
  shell::EditMode = QStringLiteral("Y");
  struct Restore {
    ~Restore() { shell::EditMode = QStringLiteral("N"); }
  } restore;
  editFor(shell::ChosenReport);
}

void installEditEmployeeDetails() {
  shell::mainWindowCommands().editEmployeeDetails = &EditEmployeeDetails;
  // The UC-2A's details are its employees' rows: the grid, then its figures worked out again.
  shell::registerReportHook(ReportCode::PaUc2a, shell::ReportHook::DetailDialog, [] {
    if (!showEmployeeDetailGrid()) return;
    rebuild(ReportCode::PaUc2a, EditRow{{}, Editor::HoursWages, After::RebuildNoCheck});
  });
}

bool showEmployeeDetailGrid() {
  showAndUnload<grids::frmHoursWages>();
  return completeNames();
}

}  // namespace dispatch
