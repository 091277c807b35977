// The NYS-45 upload file built from given entries and rows and read back by the state's layout
// (wagefile_reader.h).

#include "states/ny/nys45file.h"
#include "base/buildresult.h"
#include "wage_rows.h"
#include "wagefile_reader.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using states::common::QuarterWageRow;
using states::common::WageFileEntries;
using namespace Qt::StringLiterals;

// The tests build an upload file in memory from fixed entries and wage rows, then check it through
// a separate reader of the state's layout, whose list of faults must stay empty. Selected columns
// are also compared literally, so an error shared by writer and reader would still show. The
// records come in the order 1A for the transmitter, 1E for the employer, one per listed employee,
// 1T for the totals and 1F for the end. The annual flag decides which employees are listed and
// whether the gross wage and tax columns are filled.
Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The employer's own federal ID differs from the transmitter's, so a record carrying the wrong one
// shows.
WageFileEntries entries() {
  WageFileEntries e;
  // The 40 characters that fit end exactly after "Cooperative", so the cut drops only " Inc".
  e.employer.name = u"Hudson Valley Orchard Supply Cooperative Inc"_s;  // 44 characters
  e.employer.street = u"12 Front St"_s;
  e.employer.city = u"Kingston"_s;
  e.employer.state = u"NY"_s;
  // With its hyphen this code is written with the extension, as 124013344; the transmitter's nine
  // plain digits yield 12207 and four blanks.
  e.employer.zip = u"12401-3344"_s;
  e.employerFederalId = u"14-1234567"_s;
  e.transmitterName = u"Albany Payroll"_s;
  e.transmitterStreet = u"1 State St"_s;
  e.transmitterCity = u"Albany"_s;
  e.transmitterState = u"NY"_s;
  e.transmitterZip = u"122071234"_s;  // nine digits without the hyphen: no extension
  e.transmitterEin = u"98-7654321"_s;
  return e;
}

// The wages argument is the unemployment insurance amount that decides whether a quarter lists the
// employee; gross wages and tax matter only in an annual file.
QuarterWageRow row(const char* ssn, const char* last, const char* first, const char* middle,
                   const char* wages, const char* gross = "0", const char* tax = "0") {
  QuarterWageRow r = statestest::namedRow(ssn, last, first, middle, wages);
  r.grossWages = money(gross);
  r.taxWithheld = money(tax);
  return r;
}

// Each row has its purpose: Abbott is the plain case, Baker has no UI wages, and the third has a
// name too long for its field and amounts that end in half a cent.
QList<QuarterWageRow> rows() {
  return {row("123-45-6789", "Abbott", "Ann", "B", "1234.50", "5000", "300"),
          row("234-56-7890", "Baker", "Carl", " ", "0", "800", "40"),  // withholding only
          row("345-67-8901", "Vanderberg-Montgomery", "Bartholomew", "Inés", "500.005", "700.005", "12.345")};
}

const QDate kMade(2025, 4, 30);

