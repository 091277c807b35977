#include "base/text.h"

#include <QtCore/QRandomGenerator>

namespace base {

QString ltrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  return s.mid(i);
}

QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

QString trim(const QString& s) { return ltrim(rtrim(s)); }

QString left(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.left(n); }

QString right(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.right(n); }

QString mid(const QString& s, qsizetype start, qsizetype length) {
  if (start < 1 || start > s.size()) return QString();
  return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

QString joinedInWords(const QStringList& items) {
  if (items.size() < 2) return items.join(QString());
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QByteArray randomLetters(int count) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray letters;
  for (int i = 0; i < count; ++i)
    letters += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
  return letters;
}

QString endingInSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

qsizetype instr(const QString& s, const QString& what, qsizetype start) {
  if (start < 1) start = 1;
  const qsizetype at = s.indexOf(what, start - 1);
  return at < 0 ? 0 : at + 1;
}

}  // namespace base
