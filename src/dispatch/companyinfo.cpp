#include "dispatch/companyinfo.h"

#include "base/address.h"
#include "base/format.h"
#include "base/forms.h"
#include "base/msgport.h"
#include "base/numeric.h"
#include "base/text.h"
#include "dispatch/entrychecks.h"
#include "payroll/totals.h"
#include "platform/runerror.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/unexpectederror.h"
#include "shell/windowvalues.h"
#include "shell/workdatabase.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace dispatch {
namespace {

using base::Currency;
using platform::workdb::Recordset;

using Table = BuilderTable;

struct ReportColumns {
  std::vector<CompanyColumns> writers;
  bool keepsPageStepRow = false;
};

std::map<shell::ReportCode, ReportColumns>& reportColumns() {
  static std::map<shell::ReportCode, ReportColumns> columns;
  return columns;
}

const ReportColumns* columnsOf(shell::ReportCode code) {
  const auto it = reportColumns().find(code);
  return it == reportColumns().end() ? nullptr : &it->second;
}

std::map<shell::ReportCode, std::vector<Table>>& builderTables() {
  static std::map<shell::ReportCode, std::vector<Table>> tables;
  return tables;
}

struct TableHandle {
  Table table;
  const char16_t* name;
  Recordset* recordset;
};
const TableHandle kTableHandles[] = {
    {Table::De6Page, u"DE-6_Page", &shell::DE6PageRs},
    {Table::HoursWages, u"HoursWages", &shell::HoursWagesRs},
    {Table::Employees, u"Employees", &shell::EmployeesRs},
    {Table::AlaskaInfo, u"AlaskaInfo", &shell::AlaskaInfoRs},
};
const TableHandle& handleOf(Table table) {
  for (const TableHandle& h : kTableHandles) {
    if (h.table == table) return h;
  }
  return kTableHandles[0];
}

QString mark(bool ticked) { return ticked ? QStringLiteral("X") : QStringLiteral(" "); }
QString twoDigitYear(int year) { return base::right(QString::number(year), 2); }

void writeCommonColumns(Recordset& rs, const CompanyScreen& s) {
  // Whole: a form whose box is shorter cuts it at a word's end and says so.
  rs[1] = base::trim(s.text("Text3"));
  const char* addressBoxes[] = {"Text6", "Text7", "Text8", "Text9"};
  for (int i = 0; i < 4; ++i) rs[2 + i] = base::trim(s.text(addressBoxes[i]));
  rs["EmpAcctNo"] = base::trim(s.text("Text1"));
  rs["AccountNumber"] = base::trim(s.text("Text1"));
  rs["FedID1"] = trimmedOrBlank(s.text("Text11"));
  rs["FedId"] = trimmedOrBlank(s.text("Text11"));
  rs["FedID2"] = trimmedOrBlank(s.text("Text12"));
  rs["FedID3"] = trimmedOrBlank(s.text("Text13"));
  rs["TotalWages"] = payroll::PeriodTotalWages;
}

void writeFrameAndDateColumns(Recordset& rs, const CompanyScreen& s, const shell::Report& report, int year) {
  const bool quarterly = shell::inGroup(report.code, shell::ReportGroup::De6Quarterly);
  const bool annual = shell::inGroup(report.code, shell::ReportGroup::De6Annual);
  if (quarterly) {
    const char* months[] = {"Text2", "Text4", "Text5"};
    for (int i = 0; i < 3; ++i) rs[16 + i] = countOfBox(s.text(months[i]));
    rs["VoluntaryDI"] = mark(s.ticked("Check1"));
    rs["ExceptionStatus"] = exceptionStatus(s.ticked("Check4"), s.ticked("Check5"), s.ticked("Check6"));
  }
  if (quarterly || annual) {
    rs["NoPayroll"] = mark(s.ticked("Check2"));
    rs["FinalReport"] = mark(s.ticked("Check3"));
    rs["QuarterEnded"] = cutDate(s.text("MaskEdBox3"));
    rs["DueDate"] = cutDate(s.text("MaskEdBox4"));
    rs["Delinquent"] = cutDate(s.text("MaskEdBox5"));
  }
  if (annual) {
    rs["DE7Year"] = base::right(base::trim(QString::number(year)), 4);
    rs[16] = eddRating(s.ratingIndex);
  }
  rs["FromDate"] = cutDate(s.text("MaskedEdit1"));
  rs["ToDate"] = cutDate(s.text("MaskedEdit2"));
}

constexpr int kLiabilityStart = 102;  // position of QuarterLiability slot i is 102 + i
constexpr int kLiabilitySlots = 97;

void writePeriodColumns(Recordset& rs, const CompanyScreen& s, const shell::Report& report, int year) {
  rs["Unit"] = trimmedOrBlank(s.text("Text17"));
  rs["Year"] = twoDigitYear(year);
  rs["Quarter"] = orBlank(shell::QuarterNumber);
  if (report.has(shell::kRecordQuarterEnded)) rs["QuarterEnded"] = quarterEndedOf(shell::QuarterNumber, year);
  // Only a gathering that keeps the quarter's daily liabilities filled the table for these data;
  // anything else in it was left by an earlier gathering.
  const bool gathered = report.has(shell::kDailyLiabilities);
  for (int i = 1; i <= kLiabilitySlots; ++i) {
    rs[kLiabilityStart + i] = gathered ? payroll::QuarterLiability[i] : Currency();
  }
}

// Opens the builder's tables, runs it and closes them again, also when it fails.
base::BuildResult runDataTimeBuilder(shell::ReportCode code) {
  if (!shell::hasReportHook(code, shell::ReportHook::CompanyDataBuilder)) return base::BuildResult::made();
  std::vector<Table> opened;
  struct CloseOnExit {
    std::vector<Table>& tables;
    ~CloseOnExit() {
      for (Table t : tables) handleOf(t).recordset->close();
    }
  } closer{opened};
  const auto registered = builderTables().find(code);
  if (registered != builderTables().end()) {
    for (const Table table : registered->second) {
      const TableHandle& h = handleOf(table);
      *h.recordset = shell::WorkDb.openTable(QString::fromUtf16(h.name));
      opened.push_back(h.table);
    }
  }
  return shell::runReportBuild(code, shell::ReportHook::CompanyDataBuilder);
}

void closeCompanyInfo() {
  shell::CompanyInfoRs.close();
  shell::WorkDb.close();
}

}  // namespace

