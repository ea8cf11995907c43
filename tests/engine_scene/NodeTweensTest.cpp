/*
 * Checks the tween builders for nodes: the values they pass through, and what becomes of them when
 * a node goes away. The first test runs a table of one-second tweens in two steps of 0.5, reading
 * the node after each. The second separates a tween's owner, whose destruction ends it, from the
 * node it animates, which may be freed while the tween runs on.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/NodeTweens.h"

namespace engine::test {
namespace {

class NodeTweensTest : public SceneTest {};

TEST_F(NodeTweensTest, EachBuilderDrivesItsValueFromWhereTheNodeIsWhenItStarts) {
  // Scalars such as opacity are read into x with y left at 0, so one comparison serves all the
  // rows.
  struct Case {
    const char* what;
    std::function<ActionPtr(Node&)> build;
    std::function<Vec2(const Node&)> read;
    Vec2 half, end;
  };
  const std::vector<Case> cases = {
      {"MoveTo",
       [](Node& n) {
         return MoveTo(n, {30, 50}, 1);
       },
       [](const Node& n) { return n.Position(); },
       {20, 30},
       {30, 50}},
      {"MoveBy",
       [](Node& n) {
         return MoveBy(n, {10, -10}, 1);
       },
       [](const Node& n) { return n.Position(); },
       {15, 5},
       {20, 0}},
      {"ScaleTo",
       [](Node& n) { return ScaleTo(n, 3.0f, 1); },
       [](const Node& n) { return n.Scale(); },
       {2, 2},
       {3, 3}},
      {"FadeTo",
       [](Node& n) { return FadeTo(n, 0, 1); },
       [](const Node& n) {
         return Vec2{n.Opacity(), 0};
       },
       {0.5f, 0},
       {0, 0}},
      {"RotateTo",
       [](Node& n) { return RotateTo(n, 90, 1); },
       [](const Node& n) {
         return Vec2{n.Rotation(), 0};
       },
       {45, 0},
       {90, 0}},
      {"SizeTo",
       [](Node& n) {
         return SizeTo(n, {100, 0}, 1);
       },
       [](const Node& n) { return n.Size(); },
       {60, 10},
       {100, 0}},
      {"JumpTo",
       [](Node& n) {
         // Halfway along, the straight line is at (20, 10); the jump's height of 40 on top of that
         // gives (20, 50).
         return JumpTo(n, {30, 10}, 40, 1, 1);
       },
       [](const Node& n) { return n.Position(); },
       {20, 50},
       {30, 10}},
  };
  for (const Case& c : cases) {
    Node node("n");
    node.SetPosition({10, 10});
    node.SetSize({20, 20});
    TweenId id = RunTween(node, c.build(node));
    node.SetPosition({10, 10});  // nothing is read before the first update
    MainTweens().Update(0.5);
    Vec2 half = c.read(node);
    MainTweens().Update(0.5);
    Vec2 end = c.read(node);
    EXPECT_NEAR(half.x, c.half.x, 1e-3) << c.what;
    EXPECT_NEAR(half.y, c.half.y, 1e-3) << c.what;
    EXPECT_NEAR(end.x, c.end.x, 1e-3) << c.what;
    EXPECT_NEAR(end.y, c.end.y, 1e-3) << c.what;
    // The two steps add up to exactly the tween's length, so it must be over within the second
    // update, not one later.
    EXPECT_FALSE(MainTweens().IsRunning(id)) << c.what;
  }
}

TEST_F(NodeTweensTest, TweensDieWithTheirNodeAndNeverTouchAFreedOne) {
  Node root("root");
  Node& a = *root.CreateChild("a");
  Node& b = *root.CreateChild("b");
  TweenId own = RunTween(a, MoveTo(a, {100, 0}, 1));
  // Animates b but belongs to a: only the handle inside the action protects b.
  TweenId foreign = RunTween(a, tw::Sequence({tw::Delay(0.5), MoveTo(b, {0, 100}, 1)}));
  // With no owner, nothing ends this one early: it outlives both b and a.
  TweenId other = MainTweens().Run(MoveTo(b, {5, 5}, 1), nullptr);
  MainTweens().Update(0.25);
  root.RemoveChild(&b).reset();
  // The clock goes from 0.25 to 0.75, so the delay in `foreign` runs out at 0.5 and its MoveTo
  // starts on a node that is already freed.
  MainTweens().Update(0.5);  // `other` and `foreign` now write to nothing
  a.Destroy();
  EXPECT_FALSE(MainTweens().IsRunning(own));
  EXPECT_FALSE(MainTweens().IsRunning(foreign));
  EXPECT_TRUE(MainTweens().IsRunning(other));
  MainTweens().Update(1);
  // a is destroyed but not yet flushed, so the reference can still be used; a tween for such a
  // node is refused, and id 0 says so.
  EXPECT_EQ(RunTween(a, MoveTo(a, {1, 1}, 1)), 0u);
}

}  // namespace
}  // namespace engine::test
