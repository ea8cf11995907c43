#pragma once
// The hint while the hammer or the added square waits for its cell. It covers only its banner,
// so the next press goes to the board; while it is open no shape can be picked up.
#include "core/SharedTypes.h"
#include "engine/scene/Label.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class PropUseWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static PropUseWindowCtrl* Show(PropType type);

  void Init(PropType type);
  const ComponentPathTable* ComponentPaths() const override;

  engine::Label* TxtTip = nullptr;
  engine::Node* ImgHammer = nullptr;
  engine::Node* ImgAdd = nullptr;
};
GB_REGISTER_CLASS(PropUseWindowCtrl, ::gb::UIAttribute("Tetris", "UI/PropUseWindow"));

}  // namespace gb
