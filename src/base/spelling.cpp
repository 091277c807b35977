#include "base/spelling.h"

#include "base/ansi.h"

#include <QtCore/QHash>

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace base {

namespace {

bool holdsOne(Charset charset, QStringView one) {
  if (charset == Charset::Ascii) return one.size() == 1 && one[0].unicode() < 0x80;
  return fromAnsi(toAnsi(one)) == one;
}

// Letters of every script in their usual Latin spelling, then in plain ASCII letters: ICU's
// transliterations, Russian by the BGN/PCGN system that passports and newspapers use ("Жанна" as
// "Zhanna"), every other script by ICU's Any-Latin, and what is left of the Latin letters by
// Latin-ASCII ("Ł" as "L", "ß" as "ss"). Between the last two, the marks Any-Latin and BGN/PCGN write
// for an ayin, a hamza, a glottal stop and the soft and hard signs (ʿ ʾ ʻ ʼ ʹ ʺ, the primes, ʔ ʕ)
// become apostrophes: Latin-ASCII leaves some of them as they are and makes a quote mark of ʺ.
// Latin-ASCII also leaves the Azerbaijani schwa, which its passports write "A", and the turned e of
// Ethiopic's sixth-order vowel, written "e". One instance a thread: a transliterator is not shared
// between threads.
const icu::Transliterator* latinLetters() {
  thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createFromRules(
        u"QuillmateLatinLetters",
        icu::UnicodeString(u":: Russian-Latin/BGN; :: Any-Latin;"
                           u"[\\u02B9-\\u02C1\\u02C8\\u02EE\\u2032-\\u2037\\u2057\\u0294\\u0295] > \\u0027;"
                           u":: Latin-ASCII; \\u018F > A; \\u0259 > a; \\u018E > E; \\u01DD > e;"),
        UTRANS_FORWARD, where, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return transliterator.get();
}

QString inLatinLetters(const QString& run) {
  // An output spells each name twice at least (the check of its employees, then the fill or the
  // record), and a company's names repeat: the spellings met last are kept, a look-up being far
  // cheaper than a transliteration. Kept a thread, as the transliterator is.
  constexpr qsizetype kKept = 1 << 16;
  thread_local QHash<QString, QString> spelt;
  if (const auto it = spelt.constFind(run); it != spelt.cend()) return *it;
  const icu::Transliterator* latin = latinLetters();
  if (!latin) return run;
  icu::UnicodeString text(reinterpret_cast<const UChar*>(run.utf16()), int32_t(run.size()));
  latin->transliterate(text);
  if (spelt.size() >= kKept) spelt.clear();
  return *spelt.insert(run, QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()));
}

// A character that shows nothing alone: zero-width spaces and joiners, direction marks, the Hangul
// fillers. A loose accent shows on the letter before it, and goes with it.
bool showsNothing(char32_t c) { return QChar::category(c) == QChar::Other_Format || isFillerLetter(c); }

// A character a name must not hold: it would not print as it shows, or would split a record.
bool isHidden(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || (category == QChar::Other_Format && !isInvisibleMark(c)) ||
         category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// A code point Unicode keeps for a program's own use, never for text (U+FDD0 to U+FDEF, and the last two
// of each plane): a wrong decoding leaves one where a letter was.
bool isNonCharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// Whether a message writes the character by its code: a character a name must not hold, a mark that
// shows nothing where it stands, or a non-character, which shows as nothing or an empty box.
bool isShownByCode(char32_t c) { return isHidden(c) || isInvisibleMark(c) || isNonCharacter(c); }

// The code point at `i` and its length in UTF-16 units.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i) {
  if (i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
    return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
  return {text[i].unicode(), 1};
}

}  // namespace

bool holds(Charset charset, QStringView text) {
  if (charset == Charset::Ascii) {
    for (const QChar c : text) {
      if (c.unicode() >= 0x80) return false;
    }
    return true;
  }
  return fromAnsi(toAnsi(text)) == text;
}

bool isFillerLetter(char32_t c) { return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0; }

Spelling spelling(QStringView text, Charset charset) {
  // The characters of both sets are composed already: a text they hold is its own spelling, but for
  // the soft hyphen of Windows-1252, which shows nothing and goes as in any other text.
  if (holds(charset, text) && (charset == Charset::Ascii || !holdsInvisibleMark(text)))
    return {text.toString(), true};
  const QString composed = text.toString().normalized(QString::NormalizationForm_C);
  Spelling out;
  out.text.reserve(composed.size());
  // The characters the set lacks are respelt a run at a time: a transliteration reads a letter with
  // its neighbours (the syllables of a Chinese name, "Щ" in a Russian one, a Hebrew letter's points).
  QString run;
  const auto spellRun = [&] {
    if (run.isEmpty()) return;
    const QString latin = inLatinLetters(run);
    for (qsizetype i = 0; i < latin.size();) {
      const auto [c, length] = codePointAt(latin, i);
      const QStringView one = QStringView(latin).sliced(i, length);
      i += length;
      if (holdsOne(charset, one)) {
        out.text += one;
        continue;
      }
      switch (QChar::category(c)) {
        case QChar::Letter_Modifier:
        case QChar::Symbol_Modifier:
          out.text += u'\'';  // a mark the rules above do not know, standing for a sound all the same
          break;
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
          out.text += u'?';
          out.whole = false;
          break;
        default:
          break;  // an accent left over, a symbol, an emoji: nothing of the name is lost without it
      }
    }
    run.clear();
  };
  for (qsizetype i = 0; i < composed.size();) {
    const auto [c, length] = codePointAt(composed, i);
    const QStringView one = QStringView(composed).sliced(i, length);
    i += length;
    if (showsNothing(c)) continue;
    if (holdsOne(charset, one)) {
      spellRun();
      out.text += one;
    } else if (QChar::category(c) == QChar::Mark_NonSpacing && run.isEmpty()) {
      // An accent on a letter the set holds without it: the letter stands alone.
    } else {
      run += one;
    }
  }
  spellRun();
  return out;
}

QString plainSpelling(QStringView text, Charset charset) { return spelling(text, charset).text; }

QString plainWords(QStringView text) { return plainSpelling(text, Charset::Ascii).replace(u'"', u'\''); }

bool respelt(QStringView text, QStringView spelt) {
  return text != spelt && text.toString().normalized(QString::NormalizationForm_C) != spelt;
}

namespace {

// The first letter or digit of a text (a filler letter, which shows nothing, is none): where it is,
// and the code point; nothing when the text has none.
struct FirstLetter {
  qsizetype at, length;
  char32_t c;
};
std::optional<FirstLetter> firstLetter(QStringView text) {
  for (qsizetype i = 0; i < text.size();) {
    const auto [c, length] = codePointAt(text, i);
    if (QChar::isLetterOrNumber(c) && !isFillerLetter(c)) return FirstLetter{i, length, c};
    i += length;
  }
  return std::nullopt;
}

}  // namespace

QString initialOf(QStringView name, Charset charset) {
  const Spelling spelt = spelling(name, charset);
  for (const QChar c : spelt.text) {
    if (c == u'?' && !spelt.whole) return {};  // the first letter has no spelling
    if (!c.isLetterOrNumber()) continue;
    // The letter the initial stands for: a letter of a script without capitals (Chinese, Arabic) is
    // spelt in small letters, which are no choice of the name's, and its initial is a capital.
    const std::optional<FirstLetter> typed = firstLetter(name);
    return typed && QChar::category(typed->c) == QChar::Letter_Other ? QString(c).toUpper() : QString(c);
  }
  return {};
}

QString typedInitial(QStringView name) {
  const QString composed = name.toString().normalized(QString::NormalizationForm_C);
  const std::optional<FirstLetter> first = firstLetter(composed);
  if (!first) return {};
  qsizetype end = first->at + first->length;
  while (end < composed.size()) {
    const auto [mark, markLength] = codePointAt(composed, end);
    const QChar::Category category = QChar::category(mark);
    if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining) break;
    end += markLength;
  }
  return composed.mid(first->at, end - first->at);
}

bool isInvisibleMark(char32_t c) {
  switch (c) {
    case 0x00AD:  // soft hyphen
    case 0x061C:  // Arabic letter mark
    case 0x200B:  // zero-width space
    case 0x200C:  // zero-width non-joiner
    case 0x200D:  // zero-width joiner
    case 0x200E:  // left-to-right mark
    case 0x200F:  // right-to-left mark
    case 0x2060:  // word joiner
    case 0xFEFF:  // byte-order mark, the zero-width no-break space of old
      return true;
    default:
      return false;
  }
}

bool holdsInvisibleMark(QStringView text) {
  // Each of them is one unit of UTF-16.
  return std::any_of(text.begin(), text.end(), [](QChar c) { return isInvisibleMark(c.unicode()); });
}

std::optional<char32_t> hiddenCharacter(QStringView text) {
  for (qsizetype i = 0; i < text.size();) {
    const auto [c, length] = codePointAt(text, i);
    i += length;
    if (isHidden(c)) return c;
  }
  return std::nullopt;
}

QString codePointText(char32_t c) {
  return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

QString characterName(char32_t c) {
  const QString code = codePointText(c);
  // Unicode gives the control characters no name, only aliases ICU does not look up: those a name
  // is likely to hold are named here.
  switch (c) {
    case 0x09:
      return code + QStringLiteral(" CHARACTER TABULATION");
    case 0x0A:
      return code + QStringLiteral(" LINE FEED");
    case 0x0D:
      return code + QStringLiteral(" CARRIAGE RETURN");
    case 0x85:
      return code + QStringLiteral(" NEXT LINE");
    default:
      break;
  }
  if (QChar::category(c) == QChar::Other_Control) return code + QStringLiteral(", a control character");
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, name, int32_t(sizeof name), &status);
  return U_SUCCESS(status) && length > 0 ? code + u' ' + QString::fromLatin1(name, length) : code;
}

QString shownWithHidden(QStringView text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const auto [c, length] = codePointAt(text, i);
    if (isShownByCode(c)) {
      shown += u'<' + codePointText(c) + u'>';
    } else {
      shown += text.sliced(i, length);
    }
    i += length;
  }
  return shown;
}

QString blankedControls(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = u' ';
  }
  return text;
}

}  // namespace base
