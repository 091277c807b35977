/*
 * Lays out and writes the Alabama wage file. Tables give the position and kind of each field, the
 * layouts wrap them as records, and alWageFile supplies the values by field title in the order A,
 * B, E, the S records, T, F. The dialog reaches this through the registered route: it can check
 * the entries, try the opening records without employees, write the file and then make the
 * transmittal from the count and total.
 */
#include "states/al/alwagefile.h"

#include "base/address.h"
#include "efile/icesa.h"
#include "shell/reportregistry.h"
#include "shell/selection.h"
#include "states/al/altransmittal.h"
#include "states/common/frmalmag.h"
#include "states/common/icesafiles.h"

#include <array>

namespace states::al {

namespace {

using base::Currency;
using efile::Field;
using efile::Fit;
using efile::Kind;

// The fields of a record must cover this length without gap or overlap. The transmitter's are 1 +
// 4 + 9 + 35 + 31 = 80, so a change to one width has to be taken up by the filler and the later
// starts.
constexpr int kRecordLength = 80;

// The numbers are the start, counted from 1, and the width. The titles are the keys alWageFile
// gives its values under, so rename both together. A long name is cut, but an EIN that does not
// fit is refused, as a shortened number would be a different one.
constexpr auto kTransmitterFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "A"},
    {"Period", 2, 4, Kind::Numeric},
    {"Federal EIN", 6, 9, Kind::Numeric, "", Fit::Refuse, false, "EIN"},
    {"Transmitter name", 15, 35, Kind::Alpha, "", Fit::Cut},
    {"Blank 50-80", 50, 31, Kind::Filler},
});

// The computer and character set are literals of the table, so the caller gives just the period
// and the EIN.
constexpr auto kMediaFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "B"},
    {"Period", 2, 4, Kind::Numeric},
    {"Federal EIN", 6, 9, Kind::Numeric, "", Fit::Refuse, false, "EIN"},
    {"Computer", 15, 8, Kind::Literal, "PC"},
    {"Character set", 23, 6, Kind::Literal, "ASCII"},
    {"Blank 29-80", 29, 52, Kind::Filler},
});

// The name is cut at 24 characters. The account is not marked for cutting, and alEntryRefusal
// checks its length beforehand.
constexpr auto kEmployerFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "E"},
    {"Period", 2, 4, Kind::Numeric},
    {"Federal EIN", 6, 9, Kind::Numeric},
    {"Employer name", 15, 24, Kind::Alpha, "", Fit::Cut},
    {"State account", 39, 10, Kind::Alpha},
    {"Employer type", 49, 1, Kind::Literal, "F"},
    {"State", 50, 2, Kind::Literal, "AL"},
    {"Blank 52-80", 52, 29, Kind::Filler},
});

// Nine digits of wages, the last two being cents, hold up to 9,999,999.99 for one employee. The
// account has the same width of 10 as in the employer record, since both receive the same text.
constexpr auto kWageFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "S"},
    {"SSN", 2, 9, Kind::Numeric},
    {"Employee name", 11, 27, Kind::Alpha, "", Fit::Cut, true},
    {"State", 38, 2, Kind::Literal, "AL"},
    {"Period", 40, 4, Kind::Numeric},
    {"Wages", 44, 9, Kind::Amount},
    {"State account", 53, 10, Kind::Alpha},
    {"Blank 63-80", 63, 18, Kind::Filler},
});

// The total has 13 digits against 9 in an employee's record, room for the sum of many employees.
constexpr auto kTotalsFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "T"},
    {"Employee count", 2, 7, Kind::Numeric},
    {"Total wages", 9, 13, Kind::Amount},
    {"Blank 22-80", 22, 59, Kind::Filler},
});

constexpr auto kFinalFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "F"},
    {"Employee count", 2, 7, Kind::Numeric},
    {"Blank 9-80", 9, 72, Kind::Filler},
});

}  // namespace

// The letter named in each layout matches the literal in the first field of its table; keep the
// two alike.
const efile::Layout kAlTransmitter =
    efile::registered({"A", efile::Form::Fixed, kRecordLength, kTransmitterFields});
const efile::Layout kAlMedia = efile::registered({"B", efile::Form::Fixed, kRecordLength, kMediaFields});
const efile::Layout kAlEmployer =
    efile::registered({"E", efile::Form::Fixed, kRecordLength, kEmployerFields});
const efile::Layout kAlWage = efile::registered({"S", efile::Form::Fixed, kRecordLength, kWageFields});
const efile::Layout kAlTotals = efile::registered({"T", efile::Form::Fixed, kRecordLength, kTotalsFields});
const efile::Layout kAlFinal = efile::registered({"F", efile::Form::Fixed, kRecordLength, kFinalFields});

// Month first, then year: the fourth quarter of 2009 gives 1209. The padding matters for a year
// number of one digit, where right(2) yields a single character.
QString alPeriod(int year, const QString& quarter) {
  return efile::icesa::quarterEndMonth(quarter) + QString::number(year).right(2).rightJustified(2, u'0');
}

