// The game catalogue: every game has one row, scene names and slots are unique, and every
// module's templates folder is in the resource store.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "shell/GameCatalogue.h"

namespace gb {
namespace {

TEST(GameCatalogue, EveryGameHasOneRowWithUniqueSceneAndSlot) {
  std::set<std::string_view> scenes;
  std::set<int> slots;
  for (int t = static_cast<int>(GameType::NumberGame); t <= static_cast<int>(GameType::Jump); ++t) {
    const auto type = static_cast<GameType>(t);
    const GameEntry* entry = FindGame(type);
    ASSERT_NE(entry, nullptr) << GameTypeName(type);
    EXPECT_EQ(entry->type, type);
    EXPECT_TRUE(scenes.insert(entry->scene).second) << entry->scene;
    EXPECT_TRUE(slots.insert(entry->homeSlot).second) << GameTypeName(type);
    EXPECT_EQ(FindGameByScene(entry->scene), entry);
  }
  EXPECT_EQ(GameCatalogue().size(), scenes.size());
  EXPECT_EQ(FindGame(GameType::None), nullptr);
  EXPECT_FALSE(scenes.count("Home"));
}

TEST(GameCatalogue, CodesAndKeysFollowTheBoxsTables) {
  // "lastGame" codes are not the GameType numbers.
  EXPECT_EQ(FindGame(GameType::NumberGame)->lastGameCode, "0");
  EXPECT_EQ(FindGame(GameType::Tetris)->lastGameCode, "1");
  EXPECT_EQ(FindGame(GameType::PopStar)->lastGameCode, "2");
  EXPECT_EQ(FindGame(GameType::Compound)->lastGameCode, "3");
  EXPECT_EQ(FindGame(GameType::Klotski)->lastGameCode, "4");
  EXPECT_TRUE(FindGame(GameType::Jump)->lastGameCode.empty());
  // Each advert game is named by one game only.
  std::set<int> adGames;
  for (const GameEntry& g : GameCatalogue()) {
    if (g.adGame) {
      EXPECT_TRUE(adGames.insert(static_cast<int>(*g.adGame)).second) << g.scene;
    }
  }
  EXPECT_NE(FindGame(GameType::NumberGame)->bestKey, FindGame(GameType::PopStar)->bestKey);
}

TEST(GameCatalogue, EveryGameWithAScreenShipsItsModulesTemplates) {
  const std::filesystem::path source = GB_SOURCE_DIR;
  int screens = 0;
  for (const GameEntry& g : GameCatalogue()) {
    if (!std::filesystem::exists(source / "games" / std::string(g.folder) / "screen")) continue;
    ++screens;
    EXPECT_TRUE(std::filesystem::is_directory(source / "assets" / "BuildOut" /
                                              std::string(g.module) / "Templates"))
        << g.scene;
  }
  EXPECT_GE(screens, 2);  // at least the block puzzle and the sliding merge
}

// The sliding-tile puzzle posts solve times: its row says so, and the ranking shows them as times.
TEST(GameCatalogue, TimesAreRankedAndShownAsTimes) {
  EXPECT_EQ(FindGame(GameType::Klotski)->scoreForm, ScoreForm::Seconds);
  EXPECT_EQ(FindGame(GameType::Compound)->scoreForm, ScoreForm::Points);
  const struct {
    ScoreForm form;
    int score;
    const char* shown;
  } cases[] = {
      {ScoreForm::Points, 300, "300"},   {ScoreForm::Seconds, 300, "05:00"},
      {ScoreForm::Seconds, 59, "00:59"}, {ScoreForm::Seconds, 3725, "1:02:05"},
      {ScoreForm::Seconds, -4, "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScoreText(c.form, c.score), c.shown) << c.score;
}

}  // namespace
}  // namespace gb
