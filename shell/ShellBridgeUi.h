#pragma once
// What the bridge shows the player, drawn with the shared panels: the short tip over the current
// screen's UI root and the mini alert.
#include "platform/bridge/BridgeUi.h"

namespace gb {

class ShellBridgeUi final : public BridgeUi {
 public:
  void ShowTip(std::string_view key) override;
  void ShowAlert(std::string_view key) override;
};

}  // namespace gb
