#pragma once
// The sliding-tile game's controller, headless: board sizes, shuffle, the slides and their input
// gating, the clock, the solved test and the success sequence with best times, saving and
// continuing, and the first-play guide. The screen owns it (and its static Inst), forwards tile
// touches, keys, button clicks and frame ticks, and implements the view and the store.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/SharedTypes.h"
#include "core/Timer.h"
#include "core/TimerScope.h"
#include "games/sliding/rules/KlotskiBoard.h"
#include "games/sliding/rules/KlotskiDefs.h"
#include "games/sliding/rules/KlotskiNoteBag.h"
#include "games/sliding/rules/KlotskiStore.h"
#include "games/sliding/rules/KlotskiView.h"

namespace gb {

class KlotskiManager {
 public:
  KlotskiManager(KlotskiView& view, KlotskiStore& store, ITimer& timer, Rng& rng);
  KlotskiManager(const KlotskiManager&) = delete;
  KlotskiManager& operator=(const KlotskiManager&) = delete;

  // The screen opened: the guide on the first visit, else the saved game when the home asked to
  // continue it, else an ordered board of the remembered size under the board-size panel.
  void Open();
  // The screen closes: a game in play is saved where it stands; pending waits are dropped.
  void Close();
  // One frame of play: the clock runs while a game is played and not paused.
  void Tick(double dt);

  // ---- the board ----
  void CreateMap(int Size, bool isRand);
  void CreateGuideMap();
  // Restores the saved game; false (nothing changed) when there is none.
  bool ContinueGame();
  // A touch down on the tile `point`, and its release.
  void OntouchStart(int point);
  void OnTouchEnd();
  // Arrow keys: the tile beside the hole on the far side of `md` slides into it (Left moves the
  // tile right of the hole to the left). Keys pressed during a slide wait for it, in order.
  void KeyMove(MoveDirection md);
  void TouchBlock(int Row, int Col);
  void MoveBlock(MoveDirection md, int row, int col);
  void checkOver();
  void SaveData();

  // ---- sizes, buttons and panels ----
  void StartGame(int Size);
  void OnSelectClick(int Size);  // a size button of the board-size panel
  void OnSelectBackClick();      // the panel's back button
  // Escape on the board-size panel: back to a paused game, or to the ordered board.
  void CloseSelectPanel();
  void OnStartClick();
  void RestartClick();
  // The shared settings panel's restart: a new shuffled board, except while the ordered board
  // waits for the start button.
  void RestartFromSettings();
  void OnShowSelectClick();
  void OnHomeClick();
  void OnRankClick();
  void OnOpenSetClick();
  // The success panel's buttons; Escape closes it onto a fresh ordered board of the same size.
  void OnSuccessRankClick();
  void OnSuccessHomeClick();
  void OnSuccessRestartClick();
  void CloseSuccessPanel();

  // ---- guide ----
  bool isCompleteGuide() const;
  void checkGuide();
  int GetTouchPoint() const;

  void ShowSuccessPanel();
  void OnUpdateLanguage();

  // ---- queries ----
  int GetMapSize() const { return MapSize_; }
  double GetTotalTime() const { return TotalTime_; }
  GameState GetGameState() const { return gameState_; }
  void SetGameState(GameState state) { gameState_ = state; }
  const KlotskiBoard& Board() const { return board_; }
  int Moves() const { return Moves_; }
  int GuideStep() const { return GuideStep_; }
  bool IsGuideGame() const { return isGuideGame_; }
  bool IsPaused() const { return paused_; }
  bool ClockRunning() const;
  bool Sliding() const { return pendingSlides_ > 0; }
  bool SuccessPending() const { return successWait_ != 0; }
  int MainSoundIndex() const { return MainSoundIndex_; }
  std::size_t QueuedKeys() const { return queuedKeys_.size(); }
  // The stored best time of `size` in seconds, 0 when none.
  double BestTime(int size) const;
  // How often the saved game was written (the clock writes it once per whole second).
  int SaveCount() const { return saves_; }

 private:
  void GuideGame();
  void ShowBoard();
  void UpdateTime(bool force);
  void SetMoves(int moves);
  bool TouchAllowed(int point) const;
  void OnSlideEnded();
  void RunQueuedKey();
  void PlayRandSound();
  void StartSuccessSequence();
  void ResetClock();
  int StoredLevel() const;
  void CancelWaits();

  KlotskiView& view_;
  KlotskiStore& store_;
  Rng& rng_;
  TimerScope timers_;

  KlotskiBoard board_;
  int MapSize_ = KlotskiDefs::DefaultSize;
  double TotalTime_ = 0;
  GameState gameState_ = GameState::Start;
  int MainSoundIndex_ = 1;
  KlotskiNoteBag notes_;
  int Moves_ = 0;

  int GuideStep_ = 0;
  bool isGuideGame_ = false;
  // Only a shuffled board (or a continued one, which was shuffled) can set a best time.
  bool recordBoard_ = false;
  bool paused_ = false;  // the board-size panel is open over a game in play

  int pendingSlides_ = 0;
  std::deque<MoveDirection> queuedKeys_;
  TimerScope::Id successWait_ = 0;
  std::string shownTime_;
  std::int64_t savedSecond_ = -1;  // the clock's whole second last written
  KlotskiGameData record_;
  int saves_ = 0;
};

}  // namespace gb
