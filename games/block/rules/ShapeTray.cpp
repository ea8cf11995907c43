/*
 * Runs the tray from the first deal to the end of the game. TryDrop checks a drop, moves the
 * shape's id from waiting_ to dropped_ and hands the blocks to the board; when the drop is
 * complete, OnEventPlaceShapeAfter removes the id and either refills the tray and tests for a dead
 * end, or advances the tutorial. CheckGameOver keeps the marks up to date and starts or withdraws
 * the delayed game over, during which both touch flags are off. Props replace waiting shapes or
 * drop a square past the tray.
 */
#include "games/block/rules/ShapeTray.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "games/block/rules/BlockBoard.h"
#include "games/block/rules/GuideConfig.h"
#include "games/block/rules/ShapeConfig.h"

namespace gb::block {

// Only a reference to the board is kept, so the board must outlive the tray.
ShapeTray::ShapeTray(BlockBoard& board, const BlockPorts& ports)
    : board_(board), ports_(ports), timers_(ports.timer) {}

ShapeTray::~ShapeTray() = default;

void ShapeTray::Init(const TetrisGameData* saved) {
  if (!board_.IsEndNewGuide()) {
    NewGuide(false);
  } else if (saved) {
    CreateLastShape(*saved);
  } else {
    CreateShape(-1);
  }
}

// Ids start at 1 and rise by one, so three shapes made in a row fall into three different slots
// when the slot comes from the id: ids 5, 6, 7 give slots 2, 0, 1.
ShapeData ShapeTray::NewShape(const ShapeConfigData& config) {
  return MakeShapeData(config, ++shapeId_, MakeShapeEmoji(ports_.rng));
}

void ShapeTray::AddWaiting(TrayShape shape) {
  waiting_.push_back(std::move(shape));
  // Taken from the vector after the push, because the argument has been moved from.
  const ShapeData& d = waiting_.back().data;
  ports_.trayView.ShapeShown(d, ShapeType::None, TraySlot(d));
}

void ShapeTray::CreateShape(int index) {
  const auto& catalogue = ShapeConfig::LstShape();
  if (index < -1 || index >= static_cast<int>(catalogue.size())) {
    engine::LogError("CreateShape: no catalogue entry " + std::to_string(index));
    index = kSingleSquareEntry;
  }
  // The view is not told about shapes cleared here, so a caller replacing visible ones reports
  // them destroyed first, as OnEventPropTimes does.
  waiting_.clear();
  for (int k = 0; k < kTraySize; ++k) {
    // Each slot is drawn on its own, so the same shape can come up more than once.
    int entry = index == -1 ? DrawShapeIndex(board_.GameScore(), ports_.rng) : index;
    AddWaiting({NewShape(catalogue[entry]), false, {}});
  }
}

void ShapeTray::CreateLastShape(const TetrisGameData& saved) {
  waiting_.clear();
  for (const TransShapeData& t : saved.PlaceData) {
    // Passing the saved InitPos on keeps a shape in its old slot although its id changes. Marks
    // are not restored; CheckGameOver sets them when it next runs.
    ShapeConfigData config(t.LstShapeBlock, t.XCount, t.YCount, {t.x, t.y, 0.0f}, t.InitPos);
    AddWaiting({NewShape(config), false, {}});
  }
}

namespace {

// One search for both the const and the mutable lookup. The returned pointer points into the
// vector and is good only until waiting_ changes.
template <typename Shapes>
auto* FindIn(Shapes& shapes, int shapeId) {
  auto it = std::find_if(shapes.begin(), shapes.end(),
                         [shapeId](const TrayShape& s) { return s.data.ShapeId == shapeId; });
  return it == shapes.end() ? nullptr : &*it;
}

}  // namespace

TrayShape* ShapeTray::Find(int shapeId) {
  return FindIn(waiting_, shapeId);
}

const TrayShape* ShapeTray::FindShape(int shapeId) const {
  return FindIn(waiting_, shapeId);
}

bool ShapeTray::IsMarked(int shapeId) const {
  const TrayShape* s = FindShape(shapeId);
  return s && s->marked;
}

// Every check comes before the first change to the tray, so a refused shape is still waiting as it
// was.
DropResult ShapeTray::TryDrop(int shapeId, const std::vector<Cell>& cells) {
  TrayShape* shape = Find(shapeId);
  if (!shape) return DropResult::NotWaiting;
  if (shape->marked) return DropResult::Marked;
  if (cells.size() != shape->data.LstShapeBlock.size()) return DropResult::WrongCellCount;
  // A list that is not the shape's own outline would split the shape on the board.
  if (!IsShapeAt(shape->data, cells)) return DropResult::NotTheShape;
  const bool guide = !board_.IsEndNewGuide();
  for (Cell c : cells) {
    if (guide && std::find(shape->guideCells.begin(), shape->guideCells.end(), c) ==
                     shape->guideCells.end()) {
      ports_.events.EventShowShadow(std::nullopt, "");
      return DropResult::OffGuide;
    }
    if (!board_.IsValidMapPos(c)) return DropResult::Blocked;
  }
  if (guide) ports_.trayView.GuideWidgetHidden();
  // Built before the erase, which leaves `shape` pointing at something else; the request holds its
  // own copies of the blocks.
  PlaceShapeData drop = MakePlaceShapeData(shape->data, cells);
  // A dropped shape stops waiting at once: it is neither tested, refreshed nor saved again,
  // even while its clearing wave still runs.
  waiting_.erase(waiting_.begin() + (shape - waiting_.data()));
  // Recorded before the board is called, so the id is already known whenever the drop is reported
  // complete.
  dropped_.insert(shapeId);
  ports_.trayView.ShapeDropped(shapeId);
  board_.OnEventPlaceShape(drop);
  ports_.events.EventShowShadow(std::nullopt, "");
  return DropResult::Placed;
}

void ShapeTray::OnEventPlaceShapeAfter(const PlaceShapeData& data) {
  // False for squares from the Add prop and blocks the tutorial places itself: their ids never
  // enter dropped_, so they neither refill the tray nor advance a step.
  const bool fromTray = dropped_.erase(data.ShapeId) > 0;
  if (board_.IsEndNewGuide()) {
    // Refilling comes first so that the test judges the new shapes. If the last two shapes are
    // dropped quickly, the first to complete refills the tray and the second finds it filled.
    if (fromTray && waiting_.empty()) CreateShape(-1);
    CheckGameOver();
    return;
  }
  if (!fromTray || !waiting_.empty()) return;
  board_.SetGuideStep();
  // Asked again because the step has just been moved on and may have ended the tutorial.
  if (board_.IsEndNewGuide()) {
    DelayRestartGame();
  } else {
    NewGuide(true);
  }
}

void ShapeTray::CheckGameOver() {
  if (!board_.IsEndNewGuide()) return;
  // The last shape's wave still runs and the refill that follows it will test again; an empty
  // tray now is no dead end.
  if (waiting_.empty() && !dropped_.empty()) return;
  // Judge the board the running waves will leave: a quick drop during a wave must not end a game
  // whose cells are about to free up.
  const CellMask blocked = board_.Grid().Occupied() & ~board_.PendingWaveCells();
  bool over = true;
  // The loop does not stop at the first shape that fits, since each shape's mark has to be brought
  // up to date; EventBomb is raised only when a mark changes.
  for (TrayShape& s : waiting_) {
    if (FitsSomewhere(s.data.LstShapeBlock, blocked)) {
      over = false;
      if (s.marked) {
        s.marked = false;
        ports_.events.EventBomb(s.data.ShapeId, false);
      }
    } else if (!s.marked) {
      s.marked = true;
      ports_.events.EventBomb(s.data.ShapeId, true);
    }
  }
  if (!over) {
    // Something fits again while the greying runs, so the announced end is withdrawn.
    if (gameOverTimer_) CancelGameOver();
    return;
  }
  if (gameOverTimer_) return;  // one game over per dead end
  // Both flags stay off until the timer fires or CancelGameOver runs; meanwhile OnEventUseBomb
  // refuses.
  canTouchBomb_ = false;
  canTouchProp_ = false;
  int sprites = SetAllGreySprite();
  // Sprite k is greyed after k intervals, so with 20 sprites the timer fires at 20 intervals,
  // together with the last one.
  gameOverTimer_ = timers_.After(kGreySpriteInterval * sprites, [this] {
    // Cleared before the event, so handlers no longer see a pending game over and a later dead end
    // can start a new one.
    gameOverTimer_.reset();
    canTouchBomb_ = true;
    canTouchProp_ = true;
    ports_.events.EventGameOver();
  });
}

int ShapeTray::SetAllGreySprite() {
  int k = 0;
  for (Cell c : board_.Grid().CellsInStoringOrder()) {
    ++k;
    ports_.trayView.SpriteGreyed({true, c, 0, 0}, k * kGreySpriteInterval);
  }
  // Marked shapes are grey already.
  for (const TrayShape& s : waiting_) {
    if (s.marked) continue;
    for (std::size_t i = 0; i < s.data.LstShapeBlock.size(); ++i) {
      ++k;
      ports_.trayView.SpriteGreyed({false, {}, s.data.ShapeId, static_cast<int>(i)},
                                   k * kGreySpriteInterval);
    }
  }
  return k;
}

// Needs a running timer, since the optional is dereferenced unchecked; CheckGameOver tests for it
// before calling.
void ShapeTray::CancelGameOver() {
  timers_.Cancel(*gameOverTimer_);
  gameOverTimer_.reset();
  canTouchBomb_ = true;
  canTouchProp_ = true;
  board_.RefreshShape();
}

bool ShapeTray::OnEventUseBomb(int shapeId) {
  if (!canTouchBomb_) return false;
  engine::LogInfo("OnEventUseBomb");
  TrayShape* shape = Find(shapeId);
  if (!shape) {
    engine::LogError("bomb for shape " + std::to_string(shapeId) + ", which is not waiting");
    return false;
  }
  ports_.trayView.ShapeDestroyed(shapeId);
  // Same id, so the same slot.
  shape->data = MakeShapeData(ShapeConfig::LstShape()[kSingleSquareEntry], shapeId,
                              MakeShapeEmoji(ports_.rng));
  shape->marked = false;
  shape->guideCells.clear();
  ports_.trayView.ShapeShown(shape->data, ShapeType::None, TraySlot(shape->data));
  return true;
}

bool ShapeTray::OnEventAddShapeBlock(Cell pos) {
  if (!board_.IsValidMapPos(pos)) {
    engine::LogError("Add prop on a cell that is off the board or taken");
    return false;
  }
  ShapeConfigData config = ShapeConfig::LstShape()[kSingleSquareEntry];
  config.Pos = {static_cast<float>(pos.x), static_cast<float>(pos.y), 0.0f};
  // The square takes a fresh id but joins neither waiting_ nor dropped_, so its completion leads
  // to a game-over test without a refill.
  ShapeData square = NewShape(config);
  ports_.events.EventAddEffect(pos);
  ports_.trayView.ShapeShown(square, ShapeType::Add, TraySlot(square));
  board_.OnEventPlaceShape(MakePlaceShapeData(square, CellsUnder(square, pos.x, pos.y)));
  return true;
}

void ShapeTray::OnEventPropTimes(PropType type, GetRewardType /*rewardType*/) {
  if (type != PropType::Update && type != PropType::Free) return;
  // Must precede CreateShape, which clears the list these ids are read from.
  for (const TrayShape& s : waiting_) ports_.trayView.ShapeDestroyed(s.data.ShapeId);
  CreateShape(kSingleSquareEntry);
  board_.SaveData();  // the new shapes are the ones a return continues with
}

void ShapeTray::NewGuide(bool isDelay) {
  int step = board_.GetGuideStep();
  if (isDelay) {
    // The captured step only reaches the guide widget; SetUpGuide reads the board's step again to
    // choose the shapes.
    timers_.After(kGuideNextStepDelay, [this, step] { SetUpGuide(step); });
  } else {
    SetUpGuide(step);
  }
}

void ShapeTray::SetUpGuide(int step) {
  const auto& guide = GuideConfig::LstGuide();
  // The clamp keeps a step outside the table on its first or last entry.
  const GuideStep& g = guide[std::clamp(board_.GetGuideStep(), 0, kGuideStepCount - 1)];
  // These blocks go straight to the board as the step's starting position, before the shapes to
  // drag are shown.
  for (const ShapeConfigData& config : g.LstPlace) {
    ShapeData shape = NewShape(config);
    ports_.trayView.ShapeShown(shape, ShapeType::Guide, TraySlot(shape));
    board_.OnEventPlaceShape(
        MakePlaceShapeData(shape, CellsUnder(shape, shape.Pos.x, shape.Pos.y)));
  }
  for (const ShapeConfigData& config : g.LstInit) {
    ShapeData shape = NewShape(config);
    // Worked out before the shape is moved into the tray; TryDrop later accepts only these cells
    // during the tutorial.
    std::vector<Cell> allowed = CellsUnder(shape, shape.Pos.x, shape.Pos.y);
    AddWaiting({std::move(shape), false, std::move(allowed)});
  }
  // shapeId_ is the last id given, so the widget belongs to the last shape the step created.
  ports_.trayView.GuideWidgetShown(shapeId_, step);
}

void ShapeTray::DelayRestartGame() {
  timers_.After(kGuideRestartDelay, [this] { ports_.events.EventRestartGame(); });
}

}  // namespace gb::block
