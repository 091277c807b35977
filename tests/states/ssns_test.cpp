// The one rule for the social security numbers an agency receives: the numbers every output checks
// before it writes anything, and the words that name each employee it cannot file.

#include "states/common/ssns.h"

#include <gtest/gtest.h>

namespace {

using states::common::CompanyNumbers;
using states::common::SsnHolder;

TEST(Ssns, ANumberIsItsNineDigitsInTheShapeOfTheForm) {
  for (const char* stored : {"412-08-3216", "412083216", " 412 08 3216 ", "412-083216"}) {
    EXPECT_EQ(states::common::ssnDigits(QString::fromLatin1(stored)), u"412083216") << stored;
    EXPECT_EQ(states::common::printedSsn(QString::fromLatin1(stored)), u"412-08-3216") << stored;
  }
  for (const char* stored : {"4120832", "412-08-32", "4120832161", "41208321A", ""}) {
    EXPECT_EQ(states::common::ssnDigits(QString::fromLatin1(stored)), QString()) << stored;
    EXPECT_EQ(states::common::printedSsn(QString::fromLatin1(stored)), QString::fromLatin1(stored)) << stored;
  }
}

TEST(Ssns, NumbersThatAreNeverIssuedAreTold) {
  for (const char* digits : {"412083216", "001010001", "665999999", "899123456"})
    EXPECT_TRUE(states::common::isIssuedSsn(QString::fromLatin1(digits))) << digits;
  for (const char* digits : {"000123456", "666123456", "900123456", "912701234", "999999999", "412003216",
                             "412080000", "12345678"})
    EXPECT_FALSE(states::common::isIssuedSsn(QString::fromLatin1(digits))) << digits;
}

TEST(Ssns, EachEmployeeThatCannotBeFiledIsNamedWithTheReason) {
  struct Case {
    const char* what;
    QList<SsnHolder> listed;
    CompanyNumbers company;
    std::optional<QString> refusal;
  };
  const SsnHolder ann{QStringLiteral("412-08-3216"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                      QStringLiteral("Ann Lee")};
  const SsnHolder bo{QStringLiteral("144 41 0409"), QStringLiteral("Bo"), QStringLiteral("Ng"),
                     QStringLiteral("Bo Ng")};
  CompanyNumbers annInCalifornia;
  annInCalifornia.byNumber[412083216] = {{QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")},
                                         {QStringLiteral("Cy Ok"), QStringLiteral("Cy Ok")}};
  CompanyNumbers onlyAnn;
  onlyAnn.byNumber[412083216] = {{QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")}};
  const Case cases[] = {
      {"sound numbers, stored either way", {ann, bo}, onlyAnn, std::nullopt},
      {"seven digits",
       {ann, {QStringLiteral("4120832"), QStringLiteral("Dan"), QStringLiteral("Whit"), QString()}},
       {},
       QStringLiteral(
           "The social security number of Dan Whit (\"4120832\") is not 9 digits. Please correct it in "
           "QuickBooks and gather the data again.")},
      {"never issued",
       {{QStringLiteral("666-12-3456"), QStringLiteral("Dan"), QStringLiteral("Whit"), QString()}},
       {},
       QStringLiteral(
           "The social security number of Dan Whit (666-12-3456) is not one that is issued: none has "
           "the area 000, 666 or 900-999, the group 00 or the serial 0000. Please correct it in "
           "QuickBooks and gather the data again.")},
      {"no name",
       {{QStringLiteral("144-41-0409"), QStringLiteral(" "), QString(), QString()}},
       {},
       QStringLiteral(
           "The employee with social security number 144-41-0409 has no name. Please correct it in "
           "QuickBooks and gather the data again.")},
      {"two on the list",
       {ann, {QStringLiteral("412083216"), QStringLiteral("Maria"), QStringLiteral("Gon"), QString()}},
       {},
       QStringLiteral(
           "Ann Lee and Maria Gon have the same social security number 412-08-3216. Please correct it in "
           "QuickBooks and gather the data again.")},
      {"one on the list, one of another state",
       {ann},
       annInCalifornia,
       QStringLiteral(
           "Ann Lee and Cy Ok have the same social security number 412-08-3216. Please correct it in "
           "QuickBooks and gather the data again.")},
      {"every reason at once, each employee named",
       {{QStringLiteral("4120832"), QStringLiteral("Dan"), QStringLiteral("Whit"), QString()},
        ann,
        {QStringLiteral("000-12-3456"), QString(), QString(), QString()},
        bo},
       annInCalifornia,
       QStringLiteral(
           "These employees cannot be filed as they are:\n"
           "The social security number of Dan Whit (\"4120832\") is not 9 digits.\n"
           "The social security number of an employee without a name (000-12-3456) is not one that "
           "is issued: none has the area 000, 666 or 900-999, the group 00 or the serial 0000.\n"
           "The employee with social security number 000-12-3456 has no name.\n"
           "Ann Lee and Cy Ok have the same social security number 412-08-3216.\n\n"
           "Please correct them in QuickBooks and gather the data again.")},
  };
  for (const Case& c : cases) EXPECT_EQ(states::common::ssnRefusal(c.listed, c.company), c.refusal) << c.what;
}

// A name counts only with a letter that shows (a Hangul filler is a letter that shows nothing); an
// output with a last-name or first-name field refuses an employee without one, named as QuickBooks
// lists them (or by number for a row added in a grid, which QuickBooks does not list); a printed
// return or a wage file refuses a part of a name with a letter its letters have no spelling for, and
// takes one it writes respelt; every output refuses a name holding a character that does not print as
// it shows, naming the part and the character.
TEST(Ssns, ANameCountsOnlyWithALetterAndAnOutputsNameFieldsMustBeFilled) {
  using states::common::NameFields;
  const QString zeroWidth = QStringLiteral("\u200B");
  const QString softHyphen = QStringLiteral("\u00AD");
  const QString end = QStringLiteral(" Please correct it in QuickBooks and gather the data again.");
  const QString nameless =
      QStringLiteral("The employee with social security number 412-08-3216 has no name.");
  const QString noLast =
      QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has no last name.");
  const QString noFirst =
      QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has no first name.");
  struct Case {
    const char* what;
    QString first, last, key;
    NameFields fields;
    std::optional<QString> refusal;  // without the closing sentence
  };
  const NameFields both = states::common::kFirstAndLastNames;
  const Case cases[] = {
      {"a full name", QStringLiteral("Daniel"), QStringLiteral("Whitaker"), QStringLiteral("Daniel Whitaker"),
       both, std::nullopt},
      {"zero-width spaces", zeroWidth, zeroWidth, QStringLiteral("Daniel Whitaker"), {}, nameless},
      {"soft hyphen and tab", softHyphen, QStringLiteral("\t"), QStringLiteral("Daniel Whitaker"), both,
       nameless},
      {"marks only",
       QStringLiteral("-"),
       QStringLiteral("."),
       QStringLiteral("Daniel Whitaker"),
       {},
       nameless},
      {"no last name, output with a last-name field", QStringLiteral("Daniel"), zeroWidth,
       QStringLiteral("Daniel Whitaker"), NameFields{.last = true}, noLast},
      {"no last name, output with a whole name only",
       QStringLiteral("Daniel"),
       QString(),
       QStringLiteral("Daniel Whitaker"),
       {},
       std::nullopt},
      {"no first name, output with a first-name field", softHyphen, QStringLiteral("Whitaker"),
       QStringLiteral("Daniel Whitaker"), both, noFirst},
      {"no first name, output with a last-name field only", QString(), QStringLiteral("Whitaker"),
       QStringLiteral("Daniel Whitaker"), NameFields{.last = true}, std::nullopt},
      {"a filler for a last name", QStringLiteral("Daniel"), QStringLiteral("\u3164"),
       QStringLiteral("Daniel Whitaker"), NameFields{.last = true}, noLast},
      {"fillers for both names",
       QStringLiteral("\uFFA0"),
       QStringLiteral("\u3164\u115F"),
       QStringLiteral("Daniel Whitaker"),
       {},
       nameless},
      // A printed return spells a letter its font lacks by its usual Latin spelling, and tells it.
      {"Cyrillic on a printed return", QStringLiteral("Даниил"), QStringLiteral("Уитакер"),
       QStringLiteral("Daniel Whitaker"), states::common::kPrintedLastName, std::nullopt},
      {"a Chinese first name on a printed return", QStringLiteral("明"), QStringLiteral("Whitaker"),
       QStringLiteral("Daniel Whitaker"), states::common::kPrintedLastName, std::nullopt},
      {"letters without a Latin spelling on a printed return", QStringLiteral("Daniel"),
       QStringLiteral("ᏣᎳᎩ"), QStringLiteral("Daniel Whitaker"), states::common::kPrintedLastName,
       QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has a last name the form "
                      "cannot print: its font has the Latin letters of Western Europe only, and \"ᏣᎳᎩ\" has "
                      "letters without a spelling in them.")},
      // One letter without a spelling is enough: the part would be filed with a "?".
      {"a first name with one letter without a spelling in a wage file", QStringLiteral("Даниилⵜ"),
       QStringLiteral("Whitaker"), QStringLiteral("Daniel Whitaker"), states::common::kFirstAndLastNames,
       QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has a first name the file "
                      "cannot carry: it takes plain ASCII letters only, and \"Даниилⵜ\" has letters without "
                      "a spelling in them.")},
      {"Cyrillic in a wage file, respelt there", QStringLiteral("Даниил"), QStringLiteral("Уитакер"),
       QStringLiteral("Daniel Whitaker"), states::common::kLastName, std::nullopt},
      // A character that does not print as it shows stops every output.
      {"a tab in a first name", QStringLiteral("Mary\tAnn"), QStringLiteral("Whitaker"),
       QStringLiteral("Daniel Whitaker"), states::common::kPrintedLastName,
       QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has a character that does "
                      "not print as it shows in the first name \"Mary<U+0009>Ann\": U+0009 CHARACTER "
                      "TABULATION.")},
      {"a direction override in a last name", QStringLiteral("Daniel"), QStringLiteral("\u202Enhoj"),
       QStringLiteral("Daniel Whitaker"), states::common::kLastName,
       QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has a character that does "
                      "not print as it shows in the last name \"<U+202E>nhoj\": U+202E RIGHT-TO-LEFT "
                      "OVERRIDE.")},
      {"a left-to-right isolate in a last name", QStringLiteral("Daniel"), QStringLiteral("\u2066Whitaker"),
       QStringLiteral("Daniel Whitaker"), states::common::kLastName,
       QStringLiteral("The employee listed in QuickBooks as \"Daniel Whitaker\" has a character that does "
                      "not print as it shows in the last name \"<U+2066>Whitaker\": U+2066 LEFT-TO-RIGHT "
                      "ISOLATE.")},
      // The marks that show nothing are left out where the name is written, and told there.
      {"a soft hyphen, a zero-width non-joiner and a byte-order mark", QStringLiteral("\uFEFFDaniel"),
       QStringLiteral("Whit\u00ADaker\u200Cpour"), QStringLiteral("Daniel Whitaker"),
       states::common::kFirstAndLastNames, std::nullopt},
      // A first name of accents alone is no first name, whether or not the output has a field for it.
      {"a first name of accents only, output with a last-name field only",
       QStringLiteral("\u0301\u0308\u0303"), QStringLiteral("Whitaker"), QStringLiteral("Daniel Whitaker"),
       states::common::kPrintedLastName, noFirst},
      {"a first name of accents only, output with a first-name field", QStringLiteral("\u0301\u0308"),
       QStringLiteral("Whitaker"), QStringLiteral("Daniel Whitaker"), states::common::kFirstAndLastNames,
       noFirst},
      {"letters a printed return respells, and a question mark typed", QStringLiteral("Dušan?"),
       QStringLiteral("Łukasiewicz-Müller"), QStringLiteral("Dusan L"),
       states::common::kPrintedFirstAndLastNames, std::nullopt},
      {"no last name, a row added in a grid", QStringLiteral("Daniel"), QStringLiteral(" "), QString(), both,
       QStringLiteral("The employee with social security number 412-08-3216 has no last name.")},
  };
  for (const Case& c : cases) {
    const SsnHolder e{QStringLiteral("412-08-3216"), c.first, c.last, c.key};
    const std::optional<QString> expected =
        c.refusal ? std::optional<QString>(*c.refusal + end) : std::nullopt;
    EXPECT_EQ(states::common::ssnRefusal({e}, {}, c.fields), expected) << c.what;
  }
  // A middle name the return prints is respelt too.
  SsnHolder middle{QStringLiteral("412-08-3216"), QStringLiteral("Daniel"), QStringLiteral("Whitaker"),
                   QStringLiteral("Daniel Whitaker")};
  middle.middle = QStringLiteral("Юрьевна");
  EXPECT_EQ(states::common::ssnRefusal({middle}, {}, states::common::kPrintedLastName), std::nullopt);
  EXPECT_EQ(states::common::ssnRefusal({middle}, {}, states::common::kLastName), std::nullopt);
  // It is written as its initial: a letter of it without a spelling leaves no "?" to refuse.
  middle.middle = QStringLiteral("ᏣᎳᎩ");
  EXPECT_EQ(states::common::ssnRefusal({middle}, {}, states::common::kLastName), std::nullopt);
  middle.middle = QStringLiteral("R\u202E");
  EXPECT_EQ(states::common::ssnRefusal({middle}, {}, states::common::kLastName),
            u"The employee listed in QuickBooks as \"Daniel Whitaker\" has a character that does not print "
            u"as it shows in the middle name \"R<U+202E>\": U+202E RIGHT-TO-LEFT OVERRIDE. Please correct it "
            u"in QuickBooks and gather the data again.");
  EXPECT_EQ(states::common::fullName(QStringLiteral("Dan\u200Biel"), QStringLiteral("Whit\u00ADaker")),
            u"Daniel Whitaker");
  EXPECT_EQ(states::common::fullName(zeroWidth, softHyphen), QString());
}

// A number with a character that shows as a blank or a hyphen, or not at all, is quoted with that
// character named: quoted as it would print, "412 08 3216" would look like a number that is sound.
TEST(Ssns, ANumberIsQuotedWithTheCharactersThatDoNotShowNamed) {
  struct Case {
    QString stored;
    const char* quoted;
  };
  const Case cases[] = {
      {QStringLiteral("412\t08\t3216"), "412\\t08\\t3216"},
      {QStringLiteral("412\u00A008\u00A03216"), "412<U+00A0>08<U+00A0>3216"},
      {QStringLiteral("412\u201308-3216"), "412<U+2013>08-3216"},
      {QStringLiteral("41208\u200B3216"), "41208<U+200B>3216"},
      {QStringLiteral(" 412-08-32a "), "412-08-32a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(states::common::quotedSsn(c.stored), QString::fromLatin1(c.quoted));
    EXPECT_EQ(
        states::common::ssnRefusal({{c.stored, QStringLiteral("Dan"), QStringLiteral("Whit"), QString()}}),
        QStringLiteral("The social security number of Dan Whit (\"%1\") is not 9 digits. Please correct it "
                       "in QuickBooks and gather the data again.")
            .arg(QString::fromLatin1(c.quoted)));
  }
}

// The index every check keeps its numbers in: numbers that fall on the same places (multiples of a
// large power of two, neighbours) are each kept with their own value while the table grows past its
// first size, and a number never added is not found.
TEST(Ssns, TheNumberIndexKeepsEveryNumberWithItsOwnValue) {
  states::common::NumberIndex index;
  QList<quint32> numbers;
  for (quint32 i = 0; i < 3000; ++i) numbers << i * (1u << 20) << 412083216u + i << 999999999u - i;
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    const auto [value, added] = index.add(numbers[i], quint32(i));
    ASSERT_TRUE(added) << numbers[i];
    ASSERT_EQ(*value, quint32(i));
  }
  EXPECT_EQ(index.size(), numbers.size());
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    const quint32* value = index.find(numbers[i]);
    ASSERT_NE(value, nullptr) << numbers[i];
    EXPECT_EQ(*value, quint32(i)) << numbers[i];
    const auto [kept, added] = index.add(numbers[i], 7);
    EXPECT_FALSE(added);
    EXPECT_EQ(*kept, quint32(i)) << "a number added again keeps its first value";
  }
  for (const quint32 absent : {1u, 412083216u + 3000, 999999999u - 3000, 3000u * (1u << 20)})
    EXPECT_EQ(index.find(absent), nullptr) << absent;
  EXPECT_EQ(states::common::NumberIndex().find(412083216u), nullptr) << "an empty index finds nothing";
}

}  // namespace
