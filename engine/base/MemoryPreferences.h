#pragma once
// Preferences that live only as long as the object: for tests, and the fallback when the durable
// store cannot be opened.
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/base/IPreferences.h"

namespace engine {

class MemoryPreferences final : public IPreferences {
 public:
  using Value = std::variant<std::string, int, float>;  // index order matches PreferenceType

  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  float GetFloat(std::string_view key) const override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::optional<PreferenceType> TypeOf(std::string_view key) const override;

  void Put(std::string_view key, Value value);
  // The value under `key` as written; null when absent.
  const Value* Find(std::string_view key) const;
  std::size_t Count() const { return values_.size(); }
  void ForEach(const std::function<void(std::string_view, const Value&)>& visit) const;

 private:
  // Together with equal_to<>, the is_transparent tag lets find() take a string_view without
  // building a string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  T Read(std::string_view key, PreferenceType wanted) const;

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

}  // namespace engine
