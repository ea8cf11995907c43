/*
 * Keeps typed values in a hash map, each a variant whose index doubles as its PreferenceType. The
 * setters go through Put, which replaces value and type together, and the typed getters go through
 * Read, which answers only when the stored type is the one asked for. Nothing is converted between
 * types.
 */
#include "engine/base/MemoryPreferences.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string_view TypeName(PreferenceType t) {
  switch (t) {
    case PreferenceType::String:
      return "string";
    case PreferenceType::Int:
      return "integer";
    case PreferenceType::Float:
      return "float";
  }
  return "?";
}

}  // namespace

// A value read in another form than it was written is a caller's mistake or a hand-edited store:
// answer the missing-key default and say so, rather than guess a conversion.
template <class T>
T MemoryPreferences::Read(std::string_view key, PreferenceType wanted) const {
  // After SetInt("x", 5), GetString("x") finds index 1, logs that an integer was read as a string
  // and returns an empty string. A missing key gives the same default without logging.
  auto it = values_.find(key);
  if (it == values_.end()) return T{};
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  // This cast holds only while the variant's order matches the enum's.
  auto stored = static_cast<PreferenceType>(it->second.index());
  LogError("preference \"" + std::string(key) + "\" was written as " +
           std::string(TypeName(stored)) + ", read as " + std::string(TypeName(wanted)) +
           "; using the default");
  return T{};
}

std::string MemoryPreferences::GetString(std::string_view key) const {
  return Read<std::string>(key, PreferenceType::String);
}
int MemoryPreferences::GetInt(std::string_view key) const {
  return Read<int>(key, PreferenceType::Int);
}
float MemoryPreferences::GetFloat(std::string_view key) const {
  return Read<float>(key, PreferenceType::Float);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}
void MemoryPreferences::SetInt(std::string_view key, int value) {
  Put(key, value);
}
void MemoryPreferences::SetFloat(std::string_view key, float value) {
  Put(key, value);
}

// Visits in no particular order. The callback must not add or delete keys, since that can
// invalidate the iteration.
void MemoryPreferences::ForEach(
    const std::function<void(std::string_view, const Value&)>& visit) const {
  for (const auto& [key, value] : values_) visit(key, value);
}

void MemoryPreferences::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    // The key is copied into a string only when it is new; lookups work on the view itself.
    values_.emplace(std::string(key), std::move(value));
  }
}

// The pointer stays valid while other keys are added, but not once this key is deleted or the
// store cleared.
const MemoryPreferences::Value* MemoryPreferences::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPreferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MemoryPreferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPreferences::DeleteAll() {
  values_.clear();
}

std::optional<PreferenceType> MemoryPreferences::TypeOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return static_cast<PreferenceType>(it->second.index());
}

}  // namespace engine
