#pragma once
// The one rule for the social security numbers an agency receives, on every return, wage page and
// wage file: the number is its nine digits, whatever blanks and hyphens it was stored with, and
// each form prints them in its own shape (3-2-4 boxes, 999-99-9999, nine digits). Before anything
// is written, every employee the output carries is checked: a number that is not nine digits, a
// number that is never issued (area 000, 666 or 900-999, group 00, serial 0000), a number given to
// another employee of the company (whatever the states they work in: the agencies would put both
// people's wages under one), an employee without a name, an employee without a last name (every
// output prints a surname), an employee without a first name on an output whose layout has a field
// for it, a name holding a character that would not print as it shows, and a name the output's
// letters cannot spell stop the output, and the message names each employee and why. A name counts only with
// a letter that shows: the characters that print nothing (a zero-width space, a soft hyphen, control
// characters, a Hangul filler) are no name.
//
// The program's own printed reports (payroll journals, the unemployment and FUTA reports) go to no
// agency: they print the numbers as stored.

#include "base/address.h"
#include "base/spelling.h"
#include "platform/workdb/workdb.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace states::common {

// An employee's first and last names joined, blanks and control characters tidied and the
// characters that print nothing taken out ("Daniel Whitaker"); empty for an employee without a name
// (no letter in either).
QString fullName(const QString& firstName, const QString& lastName);
// Whether a name holds a letter that shows, the characters that print nothing (format and control
// characters, the letters that are blank space: base::isFillerLetter) aside.
bool hasLetter(const QString& name);
// A stored number as a message quotes it, blanks around it dropped: digits, blanks and hyphens as
// they are, and every other character that would not show as itself (a tab, a no-break space, a
// look-alike dash) named, "\t", "\n", "\r" or "<U+00A0>", so that "412<tab>08 3216" is not read
// as a number typed with blanks.
QString quotedSsn(const QString& ssn);
// The nine digits of a social security number, whatever blanks and hyphens stand between them;
// empty when the stored number is anything else.
QString ssnDigits(const QString& ssn);
// Nine digits written as 999-99-9999.
QString hyphenatedSsn(const QString& digits);
// A stored number in the shape 999-99-9999 when it has nine digits; else the text as stored.
using base::printedSsn;
// A stored number's three parts (3, 2 and 4 digits) for a form that boxes them apart; three empty
// parts when it has no nine digits.
std::array<QString, 3> ssnParts(const QString& ssn);
// Whether nine digits are a number the Social Security Administration issues: never area 000, 666
// or 900 to 999, group 00 or serial 0000.
bool isIssuedSsn(const QString& digits);

// An employee as an output lists them.
struct SsnHolder {
  QString ssn;  // as stored
  QString firstName, lastName;
  QString key;       // the employee's QuickBooks name; empty for a row added in a grid editor
  QString middle{};  // the middle name or initial, where the output prints one
};

// Nine-digit numbers, each with a 32-bit value, in one open-addressed block (linear probing, filled
// to at most three quarters): a look-up reaches one place of a small table, where a QHash reaches its
// bucket and then its entry, kept apart, over memory that a large company's table outgrows.
class NumberIndex {
 public:
  // Where the number's value is kept, adding it with `value` when it is new, and whether it was.
  // The place holds until the next add.
  std::pair<quint32*, bool> add(quint32 number, quint32 value);
  // The number's value; nothing for a number never added.
  const quint32* find(quint32 number) const;
  // Room for that many numbers without growing.
  void reserve(qsizetype numbers);
  qsizetype size() const { return size_; }

 private:
  struct Slot {
    quint32 number, value;
  };
  static constexpr quint32 kEmpty = ~quint32(0);  // the value of an empty slot
  std::size_t indexOf(quint32 number) const;
  void rebuild(std::size_t places);
  std::vector<Slot> slots_;
  int shift_ = 32;
  qsizetype size_ = 0;
};

// The employees of the company the gathering read (the Employees table), each number's holders by
// their QuickBooks names: the check against numbers given to two people looks beyond the employees
// one state's output carries.
struct CompanyNumbers {
  struct Holder {
    QString key, name;
  };
  // Each number's holders, the lists in the order the numbers came (mostly the order the company
  // lists its employees, as an output's rows are), found through a NumberIndex.
  class Table {
   public:
    // The number's holders, an empty list made for a new number; the reference holds until the
    // next new number.
    QList<Holder>& operator[](quint32 number);
    // The number's holders; nothing for a number without any.
    const QList<Holder>* find(quint32 number) const;
    void reserve(qsizetype numbers);
    qsizetype size() const { return lists_.size(); }
    bool isEmpty() const { return lists_.isEmpty(); }

