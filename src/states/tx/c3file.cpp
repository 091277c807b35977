/*
 * Builds the Texas C-3 wage file as fixed-length records and registers it with the wage-file
 * dialog. The layouts say where each value goes, c3Figures collects the period, rate and frame
 * counts, and c3File joins them with the dialog's entries and the employees' rows. The dialog
 * reaches this code through the route set up in registerC3File: c3EntryRefusal and a trial file
 * without employees check the entries, and CreateTWCFile writes the real file. The period, rate
 * and counts come from process-wide state, so they must be set before either step runs.
 */
#include "states/tx/c3file.h"

#include "base/address.h"
#include "base/numeric.h"
#include "base/rate.h"
#include "dispatch/framevalues.h"
#include "efile/icesa.h"
#include "payroll/totals.h"
#include "shell/selection.h"
#include "shell/windowvalues.h"
#include "states/common/icesafiles.h"

#include <array>
#include <cmath>

namespace states::tx {

namespace {

using base::Currency;
using efile::Field;
using efile::Kind;
using efile::icesa::joined;

// Texas's code among the states'.
const QString kStateCode = QStringLiteral("48");

// Each layout must cover the record without gaps or overlaps: a field starts where the one before
// it ends, and the last ends at position 275. Here 1 + 274 = 275. Changing a width means moving
// every later start and resizing a filler.
constexpr auto kAuthorizationFields = std::to_array<Field>({
    {"Record identifier", 1, 1, Kind::Literal, "B"},
    {"Blank 2-275", 2, 274, Kind::Filler},
});

// Texas takes the wages as UI total wages (64-77), with the taxable wages, the account and the
// months the employee was paid in.
constexpr auto kWageFields =
    joined(efile::icesa::kWageRecordStart, std::to_array<Field>({
                                               {"Blank 46-63", 46, 18, Kind::Filler},
                                               {"Total wages", 64, 14, Kind::Amount},
                                               {"Blank 78-91", 78, 14, Kind::Filler},
                                               {"Taxable wages", 92, 14, Kind::Amount},
                                               {"Blank 106-142", 106, 37, Kind::Filler},
                                               {"Taxing entity code", 143, 4, Kind::Literal, "UTAX"},
                                               {"State account", 147, 9, Kind::Numeric},
                                               {"Blank 156-211", 156, 56, Kind::Filler},
                                               {"Paid in month 1", 212, 1, Kind::Numeric},
                                               {"Paid in month 2", 213, 1, Kind::Numeric},
                                               {"Paid in month 3", 214, 1, Kind::Numeric},
                                               {"Quarter", 215, 6, Kind::Numeric},
                                               {"Blank 221-275", 221, 55, Kind::Filler},
                                           }));

// The field names are the keys c3File fills in, so a renamed field must be renamed there too. The
// last string of the count fields is the name of the box the number was typed in, as readC3Counts
// also uses it. County has three positions and so holds at most 999.
constexpr auto kTotalsFields =
    joined(efile::icesa::kTotalsRecordStart,
           std::to_array<Field>({
               {"Blank 13-26", 13, 14, Kind::Filler},
               {"Total wages", 27, 14, Kind::Amount},
               {"Blank 41-54", 41, 14, Kind::Filler},
               {"Taxable wages", 55, 14, Kind::Amount},
               {"Blank 69-81", 69, 13, Kind::Filler},
               {"Rate", 82, 6, Kind::Alpha},
               {"Contributions", 88, 13, Kind::Amount},
               {"Blank 101-226", 101, 126, Kind::Filler},
               // The counts typed in the TX C-3 Details frame.
               {"Employees in month 1", 227, 7, Kind::Numeric, "", efile::Fit::Refuse, false, "M1"},
               {"Employees in month 2", 234, 7, Kind::Numeric, "", efile::Fit::Refuse, false, "M2"},
               {"Employees in month 3", 241, 7, Kind::Numeric, "", efile::Fit::Refuse, false, "M3"},
               {"County", 248, 3, Kind::Numeric, "", efile::Fit::Refuse, false, "County"},
               {"Out of county", 251, 7, Kind::Numeric, "", efile::Fit::Refuse, false, "Out of County"},
               {"Blank 258-275", 258, 18, Kind::Filler},
           }));

// The amounts are 15 wide here, against 14 in the T record, so the positions cannot be copied from
// one layout to the other.
constexpr auto kFinalFields =
    joined(efile::icesa::kFinalRecordStart, std::to_array<Field>({
                                                {"Blank 26-40", 26, 15, Kind::Filler},
                                                {"Total wages", 41, 15, Kind::Amount},
                                                {"Blank 56-70", 56, 15, Kind::Filler},
                                                {"Taxable wages", 71, 15, Kind::Amount},
                                                {"Blank 86-275", 86, 190, Kind::Filler},
                                            }));

// A half away from zero, for a quotient of whole numbers with a positive divisor.
std::int64_t roundedQuotient(__int128 numerator, std::int64_t divisor) {
  // The 128-bit sum leaves room for adding the half to a large amount. Division truncates toward
  // zero, so a negative numerator is rounded as its positive counterpart: with divisor 10, 25
  // gives 3 and -25 gives -3.
  const __int128 half = divisor / 2;
  return static_cast<std::int64_t>(numerator >= 0 ? (numerator + half) / divisor
                                                  : -((-numerator + half) / divisor));
}

QString flag(bool paid) { return paid ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

const efile::Layout kC3Authorization =
    efile::registered({"B", efile::Form::Fixed, efile::icesa::kRecordLength, kAuthorizationFields});
const efile::Layout kC3Wage =
    efile::registered({"S", efile::Form::Fixed, efile::icesa::kRecordLength, kWageFields});
const efile::Layout kC3Totals =
    efile::registered({"T", efile::Form::Fixed, efile::icesa::kRecordLength, kTotalsFields});
const efile::Layout kC3Final =
    efile::registered({"F", efile::Form::Fixed, efile::icesa::kRecordLength, kFinalFields});

// The braces evaluate their values from left to right, so when several boxes are wrong the first
// in the order M1, M2, M3, County, Out of County is the one reported.
C3Counts readC3Counts(const shell::DetailsCounts& b) {
  const dispatch::FrameReader frame(kC3Frame);
  return {{frame.count(QStringLiteral("M1"), b.month1), frame.count(QStringLiteral("M2"), b.month2),
           frame.count(QStringLiteral("M3"), b.month3)},
          frame.count(QStringLiteral("County"), b.county),
          frame.count(QStringLiteral("Out of County"), b.outOfCounty)};
}

// The values are matched to C3Figures by position. The To date and the quarter are both strings,
// so swapping them would still compile.
C3Figures c3Figures() {
  return {shell::periodBoxes().to.trimmed(), shell::QuarterNumber, payroll::StateUiRate,
          readC3Counts(shell::detailsCounts()), QDate::currentDate()};
}

// The dashes are dropped: 12-345678-9 gives 123456789, which fills the nine-position State account
// field.
QString accountDigits(const QString& stateId) { return base::numberDigits(stateId.trimmed(), 9); }

// Returns the first refusal found, the checks common to ICESA files coming before the Texas
// account. An empty optional means the entries may be used.
std::optional<QString> c3EntryRefusal(const common::WageFileEntries& entries) {
  if (std::optional<QString> refusal = common::icesaEntryRefusal(entries)) return refusal;
  if (accountDigits(entries.employerStateId).isEmpty()) {
    return QStringLiteral(
        "The State Employer ID of the main window must be the 9 digits of the Texas account number (as "
        "12-345678-9)");
  }
  return std::nullopt;
}

// For 2.7 % the raw value is 27000, the quotient 2700, and the padded text ".02700", exactly the
// six positions of the T record's Rate field.
QString rateField(Currency percent) {
  // The percent in ten-thousandths is the fraction in millionths; the field holds five decimals.
  const std::int64_t hundredThousandths = roundedQuotient(percent.raw(), 10);
  // Tested after rounding, because the rounded number is what must fit five digits: 99.9995 %
  // rounds up to 100000 and is refused.
  if (hundredThousandths < 0 || hundredThousandths >= 100000) {
    throw efile::RecordError(
        QStringLiteral("The Texas unemployment rate of %1 % (the \"Rate\" box of the TX C-3 Details) is not "
                       "between 0 and 100 %. Correct the rate in that box, then create the file again.")
            .arg(percent.toDouble()));
  }
  return u'.' + QString::number(hundredThousandths).rightJustified(5, u'0');
}

// For example, 15.00 at 2.7 % is 0.405 and gives 0.41.
Currency contributions(Currency taxable, Currency percent) {
  return base::atRate(taxable, base::Rate::percent(percent), base::RoundTo::Cent);
}

// Adds the records in the order the file needs: transmitter, authorization, employer, one wage
// record per row, totals, final. An empty row list is valid and gives zero counts and totals,
// which the entry check relies on.
efile::FileWriter c3File(const common::WageFileEntries& entries, const C3Figures& f,
                         const QList<common::QuarterWageRow>& rows) {
  // Takes the last four characters, so the To date must end in a four-digit year.
  const QString year = f.toDate.right(4);
  const QString account = accountDigits(entries.employerStateId);
  const QString quarterEnd = efile::icesa::quarterEndMonth(f.quarter);
  efile::FileWriter file;
  file.add(efile::icesa::kTransmitterRecord,
           common::transmitterValues(entries, year, QStringLiteral("Y"),
                                     f.today.toString(QStringLiteral("MMddyyyy"))));
  file.add(kC3Authorization, {});
  file.add(efile::icesa::kEmployerRecord,
           common::employerValues(entries, year,
                                  {kStateCode, account, f.quarter, QString(), QStringLiteral("0")}));
  // Summed from the same rows that become S records, so the T and F totals agree with the wages
  // listed.
  Currency total, taxable;
  for (const common::QuarterWageRow& r : rows) {
    efile::Values v = common::wageRecordValues(r, kStateCode);
    v.insert(QStringLiteral("Total wages"), r.totalWages);
    v.insert(QStringLiteral("Taxable wages"), r.taxableWages);
    v.insert(QStringLiteral("State account"), account);
    v.insert(QStringLiteral("Paid in month 1"), flag(r.month1));
    v.insert(QStringLiteral("Paid in month 2"), flag(r.month2));
    v.insert(QStringLiteral("Paid in month 3"), flag(r.month3));
    // Month before year, six digits in all: the first quarter of 2024 is 032024.
    v.insert(QStringLiteral("Quarter"), quarterEnd + year);
    file.addFor(common::employeeName(r), kC3Wage, v);
    total += r.totalWages;
    taxable += r.taxableWages;
  }
  const QString count = QString::number(rows.size());
  // The contributions are worked out once on the summed taxable wages. Two employees with 15.00
  // each at 2.7 % owe 0.81 on 30.00; rounding each alone would give 0.82. A rate outside its range
  // makes rateField throw here, so no file is returned.
  file.add(kC3Totals, {{QStringLiteral("Employee count"), count},
                       {QStringLiteral("Total wages"), total},
                       {QStringLiteral("Taxable wages"), taxable},
                       {QStringLiteral("Rate"), rateField(f.ratePercent)},
                       {QStringLiteral("Contributions"), contributions(taxable, f.ratePercent)},
                       {QStringLiteral("Employees in month 1"), QString::number(f.counts.paidInMonth[0])},
                       {QStringLiteral("Employees in month 2"), QString::number(f.counts.paidInMonth[1])},
                       {QStringLiteral("Employees in month 3"), QString::number(f.counts.paidInMonth[2])},
                       {QStringLiteral("County"), QString::number(f.counts.county)},
                       {QStringLiteral("Out of county"), QString::number(f.counts.outOfCounty)}});
  // The file holds a single employer, so the final record repeats the count and wages of the T
  // record.
  file.add(kC3Final, {{QStringLiteral("Employee count"), count},
                      {QStringLiteral("Total wages"), total},
                      {QStringLiteral("Taxable wages"), taxable}});
  return file;
}

bool CreateTWCFile(const QString& path, const common::WageFileEntries& entries, QString* note) {
  return common::runWageFileWriter(
      "CreateTWCFile", path, common::kFirstAndLastNames,
      [&](const QList<common::QuarterWageRow>& rows) {
        // The frame and rate are read when the rows are at hand, not kept from the entry check, so
        // the file carries the values of the moment it is written.
        return c3File(entries, common::frameFiguresOrRefusal(&c3Figures), rows);
      },
      note);
}

void registerC3File() {
  common::WageFileRoute route;
  route.caption = QStringLiteral("TX C-3 Magnetic Media Creation");
  route.stateName = QStringLiteral("Texas");
  route.saveTitle = QStringLiteral("Create C-3 Magnetic Media");
  route.proposedName = []() -> QString {
    // Only what a file name can hold of the ID as typed (normally its digits and hyphen).
    QString id;
    // Other characters, such as slashes and spaces, are dropped. 12-3456789 proposes
    // TX-UTAX-12-3456789.txt, and a blank ID leaves TX-UTAX-.txt.
    for (const QChar c : shell::employerBlock().federalId.trimmed()) {
      if (c.isLetterOrNumber() || c == u'-') id += c;
    }
    return QStringLiteral("TX-UTAX-") + id + QStringLiteral(".txt");
  };
  route.entryRefusal = &c3EntryRefusal;
  // Builds the whole file without employees and discards it, so that an entry, rate or count the
  // records cannot hold is found before the employees are read.
  route.entryRecords = [](const common::WageFileEntries& e) {
    (void)c3File(e, common::frameFiguresOrRefusal(&c3Figures), {});
  };
  route.write = &CreateTWCFile;
  common::registerWageFileRoute(shell::ReportCode::TxC3, std::move(route));
}

}  // namespace states::tx
