#pragma once
// Text in the ANSI code page of the systems the program's text files are exchanged with
// (Windows-1252, "Western European"): one byte a character.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the characters of the same number; 0x80-0x9F carry the
// typographic marks and letters of that code page (euro sign, curly quotes, dashes, "Š", "Ÿ", ...),
// and its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of
// the same number, as the platform converts them. A character the code page cannot hold is written
// as "?", one per character (a surrogate pair is one character).

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace base {

QByteArray toAnsi(QStringView text);
// Appends to `out`; the form for writers that assemble a buffer.
void appendAnsi(QByteArray& out, QStringView text);
QString fromAnsi(QByteArrayView bytes);

}  // namespace base
