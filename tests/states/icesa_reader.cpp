/*
 * Splits a wage file into records, holds them against tables of position rules, collects the
 * employees from the S records and compares their sums with the T and F records. The two public
 * functions differ only in what they hand to the shared read(): the record order, the rule tables,
 * a callback that reads one S record and one that compares the totals. What does not fit is added
 * to `faults` as text and reading goes on where it can, so one run reports several faults
 * together.
 */
#include "icesa_reader.h"

#include <algorithm>
#include <functional>
#include <span>

namespace statestest {

namespace {

using base::Currency;

// One rule of a published layout: positions `from` to `to` of a record hold blanks, the constant
// `text`, or only digits.
struct Rule {
  char record;
  int from, to;
  enum { Blank, Constant, Digits } what;
  // Used by Constant rules only. It must be exactly as long as the range, because check() compares
  // the whole range with it.
  const char* text = "";
};

// What both states' layouts share.
const Rule kShared[] = {
    {'A', 1, 1, Rule::Constant, "A"},
    {'A', 2, 5, Rule::Digits},
    {'A', 6, 14, Rule::Digits},
    {'A', 15, 18, Rule::Constant, "UTAX"},
    {'A', 19, 23, Rule::Blank},
    {'A', 141, 153, Rule::Blank},
    {'A', 194, 203, Rule::Digits},
    {'A', 204, 213, Rule::Blank},
    {'A', 215, 242, Rule::Blank},
    {'A', 251, 275, Rule::Blank},
    {'E', 1, 1, Rule::Constant, "E"},
    {'E', 2, 5, Rule::Digits},
    {'E', 6, 14, Rule::Digits},
    {'E', 15, 16, Rule::Blank},
    {'E', 18, 23, Rule::Blank},
    {'E', 141, 148, Rule::Blank},
    {'E', 159, 166, Rule::Blank},
    {'E', 167, 170, Rule::Constant, "UTAX"},
    {'E', 182, 187, Rule::Blank},
    {'E', 188, 189, Rule::Digits},
    {'E', 191, 275, Rule::Blank},
    {'S', 2, 10, Rule::Digits},
    {'S', 143, 146, Rule::Constant, "UTAX"},
    {'T', 2, 8, Rule::Digits},
    {'T', 9, 12, Rule::Constant, "UTAX"},
    {'F', 2, 11, Rule::Digits},
    {'F', 12, 21, Rule::Constant, "0000000001"},
    {'F', 22, 25, Rule::Constant, "UTAX"},
};

// Each state needs its own table because the same positions differ: 'E' 17 is blank here and "N"
// for Massachusetts. Positions in neither table, such as 'S' 11-43 with the names, are not checked
// by rule; tests compare them instead.
const Rule kTexas[] = {
    {'A', 214, 214, Rule::Constant, "Y"}, {'A', 243, 250, Rule::Digits},
    {'B', 1, 1, Rule::Constant, "B"},     {'B', 2, 275, Rule::Blank},
    {'E', 17, 17, Rule::Blank},           {'E', 171, 172, Rule::Constant, "48"},
    {'E', 173, 181, Rule::Digits},        {'E', 190, 190, Rule::Constant, "0"},
    {'S', 44, 45, Rule::Constant, "48"},  {'S', 46, 63, Rule::Blank},
    {'S', 64, 77, Rule::Digits},          {'S', 78, 91, Rule::Blank},
    {'S', 92, 105, Rule::Digits},         {'S', 106, 142, Rule::Blank},
    {'S', 147, 155, Rule::Digits},        {'S', 156, 211, Rule::Blank},
    {'S', 212, 220, Rule::Digits},        {'S', 221, 275, Rule::Blank},
    {'T', 13, 26, Rule::Blank},           {'T', 27, 40, Rule::Digits},
    {'T', 41, 54, Rule::Blank},           {'T', 55, 68, Rule::Digits},
    {'T', 69, 81, Rule::Blank},           {'T', 82, 82, Rule::Constant, "."},
    {'T', 83, 100, Rule::Digits},         {'T', 101, 226, Rule::Blank},
    {'T', 227, 257, Rule::Digits},        {'T', 258, 275, Rule::Blank},
    {'F', 26, 40, Rule::Blank},           {'F', 41, 55, Rule::Digits},
    {'F', 56, 70, Rule::Blank},           {'F', 71, 85, Rule::Digits},
    {'F', 86, 275, Rule::Blank},
};

// 'S' 46-63 is checked as one run of digits, though only 50-63 are the wages that
// readMassachusettsWr1 takes.
const Rule kMassachusetts[] = {
    {'A', 214, 214, Rule::Blank},          {'A', 243, 250, Rule::Blank}, {'E', 17, 17, Rule::Constant, "N"},
    {'E', 171, 172, Rule::Constant, "25"}, {'E', 173, 181, Rule::Blank}, {'E', 190, 190, Rule::Blank},
    {'S', 44, 45, Rule::Constant, "25"},   {'S', 46, 63, Rule::Digits},  {'S', 64, 129, Rule::Blank},
    {'S', 130, 131, Rule::Constant, "00"}, {'S', 132, 142, Rule::Blank}, {'S', 147, 275, Rule::Blank},
    {'T', 13, 26, Rule::Digits},           {'T', 27, 275, Rule::Blank},  {'F', 26, 40, Rule::Digits},
    {'F', 41, 275, Rule::Blank},
};

// The fields hold cents without a point: "00000000123450" is 1,234.50. Text that is no number
// reads as zero.
Currency cents(const QString& digits) { return Currency::fromCents(digits.toLongLong()); }

void check(IcesaFile& f, const IcesaRecord& r, int index, const Rule& rule) {
  if (rule.record != r.type()) return;
  const QString text = r.at(rule.from, rule.to);
  bool ok = true;
  switch (rule.what) {
    case Rule::Blank:
      ok = text.trimmed().isEmpty();
      break;
    case Rule::Constant:
      ok = text == QString::fromLatin1(rule.text);
      break;
    case Rule::Digits:
      for (const QChar c : text) ok = ok && c.isDigit();
      break;
  }
  if (!ok) {
    // The text goes in last, so a "%1" inside it cannot be taken for a place to fill.
    f.faults << QStringLiteral("record %1 (%2), positions %3-%4: \"%5\"")
                    .arg(index + 1)
                    .arg(QLatin1Char(r.type()))
                    .arg(rule.from)
                    .arg(rule.to)
                    .arg(text);
  }
}

IcesaFile read(const QByteArray& bytes, const QByteArray& order,
               std::initializer_list<std::span<const Rule>> layouts,
               const std::function<void(IcesaFile&, const IcesaRecord& s)>& employee,
               const std::function<void(IcesaFile&, Currency total, Currency taxable)>& totals) {
  IcesaFile f;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype end = bytes.indexOf("\r\n", at);
    if (end < 0) {
      f.faults << QStringLiteral("the file does not end with CR LF");
      break;
    }
    const IcesaRecord r{bytes.mid(at, end - at)};
    // A record of the wrong length is noted but kept, so the rules still run on it and the record
    // numbers stay right.
    if (r.line.size() != 275) {
      f.faults
          << QStringLiteral("record %1 is %2 characters long").arg(f.records.size() + 1).arg(r.line.size());
    }
    if (std::any_of(r.line.begin(), r.line.end(), [](char c) { return c < 0x20 || c > 0x7e; })) {
      f.faults << QStringLiteral("record %1 holds a byte outside printable ASCII").arg(f.records.size() + 1);
    }
    f.records << r;
    at = end + 2;
  }
  QByteArray types;
  for (const IcesaRecord& r : f.records) types += r.type();
  const qsizetype wages = order.indexOf('S');
  // The S in `order` stands for as many wage records as were found, even none: "ABESTF" with two
  // of them becomes "ABESSTF". A wage record after the T then shows as a wrong order.
  const QByteArray expected = order.left(wages) + QByteArray(types.count('S'), 'S') + order.mid(wages + 1);
  if (types != expected)
    f.faults << QStringLiteral("records in the order %1").arg(QString::fromLatin1(types));

