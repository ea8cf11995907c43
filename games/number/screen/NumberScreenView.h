#pragma once
// What the number game's rules show and play, on the screen: blocks, displays, effects, sounds,
// tips and the panels over the board.
#include "core/Random.h"
#include "engine/scene/Node.h"
#include "games/number/rules/NumberView.h"
#include "games/number/screen/NumberBlocks.h"
#include "games/number/screen/NumberEffects.h"
#include "games/number/screen/NumberHud.h"

namespace gb {

class NumberManager;
class GameServices;

class NumberScreenView final : public NumberView {
 public:
  // `screen` is the root of the "Number" template; panels open in its "PopLayer".
  NumberScreenView(engine::Node& screen, GameServices& shell, Rng& rng);
  // The panels act on the rules, which are made after their view.
  void Attach(NumberManager& manager) { manager_ = &manager; }

  void BlockCreated(BlockId id, NumberCell at, int point, bool isCoin) override {
    blocks_.Create(id, at, point, isCoin);
  }
  void WaitingCreated(BlockId id, int col, int point) override;
  void WaitingAimed(BlockId id, int col) override;
  void BlockMoved(BlockId id, NumberCell to, double seconds, bool trail) override {
    blocks_.Move(id, to, seconds, trail);
  }
  void WaitingJoined(BlockId waiting, BlockId into, int newPoint) override {
    blocks_.JoinAndVanish(waiting, into, newPoint);
  }
  void BlockValueChanged(BlockId id, int point) override { blocks_.SetValue(id, point); }
  void BlockAbsorbing(BlockId id, NumberCell into) override { blocks_.Absorb(id, into); }
  void BlockUpgraded(BlockId id, int point) override { blocks_.Upgrade(id, point); }
  void BlockRemoved(BlockId id) override { blocks_.Remove(id); }
  void BoardCleared() override;
  void BlockGreyed(BlockId id) override { blocks_.Grey(id); }

  void ScorePopup(int points, NumberCell from, int score, int best) override;
  void ScoreShown(int score, int best) override;
  void CoinCollected(BlockId coin, int giftCount) override;
  void GiftCountShown(int giftCount) override { hud_.SetGift(giftCount); }
  void GiftEffect() override;
  void ShowGiftPanel() override;
  void CandyBurst(int n) override;
  void PurseChanged(int coins) override;
  void ShowCombo(int e) override;
  void RemovePraise() override { effects_.RemovePraise(); }
  void PropCountsShown(int freshCount, int hammerCount) override {
    hud_.SetPropCounts(freshCount, hammerCount);
  }
  void ShowPropPanel(NumberPropType type) override;
  void HammerArmed(bool armed) override { hud_.SetHammerTip(armed); }
  void HammerBlow(NumberCell at) override;
  void RefreshEffect(BlockId waiting) override;
  void BuryPoint(std::string_view point) override;
  void PlaySound(std::string_view module, std::string_view name) override;
  void StopSound(std::string_view name) override;
  void PlayButtonSound() override;
  void ShowTip(std::string_view textKey) override;
  void ShowGuide(int step) override;
  void ShowCry() override;
  void HideCry() override { effects_.HideCry(); }
  void ShowFailPanel() override;

  // The column highlight while the player aims (-1: none).
  void Highlight(int col) { hud_.Highlight(col); }
  void RefreshTexts() { hud_.RefreshTexts(); }
  // A panel of the screen or of the box, or the crying figure, lies over the board.
  bool BoardCovered() const;
  // Escape: closes the top panel of the screen as its close button does; false when none.
  bool CloseTopPanel();
  const NumberBlocks& Blocks() const { return blocks_; }
  engine::Node& PopLayer() { return popLayer_; }

 private:
  engine::Node& screen_;
  engine::Node& popLayer_;
  engine::Node& guideLayer_;
  GameServices& shell_;
  NumberManager* manager_ = nullptr;
  NumberBlocks blocks_;
  NumberHud hud_;
  NumberEffects effects_;
};

}  // namespace gb
