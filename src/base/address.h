#pragma once
// The text rules of addresses and identifying numbers that every form, file and dialog shares: one
// reading of a city line, one test for a text of digits, one way of taking the digits of a number
// typed with separators, one reading of a telephone number. Every caller uses these, so a city line
// or a phone reads the same on every output.

#include <QtCore/QString>
#include <optional>

namespace base {

// True for a text of the ASCII digits 0-9 only; false for the empty text.
bool allDigits(const QString& text);

// The digits of an identifying number (an employer ID, a state account number) whatever blanks and
// hyphens were typed between them; empty when the text holds anything else, or not exactly `count`
// digits.
QString numberDigits(const QString& text, int count);
// A social security number as the forms print it: its nine digits as 999-99-9999 whatever blanks
// and hyphens it was stored with; any other text as it is.
QString printedSsn(const QString& stored);

// A US telephone number read by its digits, however it was typed: "(602) 555-0100", "602.555.0100",
// "602 555 0100", "6025550100", "1-602-555-0100" and "+1 602 555 0100" are all the same number.
// Blanks, hyphens, dots and parentheses may stand anywhere between the digits; a leading country
// code 1 (eleven digits starting with 1, or a "+" before the 1) is dropped. After the ten digits an
// extension may follow, with or without blanks or a comma before it: "x123", "ext. 123", "ext 123",
// "extension 123" or "#123" (the words in any case), its digits kept.
struct Phone {
  QString digits;     // the ten digits: area code, exchange and line
  QString extension;  // the extension's digits; empty when none was typed

  QString areaCode() const { return digits.left(3); }
  QString exchange() const { return digits.mid(3, 3); }
  QString line() const { return digits.mid(6); }
  QString local() const;  // "555-0100"
};
// Nothing for a blank text, a text of other than ten digits once a leading 1 is dropped (nine,
// eleven not starting with 1, twelve), a "+" before anything but the 1, and a text holding any
// letter or sign but those of an extension after the number ("602-555-CALL", "602-555-0100 x").
std::optional<Phone> readPhone(const QString& text);

// True when no telephone number was typed: a blank text, or one of separators and the underscores
// an empty masked phone box showed ("___-___-____", which older settings may hold).
bool isBlankPhone(const QString& text);

// How a form or a report writes a telephone number whole: "602-555-0100" or "(602) 555-0100".
enum class PhoneStyle { Dashed, Parenthesized };
// The number whole, without its extension.
QString phoneText(const Phone& phone, PhoneStyle style);
// The extension as printed after the number, "x123"; empty when there is none.
QString extensionText(const Phone& phone);
// The number whole and its extension after a blank ("602-555-0100 x123") for a place with room for
// both (a printed report); empty for a blank phone (isBlankPhone); any other text that is no
// telephone number as it stands, trimmed.
QString printedPhone(const QString& typed, PhoneStyle style);

// The ten digits of a telephone number (readPhone), its extension left aside; empty for a text that
// is none.
QString phoneDigits(const QString& text);
// What a box that takes a telephone number says of a text that is none, naming the box by its
// caption: "The box "Contact Phone" takes a telephone number of ten digits with its area code, ...".
QString phoneRefusal(const QString& boxCaption);
// The title of that message.
inline constexpr const char16_t* kPhoneRefusalTitle = u"Invalid Phone";

// A US ZIP code as typed: five digits, or nine with or without a hyphen after the fifth ("12345",
// "123456789", "12345-6789"); blanks around it count for nothing. Written as "12345" or
// "12345-6789"; empty for any other text ("ABCDE", "1234", "12345-678").
QString zipCode(const QString& text);

// A city line "City, ST 12345" taken apart from its end:
//  - the ZIP code is the run of digits and hyphens that ends the line, without a leading hyphen
//    ("94103", "94103-1234", "941031234"; also a mistyped "9410", which a caller that needs a
//    valid code checks), whether or not a blank stands before it ("Chicago IL60601");
//  - blanks and commas before it are dropped, and the last two characters are the state, as typed;
//  - what remains, without the blanks and commas that end it, is the city.
// Blanks around the line count for nothing; a line without a ZIP code has an empty zip, and a line
// of two characters or less is all state.
struct CityLine {
  QString city;
  QString state;
  QString zip;
};
CityLine splitCityLine(const QString& line);

}  // namespace base
