#pragma once
// The report registry: for each report code, the routines of the layers above the shell that serve
// that report, registered at start-up by the module that owns them (federal/, states/, ...). The
// lower layers run a report's routine through here by code and kind, so they never reach upwards,
// and a reader finds in the registrations every routine that serves a report.
//
// A kind of routine nobody has registered for a code does nothing; running it tells the user that
// this part of the report is not available in this version (through shell::runCommand) and returns
// false, so no caller mistakes it for done. An exception a routine throws reaches the caller.
//
// A routine that builds a return or a file is registered as a build (registerReportBuild): it
// returns its base::BuildResult, which its runner hands to the caller, or, run as a plain hook,
// shows when it failed. A build cannot be registered as a plain hook, whose result would be lost.

#include "base/buildresult.h"
#include "shell/catalogue.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace shell {

enum class ReportHook {
  FiguresAfterGathering,  // Get Payroll Data: the report's figures once its payroll and payments are read
  DetailsAfterGathering,  // Get Payroll Data, after its road whatever the outcome: the detail dialog filled
                          // from what was gathered, loaded and not shown
  ImportEnd,              // the page builder or figure step the tax-item payroll import runs at its end
  CompanyDataBuilder,     // steps run when the company and period data reach the database (View Form)
  DetailDialog,           // View Details
  FormOutput,             // View Form: the filled return or printed report
  FrameDetails,           // the report's own detail frame's "View Details", beside the shared one
  RatesDialog,            // "Edit Rates": the rates dialog, once View Form in data mode has run
  FileDialog,             // "Create XML for Electronic Filing": the file dialog, once View Form passed
  ReportChosen,           // not a command: the report was chosen and its loaded details dialog goes
                          // (kDiscardAlA1Details); run only when registered, and silently
};

// Registers (or replaces) the routine of that kind for the report.
void registerReportHook(ReportCode code, ReportHook kind, std::function<void()> routine);
template <class Build>
requires std::same_as<std::invoke_result_t<Build&>, base::BuildResult>
void registerReportHook(ReportCode code, ReportHook kind, Build routine) = delete;  // registerReportBuild
// Registers (or replaces) the build of that kind for the report.
void registerReportBuild(ReportCode code, ReportHook kind, std::function<base::BuildResult()> build);
bool hasReportHook(ReportCode code, ReportHook kind);
// Runs the registered routine and returns true; without one, says so and returns false. A build's
// failure is shown (base::showBuildFailure), and a build not made returns false.
bool runReportHook(ReportCode code, ReportHook kind);
// Runs the registered routine and gives its result for the caller to show: a plain hook's is made;
// without a routine, it says so and the result is stopped.
[[nodiscard]] base::BuildResult runReportBuild(ReportCode code, ReportHook kind);

// Told of every routine run through the registry, registered or not, before it runs: the check
// that walks the whole report table sees which report's routine each button reached. Empty: none.
void setReportHookListener(std::function<void(ReportCode, ReportHook)> listener);

// Forgets every registration; tests call it.
void resetReportRegistry();

}  // namespace shell
