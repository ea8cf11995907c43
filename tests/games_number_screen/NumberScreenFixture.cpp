/*
 * Puts the number screen into a known state, shoots on it and compares its pictures with the
 * rules' board. OpenNumber sets the seed, the preferences and the saved game before Open builds
 * the scene. TapColumn then shoots, and once the caller has run enough frames for the blocks to
 * land, ExpectPicturesMatchBoard walks the cells.
 */
#include "NumberScreenFixture.h"

#include <cmath>

#include "engine/scene/Label.h"
#include "games/number/rules/NumberDefs.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/KeyGameStore.h"

namespace gb::test {

void NumberScreenTest::OpenNumber(std::uint64_t seed, int coins, const NumberGameData* saved,
                                  bool firstGame) {
  rng.Seed(seed);
  Cookie::SetString(NumberDefs::GuideKey, firstGame ? "0" : "1");
  Cookie::SetString(CookieDefs::GameCoin, std::to_string(coins));
  if (saved != nullptr) KeyGameStore<NumberGameData>(GameType::NumberGame).SaveGame(*saved);
  Open(
      "Number",
      [this] { return std::make_unique<NumberScene>(Services(GameType::NumberGame), &rng); },
      saved != nullptr);
  Frames(0.3);
}

void NumberScreenTest::TapColumn(int col) {
  Press(Launcher(col));
  Release(Launcher(col));
  // Only one frame passes here, so callers run Frames themselves before they look at pictures that
  // move.
  Frames(1.0 / 60.0);
}

void NumberScreenTest::ExpectPicturesMatchBoard() const {
  const NumberBoard& board = Manager().Board();
  const NumberBlocks& pictures = Scene().View().Blocks();
  std::size_t blocks = 0;
  for (int r = 0; r < NumberDefs::RowCount; ++r) {
    for (int c = 0; c < NumberDefs::ColCount; ++c) {
      const Block& b = board.At(r, c);
      if (b.Empty()) continue;
      // Counted so that a picture left behind by a block that is gone shows up as a surplus in the
      // last check.
      ++blocks;
      engine::Node* node = pictures.NodeOf(b.id);
      ASSERT_NE(node, nullptr) << r << "x" << c;
      const engine::Vec2 at = NumberLayout::CellCentre(r, c);
      // The x and y errors together must stay under one unit, so a block still on its way to the
      // cell fails.
      EXPECT_LT(std::abs(node->Position().x - at.x) + std::abs(node->Position().y - at.y), 1.0f)
          << r << "x" << c << " " << node->Name();
      if (!b.isCoin) {
        EXPECT_EQ(node->Find("Num")->Get<engine::Label>()->Text(), std::to_string(b.Point));
        // A tree dump names each block by what it shows and where.
        EXPECT_EQ(node->Name(), "Point" + std::to_string(b.Point) + "  " + std::to_string(r) + "x" +
                                    std::to_string(c));
      }
    }
  }
  // Plus the waiting block.
  EXPECT_EQ(pictures.Count(), blocks + (Manager().WaitingId() != 0 ? 1 : 0));
}

}  // namespace gb::test
