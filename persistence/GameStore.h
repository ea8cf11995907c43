#pragma once
// The stored values a game's rules read and write: keys of the box's key store and the game's own
// saved-game file. Rules hold a GameStore<TheirRecord>&; the screen gives them a KeyGameStore (the
// real key store and data files, persistence/KeyGameStore.h), tests and bots a MemoryGameStore
// (persistence/MemoryGameStore.h).
//
// Numbers kept as text go through one rule for the whole box (StoredInt): surrounding blanks and a
// leading "+" are accepted, values beyond the 32-bit range are clamped, anything else reads as 0
// with a log line — and a misread value is never written back by the reader.
#include <optional>
#include <string>
#include <string_view>

#include "persistence/Purse.h"
#include "persistence/StoredNumber.h"

namespace gb {

template <class Record>
class GameStore {
 public:
  virtual ~GameStore() = default;

  virtual std::string GetString(std::string_view key) const = 0;  // "" when absent
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // The key store's integer values (a type of their own beside the texts), 0 when absent.
  virtual int GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;

  // A number kept as decimal text (coins, best scores), read by the box's one rule.
  int GetStringAsInt(std::string_view key) const { return StoredInt(key, GetString(key)); }
  void SetStringInt(std::string_view key, long long value) {
    SetString(key, std::to_string(value));
  }

  // The box's coin purse, the only way a game changes it.
  virtual Purse& CoinPurse() = 0;

  // The game's saved record; nullopt when absent or not a valid record (logged by the reader).
  virtual bool SaveGame(const Record& record) = 0;
  virtual std::optional<Record> LoadGame() = 0;
  virtual void DeleteGame() = 0;
  virtual bool HasGame() const = 0;

  // The continue flag the home sets when the player chooses to continue a saved game.
  virtual bool IsLoadData() const = 0;
  virtual void SetLoad(bool load) = 0;
};

}  // namespace gb
