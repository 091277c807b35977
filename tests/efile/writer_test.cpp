// The wage-file writer: padding by kind in fixed and delimited records, the refusals that keep a
// value from being cut or turned into something else, plain ASCII with the respelt names listed,
// and the whole file or nothing on the disk.

#include "efile/writer.h"
#include "base/cutnotes.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using base::Currency;
using efile::Field;
using efile::FileWriter;
using efile::Fit;
using efile::Form;
using efile::Kind;
using efile::Layout;
using efile::Values;

// A small fixed record: a code, a name, a count, two amounts and a blank tail.
constexpr Field kPersonFields[] = {
    {"Record code", 1, 2, Kind::Literal, "RW"},
    {"Last name", 3, 10, Kind::Alpha, "", Fit::Refuse, true},
    {"Count", 13, 3, Kind::Numeric},
    {"Wages", 16, 6, Kind::Amount},
    {"Adjustment", 22, 5, Kind::SignedAmount},
    {"Blank", 27, 2, Kind::Filler},
};
constexpr Layout kPerson{"RW", Form::Fixed, 28, kPersonFields};

constexpr Field kLineFields[] = {
    {"Name", 1, 8, Kind::Alpha, "", Fit::Cut, true},
    {"Note", 2, 20, Kind::Alpha},
    {"Wages", 3, 12, Kind::SignedAmount},
};
constexpr Layout kLine{"wage line", Form::Delimited, 0, kLineFields};

Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

Values person(const QString& last, const char* count, const char* wages, const char* adjustment) {
  return {{QStringLiteral("Last name"), last},
          {QStringLiteral("Count"), QString::fromLatin1(count)},
          {QStringLiteral("Wages"), money(wages)},
          {QStringLiteral("Adjustment"), money(adjustment)}};
}

TEST(FileWriter, PadsEachKindAndRespellsLettersOutsideAscii) {
  FileWriter w;
  w.add(kPerson, person(QStringLiteral("Lee"), "7", "1234.5", "-3.2"));
  w.add(kPerson, person(QStringLiteral("Jovanović"), "", "0", "12.345"));
  w.add(kLine, {{QStringLiteral("Name"), QStringLiteral("Inés Alexandra")},
                {QStringLiteral("Note"), QStringLiteral("said \"hi\", left")},
                {QStringLiteral("Wages"), money("-980.5")}});
  EXPECT_EQ(w.bytes(), QByteArray("RWLEE       007123450-0320  \r\n"
                                  "RWJOVANOVIC 00000000001235  \r\n"
                                  "INES,\"said \"\"hi\"\", left\",-980.50\r\n"));
  EXPECT_EQ(w.records(), 3);
  EXPECT_EQ(w.respelled(), QStringList({QStringLiteral("\"Jovanović\" as \"JOVANOVIC\""),
                                        QStringLiteral("\"Inés Alexandra\" as \"INES ALEXANDRA\"")}));
  EXPECT_EQ(w.shortened(),
            QStringList({QStringLiteral("\"Inés Alexandra\" as \"INES\" (left out: \"ALEXANDRA\")")}));
}

// A text is spelt in plain ASCII whole before the layout's capitals, so a letter spelt in small
// letters is a capital too; a field that may be cut holds a name or an address, and a quote mark there,
// typed or left by the spelling, is an apostrophe; a quote elsewhere is written as typed.
constexpr Field kNameFields[] = {{"Name", 1, 12, Kind::Alpha, "", Fit::Cut, true},
                                 {"Remark", 2, 12, Kind::Alpha}};
constexpr Layout kNames{"name line", Form::Delimited, 0, kNameFields};

TEST(FileWriter, SpellsATextWholeBeforeItsCapitalsAndANameHoldsNoQuote) {
  const auto line = [](const char16_t* name, const char16_t* remark) {
    return Values{{QStringLiteral("Name"), QString::fromUtf16(name)},
                  {QStringLiteral("Remark"), QString::fromUtf16(remark)}};
  };
  FileWriter w;
  w.add(kNames, line(u"王 小明", u"5\" pipe"));
  w.add(kNames, line(u"Объедкова", u""));
  w.add(kNames, line(u"O\"Neil", u""));
  w.add(kNames, line(u"Jose\u0301", u""));
  EXPECT_EQ(w.bytes(), QByteArray("WANG XIAO,\"5\"\" pipe\"\r\nOB'YEDKOVA,\r\nO'NEIL,\r\nJOSE,\r\n"));
  EXPECT_EQ(w.respelled(), QStringList({QStringLiteral("\"王 小明\" as \"WANG XIAO MING\""),
                                        QStringLiteral("\"Объедкова\" as \"OB'YEDKOVA\""),
                                        QStringLiteral("\"O\"Neil\" as \"O'NEIL\""),
                                        QStringLiteral("\"Jose\u0301\" as \"JOSE\"")}));
}

