#pragma once
// The desktop host's stand-in advert: a full-screen panel with a bouncing friend, a count-down and
// a close button. When the count-down runs out it closes by itself and counts as watched; closed
// before, it counts as closed early (a rewarded advert then pays nothing).
#include <functional>
#include <string_view>

#include "platform/host/DesktopHostUi.h"
#include "shell/ShellPanel.h"

namespace engine {
class Node;
}

namespace gb {

class AdvertOverlay : public ShellPanel {
 public:
  AdvertOverlay(AdvertKind kind, int seconds, std::function<void()> onWatched,
                std::function<void()> onClosedEarly);
  std::string_view TypeName() const override { return "AdvertOverlay"; }
  // Builds the overlay above every screen.
  static AdvertOverlay* Show(engine::Node& layer, AdvertKind kind, int seconds,
                             std::function<void()> onWatched, std::function<void()> onClosedEarly);

  void ClosePanel() override;
  int SecondsLeft() const { return left_; }
  bool Finished() const { return left_ <= 0; }

 protected:
  void OnOpen() override;

 private:
  void Build();
  void Tick();
  void ShowCount();
  AdvertKind kind_;
  int seconds_;
  int left_;
  std::function<void()> onWatched_;
  std::function<void()> onClosedEarly_;
  bool answered_ = false;
};

}  // namespace gb
