#pragma once
// The stored values the sliding merge game reads and writes: keys of the key store and its saved
// game. The screen wires it to the key store and the game data files; tests keep it in memory.
#include <optional>
#include <string>
#include <string_view>

#include "games/merge/rules/CompoundGameData.h"

namespace gb {

class CompoundStore {
 public:
  virtual ~CompoundStore() = default;

  virtual std::string GetString(std::string_view key) const = 0;  // "" when absent
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  // The saved game of GameType::Compound; nullopt when absent or unreadable.
  virtual void SaveGame(const CompoundGameData& data) = 0;
  virtual std::optional<CompoundGameData> LoadGame() = 0;
  virtual void DeleteGame() = 0;

  // The continue flag the home screen sets when the player chooses to continue.
  virtual bool IsLoadData() const = 0;
  virtual void SetLoad(bool load) = 0;
};

// A stored decimal integer; text that is not one reads as 0 with an error line.
int ReadStoredInt(const CompoundStore& store, std::string_view key);

}  // namespace gb
