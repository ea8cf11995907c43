/*
 * Puts the star screen into a known state, either by seeding the random source or by writing a
 * hand-drawn board to the saved game and continuing it. The lookups go from a cell through the
 * rules' board to a star id and then to its picture, so they need an open scene.
 */
#include "tests/games_star_screen/StarScreenFixture.h"

#include <cmath>

#include "games/star/screen/StarLook.h"
#include "persistence/GameDataManager.h"

namespace gb::test {

void StarScreenTest::OpenStar(std::uint64_t seed, bool continueSaved) {
  rng.Seed(seed);
  // The scene draws from the fixture's generator through a pointer, so the seed is set first. The
  // factory clears the service record, so counts start again with each scene.
  Open(
      "PopStar",
      [this] {
        services = ServicesRecord{};
        return std::make_unique<PopStarScene>(Services(GameType::PopStar), &rng);
      },
      continueSaved);
}

void StarScreenTest::OpenSaved(const std::vector<std::string>& rowsTopFirst, int level, int score,
                               int target, bool failed) {
  StarGameData data;
  data.CurLevel = level;
  data.CurScore = score;
  data.CurTarget = target;
  data.isFailed = failed;
  const int top = static_cast<int>(rowsTopFirst.size()) - 1;
  for (int line = top; line >= 0; --line) {
    const std::string& text = rowsTopFirst[static_cast<std::size_t>(line)];
    for (int col = 0; col < static_cast<int>(text.size()); ++col) {
      const auto at = std::string("RYBGP").find(text[static_cast<std::size_t>(col)]);
      if (at == std::string::npos) continue;
      data.StarData.push_back({top - line, col, static_cast<StarColor>(at)});
    }
  }
  ASSERT_TRUE(GameDataManager::SaveData(GameType::PopStar, data));
  OpenStar(1, true);
}

engine::Node* StarScreenTest::Star(StarCell cell) const {
  const StarId id = Manager().Board().At(cell);
  return id == 0 ? nullptr : Scene().View().Pieces().StarNode(id);
}

void StarScreenTest::TapCell(StarCell cell) {
  const engine::Vec2 at = star_look::getPositionByIndex(cell);
  Press(at);
  Release(at);
  // Runs a single frame; pops and falls take longer, so callers advance further before checking
  // the outcome.
  Frames(1.0 / 60.0);
}

engine::Node* StarScreenTest::PopLayerChild(std::string_view name) const {
  engine::Node* layer = SceneRoot().Find("PopStar/PopLayer");
  if (layer == nullptr) return nullptr;
  for (const auto& child : layer->Children()) {
    // A closed panel may still be listed as a child after being marked destroyed.
    if (child->Name() == name && !child->IsDestroyed()) return child.get();
  }
  return nullptr;
}

void StarScreenTest::ExpectPicturesMatchBoard() const {
  const StarBoard& board = Manager().Board();
  // Equal counts rule out leftover pictures, which the loop over the board's stars would miss.
  // Call this once movement has settled, as positions must agree within half a unit.
  EXPECT_EQ(Scene().View().Pieces().Count(), static_cast<std::size_t>(board.Count()));
  for (const BlockStar& s : board.Stars()) {
    engine::Node* node = Scene().View().Pieces().StarNode(s.Id);
    ASSERT_NE(node, nullptr);
    const engine::Vec2 want = star_look::getPositionByIndex(s.Cell);
    EXPECT_NEAR(node->Position().x, want.x, 0.5) << s.Cell.Row << "," << s.Cell.Col;
    EXPECT_NEAR(node->Position().y, want.y, 0.5) << s.Cell.Row << "," << s.Cell.Col;
  }
}

}  // namespace gb::test
