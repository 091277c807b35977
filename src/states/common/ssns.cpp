#include "states/common/ssns.h"

#include "base/address.h"
#include "base/buildresult.h"
#include "base/spelling.h"
#include "base/text.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <algorithm>
#include <bit>
#include <vector>

namespace states::common {

namespace {

QString shownName(const QString& name) {
  return name.isEmpty() ? QStringLiteral("an employee without a name") : name;
}

// The text without the characters that print nothing: format characters (a zero-width space, a soft
// hyphen, a direction mark) taken out, control characters made blanks.
QString shownText(const QString& text) {
  QString shown = base::blankedControls(text);
  shown.removeIf(
      [](QChar c) { return c.category() == QChar::Other_Format || base::isFillerLetter(c.unicode()); });
  return shown;
}

// The nine digits of a stored number as one number, read as ssnDigits reads them (blanks and
// hyphens between them, blanks around), without a string made for them; nothing for anything else.
std::optional<quint32> storedNumber(const QString& ssn) {
  quint32 value = 0;
  int count = 0;
  for (const QChar c : QStringView(ssn).trimmed()) {
    if (c >= u'0' && c <= u'9') {
      if (++count > 9) return std::nullopt;
      value = value * 10 + (c.unicode() - u'0');
    } else if (c != u'-' && c != u' ') {
      return std::nullopt;
    }
  }
  if (count != 9) return std::nullopt;
  return value;
}

QString nineDigits(quint32 number) { return QStringLiteral("%1").arg(number, 9, 10, QChar(u'0')); }

bool isIssued(quint32 number) {
  const quint32 area = number / 1000000, group = number / 10000 % 100, serial = number % 10000;
  return area != 0 && area != 666 && area < 900 && group != 0 && serial != 0;
}

}  // namespace

QString fullName(const QString& firstName, const QString& lastName) {
  if (!hasLetter(firstName) && !hasLetter(lastName)) return QString();
  // Names of printable ASCII alone, most of them, hold nothing to take out: only their blanks are
  // tidied, without the copy and the look at every character's category that the others take.
  const auto plain = [](const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
  };
  QString joined = firstName + u' ' + lastName;
  return plain(firstName) && plain(lastName) ? std::move(joined).simplified()
                                             : shownText(joined).simplified();
}

bool hasLetter(const QString& name) {
  return std::any_of(name.cbegin(), name.cend(),
                     [](QChar c) { return c.isLetter() && !base::isFillerLetter(c.unicode()); });
}

QString quotedSsn(const QString& ssn) {
  QString quoted;
  for (const QChar c : ssn.trimmed()) {
    if (c == u'\t') {
      quoted += QStringLiteral("\\t");
    } else if (c == u'\n') {
      quoted += QStringLiteral("\\n");
    } else if (c == u'\r') {
      quoted += QStringLiteral("\\r");
    } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      quoted += c;  // a digit, blank or hyphen, or a letter or mark that shows as itself
    } else {
      quoted += u'<' + base::codePointText(c.unicode()) + u'>';
    }
  }
  return quoted;
}

QString ssnDigits(const QString& ssn) { return base::numberDigits(ssn.trimmed(), 9); }

QString hyphenatedSsn(const QString& digits) { return base::printedSsn(digits); }

std::array<QString, 3> ssnParts(const QString& ssn) {
  const QString digits = ssnDigits(ssn);
  return {digits.left(3), digits.mid(3, 2), digits.mid(5)};
}

bool isIssuedSsn(const QString& digits) {
  if (digits.size() != 9) return false;
  const std::optional<quint32> number = storedNumber(digits);
  return number && isIssued(*number);
}

std::size_t NumberIndex::indexOf(quint32 number) const {
  const std::size_t mask = slots_.size() - 1;
  // Fibonacci hashing: the top bits of the number times 2^32 over the golden ratio.
  std::size_t i = quint32(number * 2654435769u) >> shift_;
  while (slots_[i].value != kEmpty && slots_[i].number != number) i = (i + 1) & mask;
  return i;
}

void NumberIndex::rebuild(std::size_t places) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(places, Slot{0, kEmpty}));
  shift_ = 32 - std::countr_zero(places);
  for (const Slot& s : old) {
    if (s.value != kEmpty) slots_[indexOf(s.number)] = s;
  }
}

void NumberIndex::reserve(qsizetype numbers) {
  std::size_t places = 16;
  while (places < std::size_t(numbers) * 4 / 3 + 1) places *= 2;
  if (places > slots_.size()) rebuild(places);
}

std::pair<quint32*, bool> NumberIndex::add(quint32 number, quint32 value) {
  if (slots_.empty() || std::size_t(size_ + 1) * 4 > slots_.size() * 3) reserve(2 * (size_ + 1));
  Slot& slot = slots_[indexOf(number)];
  if (slot.value != kEmpty) return {&slot.value, false};
  slot = {number, value};
  ++size_;
  return {&slot.value, true};
}

