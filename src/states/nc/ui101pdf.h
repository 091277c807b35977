#pragma once
// The North Carolina quarterly tax and wage report (NCUI 101) filled as "FilledInUI101.pdf" in the
// work folder: the front page with the employer heading, the quarter's dates, the details dialog's
// figures as they read and the first ten employees; continuation pages of twenty-two employees
// each, merged behind it. Every page carries its number and the sum of its wage column. Built while
// View Form writes the company row; View Form then shows the file.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/nc/ui101figures.h"

#include <QtCore/QString>
#include <span>
#include <vector>

namespace states::nc {

struct Ui101Employee {
  QString ss;                 // as stored
  dispatch::PersonName name;  // written "A B Smith": first and middle initials, last name
  Currency wages;
};

// Everything one run reads, as it stands when the run starts.
struct Ui101Return {
  int year = 0;
  QString quarter;  // "1" to "4"; anything else counts as the fourth
  QString name, address1, address2, address3, address4, federalId, stateId;  // trimmed
  Ui101Boxes boxes;                                                          // the details dialog, trimmed
  std::vector<Ui101Employee> employees;  // in last-name order, every row (also one without a last name)
};

// The main window, the details dialog and the quarter's employees.
Ui101Return currentUi101Return();

inline const QString kUi101Template = QStringLiteral("BlankUI101.pdf");
inline const QString kUi101ContinuationTemplate = QStringLiteral("BlankUI101B.pdf");
inline constexpr int kUi101FrontLines = 10;
inline constexpr int kUi101ContinuationLines = 22;
// The front page alone up to ten employees (also none).
inline constexpr common::RowsPerPage kUi101Pages{kUi101FrontLines, kUi101ContinuationLines};

// "D R Fitzwilliam-Papadopoulos": the first and middle initials, each the first letter of that name as
// the form spells it, and the last name.
dispatch::PersonName ui101Name(const QString& first, const QString& middle, const QString& last);
// The quarter's last day, the last day of the month after it, and the quarter as "1-2025".
struct Ui101Dates {
  QString quarterEnd, monthAfterEnd, quarterAndYear;
};
Ui101Dates ui101Dates(const QString& quarter, int year);

// Page `page` (from 1) holding `employees`, with its number and wage sum.
dispatch::FormFields ui101PageFields(const Ui101Return& r, int page,
                                     std::span<const Ui101Employee> employees);

// Builds FilledInUI101.pdf: the front page alone, else every page written into it one after another;
// every field retitled "-<n>". An earlier result is removed first; a missing template or a
// failing step is the failed result that View Form's company step reports, and leaves no result.
base::BuildResult CreateUI101ViaAcrobat();

}  // namespace states::nc
