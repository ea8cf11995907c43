#pragma once
// The revival offer after a first lost level: a rewarded advert replays the level on a new board
// with the score kept; skipping leads to the crying effect and the failure panel.
#include <string_view>

#include "core/SharedTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace gb {

class StarManager;
class GameServices;

class RevivePanel : public engine::Component {
 public:
  RevivePanel(StarManager& manager, GameServices& shell) : manager_(manager), shell_(shell) {}

  static RevivePanel* Open(StarManager& manager, GameServices& shell, engine::Node& parent,
                           GameType type);

  std::string_view TypeName() const override { return "RevivePanel"; }

  void Init(GameType type) { gameType = type; }
  void OnReViveClick();
  void OnSkipClick();
  GameType gameType = GameType::None;

 private:
  StarManager& manager_;
  GameServices& shell_;
};

}  // namespace gb