const quint32* NumberIndex::find(quint32 number) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[indexOf(number)];
  return slot.value == kEmpty ? nullptr : &slot.value;
}

QList<CompanyNumbers::Holder>& CompanyNumbers::Table::operator[](quint32 number) {
  const auto [list, added] = index_.add(number, quint32(lists_.size()));
  if (added) lists_.emplace_back();
  return lists_[*list];
}

const QList<CompanyNumbers::Holder>* CompanyNumbers::Table::find(quint32 number) const {
  const quint32* list = index_.find(number);
  return list ? &lists_[*list] : nullptr;
}

void CompanyNumbers::Table::reserve(qsizetype numbers) {
  index_.reserve(numbers);
  lists_.reserve(numbers);
}

quint32 ssnNumber(const QString& digits) { return storedNumber(digits).value_or(0); }

CompanyNumbers readCompanyNumbers(platform::workdb::Database& db) {
  CompanyNumbers numbers;
  // The table made at its size at once, rather than grown and moved as it fills.
  platform::workdb::Recordset count = db.openQuery(QStringLiteral("SELECT COUNT(*) FROM \"Employees\""));
  numbers.byNumber.reserve(count.eof() ? 0 : count[0].value().toLongLong());
  count.close();
  platform::workdb::Recordset rs = db.openQuery(
      QStringLiteral("SELECT \"EmployeeName\", \"FirstName\", \"LastName\", \"SS#\" FROM \"Employees\""));
  for (; !rs.eof(); rs.moveNext()) {
    const std::optional<quint32> number = storedNumber(rs[3].toString());
    if (!number) continue;
    numbers.byNumber[*number].append({rs[0].toString(), fullName(rs[1].toString(), rs[2].toString())});
  }
  rs.close();
  return numbers;
}

