#pragma once
// What the federal return builders write alike, whatever the form and its year: the employer's
// identification, the balance due or the overpayment (with the payment voucher's amount), the paid
// preparer and the state where deposits were made. Each builder gives the titles of its template;
// these write the values the way every federal form takes them.

#include "dispatch/formfill.h"
#include "federal/common/formsources.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>
#include <utility>

namespace federal {

using dispatch::FormFields;
using TitlePair = std::pair<const char*, const char*>;  // dollars and cents

// How a revision of a form writes an amount of zero: the newer ones leave its dollars blank
// (dispatch::moneyText), the older ones print "0" and "00" (dispatch::moneyTextWithZero).
enum class ZeroDollars { Blank, Zero };
// An amount formatted as the revision writes it, then split into its two fields.
void money(FormFields& f, const QString& dollars, const QString& cents, Currency amount, ZeroDollars zero);

// The amount boxes of a detail dialog a form prints formatted, each read once as an amount, by box
// name ("Text2"); a blank box is not among them.
struct PrintedAmounts {
  QHash<QString, Currency> byBox;
  std::optional<Currency> of(const char* box) const;
};
// A printed amount formatted as the revision writes it, then split; a blank box is written as its
// empty text splits (the cents field empty).
void writePrinted(FormFields& f, const QString& dollars, const QString& cents, std::optional<Currency> amount,
                  ZeroDollars zero);

// The employer's block. The employer ID is taken as its nine digits whatever separators were typed:
// one digit a box, written "12-3456789" whole, and in two parts on the voucher. The street is both
// street lines joined (dispatch::streetLines), the form having one field for it. The city line is
// written whole where the form has one line for it and taken apart (dispatch::splitCityLine) where it
// has boxes for city, state and ZIP code; a line without a ZIP code leaves the ZIP box unwritten. A
// title left out (nullptr, an empty list) is a part the form does not have.
struct EmployerTitles {
  QList<const char*> einDigits = {};  // nine boxes
  QList<const char*> einWhole = {};
  const char* voucherEinHead = nullptr;  // the first two digits
  const char* voucherEinTail = nullptr;  // the last seven
  QList<const char*> names = {};
  QList<const char*> streets = {};
  QList<const char*> cityLines = {};  // the city line whole
  const char* city = nullptr;         // nullptr: the form does not take the line apart
  const char* state = nullptr;
  const char* zip = nullptr;
};
void writeEmployer(FormFields& f, const dispatch::CompanyBlock& company, const EmployerTitles& t);

// A check box ticked ("Yes"), or the on-state a choice field takes.
struct Choice {
  const char* title = nullptr;  // nullptr: the form has no such choice
  const char* state = "Yes";
};

// The balance or the overpayment as the return's figures have them.
struct BalanceFigures {
  bool balanceDue = false;  // as the return decides it (a detail dialog: its box shows an amount)
  Currency due;
  Currency over;
  QString overText = {};  // the overpayment as its box shows it, for a form that takes it whole
  bool applyToNextReturn = false;
};
// A balance due goes to each of its pairs (page and voucher). Otherwise, with no overpayment either,
// the first balance pair shows zero (cents "00", and dollars "0" where the form prints a zero); an
// overpayment goes to each of its pairs (a pair without a cents title takes the box's text whole)
// with "apply to next return" or "refund" marked. Where `zeroDueWithOverpayment` is set the balance
// line shows its zero beside an overpayment too.
struct BalanceTitles {
  QList<TitlePair> due = {};
  QList<TitlePair> over = {};
  Choice apply = {}, refund = {};
  ZeroDollars zero = ZeroDollars::Blank;
  bool zeroDueWithOverpayment = false;
};
void writeBalance(FormFields& f, const BalanceFigures& b, const BalanceTitles& t);

// The paid-preparer block from the settings. The phone, read by its digits, goes into its area
// code, exchange and line boxes where the form has them (FormFields::phone: the default single
// blank writes nothing, an extension is told as left out).
struct PreparerTitles {
  const char* firm = nullptr;
  const char* name = nullptr;  // nullptr: not on the form
  std::array<const char*, 3> phone{};
  std::array<const char*, 2> selfEmployed{};  // every box that marks it
  const char* ein = nullptr;
  QList<const char*> ssn = {};
  const char* addressWhole = nullptr;         // street, city and state joined by blanks; or
  std::array<const char*, 3> addressParts{};  // street, city and state, when addressWhole is nullptr
  const char* zip = nullptr;
  bool addressOnlyWhenSet = false;  // address and ZIP only when the composed line holds more than blanks
};
void writePreparer(FormFields& f, const Preparer& p, const PreparerTitles& t);

// "Do not have to file in the future" with the date final wages were paid (in three parts when it
// reads as a date, else not at all; or as the box shows it into one field), and "Seasonal employer"
// where the form has it.
struct FinalReturnTitles {
  const char* finalReturn = nullptr;
  std::array<const char*, 3> dateParts{};  // month, day, year
  const char* wholeDate = nullptr;         // used when the form has no parts
  const char* seasonal = nullptr;
};
void writeFinalReturn(FormFields& f, bool finalReturn, const QString& finalWagesDate, bool seasonal,
                      const FinalReturnTitles& t);

// The state where deposits were made, its two letters in two boxes.
void writeDepositState(FormFields& f, const QString& state, const char* first, const char* second);

}  // namespace federal
