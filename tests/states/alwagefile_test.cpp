// The Alabama wage file built from given entries and rows and read back by the state's layout
// (wagefile_reader.h), and the fields of its transmittal form.

#include "states/al/alwagefile.h"
#include "dispatch/field_cases.h"
#include "states/al/altransmittal.h"
#include "wagefile_reader.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using states::common::QuarterWageRow;
using states::common::WageFileEntries;

Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The employer's own federal ID differs from the transmitter's, so a record carrying the wrong one
// shows.
WageFileEntries entries() {
  WageFileEntries e;
  e.employer.name = QStringLiteral("Magnolia Grove Hardware Co");  // 26 characters
  e.employerFederalId = QStringLiteral("63-1234567");
  e.employerStateId = QStringLiteral("R009437216");
  e.transmitterName = QStringLiteral("Montgomery Payroll Bureau of Alabama Inc");  // 40 characters
  e.transmitterEin = QStringLiteral("987654321");
  return e;
}

QList<QuarterWageRow> rows() {
  return {{QStringLiteral("123-45-6789"),
           QStringLiteral("Smith"),
           QStringLiteral("Mary"),
           QStringLiteral(" "),
           money("1000"),
           {}},
          {QStringLiteral("234-56-7890"),
           QStringLiteral("Smith"),
           QStringLiteral("mary"),
           QStringLiteral("j"),
           money("2500.25"),
           {}},
          {QStringLiteral("345-67-8901"),
           QStringLiteral("Vanderberg-Montgomery"),
           QStringLiteral("Bartholomew"),
           QStringLiteral("Inés"),
           money("0.07"),
           {}}};
}

