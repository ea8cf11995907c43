// Where cells sit and how blocks look: the layout's cell centres and the column under a point, the
// block picture of each value and the scale of its number.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "games/number/screen/BlockLook.h"
#include "games/number/screen/NumberLayout.h"

namespace gb {
namespace {

TEST(NumberLayout, CellCentresFollowTheBoardsPaddingAndSpacing) {
  EXPECT_NEAR(NumberLayout::BlockSize, 109.2f, 1e-3);
  const engine::Vec2 first = NumberLayout::CellCentre(0, 0);
  EXPECT_NEAR(first.x, -230.4f, 1e-3);
  EXPECT_NEAR(first.y, 405.4f, 1e-3);
  const engine::Vec2 launcher = NumberLayout::CellCentre(7, 2);
  EXPECT_NEAR(launcher.x, 0.0f, 1e-3);
  EXPECT_NEAR(launcher.y, 405.4f - 7 * 116.4f, 1e-2);
}

TEST(NumberLayout, ColumnUnderAPointSplitsHalfwayBetweenCells) {
  struct Case {
    float x;
    int col;
  };
  const Case cases[] = {{-375, 0},  {-230.4f, 0}, {-173.0f, 0}, {-172.0f, 1}, {0, 2},
                        {57.0f, 2}, {58.0f, 3},   {230.4f, 4},  {375, 4}};
  for (const Case& c : cases) EXPECT_EQ(NumberLayout::ColumnAt(c.x), c.col) << c.x;
  EXPECT_EQ(NumberLayout::CellAt({-230.4f, 405.4f}), (NumberCell{0, 0}));
  EXPECT_EQ(NumberLayout::CellAt(NumberLayout::CellCentre(6, 4)), (NumberCell{6, 4}));
  EXPECT_FALSE(NumberLayout::CellAt(NumberLayout::CellCentre(7, 2)));  // the launcher row
  EXPECT_FALSE(NumberLayout::CellAt({0, 600}));
}

TEST(NumberBlockLook, PicturesAndNumberScalesByValue) {
  struct Case {
    int point;
    int picture;
    float scaleX;
  };
  const Case cases[] = {{2, 0, 0.8f},      {4, 1, 0.8f},      {512, 8, 0.8f},
                        {1024, 9, 0.72f},  {8192, 12, 0.72f}, {16384, 13, 0.6f},
                        {32768, 14, 0.6f}, {65536, 14, 0.6f}, {131072, 14, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_EQ(BlockLook::PictureIndex(c.point), c.picture) << c.point;
    EXPECT_FLOAT_EQ(BlockLook::TextScaleX(c.point), c.scaleX) << c.point;
  }
}

// Every text of the game's own table is there in all fourteen languages.
TEST(NumberTexts, OwnTableHasEveryLanguage) {
  std::ifstream in(GB_SOURCE_DIR "/assets/BuildOut/Number/Data/texts.json");
  const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(rows.is_array());
  const char* codes[] = {"CN", "EN", "JP", "KO", "FR", "DE", "RU",
                         "EL", "VI", "ES", "IT", "TR", "TW", "TH"};
  for (const auto& row : rows) {
    for (const char* code : codes) {
      EXPECT_FALSE(row.value(code, "").empty()) << row.value("StringKey", "?") << " " << code;
    }
  }
  EXPECT_GE(rows.size(), 7u);  // the tap tip, the gift title and five praise words
}

}  // namespace
}  // namespace gb
