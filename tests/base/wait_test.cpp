// A pause that ends on a condition: it ends as soon as the condition holds, and is no pause at all
// when the condition holds from the start.

#include "base/wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PauseUntil, EndsWhenTheConditionHoldsAndIsNoPauseWhenItHoldsAtOnce) {
  int looks = 0;
  // Ten seconds at most: a pause that did not look at the condition would end after one look.
  base::pauseUntil(10000, [&looks] { return ++looks == 3; });
  EXPECT_EQ(looks, 3);

  std::vector<int> pauses;
  base::setPauser([&pauses](int ms) { pauses.push_back(ms); });
  base::pauseUntil(500, [] { return true; });
  EXPECT_TRUE(pauses.empty());
  base::pauseUntil(500, [] { return false; });
  EXPECT_EQ(pauses, std::vector<int>{500});
  base::setPauser({});
}

}  // namespace
