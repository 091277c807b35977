#include "base/cutnotes.h"

#include "base/format.h"
#include "base/spelling.h"

namespace base {

namespace {

// Blanks and marks that join words; a cut text does not end with one.
const QString kJoining = QStringLiteral(" ,;:&/-");

}  // namespace

QString cutAtWord(const QString& text, qsizetype length) {
  qsizetype end = length;
  if (!kJoining.contains(text.at(length))) {
    // The cut falls inside a word: keep the words before it.
    while (end > 0 && !kJoining.contains(text.at(end - 1))) --end;
    if (end == 0) return text.left(length);
  }
  while (end > 0 && kJoining.contains(text.at(end - 1))) --end;
  return end > 0 ? text.left(end) : text.left(length);
}

QString notedValue(const QString& value) {
  constexpr qsizetype kLongest = 40;
  const QString shown = shownWithHidden(value);
  return shown.size() <= kLongest ? shown : shown.left(kLongest - 3) + QStringLiteral("...");
}

QString writtenAsNote(const QString& given, const QString& written) {
  return u'"' + notedValue(given) + QStringLiteral("\" as \"") + notedValue(written) + u'"';
}

QString cutNote(const QString& given, const QString& full, const QString& kept) {
  qsizetype from = kept.size();
  while (from < full.size() && kJoining.contains(full.at(from))) ++from;
  return writtenAsNote(given, kept) +
         QStringLiteral(" (left out: \"%1\")").arg(notedValue(full.mid(from).trimmed()));
}

QString listedNotes(const QStringList& notes) {
  if (notes.size() <= kListedNotes) return notes.join(QStringLiteral(", "));
  return notes.first(kListedNotes).join(QStringLiteral(", ")) +
         QStringLiteral(" and %1 more").arg(countText(notes.size() - kListedNotes));
}

QString countText(qsizetype count) { return formatPattern(double(count), QStringLiteral("###,###,###,##0")); }

}  // namespace base
