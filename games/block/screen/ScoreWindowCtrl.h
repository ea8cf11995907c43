#pragma once
// "No space left": the final score for a moment, then the revive (once per game) or the
// settlement.
#include "engine/scene/Label.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class ScoreWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static constexpr double kShowSeconds = 3 * 0.9;

  static ScoreWindowCtrl* Show();

  void Enable() override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  engine::Label* TxtNoSpace = nullptr;
  engine::Label* TxtTitle = nullptr;
  engine::Label* TxtScore = nullptr;

 private:
  void Next();
};
GB_REGISTER_CLASS(ScoreWindowCtrl, ::gb::UIAttribute("Tetris", "UI/ScoreWindow"));

}  // namespace gb
