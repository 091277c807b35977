/*
 * Checks the base address helpers by feeding them typed text and comparing the pieces or the
 * normalized text that come back. City lines and phone numbers run as parameterized suites, where
 * each table row becomes its own test and passes through one shared body. Number digits, zip codes
 * and phone formatting are checked in plain tests, two of which loop over a local table. The tests
 * share no state and can run in whatever order.
 */
#include "base/address.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace {

// One row of the city table: text only feeds the test name, line is the input, and the other three
// are the expected parts. An empty string means that the part must come back empty. The pointers
// are kept as they are, so rows should hold string literals, which live as long as the program.
struct CityCase {
  const char* text;
  const char* line;
  const char* city;
  const char* state;
  const char* zip;
};

class CityLines : public ::testing::TestWithParam<CityCase> {};

TEST_P(CityLines, TakeTheZipThenTheStateFromTheEnd) {
  const CityCase& c = GetParam();
  const base::CityLine got = base::splitCityLine(QString::fromLatin1(c.line));
  EXPECT_EQ(got.city, QString::fromLatin1(c.city));
  EXPECT_EQ(got.state, QString::fromLatin1(c.state));
  EXPECT_EQ(got.zip, QString::fromLatin1(c.zip));
}

// The zip is split off by position and not validated, so "9370" comes back as typed. Commas and
// blanks are optional separators: "Chicago IL60601-1234" still gives 60601-1234, then IL, then
// Chicago. GoogleTest needs unique names within a suite, so give a new row its own first field.
INSTANTIATE_TEST_SUITE_P(
    Address, CityLines,
    ::testing::Values(
        CityCase{"five digits", "San Francisco, CA 94103", "San Francisco", "CA", "94103"},
        CityCase{"zip plus four", "Springfield, IL 62701-1234", "Springfield", "IL", "62701-1234"},
        CityCase{"nine digits", "Springfield, IL 627011234", "Springfield", "IL", "627011234"},
        CityCase{"no zip", "Springfield, IL", "Springfield", "IL", ""},
        CityCase{"no comma", "Reno NV 89501", "Reno", "NV", "89501"},
        CityCase{"blanks around and between", "  Fresno,  CA   93701  ", "Fresno", "CA", "93701"},
        CityCase{"no blank after the comma", "Springfield,CA 12345", "Springfield", "CA", "12345"},
        CityCase{"zip against the state", "Chicago IL60601-1234", "Chicago", "IL", "60601-1234"},
        CityCase{"comma after the state", "Austin, TX, 78701", "Austin", "TX", "78701"},
        CityCase{"mistyped zip kept for the caller to check", "Fresno, CA 9370", "Fresno", "CA", "9370"},
        CityCase{"lower case kept", "Boise, id 83702", "Boise", "id", "83702"},
        CityCase{"hyphens alone are no zip", "Wilkes-Barre, PA -", "Wilkes-Barre", "PA", ""},
        CityCase{"only a zip", "94103", "", "", "94103"}, CityCase{"only a state", "IL", "", "IL", ""},
        CityCase{"blank", "   ", "", "", ""}, CityCase{"empty", "", "", "", ""}),
    test::NameByFirstField{});

TEST(Address, NumberDigitsWholeOrNothing) {
  struct Case {
    const char* text;
    int count;
    const char* digits;
  };
  // Blanks and hyphens are skipped wherever they stand, so "123-4567-8" with a count of 8 gives
  // 12345678. A dot, or one digit too few or too many, gives an empty result and not a partial
  // one.
  for (const Case& c :
       {Case{"12-3456789", 9, "123456789"}, Case{"12 345 6789", 9, "123456789"},
        Case{"123456789", 9, "123456789"}, Case{"12-345678", 9, ""}, Case{"12-34567890", 9, ""},
        Case{"12.3456789", 9, ""}, Case{"", 9, ""}, Case{"123-4567-8", 8, "12345678"}}) {
    EXPECT_EQ(base::numberDigits(QString::fromLatin1(c.text), c.count), QString::fromLatin1(c.digits))
        << c.text;
  }
  EXPECT_TRUE(base::allDigits(QStringLiteral("0123456789")));
  // The empty string must be refused too, which a bare loop looking for a non-digit would let
  // through.
  for (const char* text : {"", "12a", " 12", "1-2"})
    EXPECT_FALSE(base::allDigits(QString::fromLatin1(text))) << text;
}

TEST(Address, ZipCodeOfFiveOrNineDigits) {
  struct Case {
    const char* text;
    const char* zip;
  };
  // Nine digits come back with the hyphen put in, and blanks around the text are dropped. A hyphen
  // counts only after the fifth digit: "1234-56789" has nine digits and is still refused, as is a
  // blank in its place.
  for (const Case& c :
       {Case{"12345", "12345"}, Case{" 12345 ", "12345"}, Case{"123456789", "12345-6789"},
        Case{"12345-6789", "12345-6789"}, Case{"ABCDE", ""}, Case{"1234", ""}, Case{"123456", ""},
        Case{"12345-678", ""}, Case{"1234-56789", ""}, Case{"12345 6789", ""}, Case{"", ""}}) {
    EXPECT_EQ(base::zipCode(QString::fromLatin1(c.text)), QString::fromLatin1(c.zip)) << c.text;
  }
}