   private:
    NumberIndex index_;
    QList<QList<Holder>> lists_;
  };
  Table byNumber;  // by ssnNumber() of the nine digits
};
// Nine digits (ssnDigits) as one number, the key of CompanyNumbers.
quint32 ssnNumber(const QString& digits);
// Reads the Employees table of `db`; an employee whose number has no nine digits is left out (the
// output that carries them refuses it on its own account).
CompanyNumbers readCompanyNumbers(platform::workdb::Database& db);

// The name fields an output's layout has and how it writes them: an output with a last-name
// (first-name) field refuses an employee without a last (first) name, naming them as QuickBooks
// lists them ("The employee listed in QuickBooks as \"Daniel Whitaker\" has no last name."). A whole
// name in one field still prints a surname where the agency looks for one, so every output that
// prints names has a last-name field. Every output refuses a first name typed without a letter in it
// (accents alone), which would leave the middle initial in its place. An employee without any name is
// refused by every output.
// Every output refuses a name that holds a control character (a tab, a line break) or an invisible
// format character other than the marks that show nothing (a direction override, embedding or
// isolate), naming the employee and the character: the name would be filed otherwise than the clerk
// sees it ("\u202Enhoj" shows as "john"), or split the line it is written on. The marks that show
// nothing and change nothing shown (a soft hyphen, a zero-width space: base::isInvisibleMark) are
// left out of the name where it is written, and told.
// A return printed in the PDF forms' fonts (Windows-1252, platform/pdfkit) or a wage file written in
// plain ASCII writes a letter outside its letters in its usual Latin spelling, and says so
// (base/spelling.h); a part of a name with a letter that has no such spelling (Cherokee) is refused,
// naming the employee and the part, rather than filed with a "?"; a middle name is written as its
// initial, and only a hidden character refuses it. The wage lists the report engine draws print the
// names as the returns do, in the forms' letters.
struct NameFields {
  bool first = false;
  bool last = false;
  // The letters the output writes names in; nothing: the names are not spelt.
  std::optional<base::Charset> letters{};
};
// A wage file's layouts: the last name alone (a whole name written in one field), or both.
inline constexpr NameFields kLastName{.last = true, .letters = base::Charset::Ascii};
inline constexpr NameFields kFirstAndLastNames{.first = true, .last = true, .letters = base::Charset::Ascii};
// The same in a return printed in the PDF forms' fonts.
inline constexpr NameFields kPrintedLastName{.last = true, .letters = base::Charset::Windows1252};
inline constexpr NameFields kPrintedFirstAndLastNames{
    .first = true, .last = true, .letters = base::Charset::Windows1252};

// The words of the rule for an output carrying `listed`: one sentence an employee who cannot be
// filed, then what to do; nothing when every one is sound. `company` adds the company's other
// employees to the search for shared numbers; `names` are the output's name fields. Outputs do not
// call it: they refuse through refuseUnfileableNumbers.
std::optional<QString> ssnRefusal(const QList<SsnHolder>& listed, const CompanyNumbers& company = {},
                                  NameFields names = {});
// The same for the employees of `db`'s Employees table that output would carry, read at once.
std::optional<QString> ssnRefusal(platform::workdb::Database& db, const QList<SsnHolder>& listed,
                                  NameFields names = {});

// The one way an agency output applies the rule to the employees it carries, and its one kind of
// refusal: raises the rule's words as a base::Refusal before anything is written, so a return's
// View Form says them as they stand and a wage file's dialog adds that the file was not written
// (tellFileRefused); nothing happens when every employee can be filed. `db` gives the company's
// other employees for the search for shared numbers, read at once; `company` gives them read
// already.
// Every output names its fields: none is left to a default that would let a missing surname through.
void refuseUnfileableNumbers(platform::workdb::Database& db, const QList<SsnHolder>& listed,
                             NameFields names);
void refuseUnfileableNumbers(const QList<SsnHolder>& listed, const CompanyNumbers& company, NameFields names);
// Told of the employees each output hands refuseUnfileableNumbers and of its name fields, before
// the rule looks at them: the check that walks every report of the table sees that no output
// carries a number the rule did not see, nor prints names without the last-name rule. Empty: none.
void setSsnCheckListener(std::function<void(const QList<SsnHolder>&, NameFields)> listener);

// The SsnHolder of a row that carries the number, the names and the key (a wage row of HoursWages),
// and of each of a list of them.
template <class Row>
SsnHolder ssnHolderOf(const Row& r) {
  SsnHolder holder{r.ssn, r.firstName, r.lastName, r.key};
  if constexpr (requires { r.middle; }) holder.middle = r.middle;
  return holder;
}
template <class Rows>
QList<SsnHolder> ssnHolders(const Rows& rows) {
  QList<SsnHolder> holders;
  holders.reserve(qsizetype(std::size(rows)));
  for (const auto& r : rows) holders.append(ssnHolderOf(r));
  return holders;
}

}  // namespace states::common
