#include "base/dates.h"

#include <QtCore/QList>

namespace base {

std::optional<QDate> parseUsDate(QStringView text) {
  // Read through views of the text: the payroll import reads one date a line.
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  QChar sep;
  for (QChar c : t) {
    if (c == u'/' || c == u'-' || c == u'.') {
      sep = c;
      break;
    }
  }
  if (sep.isNull()) return std::nullopt;
  QStringView parts[3];
  qsizetype from = 0;
  for (int i = 0; i < 3; ++i) {
    const qsizetype end = i < 2 ? t.indexOf(sep, from) : t.size();
    if (end < 0) return std::nullopt;
    parts[i] = t.sliced(from, end - from);
    from = end + 1;
  }
  if (parts[2].contains(sep)) return std::nullopt;  // more than three parts
  int values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const QStringView p = parts[i];
    if (p.isEmpty() || p.size() > 4) return std::nullopt;
    for (QChar c : p) {
      if (c.unicode() < u'0' || c.unicode() > u'9') return std::nullopt;
      values[i] = values[i] * 10 + (c.unicode() - u'0');
    }
  }
  int year = 0;
  int month = 0;
  int day = 0;
  if (parts[0].size() == 4) {
    year = values[0];
    month = values[1];
    day = values[2];
  } else {
    if (parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
    month = values[0];
    day = values[1];
    year = values[2];
    if (parts[2].size() <= 2) year += year < 30 ? 2000 : 1900;
  }
  if (year < 100) return std::nullopt;
  const QDate d(year, month, day);
  if (!d.isValid()) return std::nullopt;
  return d;
}

}  // namespace base
