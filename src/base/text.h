#pragma once
// Text helpers with the platform's meanings: positions count from 1, and trimming removes
// blanks (spaces) only, never tabs or line breaks.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace base {

QString trim(const QString& s);
QString ltrim(const QString& s);
QString rtrim(const QString& s);

// The first / last n characters; the whole text when it is shorter; empty for n <= 0.
QString left(const QString& s, qsizetype n);
QString right(const QString& s, qsizetype n);
// From character `start` (counted from 1) on, `length` characters or to the end when negative.
// A start beyond the end gives the empty text.
QString mid(const QString& s, qsizetype start, qsizetype length = -1);

// The items as a sentence lists them: "A", "A and B", "A, B and C"; empty for none.
QString joinedInWords(const QStringList& items);

// `count` letters and digits drawn by the system's random source, for a file or folder name of the
// program's own that nobody can guess beforehand.
QByteArray randomLetters(int count);

// The folder with "/" appended unless it already ends in one (as the root does).
QString endingInSeparator(const QString& folder);

// Position (from 1) of `what` in `s`, searching from `start`; 0 when absent.
qsizetype instr(const QString& s, const QString& what, qsizetype start = 1);

}  // namespace base
