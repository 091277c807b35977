#pragma once
// The company record: GetCompanyInfo turns the screen into the one row of CompanyInfo in the
// working database before a report is produced, runs the report's data-time builder while the row
// is pending, then saves the row and closes the database. The California builders, the DE 9 file,
// the printed reports and the return builders read the row.
//
// What the row holds after View Form (P = position, counting from 0; text columns hold " " where it
// says so; money and rates are Currency, rates in percent; dates mm/dd/yy):
//
//   every report
//     P0  CompanyID        1 (a report registered by registerPageStepCompanyRow keeps its row)
//     P1  CompanyName      company name (Text3), trimmed, whole
//     P2-P5 Address1..4    the four address lines (Text6..Text9), trimmed; "" when empty
//     EmpAcctNo, AccountNumber  state employer ID (Text1), trimmed; "" when empty
//     FedID1, FedId        federal employer ID (Text11), trimmed; " " when empty
//     FedID2, FedID3       "Additional Fed ID 1" and "2" (Text12, Text13); " " when empty
//     TotalWages           PeriodTotalWages
//     FromDate, ToDate     the From and To boxes, cut; " " when empty
//     Unit                 the MI "Unit" box (Text17), trimmed, " " when empty (a report's own columns may
//     replace it) Year                 last two digits of the tax year ("25") Quarter QuarterNumber
//     ("1".."4"); " " when none P103-P199 Liability1..97  QuarterLiability slots 1-97 (day d of month m of
//     the quarter at
//                          P102 + 31(m-1) + d; P196-P198 the month totals; P199 the quarter's)
//                          when the report's gathering keeps the quarter's daily liabilities
//                          (Form 941 and the quarterly state withholding returns); 0 otherwise,
//                          so the payroll journals never carry an earlier gathering's figures
//   the quarterly DE-6 frame (DE-6, DE-3 quarterly household, DE 9)
//     P16-P18 FirstMonth..ThirdMonth  employees paid in each month (Text2, Text4, Text5)
//     VoluntaryDI, NoPayroll, FinalReport  "X" when ticked, else " "
//     ExceptionStatus      "RELIGIOUS EXEMPTION", "SOLE STOCKHOLDER", "THIRD PARTY" as ticked, " " for none
//     QuarterEnded, DueDate, Delinquent   the filing-date boxes, cut
//   the annual DE-6 frame (DE-7, DE-3 annual household)
//     NoPayroll, FinalReport, QuarterEnded, DueDate, Delinquent  as above
//     DE7Year              the tax year, four digits
//     P16 FirstMonth       the EDD services rating: Excellent 4, Good 3, Fair 2, Poor 1, none 0
//   the reports whose record carries the quarter's end (shell::kRecordQuarterEnded)
//     QuarterEnded         "03/31/", "06/30/", "09/30/" or (any other quarter) "12/31/" and Year
//   what the report's module adds (registerCompanyColumns): the California totals and rates of
//   every report, the Texas C-3's frame (states/ca/companycolumns.h, states/tx/companycolumns.h)
//
// For Form 941 the row holds the "every report" columns: QuarterEnded, DueDate, Delinquent and the
// DE-6 columns are left empty (null), and the liability block holds the quarter's daily liabilities.

#include "base/currency.h"
#include "shell/catalogue.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <initializer_list>
#include <optional>

namespace platform::workdb {
class Recordset;
}
namespace shell {
struct EmployerBlock;
}

namespace dispatch {

// A date box's text as the record keeps it: characters 1-6 and 9-10 ("03/31/24"); " " for an empty
// box or the mask's empty picture.
QString cutDate(const QString& boxText);

QString exceptionStatus(bool religiousExempt, bool soleStockholder, bool thirdPartySickPay);
// The EDD services rating list's index (-1: none chosen) as the record's number.
int eddRating(int index);
// "MM/DD/" of the quarter's end and the two-digit year.
QString quarterEndedOf(const QString& quarterNumber, int year);

// What GetCompanyInfo reads of the main window: the boxes by objectName (check boxes "1" when
// ticked) and the rating list's index.
struct CompanyScreen {
  QHash<QString, QString> boxes;
  int ratingIndex = -1;
  QString text(const char* box) const { return boxes.value(QString::fromLatin1(box)); }
  bool ticked(const char* box) const { return text(box) == u"1"; }
};
// The screen of the loaded main window.
CompanyScreen readCompanyScreen();

// The columns a report's module writes into the pending row after those every report gets, in the
// order registered (a writer registered again for the report is kept once); the module calls
// registerCompanyColumns at start-up. A writer that finds a box it cannot use throws a
// platform::RunError, and View Form shows it as any failure of the record.
using CompanyColumns = void (*)(platform::workdb::Recordset& row, const CompanyScreen& screen, int year);
void registerCompanyColumns(shell::ReportCode code, CompanyColumns columns);
// The report's row is the one its page step made, with its lines: View Form edits it in place of
// writing a new one, and fails when there is none.
void registerPageStepCompanyRow(shell::ReportCode code);

// The pieces a report's columns are read with: " " for an empty text; an amount box (empty gives 0,
// a text that is no amount throws a RunError naming the box); a count box's leading number.
QString orBlank(const QString& text);
QString trimmedOrBlank(const QString& text);
base::Currency amountOfBox(const QString& text, const char* box);
double countOfBox(const QString& text);

// The tables of the working database a report's data-time builder reads, each opened into the
// program's recordset of that table (shell/workdatabase.h) around the builder and closed after it.
enum class BuilderTable {
  De6Page,     // "DE-6_Page" into DE6PageRs
  HoursWages,  // "HoursWages" into HoursWagesRs
  Employees,   // "Employees" into EmployeesRs
  AlaskaInfo,  // "AlaskaInfo" into AlaskaInfoRs
};
// Registers (or replaces) the tables the report's data-time builder reads, in the order they are
// opened; the report module calls it at start-up. A report nobody registers opens none.
void registerBuilderTables(shell::ReportCode code, std::initializer_list<BuilderTable> tables);

// The company's city line as every return reads it (the fourth line of the "Company Information"
// box, or the third when the fourth is blank) must end in a ZIP code of 5 or 9 digits
// (base::zipCode): a line "San Francisco, CA 9A1B3" would be split into the city "San Francisco, CA
// 9A", the state "1B" and the ZIP code "3", and printed so on the form without a word. The refusal
// names the line as the main window shows it and quotes it; `box` is the box that holds it.
struct CityLineRefusal {
  QString message;
  const char* box;
};
std::optional<CityLineRefusal> cityLineZipRefusal(const shell::EmployerBlock& block);

// Writes the row for the chosen report, runs its data-time builder (ReportHook::CompanyDataBuilder,
// when its module registered one, with the tables it reads opened), saves the row and closes the
// database. Returns true when the row is saved. On any failure it leaves the table as it was,
// closes the database, sets ContinueFlag "N" and returns false, having told the user (title "Error",
// exclamation): a builder that failed by the sentence of its result, as every build View Form shows
// (base::showBuildFailure); a failure the program knows (a work folder replaced or that cannot be
// written to, shell::knownFailureMessage) as what to do; any other (the page step's row missing, an
// amount box holding no amount) as "Error has Occurred in GetCompanyInfo. Try Again." with the
// error's number and description.
bool GetCompanyInfo();

}  // namespace dispatch
