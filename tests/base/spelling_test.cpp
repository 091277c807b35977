// Names respelt for a narrower character set: what each set keeps, the base letters, the usual Latin
// spellings, the marks written as apostrophes, what is dropped and what has no spelling; the
// characters a name must not hold, named.

#include "base/spelling.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using base::Charset;

TEST(PlainSpelling, EachLetterAsNearAsTheSetAllows) {
  struct Case {
    const char16_t* text;
    const char16_t* ascii;
    const char16_t* windows1252;
  };
  const Case cases[] = {
      {u"Lee", u"Lee", u"Lee"},
      {u"Inés Muñoz", u"Ines Munoz", u"Inés Muñoz"},
      // Typed as base letters and loose accents: composed first, so the forms keep the accents.
      {u"Jose\u0301 Nun\u0303ez", u"Jose Nunez", u"José Nuñez"},
      {u"Jovanović", u"Jovanovic", u"Jovanovic"},
      {u"Łucja Øster", u"Lucja Oster", u"Lucja Øster"},
      {u"Straße Æsir", u"Strasse AEsir", u"Straße Æsir"},
      {u"Ann\u200B Lee\u0302", u"Ann Lee", u"Ann Leê"},  // a zero-width space; ê composed
      {u"Ann\u3164 Leq\u0303", u"Ann Leq", u"Ann Leq"},  // a Hangul filler; an accent no set joins to q
      {u"Жанна 🙂", u"Zhanna ", u"Zhanna "},      // a usual Latin spelling; an emoji has none
      {u"Ольга Объедкова", u"Ol'ga Ob'yedkova", u"Ol'ga Ob'yedkova"},  // the soft and hard signs
      {u"王 小明", u"wang xiao ming", u"wang xiao ming"},
      {u"علي عباس", u"'ly 'bas", u"'ly 'bas"},                             // the ayin's mark
      {u"ماء", u"ma'", u"ma'"},                                            // the hamza's
      {u"ኃይሌ ገብረሥላሴ", u"hayele gaberaselase", u"hayele gaberaselase"},     // the sixth-order vowel as e
      {u"Keʻala Kamakaʻala", u"Ke'ala Kamaka'ala", u"Ke'ala Kamaka'ala"},  // the ʻokina
      {u"Əli Məmmədov", u"Ali Mammadov", u"Ali Mammadov"},
      {u"עַמּוֹס", u"'amwos", u"'amwos"},  // the points read with their letters
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(base::plainSpelling(text, Charset::Ascii), QString::fromUtf16(c.ascii)) << text.toStdString();
    EXPECT_EQ(base::plainSpelling(text, Charset::Windows1252), QString::fromUtf16(c.windows1252))
        << text.toStdString();
    EXPECT_TRUE(base::spelling(text, Charset::Ascii).whole) << text.toStdString();
  }
  EXPECT_TRUE(base::holds(Charset::Windows1252, u"Inés"));
  EXPECT_FALSE(base::holds(Charset::Ascii, u"Inés"));
}

// A letter or digit without a Latin spelling is written "?" and the spelling is not whole, however
// much of the name around it is; a "?" typed is no loss.
TEST(PlainSpelling, ALetterWithoutASpellingLeavesItNotWhole) {
  for (const Charset charset : {Charset::Ascii, Charset::Windows1252}) {
    const base::Spelling cherokee = base::spelling(u"ᏣᎳᎩ", charset);
    EXPECT_EQ(cherokee.text, u"???");
    EXPECT_FALSE(cherokee.whole);
    EXPECT_FALSE(base::spelling(u"Daniel ⵜ", charset).whole) << "one letter of Tifinagh";
    EXPECT_TRUE(base::spelling(u"Dušan?", charset).whole);
  }
}

