#include "dispatch/viewform.h"

#include "base/boxes.h"
#include "base/cutnotes.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "dispatch/companyinfo.h"
#include "dispatch/entrychecks.h"
#include "dispatch/formfill.h"
#include "dispatch/reports/printedreports.h"
#include "payroll/totals.h"
#include "shell/commands.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"

#include <QtGui/QGuiApplication>
#include <map>

namespace dispatch {

QString DataReady;

namespace {

std::map<shell::ReportCode, std::function<QWidget*()>>& checkedDialogs() {
  static std::map<shell::ReportCode, std::function<QWidget*()>> dialogs;
  return dialogs;
}

QWidget* checkedDialogOf(shell::ReportCode code) {
  const auto it = checkedDialogs().find(code);
  return it == checkedDialogs().end() || !it->second ? nullptr : it->second();
}

// Runs the chosen report's entry checks over the boxes; true when all pass.
bool entriesPass() {
  const shell::ReportCode code = shell::ChosenReport;
  std::vector<const EntryCheck*> checks = entryChecksOf(code, shell::SelectedYear, shell::QuarterNumber);
  QWidget* dialog = nullptr;
  const bool readsDialog = std::any_of(
      checks.begin(), checks.end(), [](const EntryCheck* c) { return c->place == BoxPlace::DetailDialog; });
  if (readsDialog) {
    dialog = checkedDialogOf(code);
    if (!dialog) {
      std::erase_if(checks, [](const EntryCheck* c) { return c->place == BoxPlace::DetailDialog; });
    }
  }
  EntryBoxes boxes;
  boxes.mainWindow = shell::mainWindowEntries();
  if (dialog) boxes.detailDialog = base::boxTextsOf(*dialog);

  const EntryOutcome outcome = checkEntries(checks, boxes);
  for (const BoxDefault& d : outcome.defaults) {
    if (d.place == BoxPlace::MainWindow) {
      shell::setMainWindowEntry(d.box, d.text);
    } else if (dialog) {
      base::setBoxText(*dialog, d.box, d.text);
    }
  }
  if (outcome.stateUiRate) payroll::StateUiRate = *outcome.stateUiRate;
  if (outcome.caUiRate) payroll::CaUiRate = *outcome.caUiRate;
  if (outcome.caEttRate) payroll::CaEttRate = *outcome.caEttRate;
  if (!outcome.refusal) return true;
  base::msgBox(outcome.refusal->message, base::Buttons::Ok, outcome.refusal->title);
  if (!outcome.refusal->focus.isEmpty()) {
    shell::focusMainWindowBox(outcome.refusal->focus);
  }
  return false;
}

// Every return prints the company's city, state and ZIP code from its city line: one whose ZIP code
// cannot be a ZIP code is refused before the company record is written and a form is made from it.
// The program's own general reports and the reports whose file comes from a frame's button show no
// return.
bool cityLinePasses(const shell::Report& report) {
  if (isGeneralReport(report.code) || report.has(shell::kCreateFileButton)) return true;
  const std::optional<CityLineRefusal> refusal = cityLineZipRefusal(shell::employerBlock());
  if (!refusal) return true;
  base::msgBox(refusal->message, base::Buttons::Ok, QString::fromUtf16(kNameTitle));
  shell::focusMainWindowBox(QString::fromLatin1(refusal->box));
  return false;
}

struct Hourglass {
  Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

void ViewForm() {
  DataReady = QStringLiteral("N");
  takeFormCuts();  // only the cuts of the return made now are told of
  shell::checkMainWindowFields();
  if (shell::ContinueFlag == u"N") return;
  shell::ContinueFlag = QStringLiteral("N");
  if (!entriesPass()) return;
  if (shell::EditMode != u"Y" && !cityLinePasses(shell::chosenReport())) return;
  shell::ContinueFlag = QStringLiteral("Y");
  if (!GetCompanyInfo()) return;
  DataReady = QStringLiteral("Y");
  if (shell::EditMode == u"Y") return;

  const shell::Report& report = shell::chosenReport();
  // Its file comes from the frame's "Create File" button: there is no form to show.
  if (report.has(shell::kCreateFileButton)) {
    base::msgBox(
        QStringLiteral("\"%1\" has no form to view: its file is made with the \"Create File\" button "
                       "of its details frame.")
            .arg(report.titleText()));
    return;
  }
  bool produced = false;
  {
    const Hourglass hourglass;
    produced = shell::runReportHook(report.code, shell::ReportHook::FormOutput);
  }
  if (!produced) shell::ContinueFlag = QStringLiteral("N");
  if (produced) {
    tellFormCuts();
  } else {
    takeFormCuts();  // a return not made has nothing to tell of
  }
}

void ViewDetails() {
  const shell::Report& report = shell::chosenReport();
  if (report.stateIdLength > 0 && shell::employerBlock().stateId.size() != report.stateIdLength) {
    base::msgBox(
        QStringLiteral("Invalid State ID. State ID must be %1 characters").arg(report.stateIdLength));
    return;
  }
  shell::runReportHook(report.code, shell::ReportHook::DetailDialog);
}

void registerCheckedDialog(shell::ReportCode code, std::function<QWidget*()> dialog) {
  checkedDialogs()[code] = std::move(dialog);
}

void installViewCommands() {
  shell::setBeforeShowingStep(tellFormCuts);
  shell::mainWindowCommands().viewForm = [] { ViewForm(); };
  shell::mainWindowCommands().viewDetails = [] { ViewDetails(); };
}

void resetViewFormState() {
  DataReady.clear();
  takeFormCuts();
  checkedDialogs().clear();
}

}  // namespace dispatch
