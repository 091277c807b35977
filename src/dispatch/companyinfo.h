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
//     P0  CompanyID        1 (report 12 keeps the row the C-3 page step made)
//     P1  CompanyName      company name (Text3), trimmed, its first 50 characters
//     P2-P5 Address1..4    the four address lines (Text6..Text9), trimmed; "" when empty
//     EmpAcctNo, AccountNumber  state employer ID (Text1), trimmed; "" when empty
//     FedID1, FedId        federal employer ID (Text11), trimmed; " " when empty
//     FedID2, FedID3       "Additional Fed ID 1" and "2" (Text12, Text13); " " when empty
//     TotalWages           PeriodTotalWages
//     UIWages, UIRate, UIAmount       CaUiWages, CaUiRate, wages x rate to the cent
//     ETTRate, ETTAmount              CaEttRate, CaEttWages x rate to the cent
//     DIWages, DIRate, DIAmount       CaDiWages, the SDI rate (below), wages x that rate to the cent
//     DIWages2, DIRate2, DIAmount2    tax year 2000 only: the second SDI rate 0.7 (quarters 2-4)
//     PITWithheld          CaPitWithheld
//     DE7Subtotal          UIAmount + ETTAmount + DIAmount + DIAmount2 + PITWithheld
//     DE7PreviousPayments  "Previous Payments" (Text14) as an amount; 0 when empty or no amount
//     DE7Due               DE7Subtotal - DE7PreviousPayments
//     FromDate, ToDate     the From and To boxes, cut; " " when empty
//     Unit                 the MI "Unit" box (Text17), trimmed, " " when empty (report 12: below)
//     Year                 last two digits of the tax year ("25")
//     Quarter              QuarterNumber ("1".."4"); " " when none
//     P103-P199 Liability1..97  QuarterLiability slots 1-97 (day d of month m of the quarter at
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
//   Texas C-3 (its row, made by the C-3 page step, keeps its employee lines)
//     ExceptionStatus, EmpAcctNo  the preparer's name and phone from the settings, as stored
//     TelephoneNumber, Unit, CountyCode  the frame's boxes, trimmed, " " when empty
//     TaxRate              the frame's rate (percent); GrossWages, TaxableWages, Penalty, Interest,
//                          PriorDue, TaxDue, TotalDue  its amount boxes (empty: 0)
//     TotalWages           c3TotalWages(EmployeeCount, ReportTotalWages)
//     FirstMonth..ThirdMonth, OutSideCounty  the frame's counts
//
// For Form 941 the row holds the "every report" columns: QuarterEnded, DueDate, Delinquent and the
// DE-6 columns are left empty (null), and the liability block holds the quarter's daily liabilities.
//
// The SDI rate: the override setting (sdirate) when it holds a rate that is not negative; else the
// published rate of the tax year (sdiRateOfYear); else the rate gathered from the payroll items
// (CaDiRate). It gives both DIRate and DIAmount, and a cleared override no longer applies.

#include "base/currency.h"
#include "shell/catalogue.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <initializer_list>
#include <optional>

namespace dispatch {

// The published SDI withholding rate of the tax year in percent; nothing for a year the table does
// not know. For 2000 the rate of its first quarter (the second rate is kSdiSecondRate2000).
std::optional<base::Currency> sdiRateOfYear(int year);
inline constexpr base::Currency kSdiSecondRate2000 = base::Currency::fromRaw(7000);  // 0.7

// The override setting as a rate: nothing when it is empty, no amount, or negative.
std::optional<base::Currency> sdiOverrideOf(const QString& setting);
// The SDI rate the record uses (see above).
base::Currency sdiRateFor(int year, const QString& overrideSetting, base::Currency gatheredRate);

// The total wages the Texas C-3 row carries: the quarter's total wages when it has at most
// kC3TotalWagesEmployees employees with wages, else 0. The C-3 page step and the company record
// both follow it, so the printed C-3 shows one figure whichever of them ran last.
inline constexpr int kC3TotalWagesEmployees = 10;
base::Currency c3TotalWages(int employeeCount, base::Currency totalWages);

// wages x (rate / 100), rounded to the cent as the amount is shown (a half away from zero).
base::Currency amountAtRate(base::Currency wages, base::Currency rate);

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

// Writes the row for the chosen report, runs its data-time builder (ReportHook::CompanyDataBuilder,
// when its module registered one, with the tables it reads opened), saves the row and closes the
// database. Returns true when the row is saved. On any failure (the database cannot be opened, the
// Texas C-3 row is missing, an amount box holds no amount, the builder fails) it shows "Error has
// Occurred in GetCompanyInfo. Try Again." with the error's number and description (title "Error",
// exclamation), leaves the table as it was, closes the database and returns false.
bool GetCompanyInfo();

}  // namespace dispatch
