#pragma once
// One block of a shape, later of the board: its face and the face routine, its place inside the
// shape for each status, and its removal with a burst.
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "engine/scene/Sprite.h"
#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeBlockData.h"
#include "ui/manager/UIItem.h"

namespace gb {

class ShapeBlockItemCtrl : public UIItem {
 public:
  ~ShapeBlockItemCtrl() override;

  static ShapeBlockItemCtrl* Show(engine::Node* parentAnchor, const block::ShapeBlockData& data);

  // A block of a tray shape: follows the shape's status events.
  void Init(const block::ShapeBlockData& data);
  // A block of a continued game, drawn exactly on its cell and on the board from the start.
  void InitRestored(const block::ShapeBlockData& data);

  void ShapeStatusChange(ShapeStatus status);
  void ResetPos(ShapeStatus status);
  // The cell its world position rounds to.
  block::Cell GetPosition() const;
  // Its offset in the shape.
  block::Cell GetConfigPosition() const { return {data.X, data.Y}; }
  // After delayTime the block bursts; it goes DestroyShapeBlockWaitTme later.
  void Destroy(double delayTime);
  void OnEventUpdateShapeEmoji(int count);
  void SetGreyLook(bool grey);

  const block::ShapeBlockData& Data() const { return data; }
  ShapeStatus Status() const { return shapeStatus; }
  bool IsLastEmoji() const { return isLastEmoji; }
  bool HasFaceRoutine() const { return corEmoji; }
  bool IsDestroying() const { return destroying_; }
  // The picture shown now.
  const std::string& ShownFace() const;

  const ComponentPathTable* ComponentPaths() const override;

  engine::Sprite* Sprite = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadFaces();
  void ShowFace(const std::string& face);
  void StartFaceRoutine();
  void StopFaceRoutine();
  void RunFacePhase(int phase, int frame, double left);
  void Burst();
  void ListenToEmoji();
  int SortingOrder(ShapeStatus status) const;

  block::ShapeBlockData data;
  ShapeStatus shapeStatus = ShapeStatus::Init;
  bool isLastEmoji = false;
  bool corEmoji = false;                // the face routine runs
  std::vector<std::string> lstSprite;   // faces 1, 2 and 5
  std::vector<std::string> lst3Sprite;  // expression set 3
  std::vector<std::string> lst4Sprite;  // expression set 4
  BusListeners listeners_;
  bool destroying_ = false;
  int routineToken_ = 0;  // owner of the face routine's steps
};
GB_REGISTER_CLASS(ShapeBlockItemCtrl, ::gb::UIAttribute("Tetris", "Game/ShapeBlockItem"));

}  // namespace gb
