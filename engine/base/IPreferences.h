#pragma once
// A flat, persistent map from key strings to small typed values. Values remember whether they were
// written as a string, an integer or a float; reading a missing key gives ""/0/0.0f.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PreferenceType { String, Int, Float };

class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual int GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual float GetFloat(std::string_view key) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // The form the value was written in; nullopt for a missing key.
  virtual std::optional<PreferenceType> TypeOf(std::string_view key) const = 0;
  // Runs `writes` (calls to the setters above) as one change on disk: one commit instead of one
  // per value, and after a crash either all of them or none.
  virtual void WriteTogether(const std::function<void()>& writes) { writes(); }
};

}  // namespace engine
