#include "base/spelling.h"

#include "base/ansi.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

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
// Latin-ASCII ("Ł" as "L", "ß" as "ss", the ʻokina and ʼ as apostrophes). Latin-ASCII leaves the
// Azerbaijani schwa as it is; its passports write it "A". One instance a thread: a transliterator
// is not shared between threads.
const icu::Transliterator* latinLetters() {
  thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createFromRules(
        u"QuillmateLatinLetters",
        icu::UnicodeString(u":: Russian-Latin/BGN; :: Any-Latin; :: Latin-ASCII; \u018F > A; \u0259 > a;"),
        UTRANS_FORWARD, where, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return transliterator.get();
}

QString inLatinLetters(const QString& run) {
  const icu::Transliterator* latin = latinLetters();
  if (!latin) return run;
  icu::UnicodeString text(reinterpret_cast<const UChar*>(run.utf16()), int32_t(run.size()));
  latin->transliterate(text);
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// A character that shows nothing: zero-width spaces and joiners, direction marks, loose accents,
// the Hangul fillers.
bool showsNothing(char32_t c) {
  return QChar::category(c) == QChar::Other_Format || QChar::category(c) == QChar::Mark_NonSpacing ||
         isFillerLetter(c);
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

bool spellsWhole(Charset charset, QStringView text) {
  return holds(charset, text) || plainSpelling(text, charset).count(u'?') == text.count(u'?');
}

bool spellsSomething(Charset charset, QStringView text) {
  for (const QChar c : plainSpelling(text, charset)) {
    if (c.isLetterOrNumber()) return true;
  }
  return false;
}

QString plainSpelling(QStringView text, Charset charset) {
  if (holds(charset, text)) return text.toString();
  QString out;
  out.reserve(text.size());
  // The characters the set lacks are respelt a run at a time: a transliteration reads a letter with
  // its neighbours (the syllables of a Chinese name, "Щ" in a Russian one).
  QString run;
  const auto spellRun = [&] {
    if (run.isEmpty()) return;
    const QString latin = inLatinLetters(run);
    for (qsizetype i = 0; i < latin.size();) {
      const bool pair = i + 1 < latin.size() && latin[i].isHighSurrogate() && latin[i + 1].isLowSurrogate();
      const QStringView one = QStringView(latin).sliced(i, pair ? 2 : 1);
      i += one.size();
      // What has no Latin spelling (an emoji, a symbol) is one "?".
      out += holdsOne(charset, one) ? one.toString() : QStringLiteral("?");
    }
    run.clear();
  };
  for (qsizetype i = 0; i < text.size();) {
    const bool pair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    const QStringView one = text.sliced(i, pair ? 2 : 1);
    i += one.size();
    if (showsNothing(c)) continue;
    if (holdsOne(charset, one)) {
      spellRun();
      out += one;
    } else {
      run += one;
    }
  }
  spellRun();
  return out;
}

QString blankedControls(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = u' ';
  }
  return text;
}

}  // namespace base
