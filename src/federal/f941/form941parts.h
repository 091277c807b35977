#pragma once
// What the Form 941 builders of every tax year do alike, written to the titles of each generation's
// template: the employer's block, the final-return and seasonal boxes, the quarter marks, the balance
// or overpayment with the voucher amount, the paid preparer, the monthly summary, the days of
// Schedule B, and the build itself (template, page files, Schedule B, merge). Each generation's own
// source holds its tables of titles: from 2007 form941pdf.cpp, 2005 and 2006 form941pdf2005.cpp,
// before 2005 form941pdf2004.cpp.

#include "dispatch/formfill.h"
#include "federal/f941/form941pdf.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <span>
#include <utility>

namespace federal::f941::parts {

using dispatch::FormFields;
using TitlePair = std::pair<const char*, const char*>;  // dollars and cents

using dispatch::latin;

// How a revision of the form writes an amount of zero: the newer ones leave its dollars blank
// (dispatch::moneyText), the older ones print "0" and "00" (dispatch::moneyTextWithZero).
enum class ZeroDollars { Blank, Zero };
// An amount formatted as the revision writes it, then split into its two fields.
void money(FormFields& f, const QString& dollars, const QString& cents, Currency amount, ZeroDollars zero);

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

// The employer's block. The employer ID is taken as its nine digits whatever separators were typed
// (the build refuses one without nine): one digit a box, or written "12-3456789" whole, and in two
// parts on the voucher. The city line is written whole where the form has one line for it and taken
// apart (dispatch::splitCityLine) where it has boxes for city, state and ZIP code; a line without a
// ZIP code leaves the ZIP box unwritten.
struct IdentificationTitles {
  QList<const char*> einDigits;  // nine boxes; empty: the form has none
  QList<const char*> einWhole;
  const char* voucherEinHead;  // the first two digits
  const char* voucherEinTail;  // the last seven
  QList<const char*> names;
  QList<const char*> streets;
  QList<const char*> cityLines;  // the city line whole
  const char* city = nullptr;    // nullptr: the form does not take the line apart
  const char* state = nullptr;
  const char* zip = nullptr;
};
void identification(FormFields& f, const Return941& r, const IdentificationTitles& t);

// "Do not have to file in the future" (Check1) with the date final wages were paid, and "Seasonal
// employer" (Check2). The date is written in three parts when it reads as a date (else not at all),
// or as the box shows it into one field.
struct FinalReturnTitles {
  const char* finalReturn;
  const char* dateBox;                     // the dialog's box of the date final wages were paid
  std::array<const char*, 3> dateParts{};  // month, day, year
  const char* wholeDate = nullptr;         // used when the form has no parts
  const char* seasonal;
};
void finalReturnAndSeasonal(FormFields& f, const Return941& r, const FinalReturnTitles& t);

// The quarter's box on page 1 and on the voucher, by quarter 1 to 4; a quarter outside them marks
// nothing.
struct QuarterMarks {
  const char* page1;  // nullptr: page 1 has no quarter box
  const char* page1State;
  const char* voucher;
  const char* voucherState;
};
void quarterBoxes(FormFields& f, const Return941& r, std::span<const QuarterMarks, 4> marks);

// The dialog's balance-due and overpayment boxes of the return's tax year.
const char* balanceDueBox(int year);
const char* overpaymentBox(int year);

// A balance due goes to its line and to the voucher. Otherwise, with no overpayment either, the
// balance line shows zero (cents "00", and dollars "0" where the form prints a zero); an overpayment
// goes to its line with "Apply to next return" (Check3) or else the refund marked.
struct BalanceTitles {
  TitlePair due;
  TitlePair voucher;
  TitlePair over;  // second nullptr: the box's text whole into the first
  const char* overMark;
  const char* applyState;
  const char* refundState;
  ZeroDollars zero;
};
void balanceOrOverpayment(FormFields& f, const Return941& r, const BalanceTitles& t);

// The state where deposits were made, its two letters in two boxes.
void depositState(FormFields& f, const Return941& r, const char* first, const char* second);

// The paid-preparer block from the settings. The phone is written in its three parts only when its
// first three characters are a number (the default is a single blank).
struct PreparerTitles {
  const char* firm;
  const char* name;  // nullptr: not on the form
  std::array<const char*, 3> phone;
  const char* selfEmployed;
  const char* ein;
  QList<const char*> ssn;
  const char* addressWhole;                   // street, city and state joined by blanks; or
  std::array<const char*, 3> addressParts{};  // street, city and state, when addressWhole is nullptr
  const char* zip;
  bool addressOnlyWhenSet =
      false;  // address and ZIP only when the composed address line holds more than blanks
};
void paidPreparer(FormFields& f, const Return941& r, const PreparerTitles& t);

// The monthly summary of liability (Text15A to Text15D), each box read as an amount and formatted
// before it is split: it is open to the user's correction and not checked there, so "1500" is
// written 1,500 and 00; a text that is no amount is split as it stands.
void monthlySummary(FormFields& f, const Return941& r, std::span<const TitlePair, 4> titles);

// Schedule B's days: every day slot of the quarter with a liability (negative ones included) in its
// two fields, each month's total after its 31 days and the quarter's total last, the totals always
// written.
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
// digits, a missing template or a failing step is reported, and the run stops with ContinueFlag "N".
void build941(const Generation& g);

}  // namespace federal::f941::parts
