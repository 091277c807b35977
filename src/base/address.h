#pragma once
// The text rules of addresses and identifying numbers that every form, file and dialog shares: one
// reading of a city line, one test for a text of digits, one way of taking the digits of a number
// typed with separators. Every caller uses these, so a city line reads the same on every output.

#include <QtCore/QString>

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

// The ten digits of a US telephone number typed with blanks, hyphens, dots or parentheses between
// them ("(512) 555-0142", "512.555.0142"); empty when the text holds anything else, or not ten
// digits.
QString phoneDigits(const QString& text);
// A telephone number for a form's area-code box and number box, by its ten digits: "(415) 555-0142"
// and "4155550142" both give "415" and "555-0142". A text that is not a ten-digit number is left
// whole in the number box, so nothing typed is cut or lost.
struct PhoneBoxes {
  QString areaCode;
  QString number;
};
PhoneBoxes phoneBoxes(const QString& text);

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
