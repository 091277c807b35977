#include "dispatch/reports/printedreports.h"

#include "base/buildresult.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "dispatch/formfill.h"
#include "shell/frmqbopt.h"
#include "shell/pdfshow.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <map>
#include <utility>

namespace dispatch {

platform::reports::ReportControl Report1;

namespace {

using shell::ReportCode;

// The general printed reports: one report file whatever the options, and whether the employee
// sort setting orders them. Their report files ship.
struct GeneralReport {
  ReportCode code;
  const char16_t* file;
  bool sortByEmployee;
};

constexpr GeneralReport kGeneralReports[] = {
    {ReportCode::UnemploymentWithTaxable, u"USPay2.rpt", true},
    {ReportCode::UnemploymentWithoutTaxable, u"USPay1.rpt", true},
    {ReportCode::UnemploymentWithExcess, u"USPay3.rpt", true},
    {ReportCode::JournalLandscape, u"PayJDL.rpt", false},
    {ReportCode::JournalPortrait, u"PayJDP.rpt", false},
    {ReportCode::JournalSummary, u"PayJSN.rpt", false},
    {ReportCode::QuarterlyFuta, u"FUTA.rpt", true},
};

std::map<ReportCode, PrintedReport>& registeredReports() {
  static std::map<ReportCode, PrintedReport> reports;
  return reports;
}

const PrintedReport* registeredReport(ReportCode code) {
  const auto it = registeredReports().find(code);
  return it == registeredReports().end() ? nullptr : &it->second;
}

const GeneralReport* generalReport(ReportCode code) {
  for (const GeneralReport& report : kGeneralReports) {
    if (report.code == code) return &report;
  }
  return nullptr;
}

}  // namespace

std::function<std::optional<QString>()> fixedReportFile(const char16_t* name) {
  return [name]() -> std::optional<QString> { return QString::fromUtf16(name); };
}

void registerPrintedReport(ReportCode code, PrintedReport report) {
  registeredReports()[code] = std::move(report);
}

bool printOptionChosen(const char* name) { return shell::mainWindowOptionChosen(QString::fromLatin1(name)); }

std::optional<QString> printedReportFile(ReportCode code) {
  if (const GeneralReport* general = generalReport(code)) return QString::fromUtf16(general->file);
  const PrintedReport* report = registeredReport(code);
  if (!report || !report->file) return std::nullopt;
  return report->file();
}

bool isGeneralReport(ReportCode code) { return generalReport(code) != nullptr; }

bool reportSortsByEmployee(ReportCode code) {
  if (const GeneralReport* general = generalReport(code)) return general->sortByEmployee;
  const PrintedReport* report = registeredReport(code);
  return report && report->sortByEmployee;
}

QString employeeSortField(const QString& sortOrder) {
  return sortOrder == u"SS" ? QStringLiteral("+{HoursWages.EmpSS}")
                            : QStringLiteral("+{HoursWages.EmpLastName}");
}

int marginFromBox(const QString& text) {
  return static_cast<int>(std::floor(base::leadingValue(text.trimmed()) / 100.0 * 1200.0));
}

void runPrintedReport(ReportCode code) {
  // Reading the boxes loads the Report Options dialog, hidden, whose load fills them from the settings.
  const shell::frmQBOpt& options = base::Form<shell::frmQBOpt>::get();
  Report1.MarginTop = marginFromBox(options.Text11->text());
  Report1.MarginLeft = marginFromBox(options.Text12->text());
  Report1.DataFiles = QStringList{shell::WorkDbPath()};
  const std::optional<QString> file = printedReportFile(code);
  if (!file) return;
  if (const PrintedReport* report = registeredReport(code); report && report->check) {
    std::optional<QString> refused;
    try {
      report->check();
    } catch (const base::Refusal& refusal) {
      refused = refusal.text();
    } catch (const std::exception& error) {
      refused = QStringLiteral("The report could not be printed. ") + QString::fromUtf8(error.what());
    }
    if (refused) {
      // An earlier report of that name is not this run's.
      QFile::remove(shell::WorkDir + QFileInfo(*file).completeBaseName() + QStringLiteral(".pdf"));
      shell::ContinueFlag = QStringLiteral("N");
      base::msgBox(*refused, base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
      return;
    }
  }
  if (reportSortsByEmployee(code))
    Report1.SortFields = QStringList{employeeSortField(shell::EmployeeSortOrder)};
  Report1.ReportFileName = shell::AppFolder + *file;

  const QString pdfName = QFileInfo(*file).completeBaseName() + QStringLiteral(".pdf");
  try {
    // The names a list spelt in the forms' letters are told before it is shown, as a return's are.
    for (const platform::reports::Respelt& r : Report1.run(shell::WorkDir + pdfName).respelt)
      noteShown(r.page, r.caption, {}, r.typed, r.shown, r.shown);
  } catch (const std::exception& error) {
    shell::ContinueFlag = QStringLiteral("N");
    base::msgBox(QStringLiteral("The report could not be printed. ") + QString::fromUtf8(error.what()),
                 base::Buttons::Ok, QString(), base::Icon::Critical);
    return;
  }
  if (const PrintedReport* report = registeredReport(code); report && report->note) report->note();
  shell::OpenFilledPDF(pdfName);
}

void registerPrintedReports() {
  const auto registerOutput = [](ReportCode code) {
    shell::registerReportHook(code, shell::ReportHook::FormOutput, [code] { runPrintedReport(code); });
  };
  for (const GeneralReport& report : kGeneralReports) registerOutput(report.code);
  // The other reports print from page tables whose builders come with their own reports, which
  // register their output then.
  for (const auto& [code, report] : registeredReports()) {
    if (report.ships) registerOutput(code);
  }
}

void resetPrintedReportState() { Report1 = platform::reports::ReportControl(); }

}  // namespace dispatch
