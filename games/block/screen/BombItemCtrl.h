#pragma once
// The bomb marker on a waiting shape that no longer fits; it only shows.
#include "ui/manager/UIItem.h"

namespace gb {

class BombItemCtrl : public UIItem {
 public:
  static BombItemCtrl* Show(engine::Node* parentAnchor);
};
GB_REGISTER_CLASS(BombItemCtrl, ::gb::UIAttribute("Tetris", "Game/BombItem"));

}  // namespace gb
