#pragma once
// The ICESA wage files read back as the agencies publish their record layouts: every record 275
// characters and CR LF, the records in the order the state asks for, each position either blank,
// a constant or digits where the layout says so, and the totals and final records equal to the sums
// of the wage records. Written from the Texas and Massachusetts layouts alone, never from the
// program's tables, so that a field in a wrong place fails here.

#include "base/currency.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace statestest {

struct IcesaRecord {
  QByteArray line;  // without CR LF
  // Positions `from` to `to` (from 1, both included).
  QString at(int from, int to) const { return QString::fromLatin1(line.mid(from - 1, to - from + 1)); }
  char type() const { return line.isEmpty() ? '\0' : line[0]; }
};

// What a wage record of the layout says of one employee.
struct IcesaEmployee {
  QString ssn, lastName, firstName, middle;
  base::Currency totalWages, taxableWages;  // taxable: Texas only
  QString months;                           // Texas: the three paid-in-month flags
};

struct IcesaFile {
  QList<IcesaRecord> records;
  QList<IcesaEmployee> employees;
  QStringList faults;  // empty when the file follows the layout
  IcesaRecord first(char type) const;
};

// The Texas C-3 file: A, B, E, S..., T, F.
IcesaFile readTexasC3(const QByteArray& file);
// The Massachusetts WR-1 file: A, E, S..., T, F.
IcesaFile readMassachusettsWr1(const QByteArray& file);

}  // namespace statestest
