/*
 * Builds the NYS-45 upload file from fixed-width field tables and connects it to the wage-file
 * dialog. registerNys45File hands the dialog a route of callbacks: one tries the entries, one asks
 * about an amended return, and CreateNYS45File does the writing. That function reads the rows from
 * the database and passes them to nys45File, which checks the employees' numbers and then adds the
 * records in the order 1A, 1E, 1W, 1T, 1F. The year, quarter and last-return choice come from the
 * shell's shared selection at the time of each call.
 */
#include "states/ny/nys45file.h"

#include "base/address.h"
#include "base/format.h"
#include "base/msgport.h"
#include "efile/icesa.h"
#include "shell/selection.h"
#include "shell/settings.h"
#include "shell/windowvalues.h"
#include "states/common/icesafiles.h"
#include "states/common/wagefilestate.h"
#include "states/ny/nys45tally.h"

#include <QtCore/QtGlobal>
#include <array>

namespace states::ny {

namespace {

using base::Currency;
using efile::Field;
using efile::Fit;
using efile::Kind;

constexpr int kRecordLength = 128;

// The two numbers are a field's first position and its length, so each start must equal the
// previous start plus its length: 20 + 40 gives 60. The fillers keep the record whole up to
// position 128, and widening a field moves all that follow it. The field names are also the keys
// nys45File passes its values under, so a rename has to be made in both places.
constexpr auto kTransmitterFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "1A"},
    {"Creation date", 3, 6, Kind::Numeric},
    {"Transmitter EIN", 9, 9, Kind::Numeric, "", Fit::Refuse, false, "EIN"},
    {"Blank 18-19", 18, 2, Kind::Filler},
    {"Transmitter name", 20, 40, Kind::Alpha, "", Fit::Cut},
    {"Transmitter address", 60, 30, Kind::Alpha, "", Fit::Cut},
    {"Transmitter city", 90, 25, Kind::Alpha, "", Fit::Cut},
    {"Transmitter state", 115, 2, Kind::Alpha, "", Fit::Cut},
    {"Transmitter ZIP", 117, 5, Kind::Alpha, "", Fit::Refuse, false, "Zip"},
    {"Transmitter ZIP extension", 122, 4, Kind::Alpha, "", Fit::Refuse, false, "Zip"},
    {"Blank 126-128", 126, 3, Kind::Filler},
});

// The return type is a literal, so no value passed in can change it. That is why
// amendedReturnFiledAsOriginal has to ask before a file is made for an amended return.
constexpr auto kEmployerFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "1E"},
    {"Period", 3, 4, Kind::Numeric},
    {"Employer EIN", 7, 9, Kind::Numeric},
    {"Blank 16-18", 16, 3, Kind::Filler},
    {"Employer name", 19, 40, Kind::Alpha, "", Fit::Cut},
    {"Blank 59", 59, 1, Kind::Filler},
    {"Employer address", 60, 30, Kind::Alpha, "", Fit::Cut},
    {"Employer city", 90, 25, Kind::Alpha, "", Fit::Cut},
    {"Employer state", 115, 2, Kind::Alpha, "", Fit::Cut},
    {"Employer ZIP", 117, 5, Kind::Alpha, "", Fit::Refuse, false, "Employer Name and Address"},
    {"Employer ZIP extension", 122, 4, Kind::Alpha, "", Fit::Refuse, false, "Employer Name and Address"},
    {"Blank 126", 126, 1, Kind::Filler},
    {"Return type", 127, 1, Kind::Literal, "O"},
    {"Blank 128", 128, 1, Kind::Filler},
});

constexpr auto kWageFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "1W"},
    {"SSN", 3, 9, Kind::Numeric},
    {"Employee name", 12, 30, Kind::Alpha, "", Fit::Cut, true},
    {"Blank 42", 42, 1, Kind::Filler},
    {"Wage type", 43, 1, Kind::Literal, "W"},
    {"Blank 44", 44, 1, Kind::Filler},
    {"Quarter wages", 45, 14, Kind::Amount},
    {"Blank 59", 59, 1, Kind::Filler},
    {"Gross wages", 60, 14, Kind::Amount},
    {"Blank 74", 74, 1, Kind::Filler},
    {"Tax withheld", 75, 14, Kind::Amount},
    {"Blank 89-128", 89, 40, Kind::Filler},
});

// The three amounts stand at positions 45, 60 and 75, as in the wage record, so each total lies
// under the column it sums. Keep the two tables in step.
constexpr auto kTotalsFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "1T"},
    {"Employee count", 3, 7, Kind::Numeric},
    {"Blank 10-44", 10, 35, Kind::Filler},
    {"Quarter wages", 45, 14, Kind::Amount},
    {"Blank 59", 59, 1, Kind::Filler},
    {"Gross wages", 60, 14, Kind::Amount},
    {"Blank 74", 74, 1, Kind::Filler},
    {"Tax withheld", 75, 14, Kind::Amount},
    {"Blank 89-128", 89, 40, Kind::Filler},
});

