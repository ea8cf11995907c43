/*
 * Opens the bomb item under the given anchor through the UI manager and gives its node a fixed
 * name; the result is null when opening fails.
 */
#include "games/block/screen/BombItemCtrl.h"

#include "games/block/screen/UIDefs.h"

namespace gb {

BombItemCtrl* BombItemCtrl::Show(engine::Node* parentAnchor) {
  auto* bomb = UIManager::Inst().OpenItem<BombItemCtrl>(UIDefs::BombItem, parentAnchor);
  if (bomb != nullptr) bomb->GetNode().SetName("BombItem");
  return bomb;
}

}  // namespace gb