std::optional<QString> ssnRefusal(const QList<SsnHolder>& listed, const CompanyNumbers& company,
                                  NameFields nameFields) {
  QStringList problems;
  // Each employee's name and number worked out once; each number the output carries with the row
  // that first holds it, kept by the number itself (nine digits fit in 32 bits: no string to make,
  // hash or compare), so that each employee is looked at once, whatever the company's size.
  // A row's full name is made only where it is needed (a message, a shared number, a row without
  // a QuickBooks name): most rows need none.
  const auto nameOf = [&listed](qsizetype row) {
    return fullName(listed[row].firstName, listed[row].lastName);
  };
  NumberIndex firstRow;
  firstRow.reserve(listed.size());
  // Each number once, in the order of the list, with the row that first holds it: the search of the
  // company's others below then needs no second look in firstRow.
  struct Carried {
    quint32 number, row;
  };
  QList<Carried> carried;
  carried.reserve(listed.size());
  // A number of two people or more: its people in the order the output lists them, then the
  // company's others; and who of them the output's own rows are (QuickBooks names, or the
  // case-folded names of rows added in a grid), to leave them out of the others.
  struct Shared {
    QStringList people;
    QSet<QString> keys, unkeyedNames;
    void add(const SsnHolder& e, const QString& name) {
      people << shownName(name);
      if (e.key.isEmpty()) {
        unkeyedNames.insert(name.toCaseFolded());
      } else {
        keys.insert(e.key);
      }
    }
  };
  QHash<quint32, Shared> shared;
  QList<quint32> sharedOrder;
  const auto sharedOf = [&](quint32 number) -> Shared& {
    const auto found = shared.find(number);
    if (found != shared.end()) return *found;
    sharedOrder << number;
    Shared& made = shared[number];
    const quint32 first = *firstRow.find(number);
    made.add(listed[first], nameOf(first));
    return made;
  };
  for (qsizetype row = 0; row < listed.size(); ++row) {
    const SsnHolder& e = listed[row];
    const bool named = hasLetter(e.firstName) || hasLetter(e.lastName);
    const std::optional<quint32> stored = storedNumber(e.ssn);
    if (!stored) {
      problems << QStringLiteral("The social security number of %1 (\"%2\") is not 9 digits.")
                      .arg(shownName(nameOf(row)), quotedSsn(e.ssn));
      continue;
    }
    const quint32 number = *stored;
    if (!isIssued(number)) {
      problems << QStringLiteral(
                      "The social security number of %1 (%2) is not one that is issued: none has the area "
                      "000, 666 or 900-999, the group 00 or the serial 0000.")
                      .arg(shownName(nameOf(row)), hyphenatedSsn(nineDigits(number)));
    }
    if (!named) {
      problems << QStringLiteral("The employee with social security number %1 has no name.")
                      .arg(hyphenatedSsn(nineDigits(number)));
    } else {
      // Named as QuickBooks lists them, where the clerk corrects the name.
      const auto who = [&] {
        return e.key.trimmed().isEmpty() ? QStringLiteral("The employee with social security number %1")
                                               .arg(hyphenatedSsn(nineDigits(number)))
                                         : QStringLiteral("The employee listed in QuickBooks as \"%1\"")
                                               .arg(shownText(e.key).trimmed());
      };
      if (nameFields.last && !hasLetter(e.lastName)) problems << who() + QStringLiteral(" has no last name.");
      // A first name typed without a letter in it (accents alone) is no first name, and an output
      // without a field for one would print the middle initial in its place.
      if ((nameFields.first || !shownText(e.firstName).trimmed().isEmpty()) && !hasLetter(e.firstName))
        problems << who() + QStringLiteral(" has no first name.");
      // Each part of the name the output writes, as it would be filed; a part without a letter is
      // no part of it (told above where the output needs it).
      // A middle name is written as its initial, which a letter of it without a spelling does not stop:
      // a name whose first letter has none gives no initial.
      struct Part {
        const char* what;
        const QString& text;
        bool initialOnly;
      };
      for (const Part& part : {Part{"first name", e.firstName, false}, Part{"middle name", e.middle, true},
                               Part{"last name", e.lastName, false}}) {
        if (!hasLetter(part.text)) continue;
        if (const std::optional<char32_t> hidden = base::hiddenCharacter(part.text)) {
          problems << who() + QStringLiteral(
                                  " has a character that does not print as it shows in the %1 \"%2\": %3.")
                                  .arg(QString::fromLatin1(part.what), base::shownWithHidden(part.text),
                                       base::characterName(*hidden));
        } else if (nameFields.letters && !part.initialOnly &&
                   !base::spelling(part.text, *nameFields.letters).whole) {
          problems << who() + (*nameFields.letters == base::Charset::Windows1252
                                   ? QStringLiteral(" has a %1 the form cannot print: its font has the Latin "
                                                    "letters of Western Europe only, and \"%2\" has letters "
                                                    "without a spelling in them.")
                                   : QStringLiteral(" has a %1 the file cannot carry: it takes plain ASCII "
                                                    "letters only, and \"%2\" has letters without a spelling "
                                                    "in them."))
                                  .arg(QString::fromLatin1(part.what), part.text.trimmed());
        }
      }
    }
    if (firstRow.add(number, quint32(row)).second) {
      carried.append({number, quint32(row)});
    } else {
      sharedOf(number).add(e, nameOf(row));
    }
  }
  // The company's other employees under a number the output carries.
  for (const auto& [number, first] : std::as_const(carried)) {
    const QList<CompanyNumbers::Holder>* found = company.byNumber.find(number);
    if (!found) continue;
    for (const CompanyNumbers::Holder& other : *found) {
      bool listedAlready = false;
      if (const auto many = shared.constFind(number); many != shared.cend()) {
        listedAlready =
            many->keys.contains(other.key) || many->unkeyedNames.contains(other.name.toCaseFolded());
      } else {
        const SsnHolder& e = listed[first];
        listedAlready = e.key.isEmpty() ? nameOf(first).compare(other.name, Qt::CaseInsensitive) == 0
                                        : e.key == other.key;
      }
      if (!listedAlready) sharedOf(number).people << shownName(other.name);
    }
  }
  for (const quint32 number : std::as_const(sharedOrder)) {
    problems << QStringLiteral("%1 have the same social security number %2.")
                    .arg(base::joinedInWords(shared.value(number).people), hyphenatedSsn(nineDigits(number)));
  }
  if (problems.isEmpty()) return std::nullopt;
  if (problems.size() == 1) {
    return problems.first() + QStringLiteral(" Please correct it in QuickBooks and gather the data again.");
  }
  return QStringLiteral("These employees cannot be filed as they are:\n") + problems.join(u'\n') +
         QStringLiteral("\n\nPlease correct them in QuickBooks and gather the data again.");
}

std::optional<QString> ssnRefusal(platform::workdb::Database& db, const QList<SsnHolder>& listed,
                                  NameFields names) {
  return ssnRefusal(listed, readCompanyNumbers(db), names);
}

namespace {
std::function<void(const QList<SsnHolder>&, NameFields)>& ssnCheckListener() {
  static std::function<void(const QList<SsnHolder>&, NameFields)> listener;
  return listener;
}
}  // namespace

void setSsnCheckListener(std::function<void(const QList<SsnHolder>&, NameFields)> listener) {
  ssnCheckListener() = std::move(listener);
}

void refuseUnfileableNumbers(const QList<SsnHolder>& listed, const CompanyNumbers& company,
                             NameFields names) {
  if (const auto& listener = ssnCheckListener()) listener(listed, names);
  if (const std::optional<QString> refusal = ssnRefusal(listed, company, names))
    throw base::Refusal(*refusal);
}

void refuseUnfileableNumbers(platform::workdb::Database& db, const QList<SsnHolder>& listed,
                             NameFields names) {
  refuseUnfileableNumbers(listed, readCompanyNumbers(db), names);
}

}  // namespace states::common
