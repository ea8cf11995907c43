// The keyboard's focus ring: what it reaches, where it lands by itself, how it moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Button.h"
#include "engine/scene/FocusRing.h"
#include "engine/scene/TouchBlocker.h"

namespace engine::test {
namespace {

// A 2 x 2 grid of buttons ("a" "b" over "c" "d") and a grey one beside it.
class FocusRingTest : public SceneTest {
 protected:
  FocusRingTest() {
    // Positions have y growing upwards, so "a" and "b" form the top row. The buttons are also
    // created in reading order.
    for (auto [name, at] : std::vector<std::pair<std::string, Vec2>>{
             {"a", {-150, 150}}, {"b", {150, 150}}, {"c", {-150, -150}}, {"d", {150, -150}}}) {
      AddButton(root, name, at);
    }
    // It sits below the bottom row, where a move down from "c" would find it if buttons that can't
    // be used counted.
    AddButton(root, "grey", {0, -400}).SetInteractable(false);
  }
  Button& AddButton(Node& parent, const std::string& name, Vec2 at, Vec2 size = {200, 120}) {
    Node& n = Box(parent, name, at, size);
    // The name is captured by value, because the parameter is gone by the time the button is
    // pressed.
    return n.Add<Button>([this, name] { pressed.push_back(name); });
  }
  // An empty string means that nothing is focused, which is also the answer while the ring is
  // hidden.
  std::string On() {
    Node* n = ring.Focused();
    return n == nullptr ? "" : n->Name();
  }
  // A panel: a full-canvas backdrop with its own buttons.
  Node& OpenPanel() {
    Node& panel = Box(root, "panel", {0, 0}, {750, 1334});
    panel.Add<TouchBlocker>();
    // "buy" is both higher and created first, so reading order alone would land on it. Its role is
    // what sends the ring to "close".
    AddButton(panel, "buy", {0, 100}).SetFocusRole(FocusRole::NotFirst);
    AddButton(panel, "close", {0, -100});
    return panel;
  }

  // Declared before the ring, so it is destroyed after it: the ring's callback hands out a pointer
  // to this node.
  Node root{"root"};
  FocusRing ring{[this] { return std::vector<Node*>{&root}; }};
  std::vector<std::string> pressed;
};

TEST_F(FocusRingTest, HiddenUntilAKeyThenMovesByDirectionAndInReadingOrder) {
  EXPECT_EQ(On(), "");
  EXPECT_FALSE(ring.Press()) << "nothing is pressed while the ring is hidden";
  EXPECT_TRUE(ring.Move({1, 0}));
  EXPECT_EQ(On(), "a") << "the first key shows the ring without moving it";
  struct Step {
    Vec2 dir;
    const char* to;
    bool moved;
  };
  // The path is a, b, d, c. A move with nowhere to go returns false and leaves the focus where it
  // is.
  for (const Step& s : std::vector<Step>{{{1, 0}, "b", true},
                                         {{1, 0}, "b", false},  // nothing further right
                                         {{0, -1}, "d", true},
                                         {{-1, 0}, "c", true},
                                         {{0, -1}, "c", false}}) {  // the grey one is out of reach
    EXPECT_EQ(ring.Move(s.dir), s.moved) << s.to;
    EXPECT_EQ(On(), s.to);
  }
  // From "c" reading order goes on to "d". The grey button is passed over, so the next step wraps
  // to "a".
  EXPECT_TRUE(ring.Step(1));
  EXPECT_EQ(On(), "d");
  EXPECT_TRUE(ring.Step(1));
  EXPECT_EQ(On(), "a") << "Tab goes round";
  EXPECT_FALSE(ring.Step(-1, false)) << "without wrapping the first one is the end";
  EXPECT_TRUE(ring.Press());
  EXPECT_EQ(pressed, std::vector<std::string>{"a"});
  ring.Hide();
  EXPECT_EQ(On(), "");
}

TEST_F(FocusRingTest, APanelTakesTheRingToItsSafeChoiceAndClosingItGivesItBack) {
  ring.Show();
  ring.Move({0, -1});
  ASSERT_EQ(On(), "c");
  Node& panel = OpenPanel();
  // No Refresh comes between opening the panel and these checks, so both answers have to follow
  // the tree as it now stands.
  EXPECT_TRUE(ring.ModalOpen());
  EXPECT_EQ(On(), "close") << "below the backdrop nothing is reached; a spend is never landed on";
  // The role only keeps "buy" from being landed on automatically; it is still listed as reachable.
  std::vector<std::string> reached;
  for (Node* n : ring.Reachable()) reached.push_back(n->Name());
  EXPECT_EQ(reached, (std::vector<std::string>{"buy", "close"}));
  ring.Move({0, 1});
  EXPECT_EQ(On(), "buy") << "a spend is reached on purpose";
  panel.Destroy();
  // Destroy leaves the panel to the destroy queue, and flushing it completes the removal before
  // the ring is asked again.
  FlushDestroyed();
  EXPECT_FALSE(ring.ModalOpen());
  EXPECT_EQ(On(), "c") << "back on the button the panel opened over";
}

TEST_F(FocusRingTest, AFirstChoiceWinsOverReadingOrderAndAPanelShownByItHidesWithIt) {
  // With "a" skipped, reading order would give "b", so landing on "d" shows that the First role
  // decides.
  root.Find("d")->Get<Button>()->SetFocusRole(FocusRole::First);
  root.Find("a")->Get<Button>()->SetFocusRole(FocusRole::Skip);
  ring.Show();
  EXPECT_EQ(On(), "d");
  // Park and Hide both put the ring out of sight, but after Park an opening panel brings it back,
  // and after Hide it doesn't.
  ring.Park();
  EXPECT_TRUE(ring.KeyboardInUse());
  Node& panel = OpenPanel();
  ring.Refresh();
  EXPECT_TRUE(ring.Shown()) << "a panel opening while the keys are in use shows the ring";
  EXPECT_EQ(On(), "close");
  panel.Destroy();
  FlushDestroyed();
  ring.Refresh();
  EXPECT_FALSE(ring.Shown()) << "parked again once the panel has gone";
  ring.Hide();
  OpenPanel();
  ring.Refresh();
  EXPECT_FALSE(ring.Shown()) << "after the mouse took over, a panel does not bring the ring";
}

TEST_F(FocusRingTest, TheRingIsDrawnAroundTheFocusedBoxOnlyWhenShown) {
  DrawList list;
  // The hidden ring must record nothing, and the same list is then reused for the visible one.
  ring.Refresh();
  ring.Record(list);
  EXPECT_TRUE(list.empty());
  ring.Show();
  ring.Refresh();
  ring.Record(list);
  ASSERT_FALSE(list.empty());
  // Every bar lies outside "a"'s box (x -250..-50, y 90..210) and within a few units of it.
  for (const DrawCommand& c : list) {
    const Vec2 at{c.transform.tx, c.transform.ty};
    const bool outside = at.x < -250 || at.x > -50 || at.y < 90 || at.y > 210;
    EXPECT_TRUE(outside) << at.x << "," << at.y;
    // The larger of the two differences is how far a point lies beyond the box, whose centre is
    // (-150, 150) and half size 100 by 60. For (-260, 150) they are 10 and -60, so it lies 10
    // outside.
    EXPECT_LT(std::max(std::fabs(at.x + 150) - 100, std::fabs(at.y - 150) - 60), 20);
  }
}

}  // namespace
}  // namespace engine::test