TEST(Nys45UploadFile, AQuarterListsTheEmployeesWithUiWages) {
  states::ny::Nys45FileTotals totals;
  const efile::FileWriter file =
      states::ny::nys45File(entries(), 2025, u"2"_s, false, kMade, rows(), &totals);
  const statestest::StateFile f = statestest::readNewYork(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  // Six records: 1A, 1E, two employees, 1T and 1F. Each takes 130 bytes, two more than the 128
  // characters the reader returns as its line.
  EXPECT_EQ(file.bytes().size(), 130 * 6);
  EXPECT_EQ(f.first(u"1A"_s).at(1, 125),
            u"1A043025987654321  Albany Payroll                          1 S"
            "tate St                    Albany                   NY12207    "_s);
  // The period after 1E is the year and the quarter's last month, so the second quarter of 2025
  // becomes 2506.
  EXPECT_EQ(f.first(u"1E"_s).at(1, 125),
            u"1E2506141234567   Hudson Valley Orchard Supply Cooperative 12 "
            "Front St                   Kingston                 NY124013344"_s)
      << "the employer's own ID; the name cut to 40";
  ASSERT_EQ(f.employees.size(), 2);
  EXPECT_EQ(f.employees[0].name, u"ABBOTT ANN B");
  // The surname has 21 characters and would reach 33 with BARTHOLOMEW, so the first name is
  // dropped whole instead of being cut in the middle.
  EXPECT_EQ(f.employees[1].name, u"VANDERBERG-MONTGOMERY") << "cut to 30 where a word ends";
  // Amounts are cents in 14 digits. Abbott's gross 5000 and tax 300 appear as zeros because this
  // is no annual file.
  EXPECT_EQ(f.records[2].at(45, 88), u"00000000123450 00000000000000 00000000000000");
  EXPECT_EQ(f.records[3].at(45, 58), u"00000000050001") << "500.005 rounded to the cent";
  // The total adds the written cents, 123450 + 50001, so it agrees with the employee records above
  // it.
  EXPECT_EQ(f.first(u"1T"_s).at(1, 58), u"1T0000002" + QString(35, u' ') + u"00000000173451");
  // The end record counts one employer and two employees, ten digits each.
  EXPECT_EQ(f.first(u"1F"_s).at(1, 22), u"1F00000000010000000002");
  EXPECT_EQ(totals.records, 2);
  EXPECT_EQ(totals.quarterWages, money("1734.51")) << "the amounts as written";
}

TEST(Nys45UploadFile, AnAnnualReturnListsEveryoneWithTheYearsFigures) {
  const efile::FileWriter file = states::ny::nys45File(entries(), 2024, u"4"_s, true, kMade, rows());
  const statestest::StateFile f = statestest::readNewYork(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(f.first(u"1E"_s).at(3, 6), u"2412");
  ASSERT_EQ(f.employees.size(), 3);
  EXPECT_EQ(f.employees[1].wages, Currency()) << "no UI wages, listed all the same";
  EXPECT_EQ(f.employees[1].grossWages, money("800"));
  EXPECT_EQ(f.employees[2].grossWages, money("700.01"));
  EXPECT_EQ(f.employees[2].withheld, money("12.35"));
  // Gross is 5000 + 800 + 700.01 = 6500.01 and tax 300 + 40 + 12.35 = 352.35, again summed after
  // rounding.
  EXPECT_EQ(f.first(u"1T"_s).at(60, 88), u"00000000650001 00000000035235");
}

TEST(Nys45UploadFile, WithoutEmployeesTheTotalsAreZeros) {
  const efile::FileWriter file = states::ny::nys45File(entries(), 2025, u"1"_s, false, kMade, {});
  const statestest::StateFile f = statestest::readNewYork(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  ASSERT_EQ(f.records.size(), 4);
  // With nobody listed the count and the three amounts are still written out as zeros; only the
  // unused columns are blank.
  EXPECT_EQ(f.first(u"1T"_s).line, QByteArray("1T0000000") + QByteArray(35, ' ') + "00000000000000 " +
                                       "00000000000000 00000000000000" + QByteArray(40, ' '));
}

TEST(Nys45UploadFile, WhatTheRecordsCannotHoldIsRefused) {
  // The amount fields have no room for a sign, and 1000000000000 dollars makes 15 digits of cents,
  // one more than the 14 available.
  for (const char* wages : {"-0.01", "1000000000000"}) {
    QList<QuarterWageRow> r = rows();
    r[0].totalWages = money(wages);
    EXPECT_THROW((void)states::ny::nys45File(entries(), 2025, u"1"_s, false, kMade, r), efile::RecordError)
        << wages;
  }
  QList<QuarterWageRow> r = rows();
  // Eight digits instead of nine. The rows are built anew, so the number is the only thing wrong
  // with them.
  r[0].ssn = u"123-45-678"_s;
  EXPECT_THROW((void)states::ny::nys45File(entries(), 2025, u"1"_s, false, kMade, r), base::Refusal);
}

}  // namespace
