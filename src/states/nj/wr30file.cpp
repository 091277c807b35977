/*
 * Builds the WR-30 wage file as fixed-length records from two column tables and the quarter's wage
 * rows. The tables become registered layouts, wr30File matches values to columns by title and
 * returns the records in a FileWriter, and CreateNJWR30Diskette hands that step to
 * common::runWageFileWriter. The selected year and quarter are read only in CreateNJWR30Diskette,
 * so wr30File works from its arguments.
 */
#include "states/nj/wr30file.h"

#include "base/address.h"
#include "shell/selection.h"
#include "states/common/icesafiles.h"

#include <array>
#include <cmath>

namespace states::nj {

namespace {

using base::Currency;
using efile::Field;
using efile::Fit;
using efile::Kind;

constexpr int kRecordLength = 160;

// Each row gives title, first column and width, and the columns join without gaps: 143 + 9 = 152,
// 152 + 4 = 156, and 156 + 5 ends the record at 160. A changed width shifts every later start.
// Titles are the keys wr30File uses, so both must change together.
constexpr auto kEmployerFields = std::to_array<Field>({
    {"Record type", 1, 1, Kind::Literal, "M"},
    {"Federal EIN", 2, 9, Kind::Numeric},
    {"New Jersey suffix", 11, 3, Kind::Numeric},
    {"Blank 14-15", 14, 2, Kind::Filler},
    {"Employer name", 16, 36, Kind::Alpha, "", Fit::Cut, true},
    {"Street", 52, 35, Kind::Alpha, "", Fit::Cut, true},
    {"City", 87, 20, Kind::Alpha, "", Fit::Cut, true},
    {"State", 107, 5, Kind::Alpha, "", Fit::Refuse, true},
    {"ZIP code", 112, 9, Kind::Alpha},
    {"Quarter and year", 121, 2, Kind::Numeric},
    {"Employee count", 123, 6, Kind::Numeric},
    {"Total wages", 129, 14, Kind::Amount},
    // The state asks for the EIN again behind the totals.
    {"Federal EIN", 143, 9, Kind::Numeric},
    {"Authorization number", 152, 4, Kind::Numeric},
    {"Blank 156-160", 156, 5, Kind::Filler},
});

// The largest amount below 10 billion, 9,999,999,999.99, has twelve digits, the full width of the
// wages.
constexpr auto kEmployeeFields = std::to_array<Field>({
    {"Record type", 1, 1, Kind::Literal, "B"},
    {"SSN", 2, 9, Kind::Numeric},
    {"Employee name", 11, 30, Kind::Alpha, "", Fit::Cut, true},
    {"Wages", 41, 12, Kind::Amount},
    {"Weeks", 53, 2, Kind::Numeric},
    {"Blank 55-160", 55, 106, Kind::Filler},
});

// The weeks as a whole number; a count below 0 keeps its sign, so the writer refuses it.
QString weeksText(double weeks) { return QString::number(std::lround(weeks)); }

}  // namespace

const efile::Layout kWr30Employer =
    efile::registered({"M", efile::Form::Fixed, kRecordLength, kEmployerFields});
const efile::Layout kWr30Employee =
    efile::registered({"B", efile::Form::Fixed, kRecordLength, kEmployeeFields});

QString wr30FileName(const QString& authorization) {
  return QStringLiteral("WR") + authorization.trimmed() + QStringLiteral(".TXT");
}

// Only ten characters with a hyphen in sixth place are joined, so "07102-0001" becomes
// "071020001"; other text is merely trimmed.
QString wr30Zip(const QString& zip) {
  const QString typed = zip.trimmed();
  if (typed.size() == 10 && typed[5] == u'-') return typed.left(5) + typed.right(4);
  return typed;
}

efile::WholeName wr30EmployeeName(const common::QuarterWageRow& row) {
  return {row.firstName, row.middle, row.lastName, efile::WholeName::Order::LastFirstMiddle};
}

efile::FileWriter wr30File(const Wr30Employer& employer, int year, const QString& quarter,
                           const QList<common::QuarterWageRow>& rows) {
  // Summed ahead of the records because the employer record comes first and already carries the
  // total.
  Currency total;
  for (const common::QuarterWageRow& r : rows) total += r.totalWages;
  const common::EmployerAddress& a = employer.address;
  efile::FileWriter file;
  // Quarter and year share two columns: quarter "3" of 2024 gives "34". The count is the number of
  // rows, so each row must stand for one employee.
  file.add(kWr30Employer,
           {{QStringLiteral("Federal EIN"), base::numberDigits(employer.federalId.trimmed(), 9)},
            {QStringLiteral("New Jersey suffix"), employer.suffix.trimmed()},
            {QStringLiteral("Employer name"), a.name.trimmed()},
            {QStringLiteral("Street"), a.street.trimmed()},
            {QStringLiteral("City"), a.city.trimmed()},
            {QStringLiteral("State"), a.state.trimmed()},
            {QStringLiteral("ZIP code"), wr30Zip(a.zip)},
            {QStringLiteral("Quarter and year"), quarter + QString::number(year).right(1)},
            {QStringLiteral("Employee count"), QString::number(rows.size())},
            {QStringLiteral("Total wages"), total},
            {QStringLiteral("Authorization number"), employer.authorization.trimmed()}});
  for (const common::QuarterWageRow& r : rows) {
    // The weeks come from the row's totalHours, rounded with halves away from zero: 12.5 gives 13.
    file.addFor(common::employeeName(r), kWr30Employee,
                {{QStringLiteral("SSN"), common::ssnDigits(r)},
                 {QStringLiteral("Employee name"), wr30EmployeeName(r)},
                 {QStringLiteral("Wages"), r.totalWages},
                 {QStringLiteral("Weeks"), weeksText(r.totalHours)}});
  }
  return file;
}

bool CreateNJWR30Diskette(const QString& path, const Wr30Employer& employer, QString* note) {
  // The callback refers to these locals and to `employer`, so it may run only while this function
  // does.
  const int year = shell::SelectedYear;
  const QString quarter = shell::QuarterNumber;
  return common::runWageFileWriter(
      "CreateNJWR30Diskette", path, common::kLastName,
      [&](const QList<common::QuarterWageRow>& rows) { return wr30File(employer, year, quarter, rows); },
      note);
}

}  // namespace states::nj
