/*
 * Turns text into bytes for PDF text in Helvetica, measures it and writes it as a literal string.
 * Line breaks are handled on the QString first, by joining or splitting, because winAnsi turns a
 * break left in the text into "?". Its bytes then serve both textWidth and pdfString, so what is
 * measured is what is drawn.
 */
#include "platform/pdfkit/pdftext.h"

#include "base/ansi.h"
#include "base/spelling.h"

#include <QtCore/QRegularExpression>

namespace platform::pdfkit {

namespace {

// Advance widths of Helvetica and Helvetica-Bold (1/1000 em) for the printable ASCII
// characters 32..126, from Adobe's font metrics; WinAnsi codes above 127 use kOtherWidth.
constexpr int kHelvetica[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr int kHelveticaBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
constexpr int kOtherWidth = 556;

}  // namespace

QByteArray winAnsi(const QString& text) {
  // A letter the font's encoding lacks is drawn as its base letter ("ć" as "c"), not as "?".
  QByteArray out = base::toAnsi(base::plainSpelling(text, base::Charset::Windows1252));
  for (char& c : out) {
    // Where char is signed, a byte such as 0xE4 would be negative and pass the test for control
    // characters below.
    const auto b = static_cast<unsigned char>(c);
    // Control characters and the code page's unassigned bytes have no glyph.
    if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) c = '?';
  }
  return out;
}

QString oneLine(const QString& text) {
  // The pair goes first; otherwise "\r\n" would become two blanks.
  return QString(text)
      .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
      .replace(u'\r', u' ')
      .replace(u'\n', u' ');
}

QStringList linesOf(const QString& text) {
  // The pair stands first in the pattern so that "\r\n" splits once. Empty lines are kept:
  // "a\n\nb" gives three, and empty text gives one empty line.
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
  return text.split(lineBreak);
}

double textWidth(const QByteArray& bytes, Face face, double size) {
  const int* widths = face == Face::Bold ? kHelveticaBold : kHelvetica;
  int units = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // The tables start at the blank (32), so "A" (65) is entry 33. "A1" in Regular at size 10 is
    // 667 + 556 = 1223 units, or 12.23 points.
    units += (b >= 32 && b <= 126) ? widths[b - 32] : kOtherWidth;
  }
  return units * size / 1000.0;
}

QByteArray pdfString(const QByteArray& bytes) {
  QByteArray out = "(";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b >= 32 && b < 127) {
      out += c;
    } else {
      // Three digits, padded with zeros: a tab before "1" is written \0111, while an unpadded \111
      // would read as "I".
      out += '\\' + QByteArray::number(b, 8).rightJustified(3, '0');
    }
  }
  return out + ')';
}

}  // namespace platform::pdfkit
