// The Texas C-3 and Massachusetts WR-1 wage files built from given entries and rows, read back
// by the agencies' layouts (icesa_reader.h); the numbers the records carry as digits, checked
// before anything is asked; and the dialog's own checks.

#include "states/common/icesafiles.h"

#include "base/cutnotes.h"
#include "efile/icesa.h"
#include "icesa_reader.h"
#include "platform/runerror.h"
#include "states/ma/wr1file.h"
#include "states/tx/c3file.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using namespace Qt::StringLiterals;
using states::common::QuarterWageRow;
using states::common::WageFileEntries;
using statestest::IcesaFile;

Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

// The employer's own federal ID differs from the transmitter's, so a record carrying the wrong one
// shows.
WageFileEntries entries() {
  WageFileEntries e;
  e.employer = {QStringLiteral("Lone Star Supply"), QStringLiteral("500 West 2nd Street, Suite 200"),
                QStringLiteral("Austin"), QStringLiteral("TX"), QStringLiteral("78701-1234")};
  e.employerFederalId = QStringLiteral("12-3456789");
  e.employerStateId = QStringLiteral("18-462097-3");
  e.transmitterName = QStringLiteral("Payroll Desk of Austin");
  e.transmitterStreet = QStringLiteral("1 Congress Ave");
  e.transmitterCity = QStringLiteral("Austin");
  e.transmitterState = QStringLiteral("TX");
  e.transmitterZip = QStringLiteral("78701");
  e.transmitterEin = QStringLiteral("987654321");
  // No digits on purpose: the checks made for the Texas file let this entry pass, as the "as
  // given" case further down shows.
  e.transmitterStateId = QStringLiteral("x");
  e.contactName = QStringLiteral("Dana Lee");
  e.contactPhone = QStringLiteral("(512) 555-0142");
  return e;
}

QList<QuarterWageRow> rows() {
  // The wages add up to 1,234.50 + 10,765.50 = 12,000.00 and the taxable wages to 9,000.00, which
  // the T and F records must repeat. The three flags are the months paid, so this row gives "101".
  return {{QStringLiteral("123-45-6789"), QStringLiteral("Vanderberg-Montgomery-Smythe"),
           QStringLiteral("Inés"), QStringLiteral("mary"), money("1234.5"), money("0"), true, false, true},
          // Nothing of the row before may reach this one's record.
          {QStringLiteral("987-65-4321"), QString(), QString(), QStringLiteral(" "), money("10765.5"),
           money("9000"), false, true, false}};
}

states::tx::C3Figures figures() {
  return {QStringLiteral("03/31/2025"),
          QStringLiteral("1"),
          money("2.7"),
          {{3, 2, 0}, 201, 2},
          QDate(2025, 4, 7)};
}