// A text cut to its field ends where a word ends, so no part of a number or word is left to change
// its meaning, and the note says what was left out.
TEST(FileWriter, CutsATextAtTheLastWordThatFits) {
  static constexpr Field fields[] = {{"Street", 1, 22, Kind::Alpha, "", Fit::Cut, true}};
  constexpr Layout street{"street", Form::Delimited, 0, fields};
  struct Case {
    const char* given;
    const char* written;
    const char* note;
  };
  const Case cases[] = {
      {"2200 Harbor Boulevard, Suite 140", "2200 HARBOR BOULEVARD",
       "\"2200 Harbor Boulevard, Suite 140\" as \"2200 HARBOR BOULEVARD\" (left out: \"SUITE 140\")"},
      {"1450 Mission Street, Suite 300", "1450 MISSION STREET",
       "\"1450 Mission Street, Suite 300\" as \"1450 MISSION STREET\" (left out: \"SUITE 300\")"},
      {"Harbor & Pine Outfitters Inc", "HARBOR & PINE",
       "\"Harbor & Pine Outfitters Inc\" as \"HARBOR & PINE\" (left out: \"OUTFITTERS INC\")"},
      {"12345678901234567890123456", "1234567890123456789012",
       "\"12345678901234567890123456\" as \"1234567890123456789012\" (left out: \"3456\")"},
      {"1450 Mission Street Suite", "1450 MISSION STREET",
       "\"1450 Mission Street Suite\" as \"1450 MISSION STREET\" (left out: \"SUITE\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    FileWriter w;
    w.add(street, {{QStringLiteral("Street"), QString::fromLatin1(c.given)}});
    EXPECT_EQ(w.bytes(), QByteArray(c.written) + "\r\n");
    EXPECT_EQ(w.shortened(), QStringList{QString::fromLatin1(c.note)});
  }
}

// However long a name, its note stays within a line: each value quoted is cut to 40 characters.
TEST(FileWriter, ANoteOfALongValueStaysWithinALine) {
  static constexpr Field fields[] = {{"Name", 1, 22, Kind::Alpha, "", Fit::Cut, true}};
  constexpr Layout name{"name", Form::Delimited, 0, fields};
  FileWriter w;
  w.add(name, {{QStringLiteral("Name"), QStringLiteral("Harbor Pine ") + QString(105000, u'x')}});
  EXPECT_EQ(w.bytes(), QByteArray("HARBOR PINE\r\n"));
  EXPECT_EQ(w.shortened(), QStringList{QStringLiteral("\"Harbor Pine ") + QString(25, u'x') +
                                       QStringLiteral("...\" as \"HARBOR PINE\" (left out: \"") +
                                       QString(37, u'X') + QStringLiteral("...\")")});
  EXPECT_EQ(base::notedValue(QString(40, u'a')), QString(40, u'a')) << "40 characters are quoted whole";
}

TEST(FileWriter, RefusesWhatDoesNotFitNamingTheField) {
  struct Case {
    const char* name;
    Values values;
    const char* message;
  };
  const Case cases[] = {
      {"long name", person(QStringLiteral("Vanderberg-Smythe"), "1", "1", "0"),
       "Record \"RW\", field \"Last name\": \"Vanderberg-Smythe\" is longer than its 10 characters"},
      {"negative unsigned", person(QStringLiteral("Lee"), "1", "-0.01", "0"),
       "Record \"RW\", field \"Wages\": the amount -0.01 is negative and the field has no sign"},
      {"amount too large", person(QStringLiteral("Lee"), "1", "10000", "0"),
       "Record \"RW\", field \"Wages\": the amount 10000.00 does not fit its 6 positions"},
      {"signed too large", person(QStringLiteral("Lee"), "1", "1", "-100"),
       "Record \"RW\", field \"Adjustment\": the amount -100.00 does not fit its 5 positions"},
      {"count not digits", person(QStringLiteral("Lee"), "1a", "1", "0"),
       "Record \"RW\", field \"Count\": \"1a\" is not all digits"},
      {"count too long", person(QStringLiteral("Lee"), "1000", "1", "0"),
       "Record \"RW\", field \"Count\": \"1000\" has more than its 3 digits"},
      {"missing",
       {{QStringLiteral("Last name"), QStringLiteral("Lee")}},
       "Record \"RW\", field \"Count\": no value was given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileWriter w;
    w.add(kPerson, person(QStringLiteral("Lee"), "1", "1", "0"));
    const QByteArray before = w.bytes();
    try {
      w.add(kPerson, c.values);
      ADD_FAILURE() << "accepted";
    } catch (const efile::RecordError& e) {
      EXPECT_EQ(e.text.toStdString(), c.message);
    }
    EXPECT_EQ(w.bytes(), before) << "nothing of the refused record is added";
    EXPECT_EQ(w.records(), 1);
  }
}

// A value typed in a dialog is told by the box the user typed it in, not by a record and field
// they never see.
TEST(FileWriter, RefusesATypedValueNamingItsBox) {
  static constexpr Field fields[] = {
      {"Transmitter state ID", 1, 7, Kind::Alpha, "", Fit::Refuse, false, "State ID"},
      {"Contact phone", 8, 3, Kind::Numeric, "", Fit::Refuse, false, "Contact Phone"},
  };
  constexpr Layout typed{"00", Form::Fixed, 10, fields};
  const auto values = [](const char* id, const char* phone) {
    return Values{{QStringLiteral("Transmitter state ID"), QString::fromLatin1(id)},
                  {QStringLiteral("Contact phone"), QString::fromLatin1(phone)}};
  };
  struct Case {
    Values values;
    const char* message;
  };
  const Case cases[] = {
      {values("0000603184", "555"),
       "The box \"State ID\" holds \"0000603184\": the file takes at most 7 characters there"},
      {values("603184", "5a5"), "The box \"Contact Phone\" holds \"5a5\": the file takes only digits there"},
      {values("603184", "5550"),
       "The box \"Contact Phone\" holds \"5550\": the file takes at most 3 digits there"},
  };
  for (const Case& c : cases) {
    FileWriter w;
    try {
      w.add(typed, c.values);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const efile::RecordError& e) {
      EXPECT_EQ(e.text.toStdString(), c.message);
    }
    EXPECT_EQ(w.records(), 0);
  }
}

// A value of an employee's record is told by the employee, with what to do; a record of no employee
// keeps its record and field.
TEST(FileWriter, RefusesAnEmployeesValueNamingTheEmployee) {
  static constexpr Field fields[] = {
      {"Last name", 1, 5, Kind::Alpha},
      {"Weeks", 6, 2, Kind::Numeric},
      {"Wages", 8, 6, Kind::Amount},
  };
  constexpr Layout wage{"S", Form::Fixed, 13, fields};
  const auto values = [](const char* last, const char* weeks, const char* wages) {
    return Values{{QStringLiteral("Last name"), QString::fromLatin1(last)},
                  {QStringLiteral("Weeks"), QString::fromLatin1(weeks)},
                  {QStringLiteral("Wages"), base::Currency::parse(QString::fromLatin1(wages)).value()}};
  };
  const std::string todo =
      ". Correct it in QuickBooks and press Get Payroll Data again (or change it in Edit Employee Details), "
      "then create the file again.";
  struct Case {
    Values values;
    std::string message;
  };
  const Case cases[] = {
      {values("Whitaker", "12", "1.00"),
       "Daniel Whitaker's \"Last name\" is \"Whitaker\", longer than the 5 characters the file takes there" +
           todo},
      {values("Lee", "1x", "1.00"),
       "Daniel Whitaker's \"Weeks\" is \"1x\", and the file takes only digits there" + todo},
      {values("Lee", "123", "1.00"),
       "Daniel Whitaker's \"Weeks\" is \"123\", more than the 2 digits the file takes there" + todo},
      {values("Lee", "12", "-120.00"),
       "Daniel Whitaker's \"Wages\" is -120.00, and the file takes no negative amount there" + todo},
      {values("Lee", "12", "10000.00"),
       "Daniel Whitaker's \"Wages\" is 10000.00, more than the file's 6 positions there can hold" + todo},
  };
  for (const Case& c : cases) {
    FileWriter w;
    try {
      w.addFor(QStringLiteral("Daniel Whitaker"), wage, c.values);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const efile::RecordError& e) {
      EXPECT_EQ(e.text.toStdString(), c.message);
    }
    EXPECT_EQ(w.records(), 0);
  }
  FileWriter w;
  try {
    w.add(wage, values("Lee", "12", "-1.00"));
    ADD_FAILURE() << "a negative amount was written";
  } catch (const efile::RecordError& e) {
    EXPECT_EQ(e.text,
              u"Record \"S\", field \"Wages\": the amount -1.00 is negative and the field has no sign");
  }
}

TEST(FileWriter, WritesTheWholeFileOwnerOnlyOrKeepsTheOldOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wages.txt"));
  FileWriter w;
  w.add(kPerson, person(QStringLiteral("Lee"), "7", "1", "0"));
  ASSERT_TRUE(w.write(path, base::FileMode::OwnerOnly));
  EXPECT_EQ(QFile::permissions(path),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  w.add(kPerson, person(QStringLiteral("Park"), "8", "2", "0"));
  {
    base::ScopedWriteFault full(10);
    QString error;
    EXPECT_FALSE(w.write(path, base::FileMode::OwnerOnly, &error));
    EXPECT_FALSE(error.isEmpty());
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("RWLEE       00700010000000  \r\n"));
}

// The check the table test of every layout in the tree relies on finds each kind of fault.
TEST(Layouts, TheCoverageCheckFindsGapsOverlapsAndAWrongLength) {
  constexpr Field gap[] = {{"A", 1, 2, Kind::Alpha}, {"B", 4, 2, Kind::Alpha}};
  constexpr Field overlap[] = {{"A", 1, 3, Kind::Alpha}, {"B", 3, 2, Kind::Alpha}};
  constexpr Field shortOf[] = {{"A", 1, 3, Kind::Alpha}};
  constexpr Field places[] = {{"A", 1, 3, Kind::Alpha}, {"B", 3, 2, Kind::Alpha}};
  // Every position covered once, but listed in another order than the record's.
  constexpr Field outOfOrder[] = {{"B", 4, 2, Kind::Alpha}, {"A", 1, 3, Kind::Alpha}};
  struct Case {
    Layout layout;
    const char* fault;
  };
  const Case cases[] = {
      {{"R", Form::Fixed, 5, gap}, "Record \"R\", field \"B\" leaves positions 3-3 uncovered"},
      {{"R", Form::Fixed, 4, overlap},
       "Record \"R\", field \"B\" starts at position 3, before 4 where it is due (an overlap or a field out "
       "of order)"},
      {{"R", Form::Fixed, 5, outOfOrder}, "Record \"R\", field \"B\" leaves positions 1-3 uncovered"},
      {{"R", Form::Fixed, 4, shortOf}, "Record \"R\" is 4 long but its fields end at 3"},
      {{"R", Form::Delimited, 0, places}, "Record \"R\", field \"B\" is in place 3 where place 2 is due"},
  };
  for (const Case& c : cases) EXPECT_EQ(efile::coverageFault(c.layout), QString::fromLatin1(c.fault));
  EXPECT_EQ(efile::coverageFault(kPerson), std::nullopt);
  EXPECT_EQ(efile::coverageFault(kLine), std::nullopt);

  // The writer puts each field where its table says or refuses the record, never elsewhere.
  FileWriter w;
  try {
    w.add({"R", Form::Fixed, 5, outOfOrder},
          {{QStringLiteral("A"), QStringLiteral("abc")}, {QStringLiteral("B"), QStringLiteral("de")}});
    ADD_FAILURE() << "accepted";
  } catch (const efile::RecordError& e) {
    EXPECT_EQ(e.text, u"Record \"R\", field \"B\": its table places it at 4 where 1 is next");
  }
  EXPECT_TRUE(w.bytes().isEmpty());
}

}  // namespace
