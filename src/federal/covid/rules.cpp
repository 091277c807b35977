#include "federal/covid/rules.h"

#include "base/numeric.h"
#include "federal/common/returnlines.h"

#include <cmath>
#include <limits>
#include <span>

namespace federal::covid {

namespace {

void hide(Layout& layout, std::initializer_list<const char*> names) {
  for (const char* name : names) layout.hidden << QString::fromLatin1(name);
}

using Caption = std::pair<const char*, const char*>;  // label, caption

void caption(Layout& layout, std::span<const Caption> captions) {
  for (const auto& [label, text] : captions)
    layout.captions.emplace_back(QString::fromLatin1(label), QString::fromLatin1(text));
}

// The worksheet's design captions are the 941's line numbers (and, from 2021, the 944's); an annual
// return's worksheet is captioned with the lines of that return's own form of the year, and the
// quarter the main window shows plays no part. In 2020 the worksheet's line 24 is the employees'
// share of the deferred social security tax on both annual forms, and line 25 has no line there.
const Caption k944Of2020[] = {
    {"Label1", "4a(i) Qualified Sick Leave wages"},
    {"Label2", "4a(ii) Qualified Family Leave wages"},
    {"Label3", "8b nonrefundable portion of credit sick and family leave wages"},
    {"Label4", "8c nonrefundable portion of employee retention credit"},
    {"Label5", "10b Deferred amount employer SS tax"},
    {"Label13", "10c Deferred amount employee SS tax"},
    {"Label6", "10d Refundable Credit Sick and Family Leave Wages"},
    {"Label7", "10e Refundable Employee Retention Credit"},
    {"Label15", "10g Advances form 7200"},
    {"Label8", "15 Qualified Health Expenses Sick Leave Wages"},
    {"Label9", "16 Qualified Health Expenses Family Wages"},
    {"Label10", "17 Qualified Wages for Employee Retention Credit"},
    {"Label11", "18 Qualified Health Expenses for Wages Line 17 above"},
};
const Caption k943Of2020[] = {
    {"Label1", "2a Qualified Sick Leave wages"},
    {"Label2", "2b Qualified Family Leave wages"},
    {"Label3", "12b nonrefundable portion of credit sick and family leave wages"},
    {"Label4", "12c nonrefundable portion of employee retention credit"},
    {"Label5", "14b Deferred amount employer SS tax"},
    {"Label13", "14c Deferred amount employee SS tax"},
    {"Label6", "14d Refundable Credit Sick and Family Leave Wages"},
    {"Label7", "14e Refundable Employee Retention Credit"},
    {"Label15", "14g Advances form 7200"},
    {"Label8", "18 Qualified Health Expenses Sick Leave Wages"},
    {"Label9", "19 Qualified Health Expenses Family Wages"},
    {"Label10", "20 Qualified Wages for Employee Retention Credit"},
    {"Label11", "21 Qualified Health Expenses for Wages Line 20 above"},
    {"Label12", "Credit from Form 5884-C line 11"},
};
const Caption k943From2021[] = {
    {"Label1", "2a Qualified Sick Leave wages"},
    {"Label2", "2b Qualified Family Leave wages"},
    {"Label3", "12b nonrefundable portion of credit sick and family leave wages before 4-1"},
    {"Label4", "12c nonrefundable portion of employee retention credit"},
    {"Label20", "12d nonrefundable portion of credit sick and family leave wages after 3-31-2021"},
    {"Label19", "12e nonrefundable portion of cobra"},
    {"Label23", "12f COBRA Count"},
    {"Label6", "14d Refundable Credit Sick/FL Wages < 4-1"},
    {"Label7", "14e Refundable Employee Retention Credit"},
    {"Label22", "14f Refundable Credit sick family leave after 3-31-2021"},
    {"Label21", "14g Refundable Cobra Amount"},
    {"Label15", "14i Advances form 7200"},
    {"Label8", "18 Qualified Health Expenses Sick Leave Wages"},
    {"Label9", "19 Qualified Health Expenses Family Wages"},
    {"Label10", "20 Qualified Wages for Employee Retention Credit"},
    {"Label11", "21 Qualified Health Expenses for Wages above"},
    {"Label12", "22 Sick Wages after 3-31-2021"},
    {"Label13", "23 Expenses allocable to line 22 above"},
    {"Label14", "24 Amounts under agreement allocable to line 22 above"},
    {"Label16", "25 Leave Wages after 3-31-2021"},
    {"Label17", "26 Expenses allocable to line 25 above"},
    {"Label18", "27 Amounts under agreement allocable to line 25 above"},
    {"Label24", "28 Retention  Credit Amounts 3rd Quarter"},
    {"Label25", "29 Retention  Credit Amounts 4th Quarter"},
};

bool annualReturn(shell::ReportCode code) {
  return code == shell::ReportCode::Federal944 || code == shell::ReportCode::Federal943;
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
      if (year == 2020 && annualReturn(code)) {
        hide(layout, {"Label14", "Text12"});
        // The 944 has no line for a Form 5884-C credit.
        if (code == shell::ReportCode::Federal944) hide(layout, {"Label12", "Text10"});
        caption(layout, code == shell::ReportCode::Federal944 ? std::span<const Caption>(k944Of2020)
                                                              : std::span<const Caption>(k943Of2020));
      } else if (year == 2020 && quarter > 2) {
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
      if (code == shell::ReportCode::Federal943) caption(layout, k943From2021);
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
