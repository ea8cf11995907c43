/*
 * Runs one sliding-tile game as a state machine: Start shows an ordered board, Playing takes
 * input, WaitingForMoveToEnd holds it during a slide, and End follows a solve. Touches and keys
 * meet in MoveBlock, which changes board_ at once and lets the view animate after it; a timer then
 * calls OnSlideEnded, which saves or advances the guide, tests for a solve and runs a waiting key.
 * CreateMap and CreateGuideMap leave gameState_ alone, so their callers set it afterwards. Until
 * the stored guide flag is set, the game is not saved and only the guide's tile moves.
 */
#include "games/sliding/rules/KlotskiManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "games/sliding/rules/KlotskiShuffle.h"
#include "games/sliding/rules/KlotskiTime.h"

namespace gb {
// view, store and rng are held by reference and must outlive the manager.
KlotskiManager::KlotskiManager(KlotskiView& view, KlotskiStore& store, ITimer& timer, Rng& rng)
    : view_(view), store_(store), rng_(rng), timers_(timer) {}

// ---- screen lifecycle ----

void KlotskiManager::Open() {
  view_.StopSound(KlotskiDefs::HomeMusic);
  view_.StopSound(KlotskiDefs::FireworkSound);
  if (!isCompleteGuide()) {
    GuideGame();
    return;
  }
  if (store_.IsLoadData()) {
    // Cleared before the attempt, so one request to continue is used up even when no record loads.
    store_.SetLoad(false);
    if (ContinueGame()) return;
  }
  StartGame(StoredLevel());
  view_.ShowSelectPanel(MapSize_);
}

void KlotskiManager::Close() {
  // Leaving (or the window closing) is a save point for a game in play.
  const bool inPlay =
      gameState_ == GameState::Playing || gameState_ == GameState::WaitingForMoveToEnd;
  if (isCompleteGuide() && inPlay) {
    savedSecond_ = -1;
    SaveData();
  }
  CancelWaits();
  store_.SetString(KlotskiDefs::LastGameKey, KlotskiDefs::LastGameCode);
}

void KlotskiManager::Tick(double dt) {
  // Written as !(dt > 0) so that a NaN step is refused along with zero and negative ones.
  if (!ClockRunning() || !(dt > 0)) return;
  TotalTime_ += dt;
  UpdateTime(false);
}

bool KlotskiManager::ClockRunning() const {
  return !paused_ &&
         (gameState_ == GameState::Playing || gameState_ == GameState::WaitingForMoveToEnd);
}

void KlotskiManager::UpdateTime(bool force) {
  std::string text = GetTimeTxt(TotalTime_, false);
  if (force || text != shownTime_) {
    shownTime_ = text;
    view_.TimeChanged(shownTime_);
  }
  // The clock writes the game once per whole second rather than every frame: the record then
  // changes on disk no more often than the player could see it change.
  const auto second = static_cast<std::int64_t>(TotalTime_);
  if (isCompleteGuide() && second != savedSecond_) SaveData();
}

// ---- boards ----

void KlotskiManager::CreateMap(int Size, bool isRand) {
  if (!KlotskiDefs::ValidSize(Size)) {
    engine::LogError("Klotski: no board of size " + std::to_string(Size) + "; size 4 instead");
    Size = KlotskiDefs::DefaultSize;
  }
  MainSoundIndex_ = rng_.Int(1, 3);
  MapSize_ = Size;
  const std::vector<int> numbers = ProduceRandMap(Size, isRand, rng_);
  // Dereferenced unchecked: by here Size is valid and ProduceRandMap gives each number from 1 to
  // Size * Size - 1 once.
  board_ = *KlotskiBoard::FromNumbers(Size, numbers);
  recordBoard_ = isRand;
  isGuideGame_ = false;
  queuedKeys_.clear();
  pendingSlides_ = 0;
  // A cancelled slide never reaches OnSlideEnded, which counts pendingSlides_ down, so the count
  // is zeroed by hand as well; left above zero, KeyMove would only queue keys.
  timers_.CancelAll();
  successWait_ = 0;
  SetMoves(0);
  ShowBoard();
}

void KlotskiManager::CreateGuideMap() {
  MainSoundIndex_ = rng_.Int(1, 3);
  MapSize_ = KlotskiDefs::GuideSize;
  const std::vector<int> cells(KlotskiDefs::GuideList.begin(), KlotskiDefs::GuideList.end());
  // GuideList includes the hole, so it goes through FromCells; CreateMap's list leaves the hole
  // out and goes through FromNumbers.
  board_ = *KlotskiBoard::FromCells(MapSize_, cells);
  recordBoard_ = false;
  SetMoves(0);
  ShowBoard();
}

void KlotskiManager::ShowBoard() {
  view_.BoardCreated(board_);
}

void KlotskiManager::GuideGame() {
  isGuideGame_ = true;
  GuideStep_ = 0;
  checkGuide();
  CreateGuideMap();
  isGuideGame_ = true;
  ResetClock();
  view_.StartButtonShown(false);
  gameState_ = GameState::Playing;
}

bool KlotskiManager::ContinueGame() {
  const std::optional<KlotskiGameData> data = store_.LoadGame();
  if (!data) {
    engine::LogInfo("Klotski: no saved game to continue; the board-size panel opens");
    return false;
  }
  const std::vector<int> cells(data->MapInfo.begin(), data->MapInfo.end());
  board_ = *KlotskiBoard::FromCells(data->MapSize, cells);  // the record checked it
  MainSoundIndex_ = rng_.Int(1, 3);
  MapSize_ = data->MapSize;
  TotalTime_ = data->TotalTime;
  // Matches the loaded clock so the record is not written straight back: one saved at 12.7 is next
  // written by the clock at 13.
  savedSecond_ = static_cast<std::int64_t>(TotalTime_);
  recordBoard_ = true;
  isGuideGame_ = false;
  paused_ = false;
  SetMoves(data->Moves);
  ShowBoard();
  UpdateTime(true);
  gameState_ = GameState::Playing;
  view_.StartButtonShown(false);
  return true;
}

void KlotskiManager::ResetClock() {
  TotalTime_ = 0;
  savedSecond_ = -1;
  UpdateTime(true);
}

void KlotskiManager::SetMoves(int moves) {
  Moves_ = moves;
  view_.MovesChanged(Moves_);
}

// ---- touches and slides ----

bool KlotskiManager::TouchAllowed(int point) const {
  if (paused_) return false;
  if (!isCompleteGuide()) {
    // The guide waits for each slide to end (which advances it) before the next touch, so its
    // tile cannot be slid back and forth past a step.
    return point == GetTouchPoint() && gameState_ == GameState::Playing && pendingSlides_ == 0;
  }
  // pendingSlides_ is not tested here, so after a release a second touch may start a run while the
  // first still animates.
  return gameState_ == GameState::Playing;
}

void KlotskiManager::OntouchStart(int point) {
  if (!TouchAllowed(point)) return;
  const std::optional<KlotskiCell> cell = board_.Find(point);
  if (!cell) return;
  TouchBlock(cell->Row, cell->Col);
}

// The release reopens touch input before the slide's timer ends. While the touch is held, the
// state stays WaitingForMoveToEnd until OnSlideEnded.
void KlotskiManager::OnTouchEnd() {
  if (gameState_ == GameState::WaitingForMoveToEnd) gameState_ = GameState::Playing;
}

void KlotskiManager::TouchBlock(int Row, int Col) {
  // One touch slides one run: once a run has moved, the hole stands on the touched cell.
  if (const std::optional<MoveDirection> md = board_.TouchDirection(Row, Col)) {
    MoveBlock(*md, Row, Col);
  }
}

void KlotskiManager::KeyMove(MoveDirection md) {
  if (paused_ || gameState_ == GameState::Start || gameState_ == GameState::End) return;
  // Both tests are needed: a touch release may have set Playing again while its slide is still
  // counted in pendingSlides_.
  if (gameState_ == GameState::WaitingForMoveToEnd || pendingSlides_ > 0) {
    if (queuedKeys_.size() < KlotskiDefs::MaxQueuedKeys) queuedKeys_.push_back(md);
    return;
  }
  const KlotskiCell hole = board_.HoleCell();
  KlotskiCell from = hole;
  // Row counts across and Col counts down. With the hole at Row 2, Col 1, Left picks the tile at
  // Row 3, Col 1, and Up the one at Row 2, Col 2.
  switch (md) {
    case MoveDirection::Left:
      from.Row += 1;
      break;
    case MoveDirection::Right:
      from.Row -= 1;
      break;
    case MoveDirection::Up:
      from.Col += 1;
      break;
    case MoveDirection::Down:
      from.Col -= 1;
      break;
  }
  if (!isCompleteGuide()) {
    // The guide's tile may stand several cells from the hole: the key in its direction slides
    // its whole run, as touching it does.
    const std::optional<KlotskiCell> tile = board_.Find(GetTouchPoint());
    // An empty direction compares unequal to md, so a guide tile that cannot slide at all is
    // refused here too.
    if (!tile || board_.TouchDirection(tile->Row, tile->Col) != md) return;
    from = *tile;
  }
  // With the hole at an edge, the cell on the far side of md lies off the board and the key does
  // nothing.
  if (!board_.Inside(from.Row, from.Col)) return;
  const int point = board_.At(from.Row, from.Col);
  if (!TouchAllowed(point)) return;
  MoveBlock(md, from.Row, from.Col);
  // A key has no release: the slide's end alone lets the next move in.
}

void KlotskiManager::MoveBlock(MoveDirection md, int row, int col) {
  if (gameState_ == GameState::Start || gameState_ == GameState::End ||
      gameState_ == GameState::WaitingForMoveToEnd) {
    return;
  }
  gameState_ = GameState::WaitingForMoveToEnd;
  // board_ holds the final position from here on, so a save made during the animation already
  // includes this slide.
  const std::vector<KlotskiStep> steps = board_.Slide(md, row, col);
  if (steps.empty()) {
    // No timer is started for an empty slide, so nothing else would bring the state back from
    // WaitingForMoveToEnd.
    gameState_ = GameState::Playing;
    return;
  }
  // A run counts as one move however many tiles it takes along.
  SetMoves(Moves_ + 1);
  for (const KlotskiStep& step : steps) {
    view_.TileSlid(step.Point, step.to);
    if (md == MoveDirection::Right) PlayRandSound();
  }
  if (md != MoveDirection::Right) PlayRandSound();
  // A count rather than a flag, since slides can overlap: two started 0.01 seconds apart make it
  // 2, and keys wait until both have ended.
  ++pendingSlides_;
  timers_.After(KlotskiDefs::SlideSeconds, [this] { OnSlideEnded(); });
}

// The count drops first so that RunQueuedKey can see 0, and checkOver comes before it so that a
// solved board takes no further key.
void KlotskiManager::OnSlideEnded() {
  --pendingSlides_;
  if (gameState_ == GameState::WaitingForMoveToEnd) gameState_ = GameState::Playing;
  checkOver();
  RunQueuedKey();
}

void KlotskiManager::RunQueuedKey() {
  // A key that moves nothing leaves pendingSlides_ at 0, so the next one is tried at once; a key
  // that starts a slide ends the loop until that slide is over.
  while (pendingSlides_ == 0 && !queuedKeys_.empty() && gameState_ == GameState::Playing) {
    const MoveDirection md = queuedKeys_.front();
    queuedKeys_.pop_front();
    KeyMove(md);
  }
  if (gameState_ == GameState::End) queuedKeys_.clear();
}

void KlotskiManager::PlayRandSound() {
  view_.PlayNote(notes_.Next(MainSoundIndex_, rng_));
}

void KlotskiManager::checkOver() {
  if (gameState_ == GameState::End) return;  // a slide that ends after the solve changes nothing
  if (isCompleteGuide()) {
    SaveData();
  } else {
    checkGuide();
  }
  if (!board_.IsSolved()) return;
  // Must follow the SaveData above, which has just written the solved board; in the other order
  // that board would remain to be continued.
  store_.DeleteGame();
  StartSuccessSequence();
}

void KlotskiManager::StartSuccessSequence() {
  if (gameState_ == GameState::End) return;
  // End stops the clock and refuses moves at once, so ShowSuccessPanel later reads the time at
  // which the solve was found.
  gameState_ = GameState::End;
  queuedKeys_.clear();
  view_.ShowSuccessEffect();
  successWait_ = timers_.After(KlotskiDefs::EffectSeconds, [this] {
    successWait_ = 0;
    view_.HideSuccessEffect();
    ShowSuccessPanel();
  });
}

void KlotskiManager::SaveData() {
  // An ordered board waiting for its start and a finished one are not written, so the stored
  // record is left as it was.
  if (gameState_ == GameState::End || gameState_ == GameState::Start) return;
  record_.MapInfo.assign(board_.Cells().begin(), board_.Cells().end());
  record_.Pos.clear();
  for (int k = 0; k < static_cast<int>(board_.Cells().size()); ++k) {
    const bool hole = board_.Cells()[static_cast<std::size_t>(k)] == KlotskiBoard::Hole;
    // Turns a reading-order index into a cell: at size 4, k = 6 is 6 % 4 = 2 across and 6 / 4 = 1
    // down.
    const engine::Vec2 at = KlotskiDefs::CellPosition(MapSize_, k % MapSize_, k / MapSize_);
    record_.Pos.push_back(hole ? KlotskiPos{} : KlotskiPos{at.x, at.y});
  }
  record_.TotalTime = TotalTime_;
  record_.MapSize = MapSize_;
  record_.Moves = Moves_;
  store_.SaveGame(record_);
  // A save made after a slide also counts as this second's write, so the clock does not repeat it.
  savedSecond_ = static_cast<std::int64_t>(TotalTime_);
  ++saves_;
}

// ---- sizes, buttons and panels ----

int KlotskiManager::StoredLevel() const {
  const int level = store_.GetStringAsInt(KlotskiDefs::LevelKey);
  if (KlotskiDefs::ValidSize(level)) return level;
  engine::LogError("Klotski: the stored board size is not 3 to 8; size 4 instead");
  // The fallback is not stored; the key keeps its value until OnSelectClick writes a valid size.
  return KlotskiDefs::DefaultSize;
}

void KlotskiManager::StartGame(int Size) {
  paused_ = false;
  ResetClock();
  CreateMap(Size, false);
  gameState_ = GameState::Start;
  view_.StartButtonShown(true);
}

void KlotskiManager::OnSelectClick(int Size) {
  view_.PlayButtonSound();
  // An invalid size leaves the panel open and the board and stored size unchanged.
  if (!KlotskiDefs::ValidSize(Size)) return;
  StartGame(Size);
  store_.SetStringInt(KlotskiDefs::LevelKey, Size);
  view_.CloseSelectPanel();
}

void KlotskiManager::OnSelectBackClick() {
  view_.PlayButtonSound();
  if (gameState_ == GameState::Playing || gameState_ == GameState::WaitingForMoveToEnd) {
    paused_ = false;
    view_.CloseSelectPanel();
  } else if (gameState_ == GameState::Start) {
    view_.LoadHome();
  }
}

void KlotskiManager::CloseSelectPanel() {
  if (gameState_ == GameState::End) return;
  paused_ = false;
  view_.CloseSelectPanel();
}

void KlotskiManager::OnStartClick() {
  if (gameState_ != GameState::Start || paused_) return;
  view_.PlayButtonSound();
  view_.ShowStartEffect();
  // Replaces the ordered board with a shuffled one. The clock needs no reset, as it does not run
  // in Start.
  CreateMap(MapSize_, true);
  view_.StartButtonShown(false);
  gameState_ = GameState::Playing;
}

void KlotskiManager::RestartClick() {
  view_.ShowStartEffect();
  view_.StopSound(KlotskiDefs::HomeMusic);
  view_.StopSound(KlotskiDefs::FireworkSound);
  paused_ = false;
  ResetClock();
  // This also cancels a pending success wait, so a restart from the settings panel is not followed
  // by the old board's success panel.
  CreateMap(MapSize_, true);
  view_.StartButtonShown(false);
  gameState_ = GameState::Playing;
}

void KlotskiManager::RestartFromSettings() {
  if (gameState_ == GameState::Start) return;
  RestartClick();
}

void KlotskiManager::OnShowSelectClick() {
  // Refused in the guide, and from a solve until its panel is dealt with.
  if (!isCompleteGuide() || gameState_ == GameState::End) return;
  view_.PlayButtonSound();
  // A game in play is paused under the panel (and saved), not left running on a board the
  // panel replaced; its back button resumes it, a size button starts a new board.
  if (gameState_ != GameState::Start) {
    savedSecond_ = -1;
    SaveData();
    // gameState_ stays as it is: paused_ alone stops the clock, touches and keys, and clearing it
    // resumes the same game.
    paused_ = true;
  }
  view_.ShowSelectPanel(MapSize_);
}

void KlotskiManager::OnHomeClick() {
  if (!isCompleteGuide() || gameState_ == GameState::End) return;
  view_.PlayButtonSound();
  view_.ShowBackHome();
}

void KlotskiManager::OnRankClick() {
  if (!isCompleteGuide() || gameState_ == GameState::End) return;
  view_.PlayButtonSound();
  view_.ShowRank();
}

void KlotskiManager::OnOpenSetClick() {
  if (!isCompleteGuide()) return;
  view_.PlayButtonSound();
  view_.ShowSettings();
}

// Has no state test, unlike OnRankClick, which refuses in End, the state the success panel opens
// in.
void KlotskiManager::OnSuccessRankClick() {
  view_.PlayButtonSound();
  view_.ShowRank();
}

void KlotskiManager::OnSuccessHomeClick() {
  view_.PlayButtonSound();
  view_.LoadHome();
}

void KlotskiManager::OnSuccessRestartClick() {
  view_.PlayButtonSound();
  RestartClick();
  view_.CloseSuccessPanel();
}

void KlotskiManager::CloseSuccessPanel() {
  view_.StopSound(KlotskiDefs::FireworkSound);
  view_.CloseSuccessPanel();
  StartGame(MapSize_);
}

// ---- success ----

double KlotskiManager::BestTime(int size) const {
  const std::string key = KlotskiDefs::TimeKey(size);
  return ParseBestTime(key, store_.GetString(key));
}

void KlotskiManager::ShowSuccessPanel() {
  KlotskiSuccess result;
  result.Size = MapSize_;
  result.TimeTxt = GetTimeTxt(TotalTime_, false);
  const std::string key = KlotskiDefs::TimeKey(MapSize_);
  double best = BestTime(MapSize_);
  // The guide's board and a board never shuffled are no achievement: the stored best stays.
  const bool counts = recordBoard_ && !isGuideGame_;
  // With a best of 90, a solve in 75 stores 75 as a new record, while 90 or 100 changes nothing. A
  // first solve is stored below without being called a record.
  if (counts && best != 0 && best > TotalTime_) {
    best = TotalTime_;
    store_.SetString(key, FormatBestTime(best));
    result.IsNewRecord = true;
  }
  if (best == 0) {
    // The first counted solve is the best; one that does not count leaves none to show.
    result.BestTxt = counts ? result.TimeTxt : std::string(kNoBestTime);
    store_.SetString(key, counts ? FormatBestTime(TotalTime_) : "0");
  } else {
    result.BestTxt = GetTimeTxt(best, false);
  }
  // Cleared only after counts has read it. The solve that ends the guide skips ShowInsert.
  if (isGuideGame_) {
    isGuideGame_ = false;
  } else {
    view_.ShowInsert();
  }
  if (counts && MapSize_ == KlotskiDefs::MaxSize) {
    // The cap keeps the value within int, since converting a larger double would be undefined.
    // Fractions are dropped: 95.8 posts 95.
    view_.PostScore(static_cast<int>(std::min(TotalTime_, 2.0e9)));
  }
  view_.ShowSuccessPanel(result);
}

// ---- guide ----

bool KlotskiManager::isCompleteGuide() const {
  // Read from the store on each call, so the flag written by checkGuide takes effect at once.
  return store_.GetStringAsInt(KlotskiDefs::GuideKey) == 1;
}

// GuideStep_ runs one ahead of the step on screen. GuideGame shows step 0 and leaves 1, the first
// two slides show steps 1 and 2, and the third finds 3 and marks the guide complete.
void KlotskiManager::checkGuide() {
  view_.HideGuide();
  if (isCompleteGuide()) return;
  if (GuideStep_ > 2) {
    store_.SetString(KlotskiDefs::GuideKey, "1");
    return;
  }
  view_.ShowGuide(GuideStep_);
  ++GuideStep_;
}

int KlotskiManager::GetTouchPoint() const {
  // Undoes that lead: GuideStep_ 1, 2 and 3 give entries 0, 1 and 2, and the clamp keeps other
  // values inside the list.
  const int index = std::clamp(GuideStep_ - 1, 0, 2);
  return KlotskiDefs::GuideTouchList[static_cast<std::size_t>(index)];
}

void KlotskiManager::OnUpdateLanguage() {
  UpdateTime(true);
}

void KlotskiManager::CancelWaits() {
  timers_.CancelAll();
  successWait_ = 0;
  pendingSlides_ = 0;
  queuedKeys_.clear();
}

}  // namespace gb
