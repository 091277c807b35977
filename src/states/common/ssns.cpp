#include "states/common/ssns.h"

#include "base/address.h"
#include "base/buildresult.h"
#include "base/spelling.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <algorithm>

namespace states::common {

namespace {

QString shownName(const QString& name) {
  return name.isEmpty() ? QStringLiteral("an employee without a name") : name;
}

// "A", "A and B", "A, B and C".
QString joinedNames(const QStringList& names) {
  if (names.size() < 2) return names.join(QString());
  return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

// The text without the characters that print nothing: format characters (a zero-width space, a soft
// hyphen, a direction mark) taken out, control characters made blanks.
QString shownText(const QString& text) {
  QString shown = base::blankedControls(text);
  shown.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
  return shown;
}

}  // namespace

QString fullName(const QString& firstName, const QString& lastName) {
  if (!hasLetter(firstName) && !hasLetter(lastName)) return QString();
  return shownText(firstName + u' ' + lastName).simplified();
}

bool hasLetter(const QString& name) {
  return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); });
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
      quoted += QStringLiteral("<U+%1>").arg(uint(c.unicode()), 4, 16, QChar(u'0')).toUpper();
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
  const QStringView area = QStringView(digits).left(3);
  return area != u"000" && area != u"666" && !area.startsWith(u'9') &&
         QStringView(digits).mid(3, 2) != u"00" && QStringView(digits).mid(5) != u"0000";
}

CompanyNumbers readCompanyNumbers(platform::workdb::Database& db) {
  CompanyNumbers numbers;
  platform::workdb::Recordset rs = db.openQuery(
      QStringLiteral("SELECT \"EmployeeName\", \"FirstName\", \"LastName\", \"SS#\" FROM \"Employees\""));
  for (; !rs.eof(); rs.moveNext()) {
    const QString digits = ssnDigits(rs[3].toString());
    if (digits.isEmpty()) continue;
    numbers.byDigits[digits].append({rs[0].toString(), fullName(rs[1].toString(), rs[2].toString())});
  }
  rs.close();
  return numbers;
}

std::optional<QString> ssnRefusal(const QList<SsnHolder>& listed, const CompanyNumbers& company,
                                  NameFields names) {
  QStringList problems;
  // Each number the output carries: its people in the order the output lists them, then the
  // company's others; and who of the company the output's own rows are, to leave them out of the
  // others. Kept by number so that each employee is looked at once, whatever the company's size.
  struct Number {
    QStringList people;
    QSet<QString> keys;          // the listed holders' QuickBooks names
    QSet<QString> unkeyedNames;  // the case-folded names of listed rows without one (added in a grid)
  };
  QHash<QString, Number> numbers;
  numbers.reserve(listed.size());
  QStringList listedDigits;  // each number once, in the order of the list
  QStringList sharedOrder;
  for (const SsnHolder& e : listed) {
    const QString name = fullName(e.firstName, e.lastName);
    const QString digits = ssnDigits(e.ssn);
    if (digits.isEmpty()) {
      problems << QStringLiteral("The social security number of %1 (\"%2\") is not 9 digits.")
                      .arg(shownName(name), quotedSsn(e.ssn));
      continue;
    }
    if (!isIssuedSsn(digits)) {
      problems << QStringLiteral(
                      "The social security number of %1 (%2) is not one that is issued: none has the area "
                      "000, 666 or 900-999, the group 00 or the serial 0000.")
                      .arg(shownName(name), hyphenatedSsn(digits));
    }
    if (name.isEmpty()) {
      problems << QStringLiteral("The employee with social security number %1 has no name.")
                      .arg(hyphenatedSsn(digits));
    } else {
      // Named as QuickBooks lists them, where the clerk corrects the name.
      const QString who =
          e.key.trimmed().isEmpty()
              ? QStringLiteral("The employee with social security number %1").arg(hyphenatedSsn(digits))
              : QStringLiteral("The employee listed in QuickBooks as \"%1\"").arg(shownText(e.key).trimmed());
      if (names.last && !hasLetter(e.lastName)) problems << who + QStringLiteral(" has no last name.");
      if (names.first && !hasLetter(e.firstName)) problems << who + QStringLiteral(" has no first name.");
    }
    Number& number = numbers[digits];
    if (number.people.isEmpty()) listedDigits << digits;
    if (number.people.size() == 1) sharedOrder << digits;
    number.people << shownName(name);
    if (e.key.isEmpty()) {
      number.unkeyedNames.insert(name.toCaseFolded());
    } else {
      number.keys.insert(e.key);
    }
  }
  // The company's other employees under a number the output carries.
  for (const QString& digits : std::as_const(listedDigits)) {
    const auto found = company.byDigits.constFind(digits);
    if (found == company.byDigits.cend()) continue;
    Number& number = numbers[digits];
    for (const CompanyNumbers::Holder& other : *found) {
      const bool listedAlready =
          number.keys.contains(other.key) || number.unkeyedNames.contains(other.name.toCaseFolded());
      if (listedAlready) continue;
      if (number.people.size() == 1) sharedOrder << digits;
      number.people << shownName(other.name);
    }
  }
  for (const QString& digits : std::as_const(sharedOrder)) {
    problems << QStringLiteral("%1 have the same social security number %2.")
                    .arg(joinedNames(numbers.value(digits).people), hyphenatedSsn(digits));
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

void refuseUnfileableNumbers(platform::workdb::Database& db, const QList<SsnHolder>& listed,
                             NameFields names) {
  if (const std::optional<QString> refusal = ssnRefusal(db, listed, names)) throw base::Refusal(*refusal);
}

}  // namespace states::common
