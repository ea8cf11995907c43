/*
 * Runs the optional hooks around publishing the instance; Start then hands over to the launcher.
 */
#include "core/Startup.h"

#include "core/LauncherBridge.h"

namespace gb {

Startup::Startup(Hooks hooks) {
  if (hooks.SetSingleTouch) hooks.SetSingleTouch();
  inst = this;
  if (hooks.KeepAcrossScenes) hooks.KeepAcrossScenes();
}

Startup::~Startup() {
  // A newer Startup may have taken the slot; leave it.
  if (inst == this) inst = nullptr;
}

void Startup::Start() {
  LauncherBridge::Start(false);
}

}  // namespace gb
