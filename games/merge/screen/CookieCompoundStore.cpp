/*
 * Keeps the merge game's key values in Cookie and its saved game in GameDataManager, each method
 * being a single forwarding call. The saved-game calls pass GameType::Compound, so saving, loading
 * and deleting address the same entry.
 */
#include "games/merge/screen/CookieCompoundStore.h"

#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"

namespace gb {

std::string CookieCompoundStore::GetString(std::string_view key) const {
  return Cookie::GetString(key);
}

void CookieCompoundStore::SetString(std::string_view key, std::string_view value) {
  Cookie::SetString(key, value);
}

bool CookieCompoundStore::HasKey(std::string_view key) const {
  return Cookie::HasKey(key);
}

void CookieCompoundStore::SaveGame(const CompoundGameData& data) {
  GameDataManager::SaveData(GameType::Compound, data);
}

std::optional<CompoundGameData> CookieCompoundStore::LoadGame() {
  return GameDataManager::GetData<CompoundGameData>(GameType::Compound);
}

void CookieCompoundStore::DeleteGame() {
  GameDataManager::DeleteData(GameType::Compound);
}

// No GameType goes with this flag, unlike with the saved game, so nothing here ties it to this
// game.
bool CookieCompoundStore::IsLoadData() const {
  return GameDataManager::isLoadData();
}

void CookieCompoundStore::SetLoad(bool load) {
  GameDataManager::SetLoad(load);
}

}  // namespace gb