TEST(TexasC3File, RecordsAsTheLayoutGivesThem) {
  const efile::FileWriter file = states::tx::c3File(entries(), figures(), rows());
  const IcesaFile f = statestest::readTexasC3(file.bytes());
  // Comparing with an empty list instead of asking isEmpty() makes a failure print the faults
  // themselves. Each record takes 277 bytes, 275 and CR LF, and the seven are A, B, E, two S, T
  // and F.
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(file.bytes().size(), 277 * 7);

  const statestest::IcesaRecord a = f.first('A'), e = f.first('E'), t = f.first('T');
  EXPECT_EQ(a.at(2, 14), u"2025987654321") << "the year of the To date and the transmitter's EIN";
  EXPECT_EQ(a.at(24, 73).trimmed(), u"Payroll Desk of Austin") << "as typed";
  EXPECT_EQ(a.at(154, 163), u"78701     ");
  EXPECT_EQ(a.at(164, 203), QStringLiteral("Dana Lee").leftJustified(30) + u"5125550142");
  EXPECT_EQ(a.at(243, 250), u"04072025");
  EXPECT_EQ(e.at(6, 14), u"123456789") << "the employer's own federal ID";
  EXPECT_EQ(e.at(74, 113).trimmed(), u"500 West 2nd Street, Suite 200");
  EXPECT_EQ(e.at(149, 158), u"-123478701") << "the extension before the ZIP code";
  // The digits of 18-462097-3, then 03 for the last month of the quarter and the constant 0 of
  // position 190.
  EXPECT_EQ(e.at(173, 181) + e.at(188, 190), u"184620973030");

  ASSERT_EQ(f.employees.size(), 2);
  // Twenty characters would end inside the second word, at "VANDERBERG-MONTGOMER", so the cut goes
  // back to the end of the first.
  EXPECT_EQ(f.employees[0].lastName, u"VANDERBERG") << "cut to 20 where a word ends";
  EXPECT_EQ(f.employees[0].firstName, u"INES");
  EXPECT_EQ(f.employees[0].middle, u"M");
  EXPECT_EQ(f.employees[0].months, u"101");
  // Records 0 to 2 are A, B and E, so the first wage record is number 3. Amounts are cents in 14
  // digits.
  EXPECT_EQ(f.records[3].at(64, 77), u"00000000123450");
  EXPECT_EQ(f.records[3].at(92, 105), u"00000000000000");
  EXPECT_EQ(f.records[3].at(147, 155) + f.records[3].at(215, 220), u"184620973032025");
  EXPECT_EQ(f.employees[1].lastName + f.employees[1].firstName + f.employees[1].middle, QString());
  EXPECT_EQ(f.employees[1].months, u"010");
  // Only a change of letters counts as respelled; capitals alone, as in "mary", do not. The long
  // last name is listed under shortened() instead.
  EXPECT_EQ(file.respelled(), QStringList({QStringLiteral("\"Inés\" as \"INES\"")}));
  EXPECT_EQ(file.shortened().size(), 1);

  // 12,000.00 of wages, 9,000.00 of them taxable, at 2.7 %; the month boxes as numbers.
  EXPECT_EQ(t.at(27, 40), u"00000001200000");
  EXPECT_EQ(t.at(55, 68), u"00000000900000");
  // The rate and the contributions stand side by side: .02700 is 2.7 % as a fraction with five
  // decimals, and the 13 digits after it are 24300 cents, 2.7 % of 9,000.00 = 243.00.
  EXPECT_EQ(t.at(82, 100), u".027000000000024300");
  // Read as 0000003, 0000002 and 0000000 for the three months, 201 for the county and 0000002 for
  // those outside it. The numbers come from figures(), not from the count of rows.
  EXPECT_EQ(t.at(227, 257), u"0000003000000200000002010000002");
  EXPECT_EQ(f.first('F').at(41, 55) + f.first('F').at(71, 85), u"000000001200000000000000900000");
}

TEST(TexasC3File, WithoutEmployeesTheTotalsAreZeros) {
  // Without rows there are no S records, which leaves A, B, E, T and F. The rate is still written,
  // followed by contributions of zero.
  const IcesaFile f = statestest::readTexasC3(states::tx::c3File(entries(), figures(), {}).bytes());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(f.records.size(), 5);
  EXPECT_EQ(f.first('T').at(82, 100), u".027000000000000000");
}

