/*
 * Checks how the areas to repaint are worked out: FindDamage compares two frames' draw lists, and
 * MergeDamage reduces a list of rectangles to a few within the canvas. The boxes are 10 by 10 and
 * sit in one row, so a single x is enough to tell them apart.
 */
#include "engine/sdl/Damage.h"

#include <gtest/gtest.h>

namespace {

engine::DrawCommand Box(float x, engine::Color color = {255, 0, 0, 255}) {
  engine::DrawCommand c;
  c.transform = engine::Affine::Translate(x, 0);
  c.size = {10, 10};
  c.color = color;
  return c;
}

SDL_Rect BoundsOf(const engine::DrawCommand& c) {
  return {static_cast<int>(c.transform.tx), 0, 10, 10};
}

// One rectangle per command in the same order, as FindDamage is given each list together with its
// bounds.
std::vector<SDL_Rect> Bounds(const engine::DrawList& list) {
  std::vector<SDL_Rect> out;
  for (const auto& c : list) out.push_back(BoundsOf(c));
  return out;
}

bool Covers(const std::vector<SDL_Rect>& damage, int x) {
  for (const SDL_Rect& r : damage)
    if (r.x <= x && x < r.x + r.w) return true;
  return false;
}

// What must be repainted between two frames: only where something differs, and wherever the
// order of overlapping drawings changed even though each drawing is the same.
TEST(Damage, FindsWhatChangedAndOnlyThat) {
  struct Case {
    const char* name;
    engine::DrawList before, after;
    std::vector<int> damaged, untouched;  // x positions
  };
  const engine::Color blue{0, 0, 255, 255};
  // A move damages both the place left and the place taken. With the middle box gone, the last one
  // shifts from index 2 to 1 yet must stay untouched, so comparing index by index would not do.
  const std::vector<Case> cases = {
      {"same frame", {Box(0), Box(20)}, {Box(0), Box(20)}, {}, {0, 20}},
      {"moved", {Box(0), Box(20)}, {Box(0), Box(40)}, {20, 40}, {0}},
      {"recoloured", {Box(0), Box(20)}, {Box(0), Box(20, blue)}, {20}, {0}},
      {"appeared", {Box(0)}, {Box(0), Box(60)}, {60}, {0}},
      {"gone from the middle", {Box(0), Box(20), Box(40)}, {Box(0), Box(40)}, {20}, {0, 40}},
      {"order swapped",
       {Box(0), Box(0, blue), Box(40)},
       {Box(0, blue), Box(0), Box(40)},
       {0},
       {40}},
  };
  for (const Case& c : cases) {
    auto damage = engine::FindDamage(c.before, Bounds(c.before), c.after, Bounds(c.after));
    for (int x : c.damaged) EXPECT_TRUE(Covers(damage, x)) << c.name << " at " << x;
    for (int x : c.untouched) EXPECT_FALSE(Covers(damage, x)) << c.name << " at " << x;
  }
}

TEST(Damage, MergeJoinsOverlapsCapsTheCountAndFallsBackToTheWhole) {
  const SDL_Rect area{0, 0, 100, 100};
  // The first two overlap and join into one from 0 to 15; the third stays apart.
  auto joined = engine::MergeDamage({{0, 0, 10, 10}, {5, 5, 10, 10}, {50, 50, 5, 5}}, area, 8);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].w, 15);
  // None of these overlap, so the limit of 2 alone forces a join.
  auto capped = engine::MergeDamage({{0, 0, 2, 2}, {10, 0, 2, 2}, {90, 90, 2, 2}}, area, 2);
  EXPECT_EQ(capped.size(), 2u);
  // 8100 of the 10000 pixels are damaged, enough for the whole area to be taken instead.
  auto whole = engine::MergeDamage({{0, 0, 90, 90}}, area, 8);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].w, 100);
  EXPECT_TRUE(engine::MergeDamage({{200, 200, 5, 5}}, area, 8).empty());  // off the canvas
}

}  // namespace
