/*
 * Checks the praise name for the lines one drop clears: two to six lines have a name, one and
 * seven give an empty one.
 */
#include <gtest/gtest.h>

#include "games/block/screen/EffectItemCtrl.h"

namespace {

TEST(BlockEffects, PraiseFollowsTheLinesOfOneDrop) {
  const std::pair<int, const char*> cases[] = {{1, ""},        {2, "Good"},         {3, "Great"},
                                               {4, "Perfect"}, {5, "Unbelievable"}, {6, "Amazing"},
                                               {7, ""}};
  for (const auto& [lines, name] : cases) EXPECT_EQ(gb::EffectItemCtrl::PraiseName(lines), name);
}

}  // namespace
