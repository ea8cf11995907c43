#pragma once
// The stored values the block puzzle reads and writes: keys of the key store and its saved game.
// The screen wires it to the key store and the game data files; tests keep it in memory.
#include <optional>
#include <string>
#include <string_view>

#include "games/block/rules/TetrisGameData.h"

namespace gb::block {

namespace keys {
inline constexpr std::string_view CookieGuide = "CookieGuide";  // integer store
inline constexpr std::string_view CookieScore = "CookieScore";
inline constexpr std::string_view CookieHighestScore = "CookieHighestScore";
inline constexpr std::string_view CookieRevive = "CookieRevive";
inline constexpr std::string_view GameCoin = "GameCoin";
}  // namespace keys

class BlockStore {
 public:
  virtual ~BlockStore() = default;

  virtual std::string GetString(std::string_view key) const = 0;  // "" when absent
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual int GetInt(std::string_view key) const = 0;  // 0 when absent
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // The saved game of GameType::Tetris; nullopt when absent or unreadable.
  virtual void SaveGame(const TetrisGameData& data) = 0;
  virtual std::optional<TetrisGameData> LoadGame() = 0;
  virtual void DeleteGame() = 0;

  // The flag the home screen sets when the player chooses to continue the saved game.
  virtual bool IsLoadData() const = 0;
  virtual void SetLoad(bool load) = 0;
};

// A stored decimal integer; absent reads as 0, text that is not one as 0 with an error line.
int ReadStoredInt(const BlockStore& store, std::string_view key);

}  // namespace gb::block
