#pragma once
// The block puzzle's stored values in the box's key store and its saved-game file.
#include "games/block/rules/BlockStore.h"

namespace gb::block {

class CookieBlockStore final : public BlockStore {
 public:
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

  void SaveGame(const TetrisGameData& data) override;
  std::optional<TetrisGameData> LoadGame() override;
  void DeleteGame() override;

  bool IsLoadData() const override;
  void SetLoad(bool load) override;
};

}  // namespace gb::block
