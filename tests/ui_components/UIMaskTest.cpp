// The tutorial mask: a clear hole that touches go through, a dimmed rest that swallows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentTestSupport.h"
#include "engine/scene/Button.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/TouchBlocker.h"
#include "ui/components/MaskClose.h"
#include "ui/components/UIMask.h"

namespace gb::test {
namespace {

class UIMaskTest : public ComponentTest {
 protected:
  // The mask is added last and fills the design area, so it lies over both buttons and is asked
  // about a touch before they are. Each button logs its name, which shows who received a tap.
  void SetUp() override {
    engine::Node& start = Box(*root, "Start", {0, -300}, {320, 96});
    start.Add<engine::Button>([this] { clicks.push_back("Start"); });
    engine::Node& other = Box(*root, "Other", {0, 100}, {320, 96});
    other.Add<engine::Button>([this] { clicks.push_back("Other"); });
    maskNode = root->CreateChild("Mask");
    maskNode->SetSize({engine::kDesignWidth, engine::kDesignHeight});
    mask = &maskNode->Add<UIMask>();
  }
  void Tap(engine::Vec2 p) {
    router.Press(p);
    router.Release(p);
  }
  // How many of the mask's drawn pieces cover the point.
  int Coverage(engine::Vec2 design) {
    // Only the mask's own subtree is drawn into the list, so the buttons beneath are not counted.
    engine::DrawList list;
    engine::BuildDrawList(*maskNode, list);
    int covering = 0;
    for (const auto& c : list) {
      // The point is taken into the piece's own space, where the box starts at minus pivot times
      // size: a pivot of 0.5 and a width of 100 give -50..50. The comparisons are strict, so a
      // point exactly on a shared edge counts for neither piece.
      const engine::Vec2 p = c.transform.Inverse().Apply(design);
      const float x0 = -c.pivot.x * c.size.x, y0 = -c.pivot.y * c.size.y;
      if (p.x > x0 && p.x < x0 + c.size.x && p.y > y0 && p.y < y0 + c.size.y) ++covering;
    }
    return covering;
  }

  // Bound to the root when the fixture is built, so tests that use it must not replace the root as
  // other fixtures' tests do.
  engine::InputRouter router{*root};
  engine::Node* maskNode = nullptr;
  UIMask* mask = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(UIMaskTest, TouchesInsideTheHoleReachTheControlBelowAndOthersAreCaught) {
  mask->SetTarget(root->Find("Start"));
  // The target's box is 320 x 96 around (0, -300), so the hole spans x -160..160 and y -348..-252.
  // It is set by SetTarget itself, before any frame.
  EXPECT_FLOAT_EQ(mask->targetMin.x, -160);
  EXPECT_FLOAT_EQ(mask->targetMax.y, -252);
  struct Case {
    engine::Vec2 at;
    const char* clicked;  // "" = swallowed by the mask
  };
  // (140, -262) is just inside a corner, while (165, -300) and (0, -245) lie 5 and 7 outside the
  // edges. (0, 100) is on the Other button, which must stay silent.
  const std::vector<Case> cases = {
      {{0, -300}, "Start"}, {{140, -262}, "Start"}, {{165, -300}, ""},
      {{0, -245}, ""},      {{0, 100}, ""},         {{-300, 500}, ""},
  };
  for (const Case& c : cases) {
    clicks.clear();
    Tap(c.at);
    EXPECT_EQ(clicks,
              c.clicked[0] ? std::vector<std::string>{c.clicked} : std::vector<std::string>{})
        << c.at.x << ", " << c.at.y;
  }
}

TEST_F(UIMaskTest, DrawsAroundTheHoleOnlyAndEverywhereWithoutATarget) {
  EXPECT_EQ(Coverage({0, -300}), 1) << "no target: one full piece";
  mask->SetTarget(root->Find("Start"));
  EXPECT_EQ(Coverage({0, -300}), 0) << "the hole is clear";
  // The points lie above, left, right and below the hole and near a screen corner. Overlapping
  // pieces would count twice and show as a darker patch.
  for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{-300, -300}, engine::Vec2{300, -300},
                         engine::Vec2{0, -600}, engine::Vec2{-370, 660}})
    EXPECT_EQ(Coverage(p), 1) << p.x << ", " << p.y << ": dimmed exactly once";
}

TEST_F(UIMaskTest, TheHoleFollowsTheTargetAndClosesWhenItIsGone) {
  mask->SetTarget(root->Find("Start"));
  // The mask reads the target's box again on the next frame, which gives y -48..48 here.
  root->Find("Start")->SetPosition({0, 0});
  Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(mask->targetMin.y, -48);
  Tap({0, 0});
  EXPECT_EQ(clicks, std::vector<std::string>{"Start"});

  root->Find("Start")->Destroy();
  Frame(1.0 / 60);
  EXPECT_FALSE(mask->HasHole());
  EXPECT_FALSE(mask->PassesThrough({0, 0}));
}

class MaskCloseTest : public ComponentTest {
 protected:
  // The body comes after the backdrop, so it lies on top and its blocker takes touches within y
  // -200..200. A tap at (0, 500) misses it and lands on the backdrop.
  void SetUp() override {
    panel = root->CreateChild("Panel");
    engine::Node& backdrop = Box(*panel, "Backdrop", {0, 0}, {750, 1334});
    close = &backdrop.Add<MaskClose>();
    Box(*panel, "Body", {0, 0}, {500, 400}).Add<engine::TouchBlocker>();
  }
  engine::InputRouter router{*root};
  engine::Node* panel = nullptr;
  MaskClose* close = nullptr;
};

TEST_F(MaskCloseTest, ATapOnTheBackdropClosesThePanel) {
  int told = 0;
  close->onClose = [&] { ++told; };
  router.Press({0, 500});
  router.Release({0, 500});
  // Closing destroys the backdrop's parent, not just the backdrop, and calls onClose once.
  EXPECT_TRUE(panel->IsDestroyed());
  EXPECT_EQ(told, 1);
}

TEST_F(MaskCloseTest, TouchesOnThePanelOrDraggedOffTheBackdropKeepItOpen) {
  router.Press({0, 0});  // the panel's body
  router.Release({0, 0});
  router.Press({0, 500});
  // The backdrop ends at y 667. The press began on it, so this shows that the release must be on
  // it too.
  router.Move({0, 900});  // off the backdrop's box
  router.Release({0, 900});
  EXPECT_FALSE(panel->IsDestroyed());
}

}  // namespace
}  // namespace gb::test