TEST(TexasC3File, TheRateContributionsAndCountBoxes) {
  using states::tx::contributions;
  using states::tx::rateField;
  EXPECT_EQ(rateField(money("2.7")), u".02700");
  // 0.0125 % is .000125 as a fraction, which becomes .00013. The field has no place before the
  // point, so 100 % cannot be written and is refused below.
  EXPECT_EQ(rateField(money("0.0125")), u".00013") << "the sixth decimal rounds the fifth";
  EXPECT_EQ(rateField(money("99.9994")), u".99999");
  EXPECT_THROW(rateField(money("100")), efile::RecordError);
  EXPECT_THROW(rateField(money("-1")), efile::RecordError);
  EXPECT_EQ(contributions(money("0.55"), money("1")), Currency::fromCents(1)) << "a half cent away from zero";
  EXPECT_EQ(contributions(money("0.45"), money("1")), Currency()) << "0.0045 is less than half a cent";
  // The exact result is 62,499,999,999.9375. An amount this large must still come out right to the
  // cent.
  EXPECT_EQ(contributions(money("999999999999"), money("6.25")), money("62499999999.94"));

  // The frame's numbers read once: blanks zero, separators and blanks around a number allowed;
  // anything but a whole number refused naming its box.
  const shell::DetailsCounts typed{u" 1,200 "_s, u""_s, u"3"_s, u"05"_s, u"2"_s};
  const states::tx::C3Counts counts = states::tx::readC3Counts(typed);
  EXPECT_EQ(counts.paidInMonth, (std::array<int, 3>{1200, 0, 3}));
  EXPECT_EQ(counts.county, 5);
  EXPECT_EQ(counts.outOfCounty, 2);
  // Two wordings are expected: a number that is negative or not whole is "no count", while text
  // that is no number at all is "no amount".
  struct Refusal {
    void (*type)(shell::DetailsCounts&);
    const char* message;
  };
  for (const Refusal& r : {
           Refusal{[](shell::DetailsCounts& b) { b.month2 = u"2.5"_s; },
                   "The TX C-3 Details box \"M2\" holds \"2.5\", which is no count."},
           Refusal{[](shell::DetailsCounts& b) { b.month1 = u"7 employees"_s; },
                   "The TX C-3 Details box \"M1\" holds \"7 employees\", which is no amount."},
           Refusal{[](shell::DetailsCounts& b) { b.county = u"-2"_s; },
                   "The TX C-3 Details box \"County\" holds \"-2\", which is no count."},
           Refusal{[](shell::DetailsCounts& b) { b.outOfCounty = u"abc"_s; },
                   "The TX C-3 Details box \"Out of County\" holds \"abc\", which is no amount."},
       }) {
    shell::DetailsCounts bad = typed;
    r.type(bad);
    try {
      (void)states::tx::readC3Counts(bad);
      ADD_FAILURE() << "read: " << r.message;
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.description(), QString::fromLatin1(r.message));
    }
  }

  // A count no field takes is refused, naming the field; never written in part.
  states::tx::C3Figures f = figures();
  f.counts.county = 1000;
  try {
    (void)states::tx::c3File(entries(), f, rows());
    ADD_FAILURE() << "a county of four digits was written";
  } catch (const efile::RecordError& e) {
    EXPECT_EQ(e.text, u"The box \"County\" holds \"1000\": the file takes at most 3 digits there");
  }
  // Starts again from good figures, so that the county of 1000 set above cannot be what is
  // refused.
  f = figures();
  f.ratePercent = money("100");
  try {
    (void)states::tx::c3File(entries(), f, rows());
    ADD_FAILURE() << "a rate of 100 % was written";
  } catch (const efile::RecordError& e) {
    EXPECT_EQ(e.text,
              u"The Texas unemployment rate of 100 % (the \"Rate\" box of the TX C-3 Details) is not between "
              u"0 and 100 %. Correct the rate in that box, then create the file again.");
  }
}

TEST(TexasC3File, ANegativeOrTooLargeAmountIsRefused) {
  // The smallest negative amount, and the first too wide for its field: 1,000,000,000,000.00 is 15
  // digits in cents where the wage record has 14.
  for (const char* wages : {"-0.01", "1000000000000"}) {
    QList<QuarterWageRow> r = rows();
    r[1].taxableWages = money(wages);
    EXPECT_THROW((void)states::tx::c3File(entries(), figures(), r), efile::RecordError) << wages;
  }
}

TEST(MassachusettsWr1File, RecordsAsTheLayoutGivesThem) {
  QList<QuarterWageRow> r = rows();
  r[0].totalWages = money("1000");
  r[1].totalWages = money("234.56");
  const efile::FileWriter file = states::ma::wr1File(entries(), 2024, QStringLiteral("2"), r);
  const IcesaFile f = statestest::readMassachusettsWr1(file.bytes());
  EXPECT_EQ(f.faults, QStringList());
  EXPECT_EQ(file.bytes().size(), 277 * 6);
  EXPECT_EQ(f.first('A').at(2, 14), u"2024987654321");
  EXPECT_EQ(f.first('E').at(2, 14), u"2024123456789");
  EXPECT_EQ(f.first('E').at(188, 189), u"06");
  // The last month of the quarter and two digits of the year, 06 and 24, then 14 digits of cents:
  // 100000 is 1,000.00. The second row's 234.56 brings the total to 1,234.56.
  EXPECT_EQ(f.records[2].at(46, 63), u"062400000000100000");
  EXPECT_EQ(f.records[3].at(46, 63), u"062400000000023456");
  EXPECT_EQ(f.first('T').at(2, 26), u"0000002UTAX00000000123456");
  // Ten digits for the two employees, the constant 0000000001, UTAX, and the total in 15 digits,
  // one more than in the T record.
  EXPECT_EQ(f.first('F').at(2, 40), u"00000000020000000001UTAX000000000123456");

  const IcesaFile empty =
      statestest::readMassachusettsWr1(states::ma::wr1File(entries(), 2024, QStringLiteral("4"), {}).bytes());
  EXPECT_EQ(empty.faults, QStringList());
  EXPECT_EQ(empty.records.size(), 4);
  EXPECT_EQ(empty.first('E').at(188, 189), u"12");
}

