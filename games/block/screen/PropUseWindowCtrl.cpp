/*
 * Opens the hint window for a prop and shows the text and picture that match it. Show passes the
 * type to Init after the window is open, and Init then plays the entry motion.
 */
#include "games/block/screen/PropUseWindowCtrl.h"

#include "games/block/screen/BlockText.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "ui/localisation/StringKey.h"

namespace gb {

PropUseWindowCtrl* PropUseWindowCtrl::Show(PropType type) {
  auto* window = UIManager::Inst().OpenWindow<PropUseWindowCtrl>(UIDefs::PropUseWindow);
  if (window != nullptr) window->Init(type);
  return window;
}

const ComponentPathTable* PropUseWindowCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<PropUseWindowCtrl>({
      {&PropUseWindowCtrl::TxtTip, "Panel/TxtTip"},
      {&PropUseWindowCtrl::ImgHammer, "Panel/ImgHammer"},
      {&PropUseWindowCtrl::ImgAdd, "Panel/ImgAdd"},
  });
  return &table;
}

void PropUseWindowCtrl::Init(PropType type) {
  // Every type other than Remove gets the added-square hint, so callers should pass only Remove or
  // Add.
  const bool hammer = type == PropType::Remove;
  block::SetText(TxtTip,
                 block::Text(hammer ? StringKey::PropRemoveUseTip : StringKey::PropAddUseTip));
  if (ImgHammer != nullptr) ImgHammer->SetActive(hammer);
  if (ImgAdd != nullptr) ImgAdd->SetActive(!hammer);
  block::PlayWindowIn(GetNode());
}

}  // namespace gb
