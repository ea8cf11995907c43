#pragma once
// A pause window with continue, back home, a new game and the music switch. The game page's
// pause button opens the box's settings panel instead; this window stays available.
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class PauseWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static PauseWindowCtrl* Show(const std::string& score);

  void Enable(const std::any& arg) override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickSound();

  engine::Label* TxtScore = nullptr;
  engine::Button* BtnContinue = nullptr;
  engine::Label* TxtContinue = nullptr;
  engine::Button* BtnBack = nullptr;
  engine::Button* BtnReset = nullptr;
  engine::Label* TxtReset = nullptr;
  engine::Button* BtnSound = nullptr;
  engine::Sprite* ImgSound = nullptr;

 private:
  void ShowSoundIcon();
};
GB_REGISTER_CLASS(PauseWindowCtrl, ::gb::UIAttribute("Tetris", "UI/PauseWindow"));

}  // namespace gb
