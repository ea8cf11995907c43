#include "shell/GameCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "persistence/CookieDefs.h"
#include "shell/ShellLook.h"

namespace gb {
namespace {

constexpr std::array<GameEntry, 6> kGames = {{
    {
        .type = GameType::NumberGame,
        .scene = "Number",
        .module = "Number",
        .folder = "number",
        .nameKey = "Game3",
        .cardArt = "Game_Number",
        .accent = look::kAccentNumber,
        .homeSlot = 2,
        .lookIndex = 0,
        .bestKey = CookieDefs::NumberHightestScore,
        .adGame = AdGameType::NumberGame,
        .lastGameCode = "0",
        .gameMusic = {"Number", "number_bg", 0.4f},
        .failFreeCoins = false,
        .failHomeAsks = false,
    },
    {
        .type = GameType::PopStar,
        .scene = "PopStar",
        .module = "PopStar",
        .folder = "star",
        .nameKey = "Game2",
        .cardArt = "Game_PopStar",
        .accent = look::kAccentStar,
        .homeSlot = 1,
        .lookIndex = 0,
        .bestKey = CookieDefs::PopStarHightestScore,
        .adGame = AdGameType::PopStar,
        .lastGameCode = "2",
        .gameMusic = {"PopStar", "StarBg"},
    },
    {
        .type = GameType::Tetris,
        .scene = "Startup",
        .module = "Tetris",
        .folder = "block",
        .nameKey = "Game1",
        .cardArt = "Game_Tetris",
        .accent = look::kAccentBlock,
        .homeSlot = 0,
        .lookIndex = 0,
        .bestKey = CookieDefs::CookieHighestScore,
        .adGame = AdGameType::Tetris,
        .lastGameCode = "1",
        .boardMusic = true,
    },
    {
        .type = GameType::Compound,
        .scene = "Compound",
        .module = "Compound",
        .folder = "merge",
        .nameKey = "Game4",
        .cardArt = "Game_Compound",
        .accent = look::kAccentMerge,
        .homeSlot = 3,
        .lookIndex = 1,
        .bestKey = CookieDefs::CompoundHighestScore,
        .adGame = AdGameType::Compound,
        .lastGameCode = "3",
    },
    {
        .type = GameType::Klotski,
        .scene = "Klotski",
        .module = "Klotski",
        .folder = "sliding",
        .nameKey = "NumberPuzzle",
        .cardArt = "Game_Klotski",
        .accent = look::kAccentSliding,
        .homeSlot = 4,
        .lookIndex = 2,
        .adGame = AdGameType::Klotski,
        .lastGameCode = "4",
        .scoreForm = ScoreForm::Seconds,
    },
    {
        .type = GameType::Jump,
        .scene = "Jump",
        .module = "Jump",
        .folder = "jump",
        .nameKey = "Solitaire",
        .cardArt = "Game_Jump",
        .accent = look::kAccentJump,
        .homeSlot = 5,
        .lookIndex = 0,
        .bestKey = "JumpBest",
    },
}};

}  // namespace

std::span<const GameEntry> GameCatalogue() {
  return kGames;
}

const GameEntry* FindGame(GameType type) {
  for (const GameEntry& g : kGames) {
    if (g.type == type) return &g;
  }
  return nullptr;
}

const GameEntry* FindGameByScene(std::string_view scene) {
  for (const GameEntry& g : kGames) {
    if (g.scene == scene) return &g;
  }
  return nullptr;
}

int LookIndexOf(GameType type) {
  const GameEntry* entry = FindGame(type);
  return entry != nullptr ? entry->lookIndex : 0;
}

MusicCue HomeMusic(ChannelType channel) {
  if (channel == ChannelType::PopStar) return {"PopStar", "StarBg"};
  return {"Tetris", "HomeBG"};
}

std::string ScoreText(ScoreForm form, int score) {
  if (form == ScoreForm::Points) return std::to_string(score);
  const int seconds = std::max(score, 0);
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  }
  return text;
}

}  // namespace gb
