#pragma once
// The block puzzle screen's first component: made with the screen, it prepares input and keeps
// its object across scene changes; once the screen's objects exist, Start runs the launcher.
#include <memory>
#include <string_view>

#include "core/Startup.h"
#include "engine/scene/Component.h"

namespace gb::block {

class StartupComponent : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Startup"; }

  // LauncherBridge.Start(false): managers up, UI registered, then App.InitGame.
  void Start();

 protected:
  void OnAdded() override;

 private:
  std::unique_ptr<Startup> startup_;
};

}  // namespace gb::block
