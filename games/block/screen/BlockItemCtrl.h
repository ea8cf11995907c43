#pragma once
// One cell's background: the empty-cell picture, or the dragged shape's own colour at half
// opacity while the whole shape would fit there.
#include "core/BusListeners.h"
#include "engine/scene/Sprite.h"
#include "games/block/rules/Cell.h"
#include "games/block/screen/BusPayloads.h"
#include "ui/manager/UIItem.h"

namespace gb {

struct BlockItemData {
  int X = 0;
  int Y = 0;
};

class BlockItemCtrl : public UIItem {
 public:
  static BlockItemCtrl* Show(engine::Node* parentAnchor, BlockItemData data);

  void Init(BlockItemData data);
  void OnEventShowShadow(const block::ShadowCells& lstPos, const std::string& shadowSprite);
  bool ShowsShadow() const { return showsShadow_; }

  const ComponentPathTable* ComponentPaths() const override;

  engine::Sprite* Renderer = nullptr;
  block::Cell pos;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowEmpty();

  BusListeners listeners_;
  bool initialised_ = false;
  bool showsShadow_ = false;
};
GB_REGISTER_CLASS(BlockItemCtrl, ::gb::UIAttribute("Tetris", "Game/BlockItem"));

}  // namespace gb
