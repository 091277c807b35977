#include "base/address.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace {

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
  for (const Case& c :
       {Case{"12-3456789", 9, "123456789"}, Case{"12 345 6789", 9, "123456789"},
        Case{"123456789", 9, "123456789"}, Case{"12-345678", 9, ""}, Case{"12-34567890", 9, ""},
        Case{"12.3456789", 9, ""}, Case{"", 9, ""}, Case{"123-4567-8", 8, "12345678"}}) {
    EXPECT_EQ(base::numberDigits(QString::fromLatin1(c.text), c.count), QString::fromLatin1(c.digits))
        << c.text;
  }
  EXPECT_TRUE(base::allDigits(QStringLiteral("0123456789")));
  for (const char* text : {"", "12a", " 12", "1-2"})
    EXPECT_FALSE(base::allDigits(QString::fromLatin1(text))) << text;
}

TEST(Address, ZipCodeOfFiveOrNineDigits) {
  struct Case {
    const char* text;
    const char* zip;
  };
  for (const Case& c :
       {Case{"12345", "12345"}, Case{" 12345 ", "12345"}, Case{"123456789", "12345-6789"},
        Case{"12345-6789", "12345-6789"}, Case{"ABCDE", ""}, Case{"1234", ""}, Case{"123456", ""},
        Case{"12345-678", ""}, Case{"1234-56789", ""}, Case{"12345 6789", ""}, Case{"", ""}}) {
    EXPECT_EQ(base::zipCode(QString::fromLatin1(c.text)), QString::fromLatin1(c.zip)) << c.text;
  }
}

}  // namespace
