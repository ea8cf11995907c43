/*
 * Keeps the table from type name to builder, filled with the built-in types on first use, so a
 * registration under a built-in name replaces it whenever it comes.
 */
#include "engine/scene/ComponentFactory.h"

#include <map>

#include "engine/scene/TemplateBuiltins.h"

namespace engine {
namespace {

using Registry = std::map<std::string, ComponentBuilder, std::less<>>;

Registry& Types() {
  static Registry types = [] {
    Registry builtins;
    // Writes to the local map, since going through Types() here would re-enter the static's own
    // initialisation.
    RegisterBuiltinComponentTypes([&builtins](std::string name, ComponentBuilder builder) {
      builtins[std::move(name)] = std::move(builder);
    });
    return builtins;
  }();
  return types;
}

}  // namespace

void RegisterComponentType(std::string name, ComponentBuilder builder) {
  if (!builder) return;
  Types()[std::move(name)] = std::move(builder);
}

// The pointer stays valid across later registrations; one under the same name changes the builder
// it points to.
const ComponentBuilder* FindComponentType(std::string_view name) {
  auto& types = Types();
  auto it = types.find(name);
  return it == types.end() ? nullptr : &it->second;
}

std::vector<std::string> RegisteredComponentTypes() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Types()) names.push_back(name);
  return names;
}

}  // namespace engine
