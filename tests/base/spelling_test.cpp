// Names respelt for a narrower character set: what each set keeps, the base letters, the table's
// letters, what is dropped and what becomes "?".

#include "base/spelling.h"

#include <gtest/gtest.h>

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
      {u"Jovanović", u"Jovanovic", u"Jovanovic"},
      {u"Łucja Øster", u"Lucja Oster", u"Lucja Øster"},
      {u"Straße Æsir", u"Strasse AEsir", u"Straße Æsir"},
      {u"Ann\u200B Lee\u0301", u"Ann Lee", u"Ann Lee"},  // a zero-width space, a loose accent
      {u"Ann\u3164 Lee\uFFA0", u"Ann Lee", u"Ann Lee"},  // Hangul fillers: letters that show nothing
      {u"Жанна 🙂", u"Zhanna ?", u"Zhanna ?"},    // a usual Latin spelling; an emoji has none
      {u"Keʻala Kamakaʻala", u"Ke'ala Kamaka'ala", u"Ke'ala Kamaka'ala"},  // the ʻokina as an apostrophe
      {u"Əli Məmmədov", u"Ali Mammadov", u"Ali Mammadov"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(base::plainSpelling(text, Charset::Ascii), QString::fromUtf16(c.ascii)) << text.toStdString();
    EXPECT_EQ(base::plainSpelling(text, Charset::Windows1252), QString::fromUtf16(c.windows1252))
        << text.toStdString();
  }
  EXPECT_TRUE(base::holds(Charset::Windows1252, u"Inés"));
  EXPECT_FALSE(base::holds(Charset::Ascii, u"Inés"));
  // Whole: nothing becomes a "?" of the respelling's own; a "?" typed is no loss.
  EXPECT_TRUE(base::spellsWhole(Charset::Windows1252, u"Jovanović? Straße\u200B"));
  EXPECT_TRUE(base::spellsWhole(Charset::Windows1252, u"Жанна"));
  EXPECT_FALSE(base::spellsWhole(Charset::Ascii, u"Lee 🙂"));
  // Something: a name of which a letter can be written at all.
  EXPECT_TRUE(base::spellsSomething(Charset::Windows1252, u"Lee 🙂"));
  EXPECT_FALSE(base::spellsSomething(Charset::Windows1252, u"🙂 🙃"));
}

}  // namespace
