#pragma once
// Brings the managers to life when the block puzzle is entered: finds them among the registered
// classes, registers every class with every manager, initialises them, then starts the game.
#include <vector>

#include "core/ClassRegistry.h"
#include "core/IManager.h"

namespace gb {

class LauncherBridge {
 public:
  // `isHotfix` is always false in this box.
  static void Start(bool isHotfix);

  // The same sequence over a given table, without the final App.InitGame.
  static std::vector<IManager*> StartManagers(const ClassRegistry& registry);

  // The managers of the last Start, in discovery order.
  static const std::vector<IManager*>& Managers();

 private:
  static std::vector<IManager*> DiscoverManagers(const ClassRegistry& registry);
  static void RegisterClasses(const ClassRegistry& registry,
                              const std::vector<IManager*>& managers);
  static void InitManagers(const std::vector<IManager*>& managers);
};

}  // namespace gb
