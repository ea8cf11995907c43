/*
 * Draws one block of a shape and moves its face while it waits, is dragged or lies on the board.
 * Init serves a block of a new shape, which follows its shape's status event; InitRestored serves
 * one already placed and listens only for the mood of the board. The face runs as a chain of
 * timers, each step scheduling the next under routineToken_. The timers of Destroy belong to the
 * object itself, so stopping the face leaves them running. Once destroying_ is set, status and
 * mood changes are ignored.
 */
#include "games/block/screen/ShapeBlockItemCtrl.h"

#include <algorithm>

#include "core/EventDefs.h"
#include "engine/time/Scheduler.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/Config.h"
#include "games/block/screen/BlockBurst.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/UIDefs.h"

namespace gb {
namespace {

constexpr double kFrameSeconds = 0.17;

// 0 1 2 3 2 1 0 1 ...: the expression frames back and forth.
int BackAndForth(int step) {
  // For steps from 0 up the result stays within 0 to 3, the four frames LoadFaces stores. Step 4
  // gives 6 - 4 = 2, and step 7 wraps to 1.
  int k = step % 6;
  return k <= 3 ? k : 6 - k;
}

bool DuringTutorial() {
  // With no game controller the answer is false, so the normal drag order applies.
  return GameItemCtrl::GameCtrl != nullptr && !GameItemCtrl::GameCtrl->IsEndNewGuide();
}

}  // namespace

ShapeBlockItemCtrl::~ShapeBlockItemCtrl() {
  // A pending face step holds a pointer to this object and must not outlive it.
  engine::MainScheduler().CancelOwner(&routineToken_);
}

ShapeBlockItemCtrl* ShapeBlockItemCtrl::Show(engine::Node* parentAnchor,
                                             const block::ShapeBlockData& data) {
  auto* item = UIManager::Inst().OpenItem<ShapeBlockItemCtrl>(UIDefs::ShapeBlockItem, parentAnchor);
  // OpenItem may give null, which is passed on to the caller.
  if (item != nullptr) item->Init(data);
  return item;
}

const ComponentPathTable* ShapeBlockItemCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<ShapeBlockItemCtrl>({
      {&ShapeBlockItemCtrl::Sprite, ""},
  });
  return &table;
}

void ShapeBlockItemCtrl::Init(const block::ShapeBlockData& d) {
  data = d;
  shapeStatus = d.Status;
  // Has to run after data is set and before ShowFace, which takes its name from the list filled
  // here.
  LoadFaces();
  ResetPos(d.Status);
  ShowFace(lstSprite[0]);
  GetNode().SetDrawingOrder(SortingOrder(d.Status));
  listeners_.Add(BlockEventDefs::ShapeStatusEvent(d.ShapeId), this,
                 &ShapeBlockItemCtrl::ShapeStatusChange);
  ListenToEmoji();
}

void ShapeBlockItemCtrl::InitRestored(const block::ShapeBlockData& d) {
  data = d;
  // Whatever status was passed in, a restored block counts as placed. Its shape's status event is
  // not listened to, so later drags leave it alone.
  data.Status = ShapeStatus::Place;
  shapeStatus = ShapeStatus::Place;
  LoadFaces();
  GetNode().SetPosition({static_cast<float>(d.X), static_cast<float>(d.Y)});
  ShowFace(lstSprite[0]);
  GetNode().SetDrawingOrder(block::kPlacedOrder);
  ListenToEmoji();
  StartFaceRoutine();
}

void ShapeBlockItemCtrl::ListenToEmoji() {
  listeners_.Add(std::string(BlockEventDefs::EventUpdateShapeEmoji), this,
                 &ShapeBlockItemCtrl::OnEventUpdateShapeEmoji);
  listeners_.Attach();
}

void ShapeBlockItemCtrl::LoadFaces() {
  // Positions in the list differ from face numbers: 0 is the resting face, 1 is the still
  // expression and 2 holds face 5, shown when space runs low.
  lstSprite = {block::BlockFace(data.BlockId, 1), block::BlockFace(data.BlockId, 2),
               block::BlockFace(data.BlockId, 5)};
  // Emptied first, since a second call would otherwise append four more frames to each list.
  lst3Sprite.clear();
  lst4Sprite.clear();
  for (int k = 1; k <= 4; ++k) {
    lst3Sprite.push_back(block::BlockFrame(data.BlockId, 3, k));
    lst4Sprite.push_back(block::BlockFrame(data.BlockId, 4, k));
  }
}

int ShapeBlockItemCtrl::SortingOrder(ShapeStatus status) const {
  switch (status) {
    case ShapeStatus::Place:
      return block::kPlacedOrder;
    case ShapeStatus::Drag:
      return DuringTutorial() ? block::kGuideDraggedOrder : block::kDraggedOrder;
    default:
      return block::kWaitingOrder;
  }
}

void ShapeBlockItemCtrl::ShapeStatusChange(ShapeStatus status) {
  if (destroying_) return;
  shapeStatus = status;
  switch (status) {
    case ShapeStatus::Place:
      GetNode().SetDrawingOrder(block::kPlacedOrder);
      // While the low-space face is held, placing the shape must not start the moving faces over
      // it.
      if (!isLastEmoji) StartFaceRoutine();
      break;
    case ShapeStatus::Drag:
    case ShapeStatus::Init:
      GetNode().SetDrawingOrder(SortingOrder(status));
      ResetPos(status);
      break;
    case ShapeStatus::Bomb:
    // Only the stored status changes, but that is enough to make OnEventUpdateShapeEmoji ignore
    // this block from now on.
    case ShapeStatus::End:
      break;
  }
}

