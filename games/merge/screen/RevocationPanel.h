#pragma once
// The undo panel: one undo for a rewarded advert or for 300 coins. Opened from the undo button
// (PropType 0) or from the game-over offer (PropType 1, whose close button brings the offer back).
// The price's outline turns red while the purse is short, and follows the purse while open.
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace gb {

class CompoundManager;
class GameServices;

class RevocationPanel : public engine::Component {
 public:
  static constexpr engine::Color PriceOutline{190, 94, 0, 255};
  static constexpr engine::Color PriceOutlineShort{255, 0, 0, 255};

  RevocationPanel(CompoundManager& manager, GameServices& shell)
      : manager_(manager), shell_(shell) {}

  // Builds the panel over `parent`; null when its template is missing.
  static RevocationPanel* Open(CompoundManager& manager, GameServices& shell, engine::Node& parent,
                               int type);

  std::string_view TypeName() const override { return "RevocationPanel"; }

  void Init(int type) { PropType = type; }
  void OnBuyClick();
  void OnFreeClick();
  void OnCloseClick();
  void SetGoldCoinColor();

  int PropType = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wire();
  void ClosePanel();

  CompoundManager& manager_;
  GameServices& shell_;
  bool listening_ = false;
};

}  // namespace gb
