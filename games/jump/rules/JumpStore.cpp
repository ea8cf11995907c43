/*
 * Saves an empty object and accepts whatever JSON it is given on loading.
 */
#include "games/jump/rules/JumpStore.h"

#include <nlohmann/json.hpp>

namespace gb {

nlohmann::json JumpNoSave::ToJson() const {
  return nlohmann::json::object();
}

std::optional<JumpNoSave> JumpNoSave::FromJson(const nlohmann::json&) {
  return JumpNoSave{};
}

}  // namespace gb
