/*
 * Drives an InputRouter with presses, moves and releases at design coordinates and checks which
 * node takes the touch and what its handler does. A press picks the topmost handler under the
 * point, and later events of that touch go to that handler until release or cancel, except where a
 * list takes over a sideways drag. Fixture buttons append their names to a shared click list, so
 * tests can compare who clicked and in what order. Scene changes made during a touch, such as
 * deactivating or destroying the node, are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"
#include "engine/scene/Button.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/DragArea.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/TouchBlocker.h"

namespace engine::test {
namespace {

// The root is declared before the router because members are constructed in declaration order and
// the router is built from it.
class InputRouterTest : public SceneTest {
 protected:
  Button& ButtonAt(Node& parent, const std::string& name, Vec2 at, Vec2 size = {200, 200}) {
    Node& n = Box(parent, name, at, size);
    // The name is captured by value, since the callback outlives this call; the fixture outlives
    // the buttons, so capturing this is fine.
    return n.Add<Button>([this, name] { clicks.push_back(name); });
  }
  void Tap(Vec2 p) {
    router.Press(p);
    router.Release(p);
  }
  Node root{"root"};
  InputRouter router{root};
  std::vector<std::string> clicks;
};

// "low" spans x in [-100, 100], "high" (drawn after it) x in [-50, 150]; both y in [-100, 100].
TEST_F(InputRouterTest, PressGoesToTheTopmostTouchableNodeUnderThePoint) {
  struct Case {
    const char* what;
    std::function<void(Node& root)> setup;
    Vec2 point;
    const char* expected;  // "" = nothing takes it
  };
  // Both boxes cover x = 60, while only "low" covers x = -80. Each case gets a new tree, so setups
  // cannot affect one another.
  const std::vector<Case> cases = {
      {"topmost wins", [](Node&) {}, {60, 0}, "high"},
      {"only the lower one is there", [](Node&) {}, {-80, 0}, "low"},
      {"outside both", [](Node&) {}, {0, 300}, ""},
      {"inactive takes nothing", [](Node& r) { r.Find("high")->SetActive(false); }, {60, 0}, "low"},
      {"disabled handler takes nothing",
       [](Node& r) { r.Find("high")->Get<Button>()->SetEnabled(false); },
       {60, 0},
       "low"},
      {"drawing order decides what is on top",
       [](Node& r) { r.Find("high")->SetDrawingOrder(-1); },
       {60, 0},
       "low"},
      {"a blocker drawn above swallows it",
       [](Node& r) {
         Node& modal = Box(r, "modal", {0, 0}, {750, 1334});
         modal.Add<TouchBlocker>();
       },
       {-80, 0},
       "modal"},
      {"a plain picture above does not block",
       [](Node& r) {
         // Box gives it something to draw but no touch handler, and visibility alone does not stop
         // a press.
         Box(r, "picture", {0, 0}, {750, 1334});
       },
       {-80, 0},
       "low"},
      {"a pass-through handler lets it reach what is below",
       [](Node& r) {
         Node& mask = Box(r, "mask", {0, 0}, {750, 1334});
         mask.Add<TouchBlocker>().SetPassThrough(true);
       },
       {60, 0},
       "high"},
      {"a clip above excludes the part outside it",
       [](Node& r) {
         Node& clipper = *r.CreateChild("clipper");
         // The clip covers x from 290 to 310 while its child covers 150 to 450, so x = 350 is
         // inside the button but outside what the clip lets through.
         clipper.SetSize({20, 20});
         clipper.SetPosition({300, 0});
         clipper.SetClipChildren(true);
         Box(clipper, "clipped", {0, 0}, {300, 300}).Add<Button>();
       },
       {350, 0},
       ""},
      {"a rotated box is tested in its own space",
       [](Node& r) {
         Node& bar = Box(r, "bar", {300, 0}, {200, 20});
         // Turned by 90 degrees, the 200 x 20 bar reaches y = 100, so (300, 90) hits it; unrotated
         // it would end at y = 10.
         bar.SetRotation(90);
         bar.Add<Button>();
       },
       {300, 90},
       "bar"},
      {"an invisible node still takes touches",
       [](Node& r) { r.Find("high")->SetOpacity(0); },
       {60, 0},
       "high"},
  };
  for (const Case& c : cases) {
    Node tree("root");
    Box(tree, "low", {0, 0}, {200, 200}).Add<Button>();
    Box(tree, "high", {50, 0}, {200, 200}).Add<Button>();
    c.setup(tree);
    InputRouter r(tree);
    Node* hit = r.HitTest(c.point);
    EXPECT_EQ(hit != nullptr ? hit->Name() : "", c.expected) << c.what;
  }
}

// Of the three touches, the first and third click. Leaving the button does not end the touch, so
// returning to x = -150, inside a's range of -300 to -100, makes the release count.
TEST_F(InputRouterTest, ClickNeedsReleaseInsideTheNodeThatTookThePress) {
  ButtonAt(root, "a", {-200, 0});
  ButtonAt(root, "b", {200, 0});
  Tap({-200, 0});
  router.Press({-200, 0});
  router.Release({200, 0});  // released over b: no click anywhere
  router.Press({-200, 0});
  router.Move({0, 500});
  router.Move({-150, 0});  // out and back in
  router.Release({-150, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"}));
}

TEST_F(InputRouterTest, SecondTouchIsIgnoredUntilTheFirstEnds) {
  ButtonAt(root, "a", {-200, 0});
  ButtonAt(root, "b", {200, 0});
  EXPECT_TRUE(router.Press({-200, 0}, 1));
  EXPECT_FALSE(router.Press({200, 0}, 2));
  EXPECT_FALSE(root.Find("b")->Get<Button>()->IsPressed());
  // The second finger never owned a touch, so its release must neither click b nor end the press
  // on a.
  router.Release({200, 0}, 2);
  EXPECT_TRUE(root.Find("a")->Get<Button>()->IsPressed());
  router.Release({-200, 0}, 1);
  EXPECT_TRUE(router.Press({200, 0}, 2));
  router.Release({200, 0}, 2);
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
}

TEST_F(InputRouterTest, ButtonShowsItsPressedLookWhileHeld) {
  Button& button = ButtonAt(root, "a", {0, 0});
  Node& node = button.GetNode();
  // A starting scale other than 1 shows that the pressed look multiplies the node's own scale and
  // later returns to it.
  node.SetScale(2);
  auto& sprite = node.Add<Sprite>("x.svg", Color{200, 100, 50, 255});
  DrawList list;
  auto spriteColour = [&] {
    BuildDrawList(root, list);
    // The sprite was added last to the only node with content, so its command is the last in the
    // list.
    return list.back().color;
  };

  router.Press({0, 0});
  EXPECT_FLOAT_EQ(node.Scale().x, 2 * 0.92f);
  // The pressed tint scales each colour channel by about 0.784: 200 becomes 157, 100 becomes 78
  // and 50 becomes 39, with alpha kept. It exists only in the draw command, which is why the
  // sprite's own colour is unchanged on the next line.
  EXPECT_EQ(spriteColour(), (Color{157, 78, 39, 255}));
  EXPECT_EQ(sprite.GetColor(), (Color{200, 100, 50, 255}));
  router.Move({0, 900});
  EXPECT_FLOAT_EQ(node.Scale().x, 2);  // finger outside: shown at rest
  router.Move({0, 0});
  EXPECT_FLOAT_EQ(node.Scale().x, 2 * 0.92f);
  // Cancel ends the touch without a click but must still restore scale and colour.
  router.Cancel();
  EXPECT_FLOAT_EQ(node.Scale().x, 2);
  EXPECT_EQ(spriteColour(), (Color{200, 100, 50, 255}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(InputRouterTest, NonInteractableButtonBlocksButNeverClicks) {
  ButtonAt(root, "under", {0, 0});
  Button& top = ButtonAt(root, "top", {0, 0});
  top.SetInteractable(false);
  router.Press({0, 0});
  // A button that cannot be pressed shows no pressed look, yet it still takes the touch, so
  // "under" does not click either.
  EXPECT_EQ(top.GetNode().Scale().x, 1);
  router.Release({0, 0});
  EXPECT_TRUE(clicks.empty());
  top.SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"top"}));
}

TEST_F(InputRouterTest, ButtonDestroyingItsNodeFromItsClickIsSafe) {
  Button& button = ButtonAt(root, "close", {0, 0});
  Node& panel = button.GetNode();
  float opacity = -1;
  // The tween belongs to panel, so destroying panel must stop it. The -1 survives only if the
  // setter never runs, and it would write values between 0 and 1.
  RunTween(panel, tw::Value(1, 0, 1, [&](float v) { opacity = v; }));
  button.onClick = [&] { panel.Destroy(); };
  Tap({0, 0});
  // A stray move after the click checks that the router no longer follows the destroyed node.
  router.Move({0, 0});
  MainTweens().Update(0.5);
  EXPECT_EQ(opacity, -1);
  // The node stops being findable at once, although its memory is released only by FlushDestroyed;
  // that delay lets the click callback return through a button whose node it has just destroyed.
  EXPECT_EQ(root.Find("close"), nullptr);
  FlushDestroyed();
  EXPECT_EQ(router.HitTest({0, 0}), nullptr);
}

TEST_F(InputRouterTest, NodeGoingInactiveMidTouchHearsACancelOnce) {
  Node& area = Box(root, "area", {0, 0}, {100, 100});
  auto& drag = area.Add<DragArea>();
  int cancels = 0, releases = 0;
  drag.onCancel = [&] { ++cancels; };
  drag.onRelease = [&](const TouchEvent&) { ++releases; };
  router.Press({0, 0});
  area.SetActive(false);
  router.Move({10, 0});
  // Reactivating the node does not revive the touch: it was ended by the cancel, so the release
  // that follows reaches nobody.
  area.SetActive(true);
  router.Release({10, 0});
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(releases, 0);
  EXPECT_FALSE(router.IsTouching());
}

TEST_F(InputRouterTest, DragAreaReportsDesignWorldAndLocalPositions) {
  Node& cameraNode = *root.CreateChild("camera");
  cameraNode.Add<Camera2D>(5.0f);
  Node& piece = Box(cameraNode, "piece", {1, 0}, {2, 2});
  auto& drag = piece.Add<DragArea>();
  std::vector<TouchEvent> seen;
  // All three callbacks are copies of one lambda that append to the same vector, so seen[0],
  // seen[1] and seen[2] are the press, the drag and the release.
  drag.onPress = drag.onDrag = drag.onRelease = [&](const TouchEvent& e) { seen.push_back(e); };
  const float k = 1334.0f / 2 / 5;
  // The piece is centred at world x = 1, which is k on the screen. Moving half a unit further
  // gives world 1.5 and local 0.5.
  router.Press({k, 0});
  router.Move({k + k / 2, 0});
  // World x = 5 is beyond the piece, which ends at 2, but the release is still delivered to it
  // with inside set to false.
  router.Release({5 * k, 0});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0].world.x, 1, 1e-4);
  EXPECT_NEAR(seen[1].world.x, 1.5, 1e-4);
  EXPECT_NEAR(seen[1].local.x, 0.5, 1e-4);
  EXPECT_NEAR(seen[1].deltaDesign.x, k / 2, 1e-3);
  EXPECT_EQ(seen[2].pressDesign, (Vec2{k, 0}));
  EXPECT_TRUE(seen[1].inside);
  EXPECT_FALSE(seen[2].inside);
}

TEST_F(InputRouterTest, TogglesInAGroupKeepOneOn) {
  Node& bar = *root.CreateChild("bar");
  auto& group = bar.Add<ToggleGroup>();
  std::vector<std::string> changes;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    std::string name = "t" + std::to_string(i);
    Node& n = Box(bar, name, {i * 200.0f, 0}, {100, 100});
    // The toggle shows one of these children and hides the other according to its state, finding
    // them by name.
    n.CreateChild("on");
    n.CreateChild("off");
    auto& t = n.Add<Toggle>(i == 0);
    t.SetGroup(&group);
    // Attached after the initial state and the group are set, so only changes caused by taps are
    // recorded.
    t.onChanged = [&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); };
    toggles.push_back(&t);
  }
  EXPECT_TRUE(bar.Find("t0/on")->IsActiveSelf());
  EXPECT_FALSE(bar.Find("t1/on")->IsActiveSelf());

  Tap({200, 0});
  Tap({200, 0});  // the one that is on stays on
  // The old toggle reports going off before the new one reports going on, and the second tap adds
  // nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"t0-", "t1+"}));
  EXPECT_EQ(group.ActiveToggle(), toggles[1]);
  EXPECT_TRUE(bar.Find("t0/off")->IsActiveSelf());
  EXPECT_TRUE(bar.Find("t1/on")->IsActiveSelf());

  // With this set, tapping the toggle that is on turns it off and leaves the group without an
  // active one.
  group.allowSwitchOff = true;
  Tap({200, 0});
  EXPECT_EQ(group.ActiveToggle(), nullptr);
  bar.Find("t2")->Destroy();
  // The group must forget a destroyed toggle, or its list would keep a dangling pointer.
  FlushDestroyed();
  EXPECT_EQ(group.Toggles().size(), 2u);
}

// A list that pages sideways takes over a drag begun on one of its cards once it has gone far
// enough sideways; the card then never clicks. A tap, a short wobble or an upward drag stays the
// card's.
TEST_F(InputRouterTest, ASidewaysDragOnACardBecomesTheListsAndCancelsTheClick) {
  struct Case {
    const char* what;
    std::vector<Vec2> moves;  // after a press at the card's centre, released at the last
    bool clicked;
    int listDrags;
  } cases[] = {
      {"tap", {{0, 0}}, true, 0},
      {"a wobble under the threshold", {{10, 4}, {-12, 0}, {0, 0}}, true, 0},
      {"up and down", {{5, 60}, {8, 90}}, false, 0},  // released outside: no click, no paging
      {"sideways past the threshold", {{10, 0}, {40, 5}, {-120, 10}}, false, 2},
  };
  for (const Case& c : cases) {
    Node list{"list"};
    Node& viewport = Box(list, "viewport", {0, 0}, {750, 600});
    auto& drag = viewport.Add<DragArea>();
    drag.SetTakesSidewaysDragsAfter(24);
    int presses = 0, drags = 0, releases = 0;
    // A value no case uses, so the final check fails if onPress never ran.
    Vec2 pressedAt{99, 99};
    drag.onPress = [&](const TouchEvent& e) {
      ++presses;
      pressedAt = e.design;
    };
    drag.onDrag = [&](const TouchEvent&) { ++drags; };
    drag.onRelease = [&](const TouchEvent&) { ++releases; };
    int clicked = 0;
    Box(viewport, "card", {0, 0}, {200, 60}).Add<Button>([&] { ++clicked; });
    InputRouter r{list};
    ASSERT_TRUE(r.Press({0, 0}));
    for (Vec2 m : c.moves) r.Move(m);
    r.Release(c.moves.back());
    EXPECT_EQ(clicked, c.clicked ? 1 : 0) << c.what;
    EXPECT_EQ(drags, c.listDrags) << c.what;
    if (c.listDrags > 0) {
      // The list gets a press only at the takeover, but with the point where the finger first went
      // down, so it sees a complete press, drag and release sequence.
      EXPECT_EQ(presses, 1) << c.what;
      EXPECT_EQ(releases, 1) << c.what;
      EXPECT_EQ(pressedAt, (Vec2{0, 0})) << "the list hears where the touch began";
    }
  }
}

}  // namespace
}  // namespace engine::test
