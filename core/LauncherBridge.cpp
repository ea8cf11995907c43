/*
 * Turns a class table into running managers in three passes: create, register, initialise. Start
 * runs them on the main registry, keeps the resulting list in a function-local static that
 * Managers reads, and then starts the game. The passes must stay in this order, since each works
 * on the complete result of the one before.
 */
#include "core/LauncherBridge.h"

#include <exception>

#include "core/App.h"
#include "core/LogDebug.h"
// Linking the launcher links the core managers, so discovery always finds them.
#include "core/EventManager.h"
#include "core/LogManager.h"

namespace gb {
namespace {

std::vector<IManager*>& LastManagers() {
  static std::vector<IManager*> managers;
  return managers;
}

}  // namespace

void LauncherBridge::Start(bool /*isHotfix*/) {
  // Stored before InitGame, so code run from there already sees the new list through Managers.
  LastManagers() = StartManagers(ClassRegistry::Main());
  App::Inst().InitGame();
}

std::vector<IManager*> LauncherBridge::StartManagers(const ClassRegistry& registry) {
  std::vector<IManager*> managers = DiscoverManagers(registry);
  RegisterClasses(registry, managers);
  InitManagers(managers);
  return managers;
}

const std::vector<IManager*>& LauncherBridge::Managers() {
  return LastManagers();
}

// A class that fails to come up is reported and skipped; the others still start.
std::vector<IManager*> LauncherBridge::DiscoverManagers(const ClassRegistry& registry) {
  std::vector<IManager*> managers;
  for (const ClassInfo& type : registry.Classes()) {
    // Classes without this function are not managers; they only take part in registration.
    if (!type.ManagerInstance) continue;
    try {
      managers.push_back(&type.ManagerInstance());
    } catch (const std::exception& failure) {
      LogDebug::LogError(failure.what());
    } catch (...) {
      LogDebug::LogError("unknown failure while creating manager " + type.Name);
    }
  }
  return managers;
}

void LauncherBridge::RegisterClasses(const ClassRegistry& registry,
                                     const std::vector<IManager*>& managers) {
  // Registry order matters: in ManagerBase, a later class with the same tag replaces the earlier
  // one.
  for (const ClassInfo& type : registry.Classes())
    for (IManager* manager : managers) manager->CheckType(type);
}

void LauncherBridge::InitManagers(const std::vector<IManager*>& managers) {
  // Runs after all registration, so an Init may look up any registered class.
  for (IManager* manager : managers) manager->Init({});
}

}  // namespace gb
