#include "shell/reportregistry.h"

#include "shell/commands.h"

#include <map>
#include <utility>

namespace shell {
namespace {

using Build = std::function<base::BuildResult()>;

std::map<std::pair<ReportCode, ReportHook>, Build>& registry() {
  static std::map<std::pair<ReportCode, ReportHook>, Build> hooks;
  return hooks;
}

std::function<void(ReportCode, ReportHook)>& listener() {
  static std::function<void(ReportCode, ReportHook)> told;
  return told;
}

QString reportTitle(ReportCode code) {
  const Report* report = findReport(code);
  if (!report) return QStringLiteral("report %1").arg(codeNumber(code));
  return u'"' + report->titleText() + u'"';
}

QString describe(ReportCode code, ReportHook kind) {
  const QString title = reportTitle(code);
  switch (kind) {
    case ReportHook::FiguresAfterGathering:
      return QStringLiteral("Working out the figures of ") + title;
    case ReportHook::DetailsAfterGathering:
      return QStringLiteral("Working out the detail figures of ") + title;
    case ReportHook::ImportEnd:
      return QStringLiteral("Making the pages and figures of ") + title;
    case ReportHook::CompanyDataBuilder:
      return QStringLiteral("Filling in the company data of ") + title;
    case ReportHook::DetailDialog:
      return QStringLiteral("The detail dialog of ") + title;
    case ReportHook::FormOutput:
      return QStringLiteral("The form of ") + title;
    case ReportHook::FrameDetails:
      return QStringLiteral("The details of ") + title;
    case ReportHook::RatesDialog:
      return QStringLiteral("The rates of ") + title;
    case ReportHook::FileDialog:
      return QStringLiteral("The electronic file of ") + title;
    case ReportHook::ReportChosen:
      return QStringLiteral("Choosing ") + title;
  }
  return title;
}

}  // namespace

void registerReportHook(ReportCode code, ReportHook kind, std::function<void()> routine) {
  Build build;
  if (routine) {
    build = [routine = std::move(routine)] {
      routine();
      return base::BuildResult::made();
    };
  }
  registry()[{code, kind}] = std::move(build);
}

void registerReportBuild(ReportCode code, ReportHook kind, std::function<base::BuildResult()> build) {
  registry()[{code, kind}] = std::move(build);
}

bool hasReportHook(ReportCode code, ReportHook kind) {
  const auto it = registry().find({code, kind});
  return it != registry().end() && it->second;
}

base::BuildResult runReportBuild(ReportCode code, ReportHook kind) {
  if (listener()) listener()(code, kind);
  const auto it = registry().find({code, kind});
  // A copy: the routine may register again while it runs.
  const Build build = it == registry().end() ? Build() : it->second;
  base::BuildResult result = base::BuildResult::stopped();
  // Without a build, runCommand says this part is not available and the result stays stopped.
  const std::function<void()> run = build ? std::function<void()>([&] { result = build(); }) : nullptr;
  runCommand(run, describe(code, kind));
  return result;
}

bool runReportHook(ReportCode code, ReportHook kind) {
  const base::BuildResult result = runReportBuild(code, kind);
  base::showBuildFailure(result);
  return result.isMade();
}

void setReportHookListener(std::function<void(ReportCode, ReportHook)> told) { listener() = std::move(told); }

void resetReportRegistry() { registry().clear(); }

}  // namespace shell
