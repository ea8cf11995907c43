/*
 * Keeps one sorted list of references to the games' rows and answers every lookup from it.
 * Registration fills the list in type order, and the finders scan it from the front, returning
 * null when nothing matches. The home's order is a sorted copy, so the list itself stays in type
 * order.
 */
#include "shell/GameCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace gb {
namespace {

using Rows = std::vector<std::reference_wrapper<const GameEntry>>;

// Filled while the program starts, before anything reads it; never destroyed, so a row is still
// found by whatever runs at exit.
Rows& Registered() {
  static auto* rows = new Rows();
  return *rows;
}

}  // namespace

void RegisterGame(const GameEntry& row) {
  Rows& rows = Registered();
  for (const GameEntry& g : rows) {
    if (&g == &row) return;  // the same row reached by two registrations
    // The first row registered wins; this check runs before the naming and the insert, so a
    // refused row changes nothing.
    if (g.type == row.type || g.scene == row.scene) {
      engine::LogError("GameCatalogue: a second row for " + std::string(row.scene) + " refused");
      return;
    }
  }
  if (!row.typeName.empty()) NameGameType(row.type, row.typeName);
  // Inserting before the first greater type keeps the list sorted whatever order the source files'
  // static initialisers run in.
  const auto at =
      std::find_if(rows.begin(), rows.end(), [&](const GameEntry& g) { return g.type > row.type; });
  rows.insert(at, std::cref(row));
}

const Rows& GameCatalogue() {
  return Registered();
}

Rows HomeCards() {
  Rows cards = Registered();
  // Stable, so cards sharing a slot stay in type order.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const GameEntry& a, const GameEntry& b) { return a.homeSlot < b.homeSlot; });
  return cards;
}

const GameEntry* FindGame(GameType type) {
  for (const GameEntry& g : Registered()) {
    if (g.type == type) return &g;
  }
  return nullptr;
}

const GameEntry* FindGameByScene(std::string_view scene) {
  for (const GameEntry& g : Registered()) {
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
  // A negative time reads as 00:00. Otherwise 187 gives 03:07, and 3725 gives 1:02:05, the hours
  // appearing from 3600 on.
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