constexpr auto kFinalFields = std::to_array<Field>({
    {"Record identifier", 1, 2, Kind::Literal, "1F"},
    {"Employer count", 3, 10, Kind::Numeric},
    {"Employee count", 13, 10, Kind::Numeric},
    {"Blank 23-128", 23, 106, Kind::Filler},
});

// The four digits after the hyphen: "12345-6789" has 10 characters and gives "6789". Any other
// length, such as the five digits alone, gives an empty extension.
QString zip4(const QString& zip) {
  const QString z = zip.trimmed();
  return z.size() == 10 ? z.right(4) : QString();
}

}  // namespace

// The header's extern declarations give these const objects external linkage. Without that include
// each would be local to this source file and users of the header would not link.
const efile::Layout kNyTransmitter =
    efile::registered({"1A", efile::Form::Fixed, kRecordLength, kTransmitterFields});
const efile::Layout kNyEmployer =
    efile::registered({"1E", efile::Form::Fixed, kRecordLength, kEmployerFields});
const efile::Layout kNyWage = efile::registered({"1W", efile::Form::Fixed, kRecordLength, kWageFields});
const efile::Layout kNyTotals = efile::registered({"1T", efile::Form::Fixed, kRecordLength, kTotalsFields});
const efile::Layout kNyFinal = efile::registered({"1F", efile::Form::Fixed, kRecordLength, kFinalFields});

QList<common::QuarterWageRow> readNys45FileRows(platform::workdb::Database& db) {
  platform::workdb::Recordset rs = db.openTable(QStringLiteral("HoursWages"));
  // The rows are copied into a list before the recordset is closed, so the file is built without
  // the table being open.
  QList<common::QuarterWageRow> rows = common::readWageRows(rs, QStringLiteral("EmpLastName"));
  rs.close();
  return rows;
}

efile::WholeName nyEmployeeName(const common::QuarterWageRow& row) {
  return {row.firstName, row.middle, row.lastName, efile::WholeName::Order::LastFirstMiddle};
}

Currency roundedToCents(Currency amount) {
  const std::int64_t raw = amount.raw();
  // The raw value counts ten-thousandths, so half a cent is 50. 500.005 is 5000050; adding 50 and
  // dividing by 100 gives 50001 cents. Integer division drops the remainder towards zero, so a
  // negative amount needs 50 taken off instead: -500.005 gives -50001.
  const std::int64_t cents = (raw >= 0 ? raw + 50 : raw - 50) / 100;
  return Currency::fromCents(cents);
}

efile::FileWriter nys45File(const common::WageFileEntries& entries, int year, const QString& quarter,
                            bool annual, const QDate& made, const QList<common::QuarterWageRow>& rows,
                            Nys45FileTotals* totals, const common::CompanyNumbers& company) {
  // The number check and the wage records both use this filtered list. An employee who gets no
  // record therefore cannot stop the file with a number that would not be filed.
  QList<common::QuarterWageRow> written;
  for (const common::QuarterWageRow& r : rows) {
    // Only a zero is skipped. A negative amount stays in the list, so the record refuses it openly
    // instead of the employee dropping out unnoticed.
    if (!annual && r.totalWages.isZero()) continue;
    written << r;
  }
  // An agency cannot place wages under a wrong number, so such a file is not written.
  common::refuseUnfileableNumbers(common::ssnHolders(written), company, common::kLastName);

  efile::FileWriter file;
  file.add(kNyTransmitter,
           {{QStringLiteral("Creation date"), base::formatDate(made, QStringLiteral("mmddyy"))},
            {QStringLiteral("Transmitter EIN"), base::numberDigits(entries.transmitterEin, 9)},
            {QStringLiteral("Transmitter name"), entries.transmitterName},
            {QStringLiteral("Transmitter address"), entries.transmitterStreet},
            {QStringLiteral("Transmitter city"), entries.transmitterCity},
            {QStringLiteral("Transmitter state"), entries.transmitterState},
            {QStringLiteral("Transmitter ZIP"), efile::icesa::zipCode(entries.transmitterZip)},
            {QStringLiteral("Transmitter ZIP extension"), zip4(entries.transmitterZip)}});
  // Two digits of the year, then the month the quarter ends in: the third quarter of 2025 gives
  // "2509". The padding keeps the four positions filled for a year such as 2007, whose remainder
  // is the single digit 7.
  const QString period =
      QString::number(year % 100).rightJustified(2, u'0') + efile::icesa::quarterEndMonth(quarter);
  file.add(kNyEmployer, {{QStringLiteral("Period"), period},
                         {QStringLiteral("Employer EIN"), base::numberDigits(entries.employerFederalId, 9)},
                         {QStringLiteral("Employer name"), entries.employer.name},
                         {QStringLiteral("Employer address"), entries.employer.street},
                         {QStringLiteral("Employer city"), entries.employer.city},
                         {QStringLiteral("Employer state"), entries.employer.state},
                         {QStringLiteral("Employer ZIP"), efile::icesa::zipCode(entries.employer.zip)},
                         {QStringLiteral("Employer ZIP extension"), zip4(entries.employer.zip)}});
  int count = 0;
  Currency quarterTotal, grossTotal, taxTotal;
  for (const common::QuarterWageRow& r : written) {
    // Each amount is rounded before it is summed, so the totals record agrees with the wage
    // records. Two employees at 100.004 are written as 100.00 each and total 200.00; summing first
    // would give 200.008, which rounds to 200.01.
    const Currency wages = roundedToCents(r.totalWages);
    const Currency gross = annual ? roundedToCents(r.grossWages) : Currency();
    const Currency tax = annual ? roundedToCents(r.taxWithheld) : Currency();
    file.addFor(common::employeeName(r), kNyWage,
                {{QStringLiteral("SSN"), common::ssnDigits(r)},
                 {QStringLiteral("Employee name"), nyEmployeeName(r)},
                 {QStringLiteral("Quarter wages"), wages},
                 {QStringLiteral("Gross wages"), gross},
                 {QStringLiteral("Tax withheld"), tax}});
    ++count;
    quarterTotal += wages;
    grossTotal += gross;
    taxTotal += tax;
  }
  const QString records = QString::number(count);
  file.add(kNyTotals, {{QStringLiteral("Employee count"), records},
                       {QStringLiteral("Quarter wages"), quarterTotal},
                       {QStringLiteral("Gross wages"), grossTotal},
                       {QStringLiteral("Tax withheld"), taxTotal}});
  file.add(kNyFinal, {{QStringLiteral("Employer count"), QStringLiteral("1")},
                      {QStringLiteral("Employee count"), records}});
  // Set after the last record is added, so a value that throws on the way leaves the caller's
  // totals untouched. The pointer is null when the caller wants no totals.
  if (totals) *totals = {count, quarterTotal};
  return file;
}

