// The keys every game reads the same way.
#include <gtest/gtest.h>

#include "shell/GameKeys.h"

namespace gb {
namespace {

// Runs a table of key names through DirectionForKey and checks the confirm and undo keys by name.
// The table mixes "Left" and "A" with "right" and "w", so no single capitalisation may be
// demanded, and "Leftx" shows that a name has to match whole, not by its beginning.
TEST(GameKeys, ArrowsAndWasdNameDirectionsConfirmAndUndoKeysAreKnown) {
  const std::pair<const char*, std::optional<MoveDirection>> directions[] = {
      {"Left", MoveDirection::Left},
      {"A", MoveDirection::Left},
      {"right", MoveDirection::Right},
      {"D", MoveDirection::Right},
      {"Up", MoveDirection::Up},
      {"w", MoveDirection::Up},
      {"Down", MoveDirection::Down},
      {"S", MoveDirection::Down},
      {"Q", std::nullopt},
      {"", std::nullopt},
      {"Leftx", std::nullopt},
  };
  for (const auto& [name, want] : directions) EXPECT_EQ(DirectionForKey(name), want) << name;
  for (const char* name : {"Return", "Enter", "Space", "Keypad Enter", "KP Enter"}) {
    EXPECT_TRUE(IsConfirmKey(name)) << name;
  }
  EXPECT_FALSE(IsConfirmKey("Escape"));
  EXPECT_TRUE(IsUndoKey("Ctrl+Z"));
  EXPECT_FALSE(IsUndoKey("Z"));
}

}  // namespace
}  // namespace gb
