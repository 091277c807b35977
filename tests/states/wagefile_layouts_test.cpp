// Every wage-file layout of the state modules covers its record: each position of a fixed record
// once, each place of a delimited line once and in order.

#include "states/wagefiles.h"

#include <gtest/gtest.h>

namespace {

TEST(WageFileLayouts, EachCoversItsRecordWithoutGapOrOverlap) {
  ASSERT_FALSE(states::wageFileLayouts().empty());
  for (const efile::Layout* layout : states::wageFileLayouts()) {
    EXPECT_EQ(efile::coverageFault(*layout), std::nullopt) << layout->record;
  }
}

}  // namespace
