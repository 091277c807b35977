#include "federal/covid/rules.h"

#include "base/numeric.h"
#include "federal/common/returnlines.h"

#include <cmath>
#include <limits>

namespace federal::covid {

namespace {

void hide(Layout& layout, std::initializer_list<const char*> names) {
  for (const char* name : names) layout.hidden << QString::fromLatin1(name);
}
}  // namespace

Sheet sheetFor941(int year, int quarter) {
  return (year < 2021 || (year == 2021 && quarter <= 1)) ? Sheet::Covid : Sheet::Covid941From2021Q2;
}

Sheet sheetForAnnual(int year) { return year <= 2020 ? Sheet::Covid : Sheet::Covid944From2021; }

bool creditsExistFor941(int year, int quarter) {
  return (year == 2020 && quarter >= 2) || (year >= 2021 && year <= 2023);
}

bool creditsExistForAnnual(int year) { return year >= 2020 && year <= 2023; }

Recalculation recalculationFor(BoxClass cls, shell::ReportCode code) {
  const bool form944 = code == shell::ReportCode::Federal944;
  switch (cls) {
    case BoxClass::ReportRecalc:
    case BoxClass::Only944Recalc:
      return form944 ? Recalculation::Details944 : Recalculation::Details941;
    case BoxClass::NoRecalc:
    case BoxClass::Count:
      break;
  }
  return Recalculation::None;
}

Layout layoutAtLoad(Sheet sheet, int year, int quarter, shell::ReportCode code) {
  Layout layout;
  switch (sheet) {
    case Sheet::Covid:
      if (year == 2020 && (quarter > 2 || code == shell::ReportCode::Federal944)) {
        hide(layout, {"Label14", "Text12"});
        layout.captions.emplace_back(QStringLiteral("Label13"),
                                     QStringLiteral("24 Deferred Amt of Employee SS tax"));
      } else if (year > 2020) {
        hide(layout, {"Label5", "Text3", "Label13", "Text11", "Label14", "Text12"});
      }
      break;
    case Sheet::Covid941From2021Q2:
      hide(layout, {"Label5", "Text3"});
      if (year > 2021) {
        hide(layout, {"Label4", "Text2", "Label7", "Text5", "Label15", "Text13", "Label10", "Text8",
                      "Label11", "Text9"});
        // The leave lines of these years cover leave taken up to September 30, 2021.
        for (const char* name : {"Label20", "Label22", "Label12", "Label16"}) {
          layout.appended.emplace_back(QString::fromLatin1(name), QStringLiteral(" and Before 10-1-2021"));
        }
        if ((year == 2022 && quarter > 1) || year >= 2023) {
          hide(layout, {"Label19", "Text21", "Label23", "Text25", "Label21", "Text23"});
        }
      }
      break;
    case Sheet::Covid944From2021:
      hide(layout, {"Label5", "Text3"});
      if (year == 2021 && quarter == 1) hide(layout, {"Label13", "Text11", "Label14", "Text12"});
      if (year > 2021) {
        hide(layout, {"Label4", "Text2", "Label7", "Text5", "Label15", "Text13", "Label10", "Text8",
                      "Label11", "Text9", "Label24", "Text26", "Label25", "Text27"});
      }
      if (year > 2022) hide(layout, {"Label19", "Text21", "Label23", "Text25", "Label21", "Text23"});
      break;
  }
  return layout;
}

Currency leaveTax(Currency wages) { return taxOn(wages, kExemptWageRate); }

std::int16_t cobraCount(const QString& text) {
  const double value = std::nearbyint(base::leadingValue(text));  // the default mode: a half to even
  constexpr double lo = std::numeric_limits<std::int16_t>::min();
  constexpr double hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(value < lo ? lo : (value > hi ? hi : value));
}

}  // namespace federal::covid
