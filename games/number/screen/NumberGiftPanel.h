#pragma once
// The gift panel: the coins collected on the board become purse coins, 1 for 1, or 30 for 1 after
// a rewarded advert. Closing it pays the plain claim.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace gb {

class NumberManager;
class GameServices;

class NumberGiftPanel : public engine::Component {
 public:
  NumberGiftPanel(NumberManager& manager, GameServices& shell) : manager_(manager), shell_(shell) {}
  static NumberGiftPanel* Open(NumberManager& manager, GameServices& shell, engine::Node& parent);

  std::string_view TypeName() const override { return "NumberGiftPanel"; }

  void InitView();
  void GetCoin();
  void GetFreeCoin();
  void OnCloseClick();

 private:
  NumberManager& manager_;
  GameServices& shell_;
};

}  // namespace gb
