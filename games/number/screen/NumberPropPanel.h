#pragma once
// The offer of a hammer or a refresh: one use for a rewarded advert or for 300 coins. The advert
// button is greyed when no use is left; the price's outline turns red while the purse is short,
// and follows the purse while the panel is open.
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "games/number/rules/NumberDefs.h"

namespace gb {

class NumberManager;
class GameServices;

class NumberPropPanel : public engine::Component {
 public:
  static constexpr engine::Color PriceOutline{190, 94, 0, 255};
  static constexpr engine::Color PriceOutlineShort{255, 0, 0, 255};

  NumberPropPanel(NumberManager& manager, GameServices& shell) : manager_(manager), shell_(shell) {}
  static NumberPropPanel* Open(NumberManager& manager, GameServices& shell, engine::Node& parent,
                               NumberPropType type);

  std::string_view TypeName() const override { return "NumberPropPanel"; }

  void SetPropType(NumberPropType type);
  void OnFreeClick();
  void OnBuyClick();
  void SetGoldCoinColor();
  void Close();

  NumberPropType CurType = NumberPropType::HammerProp;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NumberManager& manager_;
  GameServices& shell_;
  bool listening_ = false;
};

}  // namespace gb
