/*
 * Keeps the store in one static slot, filled when found empty; replacing it destroys the old
 * store, so references obtained earlier become invalid.
 */
#include "engine/base/Preferences.h"

namespace engine {
namespace {

std::unique_ptr<IPreferences>& Slot() {
  static std::unique_ptr<IPreferences> slot;
  return slot;
}

}  // namespace

IPreferences& MainPreferences() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SqlitePreferences>(SqlitePreferences::DefaultFile());
  return *slot;
}

void SetMainPreferences(std::unique_ptr<IPreferences> preferences) {
  Slot() = std::move(preferences);
}

}  // namespace engine
