#include "dispatch/framevalues.h"

#include "platform/runerror.h"

#include <gtest/gtest.h>

namespace {

using base::Currency;
using dispatch::FrameReader;

TEST(FrameReader, ReadsAmountsAndCountsAsTheBoxShowsThem) {
  const FrameReader frame(QStringLiteral("UCT-6 Details"));
  EXPECT_EQ(frame.amount(QStringLiteral("Gross Wages"), QStringLiteral("")), Currency());
  EXPECT_EQ(frame.amount(QStringLiteral("Gross Wages"), QStringLiteral("   ")), Currency());
  EXPECT_EQ(frame.amount(QStringLiteral("Gross Wages"), QStringLiteral(" 1,234.56 ")),
            Currency::fromCents(123456));
  EXPECT_EQ(frame.amount(QStringLiteral("Tax Due"), QStringLiteral("-.5")), Currency::fromCents(-50));
  EXPECT_EQ(frame.count(QStringLiteral("Month 1"), QStringLiteral(" 12 ")), 12);
  EXPECT_EQ(frame.count(QStringLiteral("Month 1"), QStringLiteral("1,200")), 1200);
  EXPECT_EQ(frame.count(QStringLiteral("Month 1"), QStringLiteral("")), 0);
}

TEST(FrameReader, RefusesWhatIsNoAmountOrCountNamingFrameAndBox) {
  const FrameReader frame(QStringLiteral("UCT-6 Details"));
  struct Case {
    bool asCount;
    const char* text;
    const char* sentence;
  };
  const Case cases[] = {
      {false, "12.3.4", "The UCT-6 Details box \"Taxable Wages\" holds \"12.3.4\", which is no amount."},
      {false, " abc ", "The UCT-6 Details box \"Taxable Wages\" holds \"abc\", which is no amount."},
      {true, "2.5", "The UCT-6 Details box \"Taxable Wages\" holds \"2.5\", which is no count."},
      {true, "-3", "The UCT-6 Details box \"Taxable Wages\" holds \"-3\", which is no count."},
      {true, "99999999999",
       "The UCT-6 Details box \"Taxable Wages\" holds \"99999999999\", which is no count."},
      {true, "x", "The UCT-6 Details box \"Taxable Wages\" holds \"x\", which is no amount."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString box = QStringLiteral("Taxable Wages");
    try {
      if (c.asCount)
        (void)frame.count(box, QString::fromLatin1(c.text));
      else
        (void)frame.amount(box, QString::fromLatin1(c.text));
      ADD_FAILURE() << "not refused";
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.number(), platform::errnum::kTypeMismatch);
      EXPECT_EQ(e.description(), QString::fromLatin1(c.sentence));
    }
  }
}

}  // namespace
