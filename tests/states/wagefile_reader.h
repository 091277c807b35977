#pragma once
// The Alabama, New Jersey, Florida and New York wage files read back as the states publish their record
// layouts: each record of its length and line end, the records in the order the state asks for,
// each position blank, a constant or digits where the layout says so, and the totals equal to the
// sums of the employee records. Written from the states' layouts alone, never from the program's
// tables, so that a field in a wrong place fails here.

#include "base/currency.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace statestest {

struct StateRecord {
  QByteArray line;  // without its line end
  QString type;     // "A", "02", "1W"
  // Positions `from` to `to` (from 1, both included).
  QString at(int from, int to) const { return QString::fromLatin1(line.mid(from - 1, to - from + 1)); }
};

struct StateEmployee {
  QString ssn, name;  // name: as the record holds it, trimmed
  base::Currency wages, taxable;
  base::Currency grossWages, withheld;  // New York: the year's, on an annual return
};

struct StateFile {
  QList<StateRecord> records;
  QList<StateEmployee> employees;
  QStringList faults;  // empty when the file follows the layout
  StateRecord first(const QString& type) const;
};

// ALAWAGES.TXT: A, B, E, S..., T, F; 80 characters and CR LF each.
StateFile readAlabama(const QByteArray& file);
// The NYS-45 upload file: 1A, 1E, 1W..., 1T, 1F; 128 characters and CR LF each.
StateFile readNewYork(const QByteArray& file);
// The Florida UCT-6 upload file: 00 (18 characters), 01 (304), 02 (104) a employee, 03 (23), each
// with CR LF, and 99 (10) with none, last; the 01 record's wage totals those of the 02 records,
// its total due the tax due, penalty and interest together.
StateFile readFlorida(const QByteArray& file);
// WR<auth>.TXT of the New Jersey WR-30: M, B...; 160 characters and CR LF each; the M record's count
// and total those of the B records.
StateFile readNewJersey(const QByteArray& file);

}  // namespace statestest
