#include "payroll/itemclass.h"

namespace payroll {

bool isFederalTaxClass(const QString& t) {
  return t == u"Federal" || t == u"Comp. Medicare" || t == u"Medicare" || t == u"Medicare Addl Tax" ||
         t == u"Medicare Additional Tax" || t == u"Comp. SS Tax" || t == u"SS Tax" ||
         t == u"Advance EIC Payment";
}

bool isAdditionalMedicare(const QString& t) {
  return t == u"Medicare Addl Tax" || t == u"Medicare Additional Tax";
}

bool isNewYorkLocality(const QString& l) { return isNewYorkCityLocality(l) || isYonkersLocality(l); }

bool isNewYorkCityLocality(const QString& l) {
  return l == u"NY - City Nonresident" || l == u"NY - City Resident";
}

bool isYonkersLocality(const QString& l) {
  return l == u"NY - Yonkers City Nonresident" || l == u"NY - Yonkers City Resident";
}

bool isTrainingTaxLocality(const QString& l) {
  return l == u"CA - Employment Training Tax" || l == u"CA - Employee Training Tax";
}

bool keepsItem(const ItemChoice& c, const ItemClass& item) {
  const QString& t = item.w2Tracking;
  const bool ofReportState = item.state == c.reportState;
  const bool employerUiOfReportState = t == u"Comp. SUI" && (ofReportState || c.reportState == u"All");
  if (c.uiReport) return employerUiOfReportState;
  if (c.stateWithholdingReport) return t == u"SWH" && ofReportState;
  if (c.federalReport) return isFederalTaxClass(t);
  using shell::ItemRule;
  switch (c.rule) {
    case ItemRule::AllItems:
      return true;
    case ItemRule::FutaAndUi:
      return t == u"FUTA" || employerUiOfReportState;
    case ItemRule::Futa:
      return t == u"FUTA";
    case ItemRule::NewYork:
    case ItemRule::NewYorkWithUi: {
      const bool newYork = item.state == u"NY" || ofReportState;
      return (t == u"SWH" && newYork) || isNewYorkLocality(item.locality) ||
             (c.rule == ItemRule::NewYorkWithUi && t == u"Comp. SUI" && newYork);
    }
    case ItemRule::None:
      return false;
  }
  return false;
}

HeadingClass classifyHeading(const ItemClass& item) {
  const QString& t = item.w2Tracking;
  if (isFederalTaxClass(t) || t == u"SWH" || t == u"SDI") return {false, true, false};
  if (t == u"FUTA") return {false, false, false};
  if (t == u"Comp. SUI") return {false, true, true};
  if (isNewYorkLocality(item.locality) || isTrainingTaxLocality(item.locality)) return {false, true, false};
  return {};
}

}  // namespace payroll
