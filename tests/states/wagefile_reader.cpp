#include "wagefile_reader.h"

#include <algorithm>
#include <functional>
#include <span>

namespace statestest {

namespace {

using base::Currency;

// Positions `from` to `to` of a record hold blanks, the constant `text`, or only digits.
struct Rule {
  const char* record;
  int from, to;
  enum { Blank, Constant, Digits } what;
  const char* text = "";
};

const Rule kAlabama[] = {
    {"A", 2, 5, Rule::Digits},           {"A", 6, 14, Rule::Digits},
    {"A", 50, 80, Rule::Blank},          {"B", 2, 5, Rule::Digits},
    {"B", 6, 14, Rule::Digits},          {"B", 15, 28, Rule::Constant, "PC      ASCII "},
    {"B", 29, 80, Rule::Blank},          {"E", 2, 5, Rule::Digits},
    {"E", 6, 14, Rule::Digits},          {"E", 49, 51, Rule::Constant, "FAL"},
    {"E", 52, 80, Rule::Blank},          {"S", 2, 10, Rule::Digits},
    {"S", 38, 39, Rule::Constant, "AL"}, {"S", 40, 52, Rule::Digits},
    {"S", 63, 80, Rule::Blank},          {"T", 2, 21, Rule::Digits},
    {"T", 22, 80, Rule::Blank},          {"F", 2, 8, Rule::Digits},
    {"F", 9, 80, Rule::Blank},
};

const Rule kNewYork[] = {
    {"1A", 3, 8, Rule::Digits},
    {"1A", 9, 17, Rule::Digits},
    {"1A", 18, 19, Rule::Blank},
    {"1A", 126, 128, Rule::Blank},
    {"1E", 3, 6, Rule::Digits},
    {"1E", 7, 15, Rule::Digits},
    {"1E", 16, 18, Rule::Blank},
    {"1E", 59, 59, Rule::Blank},
    {"1E", 126, 128, Rule::Constant, " O "},
    {"1W", 3, 11, Rule::Digits},
    {"1W", 42, 44, Rule::Constant, " W "},
    {"1W", 45, 58, Rule::Digits},
    {"1W", 59, 59, Rule::Blank},
    {"1W", 60, 73, Rule::Digits},
    {"1W", 74, 74, Rule::Blank},
    {"1W", 75, 88, Rule::Digits},
    {"1W", 89, 128, Rule::Blank},
    {"1T", 3, 9, Rule::Digits},
    {"1T", 10, 44, Rule::Blank},
    {"1T", 45, 58, Rule::Digits},
    {"1T", 59, 59, Rule::Blank},
    {"1T", 60, 73, Rule::Digits},
    {"1T", 74, 74, Rule::Blank},
    {"1T", 75, 88, Rule::Digits},
    {"1T", 89, 128, Rule::Blank},
    {"1F", 3, 12, Rule::Constant, "0000000001"},
    {"1F", 13, 22, Rule::Digits},
    {"1F", 23, 128, Rule::Blank},
};

const Rule kNewJersey[] = {
    {"M", 2, 13, Rule::Digits},   {"M", 14, 15, Rule::Blank}, {"M", 121, 155, Rule::Digits},
    {"M", 156, 160, Rule::Blank}, {"B", 2, 10, Rule::Digits}, {"B", 41, 54, Rule::Digits},
    {"B", 55, 160, Rule::Blank},
};

const Rule kFlorida[] = {
    {"00", 3, 11, Rule::Digits},
    {"01", 3, 18, Rule::Digits},
    {"01", 131, 217, Rule::Digits},
    {"01", 245, 254, Rule::Digits},
    {"02", 3, 11, Rule::Digits},
    {"02", 48, 69, Rule::Digits},
    {"02", 70, 91, Rule::Constant, "0000000000000000000000"},
    {"02", 92, 93, Rule::Blank},
    {"02", 94, 104, Rule::Constant, "00000000000"},
    {"03", 3, 23, Rule::Digits},
    {"99", 3, 10, Rule::Digits},
};

Currency cents(const QString& digits) { return Currency::fromCents(digits.toLongLong()); }

void check(StateFile& f, std::span<const Rule> rules) {
  for (qsizetype i = 0; i < f.records.size(); ++i) {
    const StateRecord& r = f.records[i];
    for (const Rule& rule : rules) {
      if (r.type != QString::fromLatin1(rule.record)) continue;
      const QString text = r.at(rule.from, rule.to);
      bool ok = text.size() == rule.to - rule.from + 1;
      if (rule.what == Rule::Blank) ok = ok && text.trimmed().isEmpty();
      if (rule.what == Rule::Constant) ok = ok && text == QString::fromLatin1(rule.text);
      if (rule.what == Rule::Digits)
        ok = ok && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
      if (!ok) {
        f.faults << QStringLiteral("record %1 (%2), positions %3-%4: \"%5\"")
                        .arg(i + 1)
                        .arg(r.type)
                        .arg(rule.from)
                        .arg(rule.to)
                        .arg(text);
      }
    }
  }
}

// Splits the file into records: `lengthOf` gives a record's length from its type, every record is
// followed by CR LF unless `bareLast` names the type of a last record without one.
void split(StateFile& f, const QByteArray& bytes, int typeLength,
           const std::function<int(const QString&)>& lengthOf, const char* bareLast = nullptr) {
  for (qsizetype at = 0; at < bytes.size();) {
    const QString type = QString::fromLatin1(bytes.mid(at, typeLength));
    const int length = lengthOf(type);
    if (length <= 0) {
      f.faults << QStringLiteral("record %1 of unknown type \"%2\"").arg(f.records.size() + 1).arg(type);
      return;
    }
    StateRecord r{bytes.mid(at, length), type};
    if (std::any_of(r.line.begin(), r.line.end(), [](char c) { return c < 0x20 || c > 0x7e; })) {
      f.faults << QStringLiteral("record %1 holds a byte outside printable ASCII").arg(f.records.size() + 1);
    }
    f.records << r;
    at += length;
    if (bareLast && type == QString::fromLatin1(bareLast)) {
      if (at != bytes.size()) f.faults << QStringLiteral("bytes after the last record");
      return;
    }
    if (bytes.mid(at, 2) != "\r\n") {
      f.faults << QStringLiteral("record %1 does not end with CR LF at its length").arg(f.records.size());
      return;
    }
    at += 2;
  }
}

void checkOrder(StateFile& f, const QStringList& before, const QString& employee, const QStringList& after) {
  QStringList types, expected = before;
  for (const StateRecord& r : f.records) types << r.type;
  for (qsizetype i = 0; i < types.count(employee); ++i) expected << employee;
  expected << after;
  if (types != expected) f.faults << QStringLiteral("records in the order ") + types.join(u' ');
}

}  // namespace

StateRecord StateFile::first(const QString& type) const {
  for (const StateRecord& r : records) {
    if (r.type == type) return r;
  }
  return {};
}

StateFile readAlabama(const QByteArray& file) {
  StateFile f;
  split(f, file, 1, [](const QString& type) { return QStringLiteral("ABESTF").contains(type) ? 80 : 0; });
  checkOrder(f, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E")}, QStringLiteral("S"),
             {QStringLiteral("T"), QStringLiteral("F")});
  check(f, kAlabama);
  Currency total;
  for (const StateRecord& r : f.records) {
    if (r.type != u"S") continue;
    f.employees << StateEmployee{r.at(2, 10), r.at(11, 37).trimmed(), cents(r.at(44, 52)), {}, {}, {}};
    total += f.employees.back().wages;
    if (r.at(53, 62) != f.first(QStringLiteral("E")).at(39, 48)) f.faults << QStringLiteral("S account");
    if (r.at(40, 43) != f.first(QStringLiteral("A")).at(2, 5)) f.faults << QStringLiteral("S period");
  }
  const QString count = QString::number(f.employees.size()).rightJustified(7, u'0');
  const StateRecord t = f.first(QStringLiteral("T"));
  if (t.at(2, 8) != count || f.first(QStringLiteral("F")).at(2, 8) != count)
    f.faults << QStringLiteral("count");
  if (cents(t.at(9, 21)) != total) f.faults << QStringLiteral("total wages");
  return f;
}

StateFile readNewYork(const QByteArray& file) {
  StateFile f;
  const QStringList types{QStringLiteral("1A"), QStringLiteral("1E"), QStringLiteral("1W"),
                          QStringLiteral("1T"), QStringLiteral("1F")};
  split(f, file, 2, [&types](const QString& type) { return types.contains(type) ? 128 : 0; });
  checkOrder(f, {QStringLiteral("1A"), QStringLiteral("1E")}, QStringLiteral("1W"),
             {QStringLiteral("1T"), QStringLiteral("1F")});
  check(f, kNewYork);
  Currency wages, gross, withheld;
  for (const StateRecord& r : f.records) {
    if (r.type != u"1W") continue;
    f.employees << StateEmployee{r.at(3, 11), r.at(12, 41).trimmed(), cents(r.at(45, 58)),
                                 {},          cents(r.at(60, 73)),    cents(r.at(75, 88))};
    wages += f.employees.back().wages;
    gross += f.employees.back().grossWages;
    withheld += f.employees.back().withheld;
  }
  const StateRecord t = f.first(QStringLiteral("1T"));
  if (t.at(3, 9) != QString::number(f.employees.size()).rightJustified(7, u'0'))
    f.faults << QStringLiteral("1T count");
  if (f.first(QStringLiteral("1F")).at(13, 22) !=
      QString::number(f.employees.size()).rightJustified(10, u'0'))
    f.faults << QStringLiteral("1F count");
  if (cents(t.at(45, 58)) != wages) f.faults << QStringLiteral("1T quarter wages");
  if (cents(t.at(60, 73)) != gross) f.faults << QStringLiteral("1T gross wages");
  if (cents(t.at(75, 88)) != withheld) f.faults << QStringLiteral("1T withholding");
  return f;
}

StateFile readNewJersey(const QByteArray& file) {
  StateFile f;
  split(f, file, 1, [](const QString& type) { return QStringLiteral("MB").contains(type) ? 160 : 0; });
  checkOrder(f, {QStringLiteral("M")}, QStringLiteral("B"), {});
  check(f, kNewJersey);
  Currency total;
  for (const StateRecord& r : f.records) {
    if (r.type != u"B") continue;
    f.employees << StateEmployee{r.at(2, 10), r.at(11, 40).trimmed(), cents(r.at(41, 52)), {}, {}, {}};
    total += f.employees.back().wages;
  }
  const StateRecord m = f.first(QStringLiteral("M"));
  if (m.at(123, 128) != QString::number(f.employees.size()).rightJustified(6, u'0'))
    f.faults << QStringLiteral("count");
  if (cents(m.at(129, 142)) != total) f.faults << QStringLiteral("total wages");
  if (m.at(143, 151) != m.at(2, 10)) f.faults << QStringLiteral("the second EIN");
  return f;
}

StateFile readFlorida(const QByteArray& file) {
  StateFile f;
  split(
      f, file, 2,
      [](const QString& type) {
        if (type == u"00") return 18;
        if (type == u"01") return 304;
        if (type == u"02") return 104;
        if (type == u"03") return 23;
        if (type == u"99") return 10;
        return 0;
      },
      "99");
  checkOrder(f, {QStringLiteral("00"), QStringLiteral("01")}, QStringLiteral("02"),
             {QStringLiteral("03"), QStringLiteral("99")});
  check(f, kFlorida);
  Currency wages, taxable;
  for (const StateRecord& r : f.records) {
    if (r.type != u"02") continue;
    // First name, middle initial and last name as the record holds them.
    const QString name =
        QString(r.at(12, 26).trimmed() + u' ' + r.at(27, 27).trimmed() + u' ' + r.at(28, 47).trimmed())
            .simplified();
    f.employees << StateEmployee{r.at(3, 11), name, cents(r.at(48, 58)), cents(r.at(59, 69)), {}, {}};
    wages += f.employees.back().wages;
    taxable += f.employees.back().taxable;
  }
  const StateRecord e = f.first(QStringLiteral("01"));
  if (cents(e.at(137, 151)) != wages) f.faults << QStringLiteral("01 gross wages");
  if (cents(e.at(163, 177)) != taxable) f.faults << QStringLiteral("01 taxable wages");
  if (cents(e.at(152, 162)) != wages - taxable) f.faults << QStringLiteral("01 excess wages");
  // The total due is the tax due (178-188), the penalty (189-197) and the interest (198-206).
  if (cents(e.at(207, 217)) != cents(e.at(178, 188)) + cents(e.at(189, 197)) + cents(e.at(198, 206)))
    f.faults << QStringLiteral("01 total due");
  return f;
}

}  // namespace statestest