// An initial is the first letter of the whole name as the output spells it, one letter however many
// the spelling gives its first character; a capital where the name's letter has no case.
TEST(PlainSpelling, AnInitialIsTheFirstLetterOfTheNameSpeltWhole) {
  struct Case {
    const char16_t* name;
    const char16_t* ascii;
    const char16_t* windows1252;
  };
  const Case cases[] = {
      {u"Юрьевна", u"Y", u"Y"},   // "Yur'yevna", not the "Yu" of "Ю" spelt alone
      {u"Жанна", u"Z", u"Z"},     // "Zhanna"
      {u"小明", u"X", u"X"},      // "xiao ming": Chinese has no small letters to keep
      {u"علي", u"L", u"L"},       // "'ly": an apostrophe is no initial
      {u"élodie", u"e", u"é"},    // a letter with a case keeps it
      {u"Æthelred", u"A", u"Æ"},  // one letter, though "Æ" is "AE" in plain letters
      {u"­Ann", u"A", u"A"},      // a soft hyphen before it shows nothing
      {u"́̈", u"", u""},            // accents alone: no letter
      {u"ᏣᎳᎩ", u"", u""},         // its first letter has no spelling
      {u" - ", u"", u""},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    EXPECT_EQ(base::initialOf(name, Charset::Ascii), QString::fromUtf16(c.ascii)) << name.toStdString();
    EXPECT_EQ(base::initialOf(name, Charset::Windows1252), QString::fromUtf16(c.windows1252))
        << name.toStdString();
  }
}

// A report printed in the names' own letters takes an initial as typed, the accents on it composed.
TEST(PlainSpelling, AnInitialInTheNamesOwnLettersIsItsFirstLetterWithItsAccents) {
  EXPECT_EQ(base::typedInitial(u"E\u0301lodie"), u"É");
  EXPECT_EQ(base::typedInitial(u"Юрьевна"), u"Ю");
  EXPECT_EQ(base::typedInitial(u"\u3164 'Ann"), u"A") << "a filler and an apostrophe are no letters";
  EXPECT_EQ(base::typedInitial(u" "), QString());
}

// The marks that show nothing and change nothing shown are left out of a spelling, though Windows-1252
// holds the soft hyphen, and a message shows where they stood.
TEST(PlainSpelling, TheMarksThatShowNothingAreLeftOut) {
  const QString marked =
      QStringLiteral("\uFEFFWhit\u00ADaker\u200B\u200E \u0646\u06CC\u06A9\u200C\u0646\u0627\u0645");
  for (const Charset charset : {Charset::Ascii, Charset::Windows1252}) {
    const QString spelt = base::plainSpelling(marked, charset);
    EXPECT_TRUE(spelt.startsWith(u"Whitaker ")) << spelt.toStdString();
    EXPECT_FALSE(base::holdsInvisibleMark(spelt)) << spelt.toStdString();
    EXPECT_TRUE(base::respelt(u"Whit\u00ADaker", base::plainSpelling(u"Whit\u00ADaker", charset)));
  }
  EXPECT_EQ(base::shownWithHidden(u"Whit\u00ADaker"), u"Whit<U+00AD>aker");
}

// The characters a name must not hold are found and named: control characters (C0 and C1), the line
// and paragraph separators, and the invisible format characters that change what is shown.
TEST(HiddenCharacters, AreFoundAndNamed) {
  struct Case {
    const char16_t* text;
    std::optional<char32_t> hidden;
    const char* name;
  };
  const Case cases[] = {
      {u"Жукова", std::nullopt, ""},
      {u"Mary\tAnn", 0x09, "U+0009 CHARACTER TABULATION"},
      {u"Lee\u0085", 0x85, "U+0085 NEXT LINE"},
      {u"Lee\u0001", 0x01, "U+0001, a control character"},
      {u"\u202Enhoj", 0x202E, "U+202E RIGHT-TO-LEFT OVERRIDE"},
      {u"Ann\u2028Lee", 0x2028, "U+2028 LINE SEPARATOR"},
      {u"\u202BLee\u202C", 0x202B, "U+202B RIGHT-TO-LEFT EMBEDDING"},
      {u"\u2067Lee\u2069", 0x2067, "U+2067 RIGHT-TO-LEFT ISOLATE"},
      // The marks that show nothing and change nothing shown are left out, not refused.
      {u"Ann\u200BLee\u00AD\u200C\u200D\u2060\uFEFF\u200E\u200F\u061C", std::nullopt, ""},
      {u"Ann\u00A0Lee", std::nullopt, ""},  // a no-break space shows as a blank
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(base::hiddenCharacter(text), c.hidden) << c.name;
    if (c.hidden) {
      EXPECT_EQ(base::characterName(*c.hidden), QString::fromLatin1(c.name));
    }
  }
  EXPECT_EQ(base::shownWithHidden(u"\u202Enhoj\tLee"), u"<U+202E>nhoj<U+0009>Lee");
}

}  // namespace
