#pragma once
// A GameStore kept in memory, for tests and bots.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/GameStore.h"

namespace gb {

// Everything in memory; the record goes through its JSON form, as on disk, so a test sees what a
// relaunch would restore.
template <class Record>
class MemoryGameStore final : public GameStore<Record> {
 public:
  std::string GetString(std::string_view key) const override {
    auto it = keys_.find(std::string(key));
    return it == keys_.end() ? std::string() : it->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    keys_[std::string(key)] = std::string(value);
  }
  bool HasKey(std::string_view key) const override {
    return keys_.count(std::string(key)) != 0 || ints_.count(std::string(key)) != 0;
  }
  void DeleteKey(std::string_view key) override {
    keys_.erase(std::string(key));
    ints_.erase(std::string(key));
  }
  int GetInt(std::string_view key) const override {
    auto it = ints_.find(std::string(key));
    return it == ints_.end() ? 0 : it->second;
  }
  void SetInt(std::string_view key, int value) override { ints_[std::string(key)] = value; }

  // The purse among these keys, by the box's rule.
  StorePurse<MemoryGameStore>& CoinPurse() override { return purse_.Of(*this); }

  bool SaveGame(const Record& record) override {
    saved_ = record.ToJson().dump();
    ++saves;
    return true;
  }
  std::optional<Record> LoadGame() override {
    if (!saved_) return std::nullopt;
    auto json = nlohmann::json::parse(*saved_, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return Record::FromJson(json);
  }
  void DeleteGame() override { saved_.reset(); }
  bool HasGame() const override { return saved_.has_value(); }

  bool IsLoadData() const override { return load_; }
  void SetLoad(bool load) override { load_ = load; }

  // For tests: the saved record's JSON text, if any, and how many saves were made.
  const std::optional<std::string>& SavedText() const { return saved_; }
  void SetSavedText(std::string text) { saved_ = std::move(text); }
  int saves = 0;

 private:
  StorePurse<MemoryGameStore> purse_;
  std::map<std::string, std::string, std::less<>> keys_;
  std::map<std::string, int, std::less<>> ints_;
  std::optional<std::string> saved_;
  bool load_ = false;
};

}  // namespace gb
