/*
 * Splits stored address lines into form boxes by position: the first character decides between
 * house number and plain street name, and the last filled line is taken as the city line.
 */
#include "states/common/addressfields.h"

#include "base/address.h"

namespace states::common {

namespace {
const QString kBlank = QStringLiteral(" ");
}  // namespace

StreetLine splitStreetLine(const QString& address2) {
  const QString line = address2.trimmed();
  if (line.isEmpty()) return {kBlank, kBlank};
  if (!line.front().isDigit()) return {kBlank, line};
  const qsizetype blank = line.indexOf(u' ');
  // A lone number such as "12" has no street after it, so the name comes back empty, not as one
  // blank.
  if (blank < 0) return {line, QString()};
  return {line.left(blank).trimmed(), line.mid(blank + 1).trimmed()};
}

CityFields cityFields(const QString& address3, const QString& address4) {
  CityFields out{kBlank, kBlank, kBlank, kBlank};
  QString cityLine;
  if (address4 > kBlank) {
    cityLine = address4;
    out.secondLine = address3;
  } else if (address3 > kBlank) {
    cityLine = address3;
  } else {
    return out;
  }
  const base::CityLine parts = base::splitCityLine(cityLine);
  out.city = parts.city;
  out.state = parts.state;
  // A nine-digit code such as "12345-6789" is cut to "12345".
  out.zip = parts.zip.left(5);
  return out;
}

}  // namespace states::common
