#pragma once
// The coins-received panel: "x" and the amount, closed by its button.
#include "shell/ShellPanel.h"

namespace gb {

class GetCoinPanel : public ShellPanel {
 public:
  std::string_view TypeName() const override { return "GetCoinPanel"; }
  void InitCoin(int Coin);
  int RewardCoin = 0;

 protected:
  void OnOpen() override;
};

}  // namespace gb
