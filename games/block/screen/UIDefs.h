#pragma once
// The registry paths of the block puzzle's units, each named after its path's last segment. A
// unit's path is both its registry tag and its template within the "Tetris" module. The box's
// shared units keep their paths with their classes (AlertMiniWidgetCtrl::kPath, ...).
#include <string_view>

namespace gb {

struct UIDefs {
  static constexpr std::string_view GamePage = "UI/GamePage";
  static constexpr std::string_view LoginPage = "UI/LoginPage";

  static constexpr std::string_view PauseWindow = "UI/PauseWindow";
  static constexpr std::string_view PropWindow = "UI/PropWindow";
  static constexpr std::string_view PropUseWindow = "UI/PropUseWindow";
  static constexpr std::string_view BombWindow = "UI/BombWindow";
  static constexpr std::string_view RescueWindow = "UI/RescueWindow";
  static constexpr std::string_view ReviveWindow = "UI/ReviveWindow";
  static constexpr std::string_view ScoreWindow = "UI/ScoreWindow";
  static constexpr std::string_view SettleWindow = "UI/SettleWindow";

  static constexpr std::string_view GuideWidget = "UI/GuideWidget";

  static constexpr std::string_view GameItem = "Game/GameItem";
  static constexpr std::string_view MapItem = "Game/MapItem";
  static constexpr std::string_view BlockItem = "Game/BlockItem";
  static constexpr std::string_view PlaceShapeItem = "Game/PlaceShapeItem";
  static constexpr std::string_view ShapeItem = "Game/ShapeItem";
  static constexpr std::string_view ShapeBlockItem = "Game/ShapeBlockItem";
  static constexpr std::string_view BombItem = "Game/BombItem";
  static constexpr std::string_view EffectItem = "Game/EffectItem";
  static constexpr std::string_view PromptItem = "UI/PromptItem";
};

}  // namespace gb
