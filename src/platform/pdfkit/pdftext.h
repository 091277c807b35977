#pragma once
// Text as the generated forms and the kit's field appearances write it: the standard Helvetica
// faces with WinAnsiEncoding, whose widths every PDF reader knows, so text can be measured, centred
// and set flush right without embedding a font.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform::pdfkit {

enum class Face { Regular, Bold };

// The field key by which a worksheet marks a box that holds words (a name, an address, a title),
// with the letters of a name it has room for: the one kind of box whose value the fill may cut, at
// a word's end.
inline constexpr const char* kWordsBoxKey = "/QmNameRoom";

// The field right of the heading of page `page` of a worksheet, which says which page of how many
// it is (pageNumberText: "Page 2 of 5"): a read-only text field, flush right, without a box, that
// holds the template's own page and count until the return it is filled into numbers it otherwise
// (dispatch/pagenumbers.h: a state's return of many one-page templates, a federal return without
// its voucher page).
inline QString pageNumberTitle(int page) { return QStringLiteral("Worksheet page %1").arg(page); }
inline QString pageNumberText(int page, int pages) {
  return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

// Text as WinAnsi (Windows-1252) bytes: a letter the code page lacks as its base letter (base/spelling.h),
// "?" for the rest and for control characters.
QByteArray winAnsi(const QString& text);
// Text as a box of one line shows it: each line break ("\r\n", "\r" or "\n") a blank.
QString oneLine(const QString& text);
// Text as a box of several lines shows it: a line for each line break ("\r\n", "\r" or "\n").
QStringList linesOf(const QString& text);
// The width in points of WinAnsi bytes set in the face at the size.
double textWidth(const QByteArray& bytes, Face face, double size);
// A PDF literal string: ASCII as is, the delimiters escaped, other bytes as octal escapes.
QByteArray pdfString(const QByteArray& bytes);

}  // namespace platform::pdfkit
