#pragma once
// The board's effects: the refresh of the tray, the added square, the hammer's strike, and the
// praise words of a clear of two lines or more.
#include <array>
#include <string>

#include "core/BusListeners.h"
#include "core/Vector3.h"
#include "engine/scene/NodeHandle.h"
#include "ui/manager/UIItem.h"

namespace gb {

class EffectItemCtrl : public UIItem {
 public:
  static EffectItemCtrl* Show(engine::Node* parentAnchor);

  void Init();

  void OnEventUpdateEffect();
  void OnEventAddEffect(const Vector3& pos);
  void OnEventRemoveEffect(const Vector3& pos);
  void OnEventClearUpEffect(int num);

  // The praise shown for `num` lines ("Good" for 2 up to "Amazing" for 6); empty for others.
  static std::string PraiseName(int num);
  // Its text: the language table's when it has one, else the word itself.
  static std::string PraiseText(const std::string& name);

  engine::NodeHandle GoUpdate;
  engine::NodeHandle GoAdd;
  engine::NodeHandle GoRemove;
  std::array<engine::NodeHandle, 5> DicClearUp;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadEffect(const std::string& name, engine::NodeHandle* slot);
  void HideAll();

  BusListeners listeners_;
  bool initialised_ = false;
};
GB_REGISTER_CLASS(EffectItemCtrl, ::gb::UIAttribute("Tetris", "Game/EffectItem"));

}  // namespace gb
