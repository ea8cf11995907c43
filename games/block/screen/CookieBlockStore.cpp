/*
 * Forwards the rules' storage calls to the key store and the saved-game manager. Nothing is cached
 * here, so each read asks the store behind it.
 */
#include "games/block/screen/CookieBlockStore.h"

#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"

namespace gb::block {

std::string CookieBlockStore::GetString(std::string_view key) const {
  return Cookie::GetString(key);
}

void CookieBlockStore::SetString(std::string_view key, std::string_view value) {
  Cookie::SetString(key, value);
}

int CookieBlockStore::GetInt(std::string_view key) const {
  return Cookie::GetInt(key);
}

void CookieBlockStore::SetInt(std::string_view key, int value) {
  Cookie::SetInt(key, value);
}

bool CookieBlockStore::HasKey(std::string_view key) const {
  return Cookie::HasKey(key);
}

void CookieBlockStore::DeleteKey(std::string_view key) {
  Cookie::DeleteKey(key);
}

// Saving, loading and deleting must all use the same game type, or they would address different
// saved games.
void CookieBlockStore::SaveGame(const TetrisGameData& data) {
  GameDataManager::SaveData(GameType::Tetris, data);
}

// The result is optional, so the caller must handle having no saved game.
std::optional<TetrisGameData> CookieBlockStore::LoadGame() {
  return GameDataManager::GetData<TetrisGameData>(GameType::Tetris);
}

void CookieBlockStore::DeleteGame() {
  GameDataManager::DeleteData(GameType::Tetris);
}

// This flag and SetLoad take no game type, unlike the saved-game calls above.
bool CookieBlockStore::IsLoadData() const {
  return GameDataManager::isLoadData();
}

void CookieBlockStore::SetLoad(bool load) {
  GameDataManager::SetLoad(load);
}

}  // namespace gb::block
