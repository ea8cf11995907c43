/*
 * Forwards a game's storage calls to the shared key store, the saved-game files and a purse. It
 * caches nothing, so stores made for the same game see each other's changes at once.
 */
#pragma once
// A game's GameStore on the box's key store and its saved-game file "<GameType>.gd".
#include "core/SharedTypes.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"
#include "persistence/GameStore.h"

namespace gb {

template <class Record>
class KeyGameStore : public GameStore<Record> {
 public:
  // `purse` is the one the game's services hold (GameServices::CoinPurse).
  explicit KeyGameStore(GameType game, Purse& purse = BoxPurse()) : game_(game), purse_(purse) {}

  std::string GetString(std::string_view key) const override { return Cookie::GetString(key); }
  void SetString(std::string_view key, std::string_view value) override {
    Cookie::SetString(key, value);
  }
  bool HasKey(std::string_view key) const override { return Cookie::HasKey(key); }
  void DeleteKey(std::string_view key) override { Cookie::DeleteKey(key); }
  int GetInt(std::string_view key) const override { return Cookie::GetInt(key); }
  void SetInt(std::string_view key, int value) override { Cookie::SetInt(key, value); }

  // The purse is borrowed, not owned, and must outlive this store.
  Purse& CoinPurse() override { return purse_; }

  bool SaveGame(const Record& record) override { return GameDataManager::SaveData(game_, record); }
  std::optional<Record> LoadGame() override { return GameDataManager::GetData<Record>(game_); }
  void DeleteGame() override { GameDataManager::DeleteData(game_); }
  // Tests presence without reading, so a damaged file still counts here until LoadGame rejects it
  // and moves it aside.
  bool HasGame() const override { return GameDataManager::ExistData(game_); }

  // The flag is one static shared by all games, not kept per game_, so setting it through one
  // store shows in the others.
  bool IsLoadData() const override { return GameDataManager::isLoadData(); }
  void SetLoad(bool load) override { GameDataManager::SetLoad(load); }

 private:
  GameType game_;
  Purse& purse_;
};

}  // namespace gb