void registerCompanyColumns(shell::ReportCode code, CompanyColumns columns) {
  std::vector<CompanyColumns>& writers = reportColumns()[code].writers;
  if (std::find(writers.begin(), writers.end(), columns) == writers.end()) writers.push_back(columns);
}

void registerPageStepCompanyRow(shell::ReportCode code) { reportColumns()[code].keepsPageStepRow = true; }

QString orBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }
QString trimmedOrBlank(const QString& text) { return orBlank(base::trim(text)); }
Currency amountOfBox(const QString& text, const char* box) {
  const QString trimmed = base::trim(text);
  if (trimmed.isEmpty()) return Currency();
  const std::optional<Currency> amount = Currency::parse(trimmed);
  if (!amount) {
    throw platform::RunError(platform::errnum::kTypeMismatch,
                             QStringLiteral("Type mismatch: \"%1\" in %2 is not an amount")
                                 .arg(trimmed, QString::fromLatin1(box)));
  }
  return *amount;
}

double countOfBox(const QString& text) { return base::leadingValue(base::trim(text)); }

void registerBuilderTables(shell::ReportCode code, std::initializer_list<BuilderTable> tables) {
  builderTables()[code] = std::vector<BuilderTable>(tables);
}

QString cutDate(const QString& boxText) {
  if (boxText.isEmpty() || boxText.contains(u'_')) {
    // An empty box, or the mask's picture of one (a half-typed date is no date either).
    return QStringLiteral(" ");
  }
  return base::left(boxText, 6) + base::mid(boxText, 9, 2);
}

QString exceptionStatus(bool religiousExempt, bool soleStockholder, bool thirdPartySickPay) {
  QString text;
  if (religiousExempt) text = QStringLiteral("RELIGIOUS EXEMPTION");
  if (soleStockholder) text += QStringLiteral(" SOLE STOCKHOLDER");
  if (thirdPartySickPay) text += QStringLiteral(" THIRD PARTY");
  return trimmedOrBlank(text);
}

