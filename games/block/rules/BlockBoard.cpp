/*
 * Runs one block puzzle board, from a dropped shape to the saved game. A drop goes onto the grid
 * and is scored at once; full lines then leave in a wave of timed steps, and the tray is told and
 * the game saved only after the last one. Waves, saves and the hammer share the grid, so waves
 * recognise their blocks by serial and saves leave out blocks still due to go. Init or ResetGame
 * must run before any drop, since they create the tray that finishing a drop relies on.
 */
#include "games/block/rules/BlockBoard.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "games/block/rules/ShapeTray.h"

namespace gb::block {
namespace {

std::string CellText(Cell c) {
  return "x:" + std::to_string(c.x) + ";y:" + std::to_string(c.y);
}

}  // namespace

BlockBoard::BlockBoard(const BlockPorts& ports) : ports_(ports), waveTimers_(ports.timer) {}

BlockBoard::~BlockBoard() = default;

void BlockBoard::Init() {
  // A finished tutorial never comes back, so only ever switch this on.
  if (ports_.store.HasKey(keys::CookieGuide) && GetGuideStep() >= kGuideStepCount) {
    isEndNewGuide_ = true;
  }
  ResetGame();
}

void BlockBoard::ResetGame() {
  // Old timers go first so no step of the last game runs on the new board. The wave id counter is
  // not reset, so an id is not used again after a restart.
  waveTimers_.CancelAll();
  waves_.clear();
  gameScore_ = 0;
  curLevel_ = 0;
  hammerCount_ = freshCount_ = addCount_ = kPropUsesPerGame;
  grid_.Clear();
  tray_.reset();
  ports_.trayView.TrayCleared();
  ports_.boardView.BoardCleared();

  // A tutorial board is always built afresh: it is never saved, so there is nothing to continue.
  std::optional<TetrisGameData> saved;
  if (isEndNewGuide_ && ports_.store.IsLoadData()) {
    saved = ports_.store.LoadGame();
    if (!saved) engine::LogError("continue asked for, but there is no readable saved game");
  } else if (isEndNewGuide_) {
    // A new game replaces the saved one at once: leaving before its first drop must not bring
    // the abandoned game back.
    ports_.store.DeleteGame();
  }
  tray_ = std::make_unique<ShapeTray>(*this, ports_);
  // The tray is filled before GetData puts the saved blocks back, so during this call the grid is
  // still empty, even when continuing.
  tray_->Init(saved ? &*saved : nullptr);
  if (saved) {
    GetData(*saved);
    // A game saved with nothing left to play must end again rather than stall.
    tray_->CheckGameOver();
  }
}

// Blocks waiting in a wave still count as occupied, as they stay on the grid until their step
// runs.
bool BlockBoard::CheckIsCanPlaceMap(const ShapeData& shape) const {
  return FitsSomewhere(shape.LstShapeBlock, grid_.Occupied());
}

// Looks only at steps from wave.next on, since earlier ones have run. The serial must match too: a
// newer block that took the cell is not part of the wave and must be saved.
CellMask BlockBoard::PendingWaveCells() const {
  CellMask pending;
  for (const auto& [id, wave] : waves_) {
    for (std::size_t s = wave.next; s < wave.steps.size(); ++s) {
      for (const auto& [cell, serial] : wave.steps[s]) {
        const PlacedBlock* b = grid_.At(cell);
        if (b && b->serial == serial) pending.set(CellIndex(cell));
      }
    }
  }
  return pending;
}

void BlockBoard::ShowShadow(const std::vector<Cell>& lstPos, const std::string& shadowSprite) {
  for (Cell c : lstPos) {
    // One bad cell withdraws the whole shadow; it is never shown in part.
    if (!IsValidMapPos(c)) {
      ports_.events.EventShowShadow(std::nullopt, shadowSprite);
      return;
    }
  }
  ports_.events.EventShowShadow(lstPos, shadowSprite);
}

void BlockBoard::OnEventPlaceShape(const PlaceShapeData& data) {
  ports_.events.EventPlaceShape(data);
  std::vector<Cell> placed;
  for (const auto& [cell, block] : data.DicChild) {
    if (!IsInsideMap(cell)) {
      engine::LogError("placed block off the board, " + CellText(cell));
      continue;
    }
    placed.push_back(cell);
    if (grid_.IsEmployMap(cell)) {
      engine::LogError("放置的块地图上已经存在,需要排查错误," + CellText(cell));
      // The new block takes the cell; the old one must not linger on screen.
      grid_.Remove(cell);
      ports_.boardView.BlockRemoved(cell, 0);
    }
    ShapeBlockData stored = block;
    stored.Status = ShapeStatus::Place;
    grid_.Put(cell, stored);
    ports_.boardView.BlockPlaced(cell, stored);
  }
  // With every cell off the board there is no score and no save, but the tray still hears that the
  // drop is over.
  if (placed.empty()) {
    PlaceShapeAfter(data);
    return;
  }

  FullLines lines = FindFullLines(grid_);
  if (lines.Count() == 0) {
    UpdateScore(data, 0, placed.front());
    PlaceShapeAfter(data);
    SaveData();
    return;
  }
  std::optional<WaveSpan> span = ComputeWaveSpan(placed, lines);
  // Full lines always clear: without a span the wave simply starts across the whole board.
  if (!span) span = WaveSpan{0, kBoardSize - 1, 0, kBoardSize - 1, placed.front()};
  // Scored before the blocks go, so a save made during the wave already holds these points. That
  // is why such a save must omit the doomed blocks.
  UpdateScore(data, lines.Count(), span->scorePos);
  StartWave(data, lines, *span);
}

void BlockBoard::UpdateScore(const PlaceShapeData& data, int num, Cell scorePos) {
  int bonus = GetRemoveScore(num);
  if (num >= 1) ports_.boardView.PlaySound("eat_star");
  if (num >= 2) ports_.events.EventClearUpEffect(num);
  int points = static_cast<int>(data.DicChild.size()) + bonus;
  // Compares with the room left instead of adding first, which could overflow. With a score of
  // 2147483640 the room is 7, so 10 points give the maximum, 2147483647.
  gameScore_ = points > std::numeric_limits<int>::max() - gameScore_
                   ? std::numeric_limits<int>::max()
                   : gameScore_ + points;
  if (isEndNewGuide_) ports_.events.EventUpdateScore(scorePos, points);
}

void BlockBoard::StartWave(const PlaceShapeData& data, const FullLines& lines,
                           const WaveSpan& span) {
  Wave wave;
  wave.data = data;
  for (const std::vector<Cell>& step : WaveSteps(lines, span)) {
    auto& out = wave.steps.emplace_back();
    for (Cell c : step) {
      // Cells with no block are left out, and the serial is noted now so that a later step does
      // not take a block placed there since.
      if (const PlacedBlock* b = grid_.At(c)) out.emplace_back(c, b->serial);
    }
  }
  std::uint64_t id = ++lastWaveId_;
  waves_.emplace(id, std::move(wave));
  RunWaveStep(id);
}

// Runs one step and books the next by id, not by reference, so a wave that has gone is simply
// ignored. The first step runs inside the drop itself, and a wave of one step finishes there. Each
// wave needs at least one step.
void BlockBoard::RunWaveStep(std::uint64_t waveId) {
  auto it = waves_.find(waveId);
  if (it == waves_.end()) return;
  Wave& wave = it->second;
  for (const auto& [cell, serial] : wave.steps[wave.next]) Destroy(cell, 0, serial);
  ++wave.next;
  if (wave.next < wave.steps.size()) {
    waveTimers_.After(Config::DestroyShapeBlockIntervalTime,
                      [this, waveId] { RunWaveStep(waveId); });
    return;
  }
  // The data is moved out first because erasing the wave destroys it. Erasing before the follow-up
  // means this wave no longer counts as pending when the game is saved.
  PlaceShapeData data = std::move(wave.data);
  waves_.erase(it);
  PlaceShapeAfter(data);
  SaveData();
}

void BlockBoard::PlaceShapeAfter(const PlaceShapeData& data) {
  tray_->OnEventPlaceShapeAfter(data);
  ports_.events.EventPlaceShapeAfter(data);
  CheckEmoji();
}

void BlockBoard::CheckEmoji() {
  int empty = grid_.EmptyCount();
  ports_.boardView.SwitchBgMusic(empty);
  ports_.events.EventUpdateShapeEmoji(empty);
}

void BlockBoard::Destroy(Cell c, double delayTime, std::optional<std::uint64_t> serial) {
  // The view hears of a removal only if the grid really gave up a block, so empty cells and
  // outdated serials cause no effect on screen.
  if (grid_.Remove(c, serial)) ports_.boardView.BlockRemoved(c, delayTime);
}

void BlockBoard::PropRemove(Cell pos) {
  ports_.events.EventRemoveEffect(pos);
  // Clears the 3 by 3 square around pos, cut at the edges: at (0,0) only x 0 to 1 and y 0 to 1,
  // four cells. No serial is given, so blocks waiting in a wave go as well.
  for (int x = std::max(0, pos.x - 1); x <= std::min(kBoardSize - 1, pos.x + 1); ++x) {
    for (int y = std::max(0, pos.y - 1); y <= std::min(kBoardSize - 1, pos.y + 1); ++y) {
      Destroy({x, y}, kHammerRemoveDelay);
    }
  }
  CheckEmoji();
  // A used prop is kept like a drop: leaving now must not bring the smashed blocks back.
  SaveData();
  tray_->CheckGameOver();
}

void BlockBoard::RefreshShape() {
  ports_.boardView.ColoursRestored();
}

void BlockBoard::UpdatePropTime(int hammerCount, int freshCount, int addCount) {
  hammerCount_ = hammerCount;
  freshCount_ = freshCount;
  addCount_ = addCount;
}

void BlockBoard::UpdateLevel(int level) {
  curLevel_ = level;
}

int BlockBoard::GetGuideStep() const {
  // A stored step out of range is pulled into 0 to kGuideStepCount, so callers need not check it.
  return std::clamp(ports_.store.GetInt(keys::CookieGuide), 0, kGuideStepCount);
}

void BlockBoard::SetGuideStep() {
  // The first call stores 1 whether or not a step was ever read. Past the end the value stops at
  // kGuideStepCount + 1, because the old step is clamped before adding.
  int step = ports_.store.HasKey(keys::CookieGuide) ? GetGuideStep() + 1 : 1;
  ports_.store.SetInt(keys::CookieGuide, step);
  if (step >= kGuideStepCount) isEndNewGuide_ = true;
}

TetrisGameData BlockBoard::MakeSaveData() const {
  TetrisGameData data;
  data.CurScore = gameScore_;
  data.CurLevel = curLevel_;
  data.HammerCount = hammerCount_;
  data.FreshCount = freshCount_;
  data.AddCount = addCount_;
  const CellMask pending = PendingWaveCells();
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      const PlacedBlock* b = grid_.At({x, y});
      if (!b || pending.test(CellIndex({x, y}))) continue;
      // A copy is changed, so saving leaves the live board alone. The position comes from the grid
      // cell, not from what the block itself carries.
      ShapeBlockData block = b->data;
      block.X = x;
      block.Y = y;
      block.Status = ShapeStatus::Init;
      data.MapData.push_back(std::move(block));
    }
  }
  if (tray_) {
    for (const TrayShape& s : tray_->DicInitShape()) {
      const ShapeData& d = s.data;
      data.PlaceData.push_back(
          {d.LstShapeBlock, d.ShapeId, d.XCount, d.YCount, d.InitPos, d.Pos.x, d.Pos.y, d.Pos.z});
    }
  }
  return data;
}

void BlockBoard::SaveData() {
  // Tutorial boards are scripted and restart on return; an empty tray has nothing to continue.
  if (!isEndNewGuide_ || !tray_ || tray_->DicInitShape().empty()) return;
  ports_.store.SaveGame(MakeSaveData());
}

// Expects the grid just cleared by ResetGame. If two saved blocks claim one cell, the first stays
// and the second is skipped; the rest still load.
void BlockBoard::GetData(const TetrisGameData& saved) {
  gameScore_ = saved.CurScore;
  curLevel_ = saved.CurLevel;
  hammerCount_ = saved.HammerCount;
  freshCount_ = saved.FreshCount;
  addCount_ = saved.AddCount;
  for (const ShapeBlockData& b : saved.MapData) {
    Cell c{b.X, b.Y};
    if (!IsValidMapPos(c)) {
      engine::LogError("saved block skipped: cell off the board or taken, " + CellText(c));
      continue;
    }
    grid_.Put(c, b);
    ports_.boardView.BlockRestored(c, b);
  }
}

}  // namespace gb::block