TEST(IcesaEntries, NumbersAreTheirDigitsAndTheirCountIsChecked) {
  struct Case {
    const char* name;
    std::function<void(WageFileEntries&)> change;
    const char* message;  // nullptr: passes
  };
  const char* ein = "Transmitter Federal EIN must be 9 digits (as 12-3456789)";
  const char* employerId = "The Federal Employer ID of the main window must be 9 digits (as 12-3456789)";
  const char* account =
      "The State Employer ID of the main window must be the 9 digits of the Texas account number (as "
      "12-345678-9)";
  const Case cases[] = {
      {"as given", [](WageFileEntries&) {}, nullptr},
      {"hyphens and blanks", [](WageFileEntries& e) { e.transmitterEin = QStringLiteral("98-7654321 "); },
       nullptr},
      {"short EIN", [](WageFileEntries& e) { e.transmitterEin = QStringLiteral("98-765432"); }, ein},
      {"EIN with a letter", [](WageFileEntries& e) { e.transmitterEin = QStringLiteral("98-765432O"); }, ein},
      {"no employer ID", [](WageFileEntries& e) { e.employerFederalId.clear(); }, employerId},
      {"short account", [](WageFileEntries& e) { e.employerStateId = QStringLiteral("18-462097"); }, account},
  };
  for (const Case& c : cases) {
    WageFileEntries e = entries();
    c.change(e);
    const std::optional<QString> refusal = states::tx::c3EntryRefusal(e);
    // An entry that passes gives no text, so "(passes)" stands in for it on both sides and a
    // failure prints what was refused or that nothing was.
    EXPECT_EQ(refusal.value_or(QStringLiteral("(passes)")),
              c.message ? QString::fromLatin1(c.message) : QStringLiteral("(passes)"))
        << c.name;
  }
  // The same entries without an account number pass the check both states share; the nine digits
  // are asked for by the Texas check alone.
  WageFileEntries noAccount = entries();
  noAccount.employerStateId.clear();
  EXPECT_EQ(states::common::icesaEntryRefusal(noAccount), std::nullopt) << "Massachusetts asks for none";
}