int eddRating(int index) { return index >= 0 && index <= 3 ? 4 - index : 0; }

QString quarterEndedOf(const QString& quarterNumber, int year) {
  QString monthDay = QStringLiteral("12/31/");
  if (quarterNumber == u"1") monthDay = QStringLiteral("03/31/");
  if (quarterNumber == u"2") monthDay = QStringLiteral("06/30/");
  if (quarterNumber == u"3") monthDay = QStringLiteral("09/30/");
  return monthDay + twoDigitYear(year);
}

CompanyScreen readCompanyScreen() {
  CompanyScreen screen;
  screen.boxes = shell::mainWindowEntries();
  screen.ratingIndex = shell::eddRatingIndex();
  return screen;
}

std::optional<CityLineRefusal> cityLineZipRefusal(const shell::EmployerBlock& block) {
  // The box the city line is read from (shell::EmployerBlock::cityLine), and its line in the
  // "Company Information" box, the company name being line 1.
  const bool third = !block.address3.trimmed().isEmpty();
  const char* box = third ? "Text8" : "Text7";
  const int line = third ? 4 : 3;
  const QString cityLine = block.cityLine();
  const QString zip = base::splitCityLine(cityLine).zip;
  if (!base::zipCode(zip).isEmpty()) return std::nullopt;
  const QString where = QStringLiteral("line %1 of \"Company Information\" in the main window (\"%2\")")
                            .arg(line)
                            .arg(cityLine);
  const QString message =
      zip.isEmpty() ? QStringLiteral(
                          "The city line, %1, ends in no ZIP code: the form prints the city, the state and "
                          "the ZIP code from it (\"City, ST 12345\"). Please correct it and try again.")
                          .arg(where)
                    : QStringLiteral(
                          "The ZIP code in %1 is not 5 or 9 digits (12345, 123456789 or 12345-6789). Please "
                          "correct it and try again.")
                          .arg(where);
  return CityLineRefusal{message, box};
}

bool GetCompanyInfo() {
  const CompanyScreen screen = readCompanyScreen();
  const shell::Report& report = shell::chosenReport();
  const int year = shell::SelectedYear;
  // A failure of the step, or of the return built with the record, which then keeps no record.
  std::exception_ptr failure;
  base::BuildResult built = base::BuildResult::stopped();
  bool written = false;
  try {
    shell::OpenWorkDb();
    platform::workdb::Transaction transaction(shell::WorkDb);
    shell::CompanyInfoRs = shell::WorkDb.openTable(QStringLiteral("CompanyInfo"));
    Recordset& rs = shell::CompanyInfoRs;
    const ReportColumns* own = columnsOf(report.code);
    if (own && own->keepsPageStepRow) {
      // The row the report's page step made, with its lines.
      rs.moveFirst();
      rs.edit();
    } else {
      shell::WorkDb.execute(QStringLiteral("DeleteComp"));
      rs.addNew();
      rs[0] = 1;
    }
    writeCommonColumns(rs, screen);
    writeFrameAndDateColumns(rs, screen, report, year);
    writePeriodColumns(rs, screen, report, year);
    if (own) {
      for (const CompanyColumns& write : own->writers) write(rs, screen, year);
    }
    built = runDataTimeBuilder(report.code);
    // A build stopped has told the user why; the record goes with the transaction all the same.
    if (built.isMade()) {
      rs.update();
      transaction.commit();
      written = true;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  closeCompanyInfo();
  if (written) return true;
  shell::ContinueFlag = QStringLiteral("N");
  if (failure) {
    if (!shell::tellKnownFailure(failure)) {
      const platform::ErrorReport error = platform::errorOf(failure);
      base::msgBox(QStringLiteral("Error has Occurred in GetCompanyInfo. Try Again.\r\n") +
                       QString::number(error.number) + u' ' + error.description,
                   base::Buttons::Ok, QStringLiteral("Error"), base::Icon::Exclamation);
    }
  } else {
    // The return built with the record says why it failed, as every build shown by View Form does.
    base::showBuildFailure(built);
  }
  return false;
}

}  // namespace dispatch
