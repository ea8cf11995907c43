#pragma once
// What the star rules show and play. The screen implements it; tests record it. The rules own
// every wait that gates taps (they time falls, slides, pops and tokens themselves); the view only
// animates for the durations it is given or that StarDefs states.
#include <array>
#include <string_view>
#include <vector>

#include "games/star/rules/StarBoard.h"
#include "games/star/rules/StarColor.h"

namespace gb {

class StarView {
 public:
  virtual ~StarView() = default;

  // ---- stars ----
  // Every star view goes (a new level, a new game); pending animations of those stars are dropped.
  virtual void BoardCleared() = 0;
  // A new star DropHeight above its cell that falls to it after `delay` in DropFallSeconds.
  virtual void StarDropped(StarId id, StarColor color, StarCell cell, double delay) = 0;
  // A restored star, at rest in its cell.
  virtual void StarPlaced(StarId id, StarColor color, StarCell cell) = 0;
  virtual void StarMarked(StarId id) = 0;  // the about-to-pop marker
  // The star goes with the pop effect of its colour (PopEffectSeconds).
  virtual void StarPopped(StarId id, StarColor color, StarCell cell) = 0;
  // Straight down to `to` at MoveSpeed, then the bounce; `seconds` covers both.
  virtual void StarFell(StarId id, StarCell to, double seconds) = 0;
  // Sideways to `to` at MoveSpeed.
  virtual void StarSlid(StarId id, StarCell to, double seconds) = 0;
  // The refresh: to `to` in RefreshSeconds with the default ease.
  virtual void StarShuffled(StarId id, StarCell to) = 0;
  virtual void StarRecoloured(StarId id, StarColor color) = 0;
  virtual void StarRemoved(StarId id) = 0;   // without an effect (the hammer's blow has its own)
  virtual void StarSelected(StarId id) = 0;  // the colour change's marker; 0 hides every marker

  // ---- points ----
  // A reward token of `value` at the star's cell that flies to the score in TokenSeconds.
  virtual void TokenStarted(int tokenId, StarCell cell, int value) = 0;
  virtual void TokenArrived(int tokenId) = 0;
  virtual void ScoreChanged(int score) = 0;
  virtual void BestChanged(int best) = 0;  // after the localised BEST text
  virtual void LevelChanged(int level) = 0;
  virtual void TargetChanged(int target) = 0;
  virtual void CoinsChanged(int coins) = 0;
  virtual void PropCountsChanged(int hammer, int fresh, int magic) = 0;
  // The target-reached marker; `withEffect` adds the congratulation effect.
  virtual void TargetReachedShown(bool shown, bool withEffect) = 0;
  virtual void PraiseShown(int effect) = 0;  // removed after PraiseSeconds
  virtual void PraiseHidden() = 0;

  // ---- level ----
  virtual void LevelIntro(int level, int target) = 0;            // IntroSeconds of labels
  virtual void TargetBlink() = 0;                                // 5 blinks of 0.375 s
  virtual void HintShown(const std::vector<StarId>& group) = 0;  // pulses until stopped
  virtual void HintStopped() = 0;
  // A hover or cursor over a group that a tap would pop: its stars and its worth; an empty group
  // hides the preview.
  virtual void GroupPreview(const std::vector<StarId>& group, int worth) = 0;
  // The end of a level: labels slide in with `Rest` n and `Reward` 0.
  virtual void LeaveLabelsIn(int leftCount) = 0;
  virtual void LeaveStarsBlink(const std::vector<StarId>& stars) = 0;  // LeaveBlinkSeconds
  virtual void RewardLabelChanged(int reward) = 0;
  virtual void RewardLabelRaised() = 0;  // to (0, 320) in RewardFlySeconds
  virtual void LeaveLabelsOut() = 0;     // slide out in LabelSlideSeconds and back to 700

  // ---- props, losing ----
  virtual void HammerTipShown(bool shown) = 0;
  virtual void ColorTipShown(bool shown) = 0;
  virtual void HammerBlow(StarId id, StarCell cell) = 0;  // the effect, gone with the star
  virtual void ColorPickerShown(const std::array<StarColor, 4>& colors) = 0;
  virtual void ColorPickerHidden() = 0;
  virtual void RefreshEffect(StarCell cell) = 0;
  virtual void ShowPropOffer(StarPropType type) = 0;
  virtual void ShowTip(std::string_view textKey) = 0;
  virtual void PopupsCleared() = 0;  // everything on the pop-up layer goes
  virtual void ShowRevive() = 0;
  virtual void ShowCry() = 0;  // CrySeconds, then the rules ask for the failure panel
  virtual void HideCry() = 0;
  virtual void ShowFailPanel() = 0;

  virtual void PlaySound(std::string_view name, std::string_view module) = 0;
};

}  // namespace gb
