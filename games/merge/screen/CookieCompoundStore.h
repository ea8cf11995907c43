#pragma once
// The sliding merge game's stored values in the box's key store and its saved-game file.
#include "games/merge/rules/CompoundStore.h"

namespace gb {

class CookieCompoundStore final : public CompoundStore {
 public:
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;

  void SaveGame(const CompoundGameData& data) override;
  std::optional<CompoundGameData> LoadGame() override;
  void DeleteGame() override;

  bool IsLoadData() const override;
  void SetLoad(bool load) override;
};

}  // namespace gb
