// What every return builder repeats: amounts split for the two boxes of a paper form, the employer
// ID's nine digits, the city line taken apart, and a build that reports a failure as a failure and
// never leaves an older return in the work folder.

#include "dispatch/formfill.h"
#include "platform/runerror.h"
#include "shell/settings.h"
#include "support/case_name.h"
#include "support/scripted_port.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;
using dispatch::splitAmount;

struct SplitCase {
  const char* text;
  const char* amountText;
  std::optional<const char*> dollars;
  const char* cents;
};

class SplitAmounts : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAmounts, DollarsAndCents) {
  const dispatch::SplitAmount split = splitAmount(QString::fromLatin1(GetParam().amountText));
  ASSERT_EQ(split.dollars.has_value(), GetParam().dollars.has_value());
  if (split.dollars) {
    EXPECT_EQ(*split.dollars, QString::fromLatin1(*GetParam().dollars));
  }
  EXPECT_EQ(split.cents, QString::fromLatin1(GetParam().cents));
}

INSTANTIATE_TEST_SUITE_P(FormFill, SplitAmounts,
                         ::testing::Values(SplitCase{"grouped", "12,345.67", "12,345", "67"},
                                           SplitCase{"zero as shown", ".00", "", "00"},
                                           SplitCase{"negative", "-12.50", "-12", "50"},
                                           SplitCase{"cents only", ".45", "", "45"},
                                           SplitCase{"too short", "45", std::nullopt, "45"},
                                           SplitCase{"empty", "", std::nullopt, ""}),
                         test::NameByFirstField{});

TEST(FormFill, MoneyIsFormattedBeforeItIsSplit) {
  dispatch::FormFields f;
  f.money(QStringLiteral("d"), QStringLiteral("c"), base::Currency::fromDollars(1500));
  EXPECT_EQ(f.value(QStringLiteral("d")), u"1,500");
  EXPECT_EQ(f.value(QStringLiteral("c")), u"00");
  f.money(QStringLiteral("d"), QStringLiteral("c"), base::Currency());
  EXPECT_EQ(f.value(QStringLiteral("d")), u"") << "zero: an empty dollars field, set again in place";
  EXPECT_EQ(f.values().size(), 2);
  f.characters({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x")}, QStringLiteral("12"));
  EXPECT_EQ(f.value(QStringLiteral("b")), u"2");
  EXPECT_FALSE(f.has(QStringLiteral("x"))) << "no character left for it";
  f.date(QStringLiteral("m"), QStringLiteral("dd"), QStringLiteral("y"), QDate(2025, 3, 7));
  EXPECT_EQ(f.value(QStringLiteral("m")) + f.value(QStringLiteral("dd")) + f.value(QStringLiteral("y")),
            u"03072025");
}

TEST(FormFill, EmployerIdIsItsNineDigitsWhateverTheSeparators) {
  for (const char* good : {"12-3456789", "123456789", "12 3456789", " 12-345-6789 "}) {
    EXPECT_EQ(dispatch::einDigits(QString::fromLatin1(good)), u"123456789") << good;
    EXPECT_EQ(dispatch::einText(QString::fromLatin1(good)), u"12-3456789") << good;
  }
  for (const char* bad : {"", "12-345678", "12-34567890", "12-345678O", "12/3456789", "Applied for"}) {
    EXPECT_EQ(dispatch::einDigits(QString::fromLatin1(bad)), u"") << bad;
  }
}

// A value is spelt in the forms' letters whole, once, before its boxes split it or the layout writes it
// in capitals; what was given is kept to be told. An initial is the first letter of that spelling.
TEST(FormFill, AValueIsSpeltWholeBeforeItIsSplitOrWrittenInCapitals) {
  using dispatch::Letters;
  dispatch::FormFields f;
  const QStringList boxes = {u"b1"_s, u"b2"_s, u"b3"_s, u"b4"_s, u"b5"_s, u"b6"_s, u"b7"_s};
  f.characters(boxes, u"Жукова"_s);
  f.characters({u"c1"_s, u"c2"_s}, u"王"_s);
  f.text(u"last"_s, u"王"_s, Letters::Capitals);
  f.text(u"first"_s, u"Jose\u0301"_s);
  f.initial(u"fi"_s, u"علي"_s);
  f.initial(u"mi"_s, u"Жанна"_s, Letters::Capitals);
  QStringList shown;
  for (const QString& b : boxes) shown << f.value(b);
  EXPECT_EQ(shown.join(u'|'), u"Z|h|u|k|o|v|a");
  EXPECT_EQ(f.toldOf(u"b1"_s).given, u"Жукова") << "told once, on the first box";
  EXPECT_EQ(f.toldOf(u"b1"_s).written, u"") << "shown whole";
  EXPECT_EQ(f.value(u"c1"_s) + f.value(u"c2"_s), u"wa");
  EXPECT_EQ(f.toldOf(u"c1"_s).full + u'|' + f.toldOf(u"c1"_s).written, u"wang|wa");
  EXPECT_EQ(f.value(u"last"_s), u"WANG");
  EXPECT_EQ(f.toldOf(u"last"_s).given, u"王");
  EXPECT_EQ(f.value(u"first"_s), u"José");
  EXPECT_EQ(f.toldOf(u"first"_s).given, u"") << "composing the accent is no other spelling";
  EXPECT_EQ(f.value(u"fi"_s) + f.value(u"mi"_s), u"LZ") << "an Arabic name's initial is a capital";
}

// Each shorter spelling of a whole name says in words all it leaves out of the whole; a spelling the
// same as the one before it (no middle name, a first name that is its initial) is not tried twice.
TEST(FormFill, EachShorterSpellingOfANameSaysWhatItLeavesOut) {
  using Order = dispatch::PersonName::Order;
  const auto spellings = [](const dispatch::PersonName& name) {
    QStringList all;
    for (const dispatch::PersonName::Spelling& s : name.spellings()) all << s.text + u" / " + s.how;
    return all;
  };
  EXPECT_EQ(spellings({u"Daniel"_s, u"R"_s, u"Fitzwilliam"_s, Order::FirstMiddleLast}),
            QStringList({u"Daniel R Fitzwilliam / "_s, u"Daniel Fitzwilliam / middle name left out"_s,
                         u"D Fitzwilliam / middle name left out, first name written as its initial"_s,
                         u"Fitzwilliam / first and middle names left out"_s}));
  EXPECT_EQ(spellings({u"Daniel"_s, QString(), u"Fitzwilliam"_s, Order::LastCommaFirstMiddle}),
            QStringList({u"Fitzwilliam, Daniel / "_s, u"Fitzwilliam, D / first name written as its initial"_s,
                         u"Fitzwilliam / first name left out"_s}));
  EXPECT_EQ(spellings({u"D"_s, u"R"_s, u"Fitzwilliam"_s, Order::LastFirstMiddle}),
            QStringList({u"Fitzwilliam D R / "_s, u"Fitzwilliam D / middle name left out"_s,
                         u"Fitzwilliam / first and middle names left out"_s}));
}

// A build in a work folder, from the program folder's templates.
class FormBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::AppFolder = test::programDir() + u'/';
    shell::WorkDir = dir.path() + u'/';
  }
  void TearDown() override { shell::resetSettings(); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  test::ScriptedPort port;
};

TEST_F(FormBuildTest, TitlesTheTemplateLacksArePassedOverAndPageFilesMerge) {
  test::writeFile(file("FilledInT3.pdf"), "an older return");
  dispatch::FormBuild build(QStringLiteral("FilledInT3.pdf"), {QStringLiteral("FilledInT31.pdf")});
  EXPECT_FALSE(QFile::exists(file("FilledInT3.pdf"))) << "removed before anything is built";
  dispatch::FormFields f;
  f.text(QStringLiteral("name"), QStringLiteral("Harbor & Pine"));
  f.text(QStringLiteral("not-in-this-year"), QStringLiteral("x"));
  f.mark(QStringLiteral("quarter"), QStringLiteral("2"));
  ASSERT_TRUE(build.load(QStringLiteral("BlankTest.pdf")));
  ASSERT_TRUE(build.fill(f));
  ASSERT_TRUE(build.retitleAll(QStringLiteral("-1")));
  ASSERT_TRUE(build.savePage(QStringLiteral("FilledInT31.pdf")));
  ASSERT_TRUE(build.load(QStringLiteral("BlankTest.pdf")));
  ASSERT_TRUE(build.fill(f));
  ASSERT_TRUE(build.savePage(QStringLiteral("FilledInT32.pdf")));
  ASSERT_TRUE(build.merge());

  platform::pdfkit::PdfKit merged;
  ASSERT_TRUE(merged.LoadFromFile(file("FilledInT3.pdf")));
  EXPECT_EQ(merged.PageCount(), 6);
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name-1")), u"Harbor & Pine");
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("name")), u"Harbor & Pine");
  EXPECT_EQ(merged.GetFormFieldValueByTitle(QStringLiteral("quarter-1")), u"2");
  EXPECT_TRUE(port.messages().empty());
}

