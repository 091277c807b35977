#pragma once
// Text respelt with the characters a narrower character set holds, for files and drawings that
// cannot carry every letter a name may have: the payroll file and the PDF forms' fonts
// (Windows-1252), the agencies' wage files (plain ASCII). Every output respells so, once for each
// whole value, before it splits, cuts, shortens or upper-cases it: a letter spelt alone ("Ж" as
// "Zh") or after upper-casing ("王" as "wang" in a record of capitals) would be spelt otherwise than
// the same name elsewhere.
//
// The text is first composed (Unicode NFC): a letter typed as its base letter and a loose accent
// ("e" and U+0301) is the one letter "é" that the set may hold. Each character the set holds is then
// kept. Characters that show nothing (the invisible marks of isInvisibleMark, which the set may hold,
// and every other invisible format character, the letters that show nothing: isFillerLetter, an
// accent on a letter the set holds without it) are dropped.
// Every other run of characters is written in its usual Latin spelling by ICU's transliterations
// ("ć" -> "c", "Ł" -> "L", "ß" -> "ss" in ASCII, "Жанна" -> "Zhanna", "王小明" -> "wang xiao ming",
// the schwa "Ə" as "A", Ethiopic's sixth-order vowel "ǝ" as "e"). The marks such a spelling writes
// for an ayin, a hamza, a glottal stop or a soft or hard sign (ʿ ʾ ʻ ʼ ʹ ʺ ′ ″ and their kin) are
// written as an apostrophe, which both sets hold. A symbol without a Latin spelling (an emoji) is
// left out; a letter or digit without one (Cherokee, Tifinagh) is written "?", and the spelling is
// then not whole: a name so spelt is refused by the output rather than filed with a "?".

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>

namespace base {

enum class Charset {
  Ascii,        // 0x00-0x7F
  Windows1252,  // the ANSI code page of base/ansi.h
};

// Whether every character of the text is in the set.
bool holds(Charset charset, QStringView text);
// The letters that show nothing: the Hangul fillers (U+115F, U+1160, U+3164, U+FFA0), which Unicode
// counts as letters though they are drawn as blank space. A name of them is no name.
bool isFillerLetter(char32_t c);

// The text respelt as above: the text itself when the set holds it. `whole` is false when a letter
// or digit had no spelling and was written "?".
struct Spelling {
  QString text;
  bool whole = true;
};
Spelling spelling(QStringView text, Charset charset);
// The text of spelling().
QString plainSpelling(QStringView text, Charset charset);
// Words a person typed (a name, an address) as a wage file writes them: spelt in plain ASCII, and a
// quote mark, typed or left by the spelling, written as an apostrophe: a quote in a name would end
// the field of a quoted file, and no agency reads one there.
QString plainWords(QStringView text);
// Whether a spelling differs from the text otherwise than by the composing of its accents: "José"
// typed with a loose accent is spelt "José" in the forms' letters, and no one is told of that.
bool respelt(QStringView text, QStringView spelt);

// The initial of a name as an output writes it: the first letter or digit of the name spelt whole in
// the output's letters ("Y" of "Юрьевна", spelt "Yur'yevna", never "Yu"; "l" of "علي", spelt "'ly":
// an apostrophe or a mark is no initial). It is a capital where the letter it stands for has no case
// of its own ("X" of "小明", spelt "xiao ming"), so that an initial of a name in another script reads as
// one. Empty for a name without a letter, and for one whose first letter has no spelling.
QString initialOf(QStringView name, Charset charset);

// The initial of a name written in its own letters: its first letter or digit as typed, with the
// accents on it ("É" of "E\u0301lodie", "Ю" of "Юрьевна"); empty for a name without one.
QString typedInitial(QStringView name);

// The characters that show nothing and change nothing shown, which a name pasted from a document, a
// web page or an email brings along, or which its own spelling holds (the zero-width non-joiner of a
// Persian name): the soft hyphen, the zero-width space, joiner and non-joiner, the word joiner, the
// byte-order mark and the left-to-right, right-to-left and Arabic letter marks. An output leaves them
// out of a name (spelling() drops them) and tells the name as written otherwise.
bool isInvisibleMark(char32_t c);
// Whether the text holds one of them.
bool holdsInvisibleMark(QStringView text);

// The first character of the text that a name must not hold because it would not print as it shows
// or would split the record it is written in: a control character (a tab, a line break, NUL, a C1
// control), the Unicode line and paragraph separators, or an invisible format character other than
// the marks above (a direction override, embedding or isolate). Nothing when there is none.
std::optional<char32_t> hiddenCharacter(QStringView text);
// A character's code as a message writes it: "U+202E", "U+0009".
QString codePointText(char32_t c);
// A character as a message names it: "U+202E RIGHT-TO-LEFT OVERRIDE", "U+0009 CHARACTER TABULATION".
QString characterName(char32_t c);
// The text as a message quotes it, each character hiddenCharacter() finds, each invisible mark and
// each non-character (U+FDD0) written as "<U+202E>", "<U+00AD>", so that a direction override does not
// turn the message around, a tab is seen, and a name told as written without a soft hyphen shows
// where it stood.
QString shownWithHidden(QStringView text);

// The text with every control character (line breaks, tabs, NUL...) and the Unicode line and
// paragraph separators written as a blank, so that a value never splits the record it is written in.
QString blankedControls(QString text);

}  // namespace base
