#pragma once
// Payroll items as the payroll file and its import see them: the three PayItems fields that decide
// what an item's lines are for, and the decisions made from them. Class names, states and
// localities are compared as exact text, case included.

#include "shell/catalogue.h"

#include <QtCore/QString>

namespace payroll {

// The fields of an item's PayItems row that the payroll readers use.
struct ItemClass {
  QString w2Tracking;  // "Federal", "SS Tax", "Comp. SUI", "SWH", ...
  QString state;       // "CA"
  QString locality;    // "NY - City Resident", ...
};

// The federal tax classes: income tax, employee and company social security and Medicare,
// Additional Medicare (in both wordings) and advance EIC.
bool isFederalTaxClass(const QString& w2Tracking);
// Additional Medicare tax, in both wordings.
bool isAdditionalMedicare(const QString& w2Tracking);
// The New York City and Yonkers localities, resident and nonresident.
bool isNewYorkLocality(const QString& locality);
bool isNewYorkCityLocality(const QString& locality);
bool isYonkersLocality(const QString& locality);
// The California training-tax localities.
bool isTrainingTaxLocality(const QString& locality);

// What decides which items the payroll file keeps for a report.
struct ItemChoice {
  shell::ItemRule rule = shell::ItemRule::None;  // the report's own rule, outside the groups
  bool uiReport = false;                         // IsUIReport
  bool stateWithholdingReport = false;           // IsStateWHReport
  bool federalReport = false;                    // IsFederalReport
  QString reportState;                           // SelectedReportState: two-letter state or "All"
};

// Whether the item's lines go into the payroll file. The group flags are tried first, and a report
// whose flag is set keeps only the items of its group: unemployment reports the employer
// unemployment items of the report's state (every state for "All"), state withholding reports the
// state's withholding items, federal returns the federal tax classes. Then by the report's item rule
// (the DE-88 every item; Forms 940 and 940-EZ FUTA and the state's employer unemployment items; the
// Quarterly FUTA Report FUTA; NYS-1 and NYS-45 New York withholding and the city localities, and for
// the NYS-45 also New York employer unemployment). Any other report: none.
bool keepsItem(const ItemChoice& choice, const ItemClass& item);

// How the import treats the data lines under a heading.
struct HeadingClass {
  bool skipLines = true;         // SkipItemLines
  bool negateAmount = false;     // NegateAmount; only meaningful when the lines are processed
  bool creditReduction = false;  // the item's state becomes CreditReductionState
};
// The classification of a heading's item found in PayItems: the federal classes, "SWH" and "SDI"
// are processed with their amounts negated, "FUTA" without, "Comp. SUI" negated and naming the
// credit-reduction state, the New York and California local taxes negated; anything else skipped.
HeadingClass classifyHeading(const ItemClass& item);

}  // namespace payroll