TEST_F(FormBuildTest, AFailingStepSaysWhyAndLeavesNoResult) {
  test::writeFile(file("FilledInT3.pdf"), "an older return");
  port.expectMessage(
      QStringLiteral("FilledInT3.pdf was not made. The blank form \"BlankNone.pdf\" is missing "
                     "from the program folder (%1).")
          .arg(QDir::toNativeSeparators(shell::AppFolder)),
      base::Answer::Ok, QStringLiteral("Error"));
  dispatch::FormBuild build(QStringLiteral("FilledInT3.pdf"));
  EXPECT_FALSE(build.load(QStringLiteral("BlankNone.pdf")));
  EXPECT_FALSE(QFile::exists(file("FilledInT3.pdf")));

  // A field that refuses its value is a failure too, not a field passed over.
  port.expectMessage(
      QStringLiteral("FilledInT3.pdf was not made. The field \"quarter\" of \"BlankTest.pdf\" did "
                     "not take \"9\": The field \"quarter\" has no state \"9\"."),
      base::Answer::Ok, QStringLiteral("Error"));
  dispatch::FormFields f;
  f.mark(QStringLiteral("quarter"), QStringLiteral("9"));
  ASSERT_TRUE(build.load(QStringLiteral("BlankTest.pdf")));
  EXPECT_FALSE(build.fill(f));
  EXPECT_TRUE(port.allUsed());
}

// A build made while the company record is written raises its failure for that step to report and
// undo, and shows nothing itself.
TEST_F(FormBuildTest, ABuildThatRaisesItsFailureShowsNothing) {
  test::writeFile(file("FilledInT3.pdf"), "an older return");
  dispatch::FormBuild build(QStringLiteral("FilledInT3.pdf"), {}, dispatch::BuildFailure::Raised);
  try {
    (void)build.load(QStringLiteral("BlankNone.pdf"));  // raises; a result would be a fault
    ADD_FAILURE() << "a missing template must raise";
  } catch (const platform::RunError& e) {
    EXPECT_EQ(e.number(), platform::errnum::kPathAccess);
    EXPECT_TRUE(e.description().startsWith(u"FilledInT3.pdf was not made. The blank form \"BlankNone.pdf\""))
        << e.description().toStdString();
  }
  EXPECT_FALSE(QFile::exists(file("FilledInT3.pdf")));
  EXPECT_TRUE(port.messages().empty());
}

}  // namespace