bool amendedReturnFiledAsOriginal() {
  if (shell::originalReturnChosen()) return true;
  // Return answers No: an amended return is not filed as an original one without a deliberate Yes.
  base::Message question{QStringLiteral("\"Amended\" is chosen in NYS 45 Details, but the upload file has no "
                                        "mark for an amended return: the file will be an original return. "
                                        "Make the file all the same?"),
                         QString(), base::Buttons::YesNo, base::Icon::Question};
  question.defaultAnswer = base::Answer::No;
  return base::msgBox(question) == base::Answer::Yes;
}

bool CreateNYS45File(const QString& path, const common::WageFileEntries& entries, QString* note) {
  // Cleared before anything can fail, so the count and total of an earlier file do not remain
  // after a run that writes none.
  common::resetWageFileState();
  const int year = shell::SelectedYear;
  const QString quarter = shell::QuarterNumber;
  const bool annual = annualReturn(quarter, shell::LastReturnOfYear);
  // Lives outside the callback because the callback fills it through a pointer, and it is read
  // after the writer has reported success.
  Nys45FileTotals totals;
  const bool written = common::runDatabaseWageFileWriter(
      "CreateNYS45File", path,
      [&](platform::workdb::Database& db) {
        const QList<common::QuarterWageRow> rows = readNys45FileRows(db);
        return nys45File(entries, year, quarter, annual, QDate::currentDate(), rows, &totals,
                         common::readCompanyNumbers(db));
      },
      note);
  if (!written) return false;
  common::WageRecordCount = totals.records;
  common::WageRecordTotal = totals.quarterWages;
  return true;
}

void registerNys45File() {
  common::WageFileRoute route;
  route.caption = QStringLiteral("NY - NYS-45 Web Upload File Creation");
  route.stateName = QStringLiteral("New York");
  // The employer record has a field for the federal number but none for a state one, so the
  // refusal set below tests the federal number.
  route.stateIdRequired = false;
  route.saveTitle = QStringLiteral("Create NY NYS-45 Web Upload File");
  // Built when the dialog asks for it, not at registration, so it follows the current selection:
  // year 2025 and quarter 3 give "NYS45-2025-3.txt".
  route.proposedName = [] {
    return QStringLiteral("NYS45-%1-%2.txt").arg(shell::SelectedYear).arg(shell::QuarterNumber);
  };
  route.entryRefusal = &common::federalIdRefusal;
  // A trial build with no employees, its result thrown away. It puts the transmitter and employer
  // entries through their record layouts, so an entry that does not fit throws without the wage
  // rows having been read.
  route.entryRecords = [](const common::WageFileEntries& e) {
    const QString quarter = shell::QuarterNumber;
    (void)nys45File(e, shell::SelectedYear, quarter, annualReturn(quarter, shell::LastReturnOfYear),
                    QDate::currentDate(), {});
  };
  route.beforeSave = &amendedReturnFiledAsOriginal;
  route.write = &CreateNYS45File;
  // The route is moved from here, so all its members must be set above this line.
  common::registerWageFileRoute(shell::ReportCode::NyNys45, std::move(route));
}

}  // namespace states::ny
