#pragma once
// What the Form 941 builders of every tax year do alike, written to the titles of each generation's
// template: the dialog's boxes, the quarter marks, the monthly summary, the days of Schedule B, and
// the build itself (template, page files, Schedule B, merge). The employer's block, the final-return
// and seasonal boxes, the balance or overpayment and the paid preparer are those every federal form
// writes (federal/common/formparts.h). Each generation's own
// source holds its tables of titles: from 2007 form941pdf.cpp, 2005 and 2006 form941pdf2005.cpp,
// before 2005 form941pdf2004.cpp.

#include "base/buildresult.h"
#include "dispatch/formfill.h"
#include "federal/common/formparts.h"
#include "federal/common/liabilitycheck.h"
#include "federal/f941/form941pdf.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <span>
#include <utility>

namespace federal::f941::parts {

using dispatch::FormFields;
using dispatch::latin;
using federal::TitlePair;
using federal::ZeroDollars;

// The tax years a row of a table is written in.
struct Years {
  int from = 0;
  int to = 9999;
  bool has(int year) const { return year >= from && year <= to; }
};

// A dialog box written to the form: its text split into dollars and cents as the box shows it, or
// whole when there is no cents field.
struct BoxRow {
  const char* box;
  const char* dollars;
  const char* cents;  // nullptr: the text whole into `dollars`
  Years years{};
};
void writeBoxRows(FormFields& f, const Return941& r, std::span<const BoxRow> rows);

// The final return (Check1) with the date final wages were paid from the generation's own box, and
// the seasonal employer (Check2), on the shared titles (federal/common/formparts.h).
void finalReturnAndSeasonal(FormFields& f, const Return941& r, const char* dateBox,
                            const FinalReturnTitles& t);

// The quarter's box on page 1 and on the voucher, by quarter 1 to 4; a quarter outside them marks
// nothing.
struct QuarterMarks {
  const char* page1;  // nullptr: page 1 has no quarter box
  const char* page1State;
  const char* voucher;
  const char* voucherState;
};
void quarterBoxes(FormFields& f, const Return941& r, std::span<const QuarterMarks, 4> marks);

// The dialog's overpayment box of the return's tax year.
const char* overpaymentBox(int year);
// The balance or overpayment as the dialog's figures hold them, for the shared writer
// (formparts.h), the overpayment applied to the next return when Check3 is ticked.
BalanceFigures balanceFigures(const Return941& r);

// Line 13b, the deferred social security tax: the employer's share, with the employee's in the
// quarters that defer it too (deferredEmployeeShareIn13b).
Currency deferredSocialSecurity(const Return941& r);

// The quarter's nonrefundable credits as line 11 totals them (federal::f941::nonrefundableCredits).
Currency nonrefundableCredits(const Return941& r);

// The monthly summary of liability (Text15A to Text15D) as the dialog's boxes hold them: the months
// with the adjustments and after the nonrefundable credits as the dialog worked them out, or as the
// user typed them, and their sum. Each is formatted before it is split: an amount written in a box the user
// has not left yet
// ("1500") is written 1,500 and 00; a blank box is written blank.
void monthlySummary(FormFields& f, const Return941& r, std::span<const TitlePair, 4> titles);

// What the 941's taxes are set against before the form is made: the total of the monthly summary the
// form prints for a monthly depositor (from 2005), with its months that stand apart from the record,
// otherwise the quarter's record of liability with the adjustments and after the credits, made equal
// to the net taxes (and that record before it); the adjustment boxes of lines 7 to 9 as the dialog
// holds them, from 2011 the tax on unreported tips, the payroll's own liability adjustments of the
// quarter, and line 7's box as the one an adjustment is advised for.
LiabilityCheck liabilityCheck(const Return941& r, Currency taxes);

// Schedule B's days with the adjustments and after the credits (Return941::liability): every day slot of the
// quarter with a liability (negative ones included) in its two fields, each month's total after its 31 days
// and the quarter's total last, the totals always written.
struct LiabilityTitles {
  std::pair<QString, QString> (*day)(int month, int day);
  std::pair<QString, QString> (*monthTotal)(int month);
  TitlePair quarterTotal;
};
void liabilities(FormFields& f, const Return941& r, const LiabilityTitles& t, ZeroDollars zero);

// One generation of the return in the build: its fields, its Schedule B's and the page of its
// payment voucher.
struct Generation {
  FormFields (*fields)(const Return941&);
  FormFields (*scheduleB)(const Return941&);
  int voucherPage;
};
// Builds FilledIn941.pdf from the templates of the tax year (template941, scheduleBTemplate) and
// opens it: the voucher removed when nothing is due, and for a semiweekly depositor the 941's fields
// retitled with "-1", saved as a page file and merged with the filled Schedule B. Nothing is built
// while an Acrobat Reader window is open. An earlier result goes first; an employer ID without nine
// digits is refused, and the run stops with ContinueFlag "N"; a missing template or a failing step is
// the failed result.
base::BuildResult build941(const Generation& g);

}  // namespace federal::f941::parts
