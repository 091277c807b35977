#pragma once
// The Alaska quarterly contribution report filled as "FilledIn1004.pdf" in the work folder: the
// employer, the period and page count on every page, the figures of the detail dialog on the first,
// and eleven employee lines a page (social security number, name, wages, occupation and area
// codes). Built while View Form writes the company row; View Form then shows the file.
//
// The return is data: Ak1004Return holds what the run reads, ak1004Header() and ak1004Line() turn it
// into field title -> value, and Create1004ViaAcrobat() runs the PDF kit over them.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/quarterwages.h"
#include "states/common/slotpages.h"

#include <QtCore/QString>
#include <optional>
#include <vector>

namespace states::ak {

struct Ak1004Employee {
  common::QuarterWageRow wages;
  // The codes typed in the grid; nothing when empty or when the employee has no row of codes, so the
  // template's field stays as it is. A new row's blank code is written as a blank.
  std::optional<QString> occupation;
  std::optional<QString> geographic;
};

// Everything one run reads, as it stands when the run starts; box texts trimmed.
struct Ak1004Return {
  int year = 0;
  QString quarter;  // "1" to "4"
  QString federalId, stateId, name, line2, line3;
  // The detail dialog's texts.
  QString month1, month2, month3;
  QString totalWages, excessWages, taxableWages, rate, employer, employee, total, priorBalance, remitted;
  QString title;
  QString phone;                          // as typed in the dialog
  std::vector<Ak1004Employee> employees;  // in last-name order
};

// The employer block and period of the main window, the detail dialog, and the employees of
// HoursWagesRs with their codes found in AlaskaInfoRs by each employee's own name.
Ak1004Return currentAk1004Return();

// The page layout: eleven lines of five fields, line k titled F(6 + 5k) to F(10 + 5k).
inline const QString kAk1004Template = QStringLiteral("Blank1004.pdf");
const common::SlotForm& ak1004Form();

// "DueDate" and "QE" as mm-dd-yyyy: the first day after the quarter and its last day.
QString dueDate(int year, const QString& quarter);
QString quarterEnded(int year, const QString& quarter);

// The fields every page carries (the page count among them), and those only the first page does.
dispatch::FormFields ak1004Header(const Ak1004Return& r, int pageCount);
dispatch::FormFields ak1004FirstPage(const Ak1004Return& r);
common::SlotValues ak1004Line(const Ak1004Employee& e);

// Builds FilledIn1004.pdf: one page for eleven employees or fewer (also for none, with the figures),
// else its pages written one after another into it, every field retitled "-<page>". An earlier result
// is removed first; a missing template, a failing step or a row that cannot be read is the failed
// result that View Form's company step reports, and leaves no result.
base::BuildResult Create1004ViaAcrobat();

}  // namespace states::ak
