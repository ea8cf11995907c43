#pragma once
// What the star rules show and play, on the screen: the star pictures, the texts and counters,
// effects and sounds, the tips of an armed prop, the colour picker and the panels over the board.
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "games/star/rules/StarView.h"
#include "games/star/screen/StarHud.h"
#include "games/star/screen/StarPieces.h"

namespace gb {

class StarManager;
class GameServices;

class StarScreenView final : public StarView {
 public:
  // `screen` is the root of the "PopStar" template; panels open in its "PopLayer".
  StarScreenView(engine::Node& screen, GameServices& shell);
  // The panels act on the rules, which are made after their view.
  void Attach(StarManager& manager) { manager_ = &manager; }

  void BoardCleared() override;
  void StarDropped(StarId id, StarColor color, StarCell cell, double delay) override {
    pieces_.Drop(id, color, cell, delay);
  }
  void StarPlaced(StarId id, StarColor color, StarCell cell) override {
    pieces_.Place(id, color, cell);
  }
  void StarMarked(StarId id) override { pieces_.Mark(id); }
  void StarPopped(StarId id, StarColor color, StarCell cell) override {
    pieces_.Pop(id, color, cell);
  }
  void StarFell(StarId id, StarCell to, double seconds) override { pieces_.Fall(id, to, seconds); }
  void StarSlid(StarId id, StarCell to, double seconds) override { pieces_.Slide(id, to, seconds); }
  void StarShuffled(StarId id, StarCell to) override { pieces_.Shuffle(id, to); }
  void StarRecoloured(StarId id, StarColor color) override { pieces_.Recolour(id, color); }
  void StarRemoved(StarId id) override;
  void StarSelected(StarId id) override { pieces_.Select(id); }

  void TokenStarted(int tokenId, StarCell cell, int value) override {
    hud_.StartToken(tokenId, cell, value);
  }
  void TokenArrived(int tokenId) override { hud_.EndToken(tokenId); }
  void ScoreChanged(int score) override { hud_.SetScore(score); }
  void BestChanged(int best) override { hud_.SetBest(best); }
  void LevelChanged(int level) override { hud_.SetLevel(level); }
  void TargetChanged(int target) override { hud_.SetTarget(target); }
  void CoinsChanged(int coins) override { hud_.SetCoins(coins); }
  void PropCountsChanged(int hammer, int fresh, int magic) override {
    hud_.SetPropCounts(hammer, fresh, magic);
  }
  void TargetReachedShown(bool shown, bool withEffect) override;
  void PraiseShown(int effect) override;
  void PraiseHidden() override;

  void LevelIntro(int level, int target) override { hud_.Intro(level, target); }
  void TargetBlink() override { hud_.BlinkTarget(); }
  void HintShown(const std::vector<StarId>& group) override { pieces_.Hint(group); }
  void HintStopped() override { pieces_.StopHint(); }
  void GroupPreview(const std::vector<StarId>& group, int worth) override;
  void LeaveLabelsIn(int leftCount) override { hud_.LeaveIn(leftCount); }
  void LeaveStarsBlink(const std::vector<StarId>& stars) override { pieces_.Blink(stars); }
  void RewardLabelChanged(int reward) override { hud_.SetReward(reward); }
  void RewardLabelRaised() override { hud_.RaiseReward(); }
  void LeaveLabelsOut() override { hud_.LeaveOut(); }

  void HammerTipShown(bool shown) override;
  void ColorTipShown(bool shown) override;
  void HammerBlow(StarId id, StarCell cell) override;
  void ColorPickerShown(const std::array<StarColor, 4>& colors) override;
  void ColorPickerHidden() override;
  void RefreshEffect(StarCell cell) override;
  void ShowPropOffer(StarPropType type) override;
  void ShowTip(std::string_view textKey) override;
  void PopupsCleared() override;
  void ShowRevive() override;
  void ShowCry() override;
  void HideCry() override;
  void ShowFailPanel() override;
  void PlaySound(std::string_view name, std::string_view module) override;

  // A panel of the screen or of the box, or the crying effect, lies over the board.
  bool BoardCovered() const;
  // Escape: the box's panel on top, else the screen's own top panel, else an armed prop.
  bool CloseTopPanel();
  void SetSymbols(bool shown);
  bool SymbolsShown() const { return symbols_; }
  void RefreshTexts() { hud_.Refresh(); }
  StarPieces& Pieces() { return pieces_; }
  engine::Node& PopLayer() { return popLayer_; }
  engine::Node& Screen() { return screen_; }

 private:
  engine::Node* Flash(const char* sprite, engine::Vec2 at, engine::Vec2 size, double seconds);

  engine::Node& screen_;
  engine::Node& popLayer_;
  engine::Node& effects_;
  GameServices& shell_;
  StarManager* manager_ = nullptr;
  StarPieces pieces_;
  StarHud hud_;
  engine::NodeHandle praise_;
  engine::NodeHandle cry_;
  engine::NodeHandle blow_;
  bool symbols_ = false;
};

}  // namespace gb