void ShapeBlockItemCtrl::ResetPos(ShapeStatus status) {
  float x = static_cast<float>(data.X), y = static_cast<float>(data.Y);
  // Waiting in the tray, an even-sized shape is moved half a cell so it sits in its slot's middle.
  if (status == ShapeStatus::Init) {
    // With X = 1 and the offset set, the block waits at 0.5. A Drag status puts it back at 1, so
    // the half cell is gone once the shape is picked up.
    if (data.IsOffsetX) x -= 0.5f;
    if (data.IsOffsetY) y -= 0.5f;
  }
  GetNode().SetPosition({x, y});
}

block::Cell ShapeBlockItemCtrl::GetPosition() const {
  // Taken from the world position, so it includes how far the parent shape has been moved.
  engine::Vec2 w = GetNode().WorldPosition();
  return block::CellAt(w.x, w.y);
}

void ShapeBlockItemCtrl::OnEventUpdateShapeEmoji(int count) {
  if (destroying_ || (shapeStatus != ShapeStatus::Drag && shapeStatus != ShapeStatus::Place))
    return;
  // A count equal to DangerCount already holds the low-space face; one more brings the moving
  // faces back.
  if (count > Config::DangerCount) {
    isLastEmoji = false;
    StartFaceRoutine();
  } else {
    isLastEmoji = true;
    StopFaceRoutine();
    ShowFace(lstSprite[2]);
  }
}

void ShapeBlockItemCtrl::SetGreyLook(bool grey) {
  GetNode().SetGrey(grey);
}

const std::string& ShapeBlockItemCtrl::ShownFace() const {
  static const std::string none;
  return Sprite != nullptr ? Sprite->Texture() : none;
}

void ShapeBlockItemCtrl::ShowFace(const std::string& face) {
  if (Sprite != nullptr) Sprite->SetTexture(block::SpritePath(face));
}

void ShapeBlockItemCtrl::StartFaceRoutine() {
  // One chain at a time: repeated mood events leave a running one undisturbed instead of adding a
  // second that would fight over the sprite.
  if (corEmoji || destroying_) return;
  corEmoji = true;
  RunFacePhase(0, 0, 0);
}

void ShapeBlockItemCtrl::StopFaceRoutine() {
  corEmoji = false;
  engine::MainScheduler().CancelOwner(&routineToken_);
}

// Phase 0 rests on face 1; phase 1 shows the shape's expression; phase 2 rests again after an
// expression of frames. All blocks of a shape share the timing, so their faces move together.
void ShapeBlockItemCtrl::RunFacePhase(int phase, int frame, double left) {
  const block::ShapeEmoji& e = data.Emoji;
  // The index picks both a time and a frame list, so it is kept within 1 to 3: 0 becomes 1 and 7
  // becomes 3.
  const int index = std::clamp(e.Index, 1, 3);
  auto next = [this](double after, int p, int f, double l) {
    engine::MainScheduler().After(after, &routineToken_,
                                  [this, p, f, l] { RunFacePhase(p, f, l); });
  };
  if (phase == 0) {
    ShowFace(lstSprite[0]);
    // The last value is how long the coming expression may run, used by the framed kinds only.
    next(e.LstTime[0], 1, 0, e.LstTime[static_cast<std::size_t>(index)]);
  } else if (phase == 1 && index == 1) {
    ShowFace(lstSprite[1]);
    // A single still face needs no second rest, so it goes straight back to phase 0.
    next(e.LstTime[1], 0, 0, 0);
  } else if (phase == 1) {
    // With 0.5 seconds to fill, frames start at 0.5, 0.33 and 0.16 left; the next check sees -0.01
    // and ends it. The expression thus lasts 0.51 seconds, rounded up to whole frames.
    if (left <= 0) {
      RunFacePhase(2, 0, 0);
      return;
    }
    const auto& frames = index == 2 ? lst3Sprite : lst4Sprite;
    ShowFace(frames[static_cast<std::size_t>(BackAndForth(frame))]);
    next(kFrameSeconds, 1, frame + 1, left - kFrameSeconds);
  } else {
    ShowFace(lstSprite[0]);
    next(e.LstTime[static_cast<std::size_t>(index)], 0, 0, 0);
  }
}

void ShapeBlockItemCtrl::Destroy(double delayTime) {
  if (destroying_) return;
  // Set first, so a second call cannot schedule another burst and no event can restart the face
  // during the delay.
  destroying_ = true;
  StopFaceRoutine();
  listeners_.Clear();
  engine::MainScheduler().After(delayTime, this, [this] { Burst(); });
  // The node outlives the burst's start by this wait, as PlayBurst is given the node to work with.
  engine::MainScheduler().After(delayTime + Config::DestroyShapeBlockWaitTme, this,
                                [this] { GetNode().Destroy(); });
}

void ShapeBlockItemCtrl::Burst() {
  // Only the picture is switched off; the node has to stay for the burst.
  if (Sprite != nullptr) Sprite->SetEnabled(false);
  block::PlayBurst(GetNode(), data.BlockId);
}

void ShapeBlockItemCtrl::OnEnable() {
  // Attaches again what OnDisable detached, except for a block on its way out, whose list Destroy
  // has emptied.
  if (!destroying_) listeners_.Attach();
}

void ShapeBlockItemCtrl::OnDisable() {
  listeners_.Detach();
}

void ShapeBlockItemCtrl::OnDestroy() {
  StopFaceRoutine();
  listeners_.Clear();
}

}  // namespace gb
