/*
 * Writes the quarter's wages as fixed-length ICESA records and offers that file to the wage-file
 * dialog. The field tables extend the shared record starts with the Massachusetts columns, and
 * wr1File fills them in the order transmitter, employer, employees, totals, final. CreateICESAFile
 * supplies the selected period and leaves fetching the rows and writing to the common runner.
 * registerWr1File has to run before the dialog can find the route.
 */
#include "states/ma/wr1file.h"

#include "efile/icesa.h"
#include "shell/selection.h"
#include "states/common/icesafiles.h"

#include <array>

namespace states::ma {

namespace {

using base::Currency;
using efile::Field;
using efile::Kind;
using efile::icesa::joined;

// Massachusetts's code among the states'.
const QString kStateCode = QStringLiteral("25");

// Massachusetts takes the wages as the quarter's gross wages (50-63) and the quarter as MMYY.
constexpr auto kWageFields =
    joined(efile::icesa::kWageRecordStart, std::to_array<Field>({
                                               {"Quarter", 46, 4, Kind::Numeric},
                                               {"Total wages", 50, 14, Kind::Amount},
                                               {"Blank 64-129", 64, 66, Kind::Filler},
                                               {"Wage code", 130, 2, Kind::Literal, "00"},
                                               {"Blank 132-142", 132, 11, Kind::Filler},
                                               {"Taxing entity code", 143, 4, Kind::Literal, "UTAX"},
                                               {"Blank 147-275", 147, 129, Kind::Filler},
                                           }));

// Each field starts where the one before it ends, here 13 + 14 = 27 and 27 + 249 = 276, so the
// record is filled through column 275. A changed width means moving the fields after it and
// resizing the filler.
constexpr auto kTotalsFields =
    joined(efile::icesa::kTotalsRecordStart, std::to_array<Field>({
                                                 {"Total wages", 13, 14, Kind::Amount},
                                                 {"Blank 27-275", 27, 249, Kind::Filler},
                                             }));

// The total is one column wider here than in the T record, 15 against 14, and ends at column 40.
constexpr auto kFinalFields =
    joined(efile::icesa::kFinalRecordStart, std::to_array<Field>({
                                                {"Total wages", 26, 15, Kind::Amount},
                                                {"Blank 41-275", 41, 235, Kind::Filler},
                                            }));

}  // namespace

// The values are matched to fields by name, so a field renamed in the tables has to be renamed in
// wr1File too.
const efile::Layout kWr1Wage =
    efile::registered({"S", efile::Form::Fixed, efile::icesa::kRecordLength, kWageFields});
const efile::Layout kWr1Totals =
    efile::registered({"T", efile::Form::Fixed, efile::icesa::kRecordLength, kTotalsFields});
const efile::Layout kWr1Final =
    efile::registered({"F", efile::Form::Fixed, efile::icesa::kRecordLength, kFinalFields});

efile::FileWriter wr1File(const common::WageFileEntries& entries, int year, const QString& quarter,
                          const QList<common::QuarterWageRow>& rows) {
  const QString yearText = QString::number(year);
  const QString quarterEnd = efile::icesa::quarterEndMonth(quarter);
  efile::FileWriter file;
  file.add(efile::icesa::kTransmitterRecord,
           common::transmitterValues(entries, yearText, QString(), QString()));
  file.add(efile::icesa::kEmployerRecord,
           common::employerValues(entries, yearText,
                                  {kStateCode, QString(), quarter, QStringLiteral("N"), QString()}));
  // Summed from the same rows that are written, so the totals records agree with the S records
  // above them.
  Currency total;
  for (const common::QuarterWageRow& r : rows) {
    efile::Values v = common::wageRecordValues(r, kStateCode);
    // Month first, then the year's last two digits: the first quarter of 2005 gives "0305".
    v.insert(QStringLiteral("Quarter"), quarterEnd + yearText.right(2));
    v.insert(QStringLiteral("Total wages"), r.totalWages);
    file.addFor(common::employeeName(r), kWr1Wage, v);
    total += r.totalWages;
  }
  const QString count = QString::number(rows.size());
  file.add(kWr1Totals, {{QStringLiteral("Employee count"), count}, {QStringLiteral("Total wages"), total}});
  // The file holds a single employer, so the final record repeats the count and total of the T
  // record.
  file.add(kWr1Final, {{QStringLiteral("Employee count"), count}, {QStringLiteral("Total wages"), total}});
  return file;
}

bool CreateICESAFile(const QString& path, const common::WageFileEntries& entries, QString* note) {
  // Year and quarter are read once, before the run, so that all records of a file carry the same
  // period.
  const int year = shell::SelectedYear;
  const QString quarter = shell::QuarterNumber;
  return common::runCountedWageFileWriter(
      "CreateICESAFile", path, common::kFirstAndLastNames,
      [&](const QList<common::QuarterWageRow>& r) { return wr1File(entries, year, quarter, r); }, note);
}

void registerWr1File() {
  common::WageFileRoute route;
  route.caption = QStringLiteral("Massachusetts WR-1 Diskette Creation");
  route.stateName = QStringLiteral("Massachusetts");
  // A missing state number does not keep the dialog from making this file.
  route.stateIdRequired = false;
  route.saveTitle = QStringLiteral("Create WR-1 Diskette File");
  route.proposedName = [] { return QStringLiteral("QTRWAGE.TXT"); };
  route.filter = QStringLiteral("QTRWAGE(QTRWAGE)|QTRWAGE");
  route.requiredName = QStringLiteral("QTRWAGE.TXT");
  route.entryRefusal = &common::icesaEntryRefusal;
  // A trial build without employees: the file is dropped, and what counts is the RecordError
  // thrown when an entry does not fit the A or E record. It comes before any wages are read.
  route.entryRecords = [](const common::WageFileEntries& e) {
    (void)wr1File(e, shell::SelectedYear, shell::QuarterNumber, {});
  };
  route.write = &CreateICESAFile;
  // The route is moved into the registry, so it must be complete by this point.
  common::registerWageFileRoute(shell::ReportCode::MaForm1, std::move(route));
}

}  // namespace states::ma
