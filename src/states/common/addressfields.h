#pragma once
// A person's or company's stored address lines as the state forms ask for them: the street line as
// house number and street name, and the city line as city, state and ZIP code boxes.

#include <QtCore/QString>

namespace states::common {

// The street line (Address2) as the forms ask for it: a line starting with a digit is the number up
// to the first blank and the street after it ("12 Oak St" gives 12 and Oak St); any other line is all
// street name and the number one blank ("PO Box 7"). An empty line gives one blank as the name.
struct StreetLine {
  QString number;
  QString name;
};
StreetLine splitStreetLine(const QString& address2);

// The second street line, city, state and ZIP code from Address3 and Address4: with two street lines
// the city line is in Address4 and Address3 is the second line; with one, the city line moved up to
// Address3 and Address4 holds a blank. The city line is taken apart by base::splitCityLine, and the
// ZIP code is its first five characters. What is missing is one blank.
struct CityFields {
  QString secondLine;
  QString city;
  QString state;
  QString zip;
};
CityFields cityFields(const QString& address3, const QString& address4);

}  // namespace states::common
