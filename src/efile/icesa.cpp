#include "efile/icesa.h"

#include "efile/writer.h"

namespace efile::icesa {

namespace {

// Names and addresses longer than their fields are cut, as the agencies ask, and the cut is listed.
constexpr Field kTransmitterFields[] = {
    {"Record identifier", 1, 1, Kind::Literal, "A"},
    {"Payment year", 2, 4, Kind::Numeric},
    {"Transmitter EIN", 6, 9, Kind::Numeric, "", Fit::Refuse, false, "EIN"},
    {"Taxing entity code", 15, 4, Kind::Literal, "UTAX"},
    {"Blank 19-23", 19, 5, Kind::Filler},
    {"Transmitter name", 24, 50, Kind::Alpha, "", Fit::Cut},
    {"Transmitter street", 74, 40, Kind::Alpha, "", Fit::Cut},
    {"Transmitter city", 114, 25, Kind::Alpha, "", Fit::Cut},
    {"Transmitter state", 139, 2, Kind::Alpha, "", Fit::Refuse, false, "State"},
    {"Blank 141-153", 141, 13, Kind::Filler},
    {"Transmitter ZIP", 154, 5, Kind::Alpha, "", Fit::Refuse, false, "Zip"},
    {"Transmitter ZIP extension", 159, 5, Kind::Alpha, "", Fit::Refuse, false, "Zip"},
    {"Contact name", 164, 30, Kind::Alpha, "", Fit::Cut},
    {"Contact phone", 194, 10, Kind::Numeric, "", Fit::Refuse, false, "Contact Phone"},
    {"Blank 204-213", 204, 10, Kind::Filler},
    {"Authorization flag", 214, 1, Kind::Alpha},
    {"Blank 215-242", 215, 28, Kind::Filler},
    {"Creation date", 243, 8, Kind::Alpha},
    {"Blank 251-275", 251, 25, Kind::Filler},
};

constexpr Field kEmployerFields[] = {
    {"Record identifier", 1, 1, Kind::Literal, "E"},
    {"Payment year", 2, 4, Kind::Numeric},
    {"Employer EIN", 6, 9, Kind::Numeric},
    {"Blank 15-16", 15, 2, Kind::Filler},
    {"Employer indicator", 17, 1, Kind::Alpha},
    {"Blank 18-23", 18, 6, Kind::Filler},
    {"Employer name", 24, 50, Kind::Alpha, "", Fit::Cut},
    {"Employer street", 74, 40, Kind::Alpha, "", Fit::Cut},
    {"Employer city", 114, 25, Kind::Alpha, "", Fit::Cut},
    {"Employer state", 139, 2, Kind::Alpha, "", Fit::Refuse, false, "Employer Name and Address"},
    {"Blank 141-148", 141, 8, Kind::Filler},
    {"Employer ZIP extension", 149, 5, Kind::Alpha, "", Fit::Refuse, false, "Employer Name and Address"},
    {"Employer ZIP", 154, 5, Kind::Alpha, "", Fit::Refuse, false, "Employer Name and Address"},
    {"Blank 159-166", 159, 8, Kind::Filler},
    {"Taxing entity code", 167, 4, Kind::Literal, "UTAX"},
    {"State code", 171, 2, Kind::Numeric},
    {"State account", 173, 9, Kind::Alpha},
    {"Blank 182-187", 182, 6, Kind::Filler},
    {"Reporting period", 188, 2, Kind::Numeric},
    {"No wages indicator", 190, 1, Kind::Alpha},
    {"Blank 191-275", 191, 85, Kind::Filler},
};

}  // namespace

const Layout kTransmitterRecord = registered({"A", Form::Fixed, kRecordLength, kTransmitterFields});
const Layout kEmployerRecord = registered({"E", Form::Fixed, kRecordLength, kEmployerFields});

QString zipCode(const QString& zipBox) { return zipBox.trimmed().left(5); }

QString zipExtension(const QString& zipBox) {
  const QString zip = zipBox.trimmed();
  return zip.size() == 10 ? zip.right(5) : QString();
}

QString quarterEndMonth(const QString& quarter) {
  if (quarter == u"1") return QStringLiteral("03");
  if (quarter == u"2") return QStringLiteral("06");
  if (quarter == u"3") return QStringLiteral("09");
  return QStringLiteral("12");
}

QString middleInitial(const QString& middle) {
  const QString initial = fileInitial(middle);
  return initial.isEmpty() ? QStringLiteral(" ") : initial.toUpper();
}

}  // namespace efile::icesa
