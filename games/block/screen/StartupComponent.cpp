#include "games/block/screen/StartupComponent.h"

#include "engine/scene/Node.h"

namespace gb::block {

void StartupComponent::OnAdded() {
  engine::Node& node = GetNode();
  startup_ = std::make_unique<Startup>(Startup::Hooks{
      // The input router already follows one touch at a time and ignores a second one.
      [] {},
      [&node] { node.SetDontDestroyOnLoad(true); },
  });
}

void StartupComponent::Start() {
  if (startup_) startup_->Start();
}

}  // namespace gb::block
