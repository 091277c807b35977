#include "base/dates.h"

#include <QtCore/QList>

namespace base {

std::optional<QDate> parseUsDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  QChar sep;
  for (QChar c : t) {
    if (c == u'/' || c == u'-' || c == u'.') {
      sep = c;
      break;
    }
  }
  if (sep.isNull()) return std::nullopt;
  const QStringList parts = t.split(sep);
  if (parts.size() != 3) return std::nullopt;
  int values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const QString& p = parts[i];
    if (p.isEmpty() || p.size() > 4) return std::nullopt;
    for (QChar c : p) {
      if (c.unicode() < u'0' || c.unicode() > u'9') return std::nullopt;
    }
    values[i] = p.toInt();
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