TEST(AlabamaWageFile, RecordsAsTheLayoutGivesThem) {
  const efile::FileWriter file = states::al::alWageFile(entries(), 2024, QStringLiteral("3"), rows());
  const statestest::StateFile f = statestest::readAlabama(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(file.bytes().size(), 82 * 8);
  EXPECT_EQ(f.first(QStringLiteral("A")).at(1, 49), u"A0924987654321Montgomery Payroll Bureau of       ")
      << "the transmitter's EIN; the name cut to its 35 places where a word ends";
  EXPECT_EQ(f.first(QStringLiteral("B")).at(1, 14), u"B0924987654321");
  EXPECT_EQ(f.first(QStringLiteral("E")).at(1, 51), u"E0924631234567Magnolia Grove Hardware R009437216FAL")
      << "the employer's own federal ID; the name cut to 24";
  ASSERT_EQ(f.employees.size(), 3);
  EXPECT_EQ(f.employees[0].name, u"MARY SMITH") << "a blank middle name";
  EXPECT_EQ(f.employees[1].name, u"MARY J SMITH");
  EXPECT_EQ(f.employees[2].name, u"BARTHOLOMEW I VANDERBERG") << "the middle name's initial";
  EXPECT_EQ(f.records[3].at(2, 62), u"123456789MARY SMITH                 AL0924000100000R009437216");
  EXPECT_EQ(f.records[5].at(44, 52), u"000000007");
  EXPECT_EQ(f.first(QStringLiteral("T")).at(1, 21), u"T00000030000000350032");
  EXPECT_EQ(f.first(QStringLiteral("F")).at(1, 8), u"F0000003");
}

TEST(AlabamaWageFile, WithoutEmployeesTotalsAreZerosAndTheFourthQuarterIsDecember) {
  const efile::FileWriter file = states::al::alWageFile(entries(), 2025, QStringLiteral("4"), {});
  const statestest::StateFile f = statestest::readAlabama(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  ASSERT_EQ(f.records.size(), 5);
  EXPECT_EQ(f.records[0].at(2, 5), u"1225");
  EXPECT_EQ(f.first(QStringLiteral("T")).line, QByteArray("T") + QByteArray(20, '0') + QByteArray(59, ' '));
  EXPECT_EQ(f.first(QStringLiteral("F")).line, QByteArray("F") + QByteArray(7, '0') + QByteArray(72, ' '));
}

TEST(AlabamaWageFile, AmountsTheFieldsCannotHoldAndWrongNumbersAreRefused) {
  for (const char* wages : {"-0.01", "10000000"}) {
    QList<QuarterWageRow> r = rows();
    r[1].totalWages = money(wages);
    EXPECT_THROW((void)states::al::alWageFile(entries(), 2025, QStringLiteral("1"), r), efile::RecordError)
        << wages;
  }
  const char* ein = "Transmitter Federal EIN must be 9 digits (as 12-3456789)";
  const char* employerId = "The Federal Employer ID of the main window must be 9 digits (as 12-3456789)";
  const char* account =
      "The State Employer ID of the main window must be the Alabama account number, up to 10 characters";
  const std::pair<std::function<void(WageFileEntries&)>, const char*> cases[] = {
      {[](WageFileEntries&) {}, nullptr},
      {[](WageFileEntries& e) { e.transmitterEin = QStringLiteral("98-765432"); }, ein},
      {[](WageFileEntries& e) { e.employerFederalId = QStringLiteral("63-12345678"); }, employerId},
      {[](WageFileEntries& e) { e.employerStateId = QStringLiteral(" "); }, account},
      {[](WageFileEntries& e) { e.employerStateId = QStringLiteral("R0094372160"); }, account},
  };
  for (const auto& [change, message] : cases) {
    WageFileEntries e = entries();
    change(e);
    EXPECT_EQ(states::al::alEntryRefusal(e).value_or(QStringLiteral("(passes)")),
              message ? QString::fromLatin1(message) : QStringLiteral("(passes)"));
  }
}

TEST(AlabamaTransmittal, FieldsFromTheBoxesAndTheLastRun) {
  states::al::AlTransmittal t;
  t.transmitterName = QStringLiteral(" Montgomery Payroll ");
  t.transmitterStreet = QStringLiteral("1 Dexter Ave");
  t.transmitterCity = QStringLiteral("Montgomery");
  t.transmitterState = QStringLiteral("AL");
  t.transmitterZip = QStringLiteral("36104");
  t.contactPhone = QStringLiteral("334-555-0101");
  t.transmitterEin = QStringLiteral("98-7654321 ");
  t.transmitterStateId = QStringLiteral("603184");
  t.contactName = QStringLiteral("Dana Lee");
  t.employerName = QStringLiteral("Magnolia Grove");
  t.stateAccount = QStringLiteral(" R009437216");
  t.year = 2025;
  t.quarter = QStringLiteral("4");
  t.records = 1234;
  t.wages = money("2345678.9");
  dispatchtest::expectFields(states::al::fieldsALTransmittal(t), {{"TName", "Montgomery Payroll"},
                                                                  {"TAddress", "1 Dexter Ave"},
                                                                  {"TCity", "Montgomery"},
                                                                  {"TState", "AL"},
                                                                  {"TZip", "36104"},
                                                                  {"TPhone", "334-555-0101"},
                                                                  {"TEIN", "98-7654321"},
                                                                  {"TSID", "603184"},
                                                                  {"TContact", "Dana Lee"},
                                                                  {"NoOfEmployeeRecords", "1,234"},
                                                                  {"TotalWages", "2,345,678.90"},
                                                                  {"QE", "12/31/2025"},
                                                                  {"EName", "Magnolia Grove"},
                                                                  {"EID", "R009437216"},
                                                                  {"EEmp", "1,234"},
                                                                  {"EGrossWages", "2,345,678.90"}});
  for (const auto& [quarter, end] :
       {std::pair{"1", "03/31/2025"}, {"2", "06/30/2025"}, {"3", "09/30/2025"}}) {
    t.quarter = QString::fromLatin1(quarter);
    t.records = 0;
    t.wages = Currency();
    dispatchtest::expectFields(states::al::fieldsALTransmittal(t),
                               {{"QE", end}, {"NoOfEmployeeRecords", "0"}, {"TotalWages", ".00"}});
  }
}

}  // namespace
