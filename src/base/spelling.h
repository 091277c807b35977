#pragma once
// Text respelt with the characters a narrower character set holds, for files and drawings that
// cannot carry every letter a name may have: the payroll file and the PDF forms' fonts
// (Windows-1252), the agencies' wage files (plain ASCII). Every output respells so.
//
// Each character the set holds is kept. Characters that show nothing (zero-width and other
// invisible format characters, loose accents, the letters that show nothing: isFillerLetter) are
// dropped. Every other run of characters is written in its usual Latin spelling by ICU's
// transliterations ("ć" -> "c", "Ł" -> "L", "ß" -> "ss" in ASCII, "Жанна" -> "Zhanna",
// "王小明" -> "wang xiao ming", the ʻokina and ʼ as apostrophes, the schwa "Ə" as "A"); what has no
// Latin spelling (an emoji) becomes "?".

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace base {

enum class Charset {
  Ascii,        // 0x00-0x7F
  Windows1252,  // the ANSI code page of base/ansi.h
};

// Whether every character of the text is in the set.
bool holds(Charset charset, QStringView text);
// Whether plainSpelling writes the text without a "?" of its own: every character is in the set,
// has a spelling in it, or shows nothing and is dropped.
bool spellsWhole(Charset charset, QStringView text);
// Whether plainSpelling writes any letter or digit of the text: a name of which nothing can be
// spelt in the set (emoji only) cannot be written at all.
bool spellsSomething(Charset charset, QStringView text);
// The letters that show nothing: the Hangul fillers (U+115F, U+1160, U+3164, U+FFA0), which Unicode
// counts as letters though they are drawn as blank space. A name of them is no name.
bool isFillerLetter(char32_t c);
// The text respelt as above; the text itself when the set holds it.
QString plainSpelling(QStringView text, Charset charset);
// The text with every control character (line breaks, tabs, NUL...) and the Unicode line and
// paragraph separators written as a blank, so that a name never splits the record it is written in.
QString blankedControls(QString text);

}  // namespace base
