#pragma once
// The prop offer: one use of the hammer, the refresh or the colour change for a rewarded advert
// or for 300 coins. The price's outline turns red while the purse is short and follows the purse
// while the panel is open; the advert button greys out when no use is left.
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "games/star/rules/StarColor.h"

namespace gb {

class StarManager;
class GameServices;

class StarPopPanel : public engine::Component {
 public:
  static constexpr engine::Color PriceOutline{190, 94, 0, 255};
  static constexpr engine::Color PriceOutlineShort{255, 0, 0, 255};

  StarPopPanel(StarManager& manager, GameServices& shell) : manager_(manager), shell_(shell) {}

  // Builds the panel over `parent`; null when its template is missing.
  static StarPopPanel* Open(StarManager& manager, GameServices& shell, engine::Node& parent,
                            StarPropType type);

  std::string_view TypeName() const override { return "StarPopPanel"; }

  void SetPropType(StarPropType type);
  void OnFreeClick();
  void OnBuyClick();
  void OnCloseClick();
  void SetGoldCoinColor();
  StarPropType CurType = StarPropType::HammerProp;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  StarManager& manager_;
  GameServices& shell_;
  bool listening_ = false;
};

}  // namespace gb
