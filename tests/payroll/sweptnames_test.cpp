#include "payroll/sweptnames.h"

#include <gtest/gtest.h>

namespace {

using payroll::SweptNames;
using namespace Qt::StringLiterals;

// The pay dates walk the names in the order they were first met, but a name may be missing from a
// date, come out of turn, or differ only in case: each lookup must still answer for the name asked.
TEST(SweptNamesTest, FindsEachNameInAndOutOfTheOrderTheyWereMet) {
  SweptNames<int> names;
  const QStringList met = {u"Ann Lee"_s, u"Bob Ray"_s, u"Cy Moss"_s, u"Di Park"_s};
  for (int i = 0; i < met.size(); ++i) {
    EXPECT_EQ(names.find(met[i]), nullptr);
    *names.insert(met[i], 0) = i;
  }
  // In order, with one left out, backwards, one asked twice running, and names that are not there.
  const QStringList asked = {u"Ann Lee"_s, u"Bob Ray"_s, u"Di Park"_s, u"Cy Moss"_s, u"Bob Ray"_s,
                             u"Bob Ray"_s, u"Ann Lee"_s, u"Di Park"_s, u"Ann Lee"_s};
  for (const QString& name : asked) {
    const int* value = names.find(name);
    ASSERT_NE(value, nullptr) << name.toStdString();
    EXPECT_EQ(*value, met.indexOf(name)) << name.toStdString();
  }
  names.find(u"Ann Lee"_s);  // the next name tried is "Bob Ray"
  EXPECT_EQ(names.find(u"BOB RAY"_s), nullptr);
  EXPECT_EQ(names.find(u"Bob Ra"_s), nullptr);
  EXPECT_EQ(names.find(QString()), nullptr);
  ASSERT_NE(names.find(u"Bob Ray"_s), nullptr);
  EXPECT_EQ(*names.find(u"Cy Moss"_s), 2);
}

}  // namespace
