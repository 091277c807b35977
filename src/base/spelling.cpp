#include "base/spelling.h"

#include "base/ansi.h"

#include <array>
#include <utility>

namespace base {

namespace {

bool holdsOne(Charset charset, QStringView one) {
  if (charset == Charset::Ascii) return one.size() == 1 && one[0].unicode() < 0x80;
  return fromAnsi(toAnsi(one)) == one;
}

// Letters without a decomposition that still read as plain Latin letters.
QStringView plainLetters(char16_t c) {
  static constexpr std::array<std::pair<char16_t, const char16_t*>, 27> kPlain = {{
      {u'Ł', u"L"},  {u'ł', u"l"},  {u'Đ', u"D"},  {u'đ', u"d"},  {u'Ħ', u"H"},  {u'ħ', u"h"},  {u'ı', u"i"},
      {u'Ŧ', u"T"},  {u'ŧ', u"t"},  {u'Ŀ', u"L"},  {u'ŀ', u"l"},  {u'Ø', u"O"},  {u'ø', u"o"},  {u'Æ', u"AE"},
      {u'æ', u"ae"}, {u'Œ', u"OE"}, {u'œ', u"oe"}, {u'ß', u"ss"}, {u'Þ', u"TH"}, {u'þ', u"th"}, {u'Ð', u"D"},
      {u'ð', u"d"},  {u'ƒ', u"f"},  {u'‘', u"'"},  {u'’', u"'"},  {u'“', u"\""}, {u'”', u"\""},
  }};
  for (const auto& [letter, plain] : kPlain) {
    if (letter == c) return QStringView(plain);
  }
  return {};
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

QString plainSpelling(QStringView text, Charset charset) {
  if (holds(charset, text)) return text.toString();
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const bool pair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
    const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    const QStringView one = text.sliced(i, pair ? 2 : 1);
    i += one.size();
    if (holdsOne(charset, one)) {
      out += one;
      continue;
    }
    if (QChar::category(c) == QChar::Other_Format || QChar::category(c) == QChar::Mark_NonSpacing ||
        isFillerLetter(c)) {
      continue;  // zero-width spaces and joiners, direction marks, loose accents, fillers: nothing to see
    }
    if (const QStringView plain = c < 0x10000 ? plainLetters(static_cast<char16_t>(c)) : QStringView();
        !plain.isEmpty() && holds(charset, plain)) {
      out += plain;
      continue;
    }
    // The letter without its accents when the set holds that; "?" otherwise.
    const QString parts = one.toString().normalized(QString::NormalizationForm_D);
    QString kept;
    for (const QChar p : parts) {
      if (p.category() != QChar::Mark_NonSpacing && holdsOne(charset, QStringView(&p, 1))) kept += p;
    }
    out += kept.isEmpty() ? QStringLiteral("?") : kept;
  }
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
