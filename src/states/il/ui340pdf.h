#pragma once
// The Illinois UI-3/40, the employer's quarterly contribution and wage report, as a filled PDF,
// "FilledInUI340.pdf" in the work folder: a front page from BlankUI340.pdf with the employer, the
// quarter, the figures of the main window's "UI 3/40 Details" frame as the user left them and the
// first nineteen employees; beyond nineteen, continuation pages from BlankUI40A.pdf with eighteen
// employees and their own wage total each. Every page's fields are retitled "<title>-<page>" and the
// pages merged. View Form builds it while it writes the company record and then shows it.
//
// Every employee of the quarter is listed, also one without a last name, so the lines add up to the
// wages of the frame's figures. A quarter without employees still has its front page.

#include "base/buildresult.h"
#include "base/currency.h"
#include "dispatch/formfill.h"
#include "states/common/pagerows.h"
#include "states/common/quarterwages.h"
#include "states/common/uct6frame.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace states::il {

constexpr int kUi340FrontLines = 19;
constexpr int kUi340ContinuationLines = 18;
inline constexpr common::RowsPerPage kUi340Pages{kUi340FrontLines, kUi340ContinuationLines};

struct Ui340Return {
  int year = 0;
  QString quarter;  // "1" to "4"
  QString federalId, stateId;
  QString name, street, cityLine;           // the employer block, trimmed
  common::UiFrame frame;                    // the "UCT-6 Details" frame as read
  QList<common::QuarterWageRow> employees;  // in social security number order
};

// The front page's fields: the header (the contributions due in "Total wages" below gross wages of
// 50,000.00, else in "Contributions due"; penalty and interest only when the user gave one) and its
// employee lines.
dispatch::FormFields ui340FrontPage(const Ui340Return& r);
// Continuation page `page` (2 and on): the employer, the quarter's end, "<page> of <count>", the
// page's employees on lines 1 to 18 (fields 6 to 59) and their wages in "222".
dispatch::FormFields ui340ContinuationPage(const Ui340Return& r, int page);

// The main window's employer block and frame (a box that is no amount or count raises
// platform::RunError), the period, and the employees with wages of
// HoursWagesRs (the rows without are removed first, DeleteZeroWages) by its "EmpSS" index.
Ui340Return currentUi340Return();

// Builds FilledInUI340.pdf from currentUi340Return (HoursWagesRs open). The result an earlier run
// left is removed first; a missing template or a failing step is the failed result that View
// Form's company step reports, and leaves no result.
base::BuildResult CreateUI340ViaAcrobat();

}  // namespace states::il