// Hands over the separate parts and their order rather than a joined string, leaving the joining
// and the cut to the field.
efile::WholeName alEmployeeName(const common::QuarterWageRow& row) {
  return {row.firstName, row.middle, row.lastName, efile::WholeName::Order::FirstMiddleLast};
}

// Gives the first reason found, the federal numbers before the account, and no value when the
// entries pass. The limit of 10 is the width of the account field in the E and S records and must
// change with it.
std::optional<QString> alEntryRefusal(const common::WageFileEntries& e) {
  if (std::optional<QString> refusal = common::federalIdRefusal(e)) return refusal;
  const QString account = e.employerStateId.trimmed();
  if (account.isEmpty() || account.size() > 10) {
    return QStringLiteral(
        "The State Employer ID of the main window must be the Alabama account number, up to 10 characters");
  }
  return std::nullopt;
}

efile::FileWriter alWageFile(const common::WageFileEntries& entries, int year, const QString& quarter,
                             const QList<common::QuarterWageRow>& rows) {
  // Period, account and transmitter EIN are worked out once, so the records that repeat them
  // cannot differ.
  const QString period = alPeriod(year, quarter);
  const QString account = entries.employerStateId.trimmed();
  const QString transmitterEin = base::numberDigits(entries.transmitterEin, 9);
  efile::FileWriter file;
  file.add(kAlTransmitter, {{QStringLiteral("Period"), period},
                            {QStringLiteral("Federal EIN"), transmitterEin},
                            {QStringLiteral("Transmitter name"), entries.transmitterName}});
  file.add(kAlMedia, {{QStringLiteral("Period"), period}, {QStringLiteral("Federal EIN"), transmitterEin}});
  file.add(kAlEmployer, {{QStringLiteral("Period"), period},
                         {QStringLiteral("Federal EIN"), base::numberDigits(entries.employerFederalId, 9)},
                         {QStringLiteral("Employer name"), entries.employer.name},
                         {QStringLiteral("State account"), account}});
  Currency total;
  // The total adds the very amounts put in the S records, so T agrees with them: 1,000.00 and
  // 2,500.50 give a count of 2 and 3,500.50. An empty list is allowed and leaves a count of 0 and
  // a zero total.
  for (const common::QuarterWageRow& r : rows) {
    file.addFor(common::employeeName(r), kAlWage,
                {{QStringLiteral("SSN"), common::ssnDigits(r)},
                 {QStringLiteral("Employee name"), alEmployeeName(r)},
                 {QStringLiteral("Period"), period},
                 {QStringLiteral("Wages"), r.totalWages},
                 {QStringLiteral("State account"), account}});
    total += r.totalWages;
  }
  const QString count = QString::number(rows.size());
  file.add(kAlTotals, {{QStringLiteral("Employee count"), count}, {QStringLiteral("Total wages"), total}});
  file.add(kAlFinal, {{QStringLiteral("Employee count"), count}});
  return file;
}

bool CreateALMagFile(const QString& path, const common::WageFileEntries& entries, QString* note) {
  // Year and quarter are read once here and captured, so the whole file is built for one period.
  const int year = shell::SelectedYear;
  const QString quarter = shell::QuarterNumber;
  return common::runCountedWageFileWriter(
      "CreateALMagFile", path, common::kLastName,
      [&](const QList<common::QuarterWageRow>& r) { return alWageFile(entries, year, quarter, r); }, note);
}

// The proposed and the required file name are the same text and need to stay so, or the dialog
// would propose a name other than the one required.
void registerAlWageFile() {
  common::WageFileRoute route;
  route.caption = QStringLiteral("AL UC Quarterly Wage Magnetic Media Creation");
  route.stateName = QStringLiteral("Alabama");
  route.saveTitle = QStringLiteral("Create Magnetic Media File");
  route.proposedName = [] { return QStringLiteral("ALAWAGES.TXT"); };
  route.filter = QStringLiteral("ALAWAGES(ALAWAGES)|ALAWAGES");
  route.requiredName = QStringLiteral("ALAWAGES.TXT");
  route.entryRefusal = &alEntryRefusal;
  // Builds the records with no employees and drops the result. What counts is the exception: a
  // transmitter or employer value that does not fit its field comes to light without any wage
  // rows.
  route.entryRecords = [](const common::WageFileEntries& e) {
    (void)alWageFile(e, shell::SelectedYear, shell::QuarterNumber, {});
  };
  route.write = &CreateALMagFile;
  // Belongs after the write, because the form takes the count and total that CreateALMagFile sets.
  route.transmittal = &CreateALTransmittalViaAcrobat;
  common::registerWageFileRoute(shell::ReportCode::AlUcWageFile, std::move(route));
  // The report's frame offers its file through View Details, captioned "Create File".
  shell::registerReportHook(shell::ReportCode::AlUcWageFile, shell::ReportHook::DetailDialog,
                            [] { common::showWageFileDialog(true); });
}

}  // namespace states::al
