#pragma once
// What the number game's rules show and play. The screen implements it; tests record it. The
// rules own every wait that gates input (NumberDefs); the view only animates for those durations.
#include <string_view>

#include "games/number/rules/NumberBoard.h"
#include "games/number/rules/NumberDefs.h"

namespace gb {

class NumberView {
 public:
  virtual ~NumberView() = default;

  // Blocks. A number block shows its value; the coin shows the coin picture.
  virtual void BlockCreated(BlockId id, NumberCell at, int point, bool isCoin) = 0;
  // The waiting block appears at the launcher of `col`, or is aimed at another column.
  virtual void WaitingCreated(BlockId id, int col, int point) = 0;
  virtual void WaitingAimed(BlockId id, int col) = 0;
  // The block moves up to `to` in `seconds` at constant speed; `trail` for a shot block, whose
  // trail goes when it arrives.
  virtual void BlockMoved(BlockId id, NumberCell to, double seconds, bool trail) = 0;
  // The shot block joins the equal block at the foot of the column, which doubles at once.
  virtual void WaitingJoined(BlockId waiting, BlockId into, int newPoint) = 0;
  // The value changes at once (text and picture).
  virtual void BlockValueChanged(BlockId id, int point) = 0;
  // The block slides into its target's cell (NumberDefs::AbsorbSeconds); it stays until removed.
  virtual void BlockAbsorbing(BlockId id, NumberCell into) = 0;
  // A target takes its new value and pops (UpgradeScale and back).
  virtual void BlockUpgraded(BlockId id, int point) = 0;
  virtual void BlockRemoved(BlockId id) = 0;
  virtual void BoardCleared() = 0;
  virtual void BlockGreyed(BlockId id) = 0;

  // "+points" rises from the cell and flies to the score (NumberDefs::PopupSeconds); the score
  // display then shows `score` and the best display `best`.
  virtual void ScorePopup(int points, NumberCell from, int score, int best) = 0;
  // The displays at once (start, restore, restart).
  virtual void ScoreShown(int score, int best) = 0;

  // A collected coin flies to the gift icon; on arrival the gift counter shows `giftCount`.
  virtual void CoinCollected(BlockId coin, int giftCount) = 0;
  virtual void GiftCountShown(int giftCount) = 0;
  // Ten coins: the gift effect grows at the screen's centre before the gift panel opens.
  virtual void GiftEffect() = 0;
  virtual void ShowGiftPanel() = 0;
  // n candies fly from the centre to the purse.
  virtual void CandyBurst(int n) = 0;
  // The purse display.
  virtual void PurseChanged(int coins) = 0;

  // Praise for a cascade: effect e (0..4) with its sounds.
  virtual void ShowCombo(int e) = 0;
  virtual void RemovePraise() = 0;

  virtual void PropCountsShown(int freshCount, int hammerCount) = 0;
  virtual void ShowPropPanel(NumberPropType type) = 0;
  virtual void HammerArmed(bool armed) = 0;  // the hammer tip, and blocks take taps
  virtual void HammerBlow(NumberCell at) = 0;
  virtual void RefreshEffect(BlockId waiting) = 0;
  virtual void BuryPoint(std::string_view point) = 0;

  virtual void PlaySound(std::string_view module, std::string_view name) = 0;
  virtual void StopSound(std::string_view name) = 0;
  virtual void PlayButtonSound() = 0;
  virtual void ShowTip(std::string_view textKey) = 0;

  // Guide step `step` of the first game, or nothing (-1).
  virtual void ShowGuide(int step) = 0;

  // The crying figure, then the failure panel.
  virtual void ShowCry() = 0;
  virtual void HideCry() = 0;
  virtual void ShowFailPanel() = 0;
};

}  // namespace gb
