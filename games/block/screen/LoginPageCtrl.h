#pragma once
// A start page whose one button opens the game page.
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "ui/manager/UIPage.h"

namespace gb {

class LoginPageCtrl : public UIPage {
 public:
  using UIBase::Enable;
  static LoginPageCtrl* Show();

  void Enable() override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  engine::Button* BtnStart = nullptr;
  engine::Label* TxtStart = nullptr;
};
GB_REGISTER_CLASS(LoginPageCtrl, ::gb::UIAttribute("Tetris", "UI/LoginPage"));

}  // namespace gb
