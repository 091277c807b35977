#pragma once
// Values cut to fit where they are written (a wage file's field, a form's box), and how the user is
// told of them: each value within a line, and at most a screenful of them.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace base {

// The longest start of `text` within `length` characters that ends at a word's end, so that a cut
// never leaves part of a number or a word ("Suite 140" cut to "Suite 1" would name another suite);
// a single word longer than that is cut at `length`. Blanks and joining marks left at the end (a
// comma, an ampersand) go with what is left out. `length` is below the text's size.
QString cutAtWord(const QString& text, qsizetype length);

// A value as a note quotes it: in full up to 40 characters, else its first 37 and "...", so that a
// note stays within a line however long the value it tells of; a character that shows nothing or
// would not print as it shows written by its code (base::shownWithHidden: "Whit<U+00AD>aker").
QString notedValue(const QString& value);

// The note of a value written otherwise than given (respelled in plain letters): "\"given\" as
// \"written\"", each quoted within a line (notedValue).
QString writtenAsNote(const QString& given, const QString& written);

// The note of a value cut: "\"given\" as \"kept\" (left out: \"the rest\")", where `full` is the
// text that was cut (the given value, perhaps respelled) and `kept` its start that was written.
QString cutNote(const QString& given, const QString& full, const QString& kept);

// Notes as a message lists them: joined by ", ", at most a screenful of them (kListedNotes), then
// how many more.
inline constexpr qsizetype kListedNotes = 20;
QString listedNotes(const QStringList& notes);
// A count as a message writes it, its thousands apart: "19,235".
QString countText(qsizetype count);

}  // namespace base
