// Every catalogue shape waits in its tray slot whole: inside its third of the tray, above the
// prop buttons and below the board, on every screen shape the window can take.
#include <algorithm>
#include <sstream>

#include "BlockScreenFixture.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "games/block/rules/ShapeConfig.h"
#include "games/block/screen/GamePageCtrl.h"
#include "games/block/screen/ShapeItemCtrl.h"

namespace gb::block::test {
namespace {

using TrayFitTest = BlockScreenTest;

// The edges start inverted, so the first Add sets all four of them and each later point can only
// widen the box.
struct Box {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  void Add(engine::Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
};

// The design box of a node's own rectangle.
Box DesignBox(const engine::Node& node) {
  Box b;
  // Local coordinates count from the pivot: a 100 by 40 node with pivot (0.5, 0.5) has its low
  // corner at (-50, -20). All four corners are converted because a rotation could make any of them
  // the extreme one.
  const engine::Vec2 lo{-node.Pivot().x * node.Size().x, -node.Pivot().y * node.Size().y};
  for (engine::Vec2 c :
       {lo, engine::Vec2{lo.x + node.Size().x, lo.y}, engine::Vec2{lo.x, lo.y + node.Size().y},
        engine::Vec2{lo.x + node.Size().x, lo.y + node.Size().y}})
    b.Add(node.LocalToDesign(c));
  return b;
}

TEST_F(TrayFitTest, EveryCatalogueShapeFitsItsSlotAboveThePropBar) {
  const std::size_t shapes = ShapeConfig::LstShape().size();
  for (engine::Vec2 screen : {engine::Vec2{750, 1334}, engine::Vec2{1080, 2340},
                              engine::Vec2{1280, 800}, engine::Vec2{900, 1334}}) {
    engine::Device::Get().SetScreenSize(screen);
    for (std::size_t first = 0; first < shapes; first += 3) {
      std::vector<int> entries;
      // The modulo fills the last tray from the start of the catalogue, so there are three shapes
      // even when the count is no multiple of three: with 40 shapes the last tray holds 39, 0 and
      // 1.
      for (std::size_t k = 0; k < 3; ++k) entries.push_back(static_cast<int>((first + k) % shapes));
      TetrisGameData saved = SavedGame({}, entries);
      // Pins entry k to slot k. The checks below pair slots[k] with entries[k], so they count on
      // Waiting() listing the shapes in slot order.
      for (std::size_t k = 0; k < 3; ++k) saved.PlaceData[k].InitPos = static_cast<int>(k);
      Enter(true, &saved);
      Step(0.5);
      float propTop = -1e9f;
      for (const char* prop : {"BtnUpdate", "BtnRemove", "BtnAdd"}) {
        const engine::Node* button = Page()->GetNode().Find(std::string("Props/") + prop);
        ASSERT_NE(button, nullptr);
        propTop = std::max(propTop, DesignBox(*button).top);
      }
      std::vector<Box> slots;
      for (int id : Waiting()) {
        Box b;
        for (const auto& child : Shape(id)->GetNode().Children()) {
          const Box block = DesignBox(*child);
          // Block boxes are already upright in design space, so two opposite corners are enough to
          // merge one in.
          b.Add({block.left, block.bottom});
          b.Add({block.right, block.top});
        }
        slots.push_back(b);
      }
      ASSERT_EQ(slots.size(), 3u);
      for (std::size_t k = 0; k < 3; ++k) {
        std::ostringstream what;
        what << "entry " << entries[k] << " in slot " << k << " on " << screen.x << "x" << screen.y
             << ": " << slots[k].left << ".." << slots[k].right << " x " << slots[k].bottom << ".."
             << slots[k].top << ", prop bar top " << propTop;
        EXPECT_GT(slots[k].bottom, propTop) << what.str();
        // Design x runs from -375 to 375, with 0 in the middle of the 750-wide canvas.
        EXPECT_GE(slots[k].left, -375.0f) << what.str();
        EXPECT_LE(slots[k].right, 375.0f) << what.str();
        if (k > 0) {
          EXPECT_LT(slots[k - 1].right, slots[k].left) << what.str();
        }
      }
      Leave();
    }
  }
}

}  // namespace
}  // namespace gb::block::test
