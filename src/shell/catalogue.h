#pragma once
// The report catalogue: the 49 reports the program produces, in the fixed order of the main
// window's report list. A report is identified everywhere by its code, never by its list position
// or its title; the list position is what the settings key LastReport stores, so the order below
// is persistent state and must not change between releases.
//
// Codes run from 1 to 52; 38, 39 and 40 are unassigned. Titles are compared character for
// character elsewhere (the selected and the gathered report text), blanks included:
// "Illinois -  New Hire Reporting" has two blanks after the hyphen.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <span>

class QComboBox;

namespace shell {

using ReportCode = int;

struct CatalogueEntry {
  const char16_t* title;
  ReportCode code;
  const char16_t* state;  // two-letter state code, or "All"
};

inline constexpr int kReportCount = 49;

// The 49 entries in list order (index = position in the report list).
std::span<const CatalogueEntry> reportCatalogue();

// List index of the entry carrying the code; -1 for a code no entry carries.
int catalogueIndexOf(ReportCode code);

// Groups of codes fixed by the choice of report.
enum class ReportGroup {
  WholeYear,              // From 01/01 and To 12/31 of the tax year; the quarter list is disabled
  WholeYearFilingDates,   // the whole-year report that also gets the year's filing dates
  AnnualDelinquentDate,   // QuarterDelinquentDate becomes 01/31 of the following year
  QuarterNotReapplied,    // the quarter list never recomputes the dates
  De6Quarterly,           // the "DE-6 Details" frame, quarterly layout
  De6Annual,              // the "DE-6 Details" frame, annual layout
  EmployeeDetailsLocked,  // "Edit Employee Details" is never enabled
  VendorReport,           // 1099 vendors instead of employees
  GenericDetailsFrame,    // the generic details frame with its one button
};
bool inGroup(ReportCode code, ReportGroup group);

// The quarter list's entries, index q-1 for quarter q.
QStringList quarterNames();
// The EDD services rating list's entries.
QStringList ratingNames();

// Appends the 49 titles to the report list, each tagged with its code as item data, fills
// ReportStateTable, then appends the four ratings to the rating list. Selects nothing: an empty
// list stays without a current entry.
void LoadReportList(QComboBox& reportList, QComboBox& ratingList);
// Appends the four quarter names; selects nothing.
void LoadQuarterNames(QComboBox& quarterList);

// Code of the list's current entry; 0 when nothing is chosen.
ReportCode currentReportCode(const QComboBox& reportList);

}  // namespace shell