TEST(IcesaEntries, TheDialogAsksForTransmitterAndContactInOrder) {
  WageFileEntries e;
  const auto refusal = [&e](bool stateId) {
    return states::common::transmitterRefusal(e, stateId).value_or(QStringLiteral("(passes)"));
  };
  const std::pair<QString WageFileEntries::*, const char*> steps[] = {
      {&WageFileEntries::transmitterName, "Transmitter Name Missing"},
      {&WageFileEntries::transmitterStreet, "Transmitter Address Missing"},
      {&WageFileEntries::transmitterCity, "Transmitter City Missing"},
      {&WageFileEntries::transmitterState, "Transmitter State Missing"},
      {&WageFileEntries::transmitterZip, "Transmitter Zip Code Missing"},
      {&WageFileEntries::transmitterEin, "Transmitter Federal EIN Missing"},
      {&WageFileEntries::transmitterStateId, "Transmitter State ID Missing"},
      {&WageFileEntries::contactName, "Transmitter Contact Name Missing"},
      {&WageFileEntries::contactPhone, "Transmitter Contact Phone Missing"},
  };
  // The steps must stand in the order the dialog asks. Each turn finds its own entry missing, then
  // fills it with "x" so that the next comes up. That "x" is enough here also shows that the form
  // of an entry is looked at only once none is missing.
  for (const auto& [entry, message] : steps) {
    EXPECT_EQ(refusal(true), QString::fromLatin1(message));
    e.*entry = QStringLiteral("  ");
    EXPECT_EQ(refusal(true), QString::fromLatin1(message)) << "blanks are no entry";
    e.*entry = QStringLiteral("x");
  }
  // All nine entries now hold "x" and the ZIP code is the first refused for its form. The EIN
  // keeps its "x" to the end and passes: its digits are checked by the file's own entry check, not
  // by this one.
  EXPECT_EQ(refusal(true),
            u"The box \"Zip\" of the transmitting firm holds \"x\": a ZIP code is 5 or 9 digits "
            "(12345, 123456789 or 12345-6789).");
  e.transmitterZip = QStringLiteral(" 78701-1234 ");
  // The contact phone is read by its digits, as every file and transmittal takes it.
  const QString phone =
      u"Transmitter Contact Phone must be 10 digits with the area code (as 512-555-0142), and "
      "an extension after them if there is one (as x12)"_s;
  // No digits, seven without the area code, eleven that do not begin with 1, and a letter O in
  // place of a zero. A leading 1 before ten digits is accepted below.
  for (const char* bad : {"x", "555-0142", "512-555-01420", "512-555-O142"}) {
    e.contactPhone = QString::fromLatin1(bad);
    EXPECT_EQ(refusal(true), phone) << bad;
  }
  for (const char* good : {"512.555.0142", "1-512-555-0142", "(512) 555-0142 ext. 3"}) {
    e.contactPhone = QString::fromLatin1(good);
    EXPECT_EQ(refusal(true), u"(passes)") << good;
  }
  e.transmitterStateId.clear();
  EXPECT_EQ(refusal(false), u"(passes)") << "Massachusetts shows no state ID box";
}

TEST(IcesaEntries, ZipExtensionQuarterAndMiddleInitial) {
  using namespace efile::icesa;
  EXPECT_EQ(zipCode(QStringLiteral("787011234")) + u'|' + zipExtension(QStringLiteral("787011234")),
            u"78701|");
  EXPECT_EQ(zipExtension(QStringLiteral(" 78701 ")), QString());
  // A quarter that is not 1 to 4, blank or "5" here, gives month 12 and is not refused.
  for (const auto& [quarter, month] :
       {std::pair{"1", "03"}, {"2", "06"}, {"3", "09"}, {"4", "12"}, {"", "12"}, {"5", "12"}}) {
    EXPECT_EQ(quarterEndMonth(QString::fromLatin1(quarter)), QString::fromLatin1(month)) << quarter;
  }
  // The result is one character even for an empty or blank name: two blanks and "J" join to three.
  // The single position in the record is thus filled either way.
  EXPECT_EQ(middleInitial(QStringLiteral("")) + middleInitial(QStringLiteral(" ")) +
                middleInitial(QStringLiteral("j")),
            u"  J");
}

// The notice of the names a file wrote otherwise lists at most a screenful of them and says how many
// more there were, so a company of many long names gets a message that fits on the screen.
TEST(WrittenNamesNote, ListsAScreenfulAndHowManyMore) {
  // 25 names pass the limit of 20 and end in "and 5 more"; the three respelled ones are listed
  // whole. The limit applies to each list by itself, and the respelled names come first in the
  // note.
  QStringList shortened, respelled;
  for (int i = 1; i <= 25; ++i) shortened << QStringLiteral("\"Name %1\" as \"N%1\"").arg(i);
  for (int i = 1; i <= 3; ++i) respelled << QStringLiteral("\"Peña %1\" as \"PENA %1\"").arg(i);
  const QString note = states::common::writtenNamesNote(respelled, shortened);
  EXPECT_EQ(note, QStringLiteral("Written in plain letters, as the state's files take them: ") +
                      respelled.join(QStringLiteral(", ")) +
                      QStringLiteral("\n\nCut to the length of their fields: ") +
                      shortened.first(20).join(QStringLiteral(", ")) + QStringLiteral(" and 5 more"));
  EXPECT_EQ(base::listedNotes(shortened.first(20)), shortened.first(20).join(QStringLiteral(", ")))
      << "a screenful exactly is listed whole";
}

}  // namespace