  for (const std::span<const Rule> rules : layouts) {
    for (qsizetype i = 0; i < f.records.size(); ++i) {
      for (const Rule& rule : rules) check(f, f.records[i], int(i), rule);
    }
  }
  Currency total, taxable;
  for (const IcesaRecord& r : f.records) {
    if (r.type() != 'S') continue;
    employee(f, r);
    // Relies on the callback having added one employee for this record; back() on an empty list is
    // undefined.
    total += f.employees.back().totalWages;
    taxable += f.employees.back().taxableWages;
  }
  const QString count = QString::number(f.employees.size());
  // Counts are filled with zeros to the field's width, so two employees are "0000002" here and
  // "0000000002" in F. A missing T or F gives empty text and is reported as a wrong count.
  if (f.first('T').at(2, 8) != count.rightJustified(7, u'0')) f.faults << QStringLiteral("T count");
  if (f.first('F').at(2, 11) != count.rightJustified(10, u'0')) f.faults << QStringLiteral("F count");
  totals(f, total, taxable);
  return f;
}

// The three empty values are total wages, taxable wages and months, in the order of IcesaEmployee;
// the state's callback fills in those it has.
IcesaEmployee person(const IcesaRecord& s) {
  return {s.at(2, 10), s.at(11, 30).trimmed(), s.at(31, 42).trimmed(), s.at(43, 43).trimmed(), {}, {}, {}};
}

}  // namespace

// Without such a record the result is an empty one, whose at() gives empty text, so callers need
// not test for it.
IcesaRecord IcesaFile::first(char type) const {
  for (const IcesaRecord& r : records) {
    if (r.type() == type) return r;
  }
  return {};
}

IcesaFile readTexasC3(const QByteArray& file) {
  return read(
      file, "ABESTF", {kShared, kTexas},
      [](IcesaFile& f, const IcesaRecord& s) {
        IcesaEmployee e = person(s);
        e.totalWages = cents(s.at(64, 77));
        e.taxableWages = cents(s.at(92, 105));
        e.months = s.at(212, 214);
        f.employees << e;
      },
      [](IcesaFile& f, Currency total, Currency taxable) {
        const IcesaRecord t = f.first('T'), last = f.first('F');
        if (cents(t.at(27, 40)) != total || cents(last.at(41, 55)) != total)
          f.faults << QStringLiteral("total wages");
        if (cents(t.at(55, 68)) != taxable || cents(last.at(71, 85)) != taxable) {
          f.faults << QStringLiteral("taxable wages");
        }
      });
}

IcesaFile readMassachusettsWr1(const QByteArray& file) {
  return read(
      file, "AESTF", {kShared, kMassachusetts},
      [](IcesaFile& f, const IcesaRecord& s) {
        IcesaEmployee e = person(s);
        e.totalWages = cents(s.at(50, 63));
        f.employees << e;
      },
      [](IcesaFile& f, Currency total, Currency) {
        // Taxable wages are not compared, as this layout gives none; the employees' taxableWages
        // stay zero.
        if (cents(f.first('T').at(13, 26)) != total || cents(f.first('F').at(26, 40)) != total) {
          f.faults << QStringLiteral("total wages");
        }
      });
}

}  // namespace statestest
