// Every wage-file layout the program defines covers its record: each position of a fixed record
// once and in order, each place of a delimited line once and in order.

#include "efile/layout.h"
#include "states/registration.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace {

TEST(WageFileLayouts, EachCoversItsRecordInOrderWithoutGapOrOverlap) {
  // The layouts are registered where each state defines them; naming the states' registration
  // keeps every state's files in this program.
  ASSERT_NE(&states::registerStateReports, nullptr);
  QSet<QString> records;
  for (const efile::Layout& layout : efile::registeredLayouts()) {
    EXPECT_EQ(efile::coverageFault(layout), std::nullopt) << layout.record;
    records << QString::fromLatin1(layout.record);
  }
  // A state whose layouts were once left out of a hand-kept list: New York's five records.
  for (const char* ny : {"1A", "1E", "1W", "1T", "1F"})
    EXPECT_TRUE(records.contains(QString::fromLatin1(ny))) << ny;
}

}  // namespace