struct PhoneCase {
  const char* text;
  const char* digits;     // empty: refused
  const char* extension;  // its digits
};

class Phones : public ::testing::TestWithParam<PhoneCase> {};

TEST_P(Phones, AreReadByTheirDigits) {
  const PhoneCase& c = GetParam();
  const std::optional<base::Phone> phone = base::readPhone(QString::fromLatin1(c.text));
  // An empty digits field marks a row that must be refused; its extension is then not looked at.
  if (*c.digits == 0) {
    EXPECT_FALSE(phone.has_value()) << "read as " << (phone ? phone->digits.toStdString() : "");
    // Qt compares a null and an empty QString as equal, so either one passes here.
    EXPECT_EQ(base::phoneDigits(QString::fromLatin1(c.text)), QString());
    return;
  }
  // ASSERT leaves the test on failure, because the lines below dereference the optional.
  ASSERT_TRUE(phone.has_value());
  EXPECT_EQ(phone->digits, QString::fromLatin1(c.digits));
  EXPECT_EQ(phone->extension, QString::fromLatin1(c.extension));
}

// A plus sign passes only before country code 1, so "+602 555 0100" is refused despite its ten
// digits.
INSTANTIATE_TEST_SUITE_P(
    Address, Phones,
    ::testing::Values(
        // One number however it is spelt, a leading country code 1 dropped.
        PhoneCase{"(602) 555-0100", "6025550100", ""}, PhoneCase{"602.555.0100", "6025550100", ""},
        PhoneCase{"602 555 0100", "6025550100", ""}, PhoneCase{"6025550100", "6025550100", ""},
        PhoneCase{"1-602-555-0100", "6025550100", ""}, PhoneCase{"+1 602 555 0100", "6025550100", ""},
        PhoneCase{"16025550100", "6025550100", ""}, PhoneCase{"  602-555-0100  ", "6025550100", ""},
        PhoneCase{"+1 (602) 555-0100", "6025550100", ""},
        // An extension after the ten digits, led by its word or sign.
        PhoneCase{"602-555-0100 x123", "6025550100", "123"}, PhoneCase{"602-555-0100x7", "6025550100", "7"},
        PhoneCase{"(602) 555-0100 ext. 123", "6025550100", "123"},
        PhoneCase{"602 555 0100 ext 45", "6025550100", "45"},
        PhoneCase{"602.555.0100 extension 6789", "6025550100", "6789"},
        PhoneCase{"602-555-0100 #12", "6025550100", "12"},
        PhoneCase{"602-555-0100, Ext.12", "6025550100", "12"},
        PhoneCase{"1-602-555-0100 X 9", "6025550100", "9"},
        // Refused: other counts of digits, letters, an extension word without digits, a foreign code.
        PhoneCase{"602-555-010", "", ""}, PhoneCase{"555-0100", "", ""}, PhoneCase{"26025550100", "", ""},
        PhoneCase{"602-555-01000", "", ""}, PhoneCase{"1-602-555-01000", "", ""},
        PhoneCase{"602-555-0100-12", "", ""}, PhoneCase{"602-555-CALL", "", ""},
        PhoneCase{"602-555-0100 x", "", ""}, PhoneCase{"602-555-0100 ext. ", "", ""},
        PhoneCase{"602-555-0100 y12", "", ""}, PhoneCase{"+44 602 555 0100", "", ""},
        PhoneCase{"+602 555 0100", "", ""}, PhoneCase{"602+555-0100", "", ""}, PhoneCase{"x123", "", ""},
        PhoneCase{"phone 602-555-0100", "", ""}, PhoneCase{"", "", ""}, PhoneCase{"   ", "", ""}),
    test::NameByFirstField{});

TEST(Address, PhonesAreWrittenWholeInTheStyleAsked) {
  const base::Phone phone = *base::readPhone(QStringLiteral("+1 602 555 0100 ext. 123"));
  // The bars mark where each part ends, so a digit that slips from one part into the next fails
  // the comparison.
  EXPECT_EQ(phone.areaCode() + u'|' + phone.exchange() + u'|' + phone.line() + u'|' + phone.local(),
            u"602|555|0100|555-0100");
  EXPECT_EQ(base::phoneText(phone, base::PhoneStyle::Dashed), u"602-555-0100");
  EXPECT_EQ(base::phoneText(phone, base::PhoneStyle::Parenthesized), u"(602) 555-0100");
  EXPECT_EQ(base::extensionText(phone), u"x123");
  // Whatever sign led the extension in the input, it is written as a blank and an x.
  EXPECT_EQ(base::printedPhone(QStringLiteral("6025550100 #5"), base::PhoneStyle::Dashed),
            u"602-555-0100 x5");
  EXPECT_EQ(base::printedPhone(QStringLiteral("602.555.0100"), base::PhoneStyle::Parenthesized),
            u"(602) 555-0100");
  // Only the blanks around the text are dropped; the one between the words stays.
  EXPECT_EQ(base::printedPhone(QStringLiteral(" ask Bob "), base::PhoneStyle::Dashed), u"ask Bob")
      << "a text that is no phone stands as it is";
}

}  // namespace
