/*
 * Writes the star screen's numbers into labels found by path and animates the ones that move. The
 * setters for texts with translated words also keep the number, so Refresh can build them again in
 * a new language. At a level's end LeaveIn slides two labels in from one side, SetReward updates
 * the bonus, RaiseReward lifts it and LeaveOut sends both off the other side. Tokens are kept by
 * id from StartToken until EndToken or ClearTokens.
 */
#include "games/star/screen/StarHud.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/screen/StarLook.h"
#include "games/star/screen/StarParts.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

namespace tw = engine::tw;

constexpr float kOff = StarDefs::LabelOffX;
// The bonus rises to just under the score it counts into (the score's box ends at y = 302).
constexpr float kRewardRiseY = 262;

constexpr double kIntroMove = 0.2;

// Moves a node along x only, at whatever height it has now. With thenBack it jumps to kOff once
// the slide is over, so a label that slid out to -kOff waits on the side where it comes in.
void SlideX(engine::Node* node, float x, double seconds, bool thenBack = false) {
  if (node == nullptr) return;
  const engine::Vec2 to{x, node->Position().y};
  engine::NodeHandle h = node->Handle();
  std::vector<engine::ActionPtr> steps{engine::MoveTo(*node, to, seconds, engine::Ease::OutQuad)};
  if (thenBack) {
    // This step runs later, so it goes through the handle and does nothing if the node has gone.
    steps.push_back(tw::Call([h] {
      if (engine::Node* n = h.Get()) n->SetPosition({kOff, n->Position().y});
    }));
  }
  engine::RunTween(*node, tw::Sequence(std::move(steps)), "allTween");
}

}  // namespace

StarHud::StarHud(engine::Node& screen, engine::Node& effects)
    : screen_(screen), effects_(effects) {}

void StarHud::SetScore(int score) {
  score_ = score;
  if (engine::Label* l = StarLabelAt(screen_, "Top/ScoreText")) l->SetText(std::to_string(score));
}

void StarHud::SetBest(int best) {
  best_ = best;
  SetLocalText(StarLabelAt(screen_, "Top/BestText"),
               StringDefs::GetString(StringKey::BEST) + std::to_string(best));
}

void StarHud::SetLevel(int level) {
  level_ = level;
  SetLocalText(StarLabelAt(screen_, "Top/LevelText"), StringDefs::LevelText(level));
}

void StarHud::SetTarget(int target) {
  target_ = target;
  SetLocalText(StarLabelAt(screen_, "Top/TargetText"),
               StringDefs::GetString(StringKey::Target) + std::to_string(target));
}

void StarHud::SetCoins(int coins) {
  if (engine::Label* l = StarLabelAt(screen_, "Top/CoinChip/CoinText")) {
    l->SetText(std::to_string(coins));
  }
}

// The button's look follows the count: 2 gives a badge with x2 in full colour, 0 hides the badge
// and greys face and icon. Only the look changes here; clicks are not touched.
void StarHud::SetProp(const char* button, int count) {
  engine::Node* node = screen_.Find(std::string("Props/") + button);
  if (node == nullptr) return;
  const bool left = count > 0;
  if (engine::Node* badge = node->Find("Badge")) badge->SetActive(left);
  if (engine::Label* l = StarLabelAt(*node, "Badge/Count")) l->SetText("x" + std::to_string(count));
  if (engine::Node* face = node->Find("Face")) face->SetGrey(!left);
  if (engine::Node* icon = node->Find("Icon")) icon->SetGrey(!left);
}

void StarHud::SetPropCounts(int hammer, int fresh, int magic) {
  SetProp("BtnHammer", hammer);
  SetProp("BtnFresh", fresh);
  SetProp("BtnMagic", magic);
}

void StarHud::ShowTargetReached(bool shown) {
  if (engine::Node* mark = screen_.Find("Top/TargetMark")) mark->SetActive(shown);
}

void StarHud::BlinkTarget() {
  engine::Node* target = screen_.Find("Top/TargetText");
  if (target == nullptr) return;
  // Five blinks of 0.375 s, half fading out, half fading in.
  const double half = 1.5 / 4 / 2;
  // Each half takes 1.5 / 4 / 2 = 0.1875 s, so five blinks last 1.875 s and end at full opacity.
  engine::RunTween(*target, tw::Repeat(tw::Sequence({engine::FadeTo(*target, 0.0f, half),
                                                     engine::FadeTo(*target, 1.0f, half)}),
                                       5));
}

void StarHud::Intro(int level, int target) {
  engine::Node* lv = screen_.Find("Middle/IntroLevel");
  engine::Node* tg = screen_.Find("Middle/IntroTarget");
  if (lv == nullptr || tg == nullptr) return;
  SetLocalText(lv->Get<engine::Label>(), StringDefs::LevelText(level));
  SetLocalText(tg->Get<engine::Label>(),
               StringDefs::GetString(StringKey::Target) + std::to_string(target));
  // Both labels start from kOff each time, because the last intro left them at -kOff. The target
  // follows 0.4 s behind: the level label is busy from 0 to 1.2 s, the target from 0.4 to 1.6 s.
  lv->SetPosition({kOff, lv->Position().y});
  tg->SetPosition({kOff, tg->Position().y});
  const engine::Vec2 lvIn{0, lv->Position().y}, lvOut{-kOff, lv->Position().y};
  const engine::Vec2 tgIn{0, tg->Position().y}, tgOut{-kOff, tg->Position().y};
  // In and out in turn: 0.2 + 0.2, 0.2 + 0.4, 0.2 + 0.2, 0.2 + 0.2 = 1.8 s.
  engine::RunTween(*lv,
                   tw::Sequence({engine::MoveTo(*lv, lvIn, kIntroMove), tw::Delay(0.8),
                                 engine::MoveTo(*lv, lvOut, kIntroMove)}),
                   "allTween");
  engine::RunTween(*tg,
                   tw::Sequence({tw::Delay(0.4), engine::MoveTo(*tg, tgIn, kIntroMove),
                                 tw::Delay(0.8), engine::MoveTo(*tg, tgOut, kIntroMove)}),
                   "allTween");
}

void StarHud::LeaveIn(int leftCount) {
  left_ = leftCount;
  reward_ = 0;
  SetLocalText(StarLabelAt(screen_, "Middle/LeftLabel/Label"),
               StringDefs::GetString(StringKey::Rest) + std::to_string(leftCount));
  engine::Node* reward = screen_.Find("Middle/RewardLabel");
  // RaiseReward leaves this label at y = 262 and SlideX keeps the height it finds, so the label
  // must be put back at y = 37 before the slide below.
  if (reward != nullptr) reward->SetPosition({kOff, 37});
  SetReward(0);
  SlideX(screen_.Find("Middle/LeftLabel"), 0, StarDefs::LabelSlideSeconds);
  SlideX(reward, 0, StarDefs::LabelSlideSeconds);
}

void StarHud::SetReward(int reward) {
  reward_ = reward;
  SetLocalText(StarLabelAt(screen_, "Middle/RewardLabel/Label"),
               StringDefs::GetString(StringKey::Reward) + std::to_string(reward));
}

void StarHud::RaiseReward() {
  if (engine::Node* reward = screen_.Find("Middle/RewardLabel")) {
    engine::RunTween(*reward,
                     engine::MoveTo(*reward, {0, kRewardRiseY}, StarDefs::RewardFlySeconds,
                                    engine::Ease::OutQuad),
                     "allTween");
  }
}

void StarHud::LeaveOut() {
  // The two can leave at different heights, since a raised reward slides out from where
  // RaiseReward took it.
  SlideX(screen_.Find("Middle/LeftLabel"), -kOff, StarDefs::LabelSlideSeconds, true);
  SlideX(screen_.Find("Middle/RewardLabel"), -kOff, StarDefs::LabelSlideSeconds, true);
}

// Puts a token on the cell that grows from 0.2 to full size, waits, shows its value and flies to
// the score. It then stays there until EndToken. tokenId must not belong to a token still out, as
// the new handle takes the old one's place.
void StarHud::StartToken(int tokenId, StarCell cell, int value) {
  engine::Node& token = *effects_.CreateChild("Token" + std::to_string(tokenId));
  token.SetSize({60, 60});
  token.SetPosition(star_look::getPositionByIndex(cell));
  token.SetScale(0.2f);
  token.Add<engine::Sprite>().SetTexture("BuildOut/PopStar/Sprites/Deco");
  engine::Node& text = *token.CreateChild("Value");
  text.SetSize({120, 44});
  text.SetPosition({0, 40});
  text.SetActive(false);
  auto& label = text.Add<engine::Label>("+" + std::to_string(value), 30.0f,
                                        engine::Color{255, 230, 154, 255});
  label.SetBold(true);
  // {0, 350} is the goal only when the screen has no score label.
  engine::Vec2 scorePos{0, 350};
  if (engine::Node* score = screen_.Find("Top/ScoreText")) scorePos = score->Position();
  const engine::NodeHandle valueNode = text.Handle();
  engine::RunTween(token,
                   tw::Sequence({engine::ScaleTo(token, 1.0f, StarDefs::TokenGrowSeconds),
                                 tw::Delay(StarDefs::TokenWaitSeconds), tw::Call([valueNode] {
                                   if (engine::Node* n = valueNode.Get()) n->SetActive(true);
                                 }),
                                 engine::MoveTo(token, scorePos, StarDefs::TokenFlySeconds)}),
                   "allTween");
  tokens_[tokenId] = token.Handle();
}

void StarHud::EndToken(int tokenId) {
  auto it = tokens_.find(tokenId);
  // An unknown id, such as one ClearTokens has dropped, changes nothing.
  if (it == tokens_.end()) return;
  if (engine::Node* token = it->second.Get()) token->Destroy();
  tokens_.erase(it);
}

void StarHud::ClearTokens() {
  for (auto& [id, handle] : tokens_) {
    if (engine::Node* token = handle.Get()) token->Destroy();
  }
  tokens_.clear();
}

// Runs the setters again with the numbers they kept. Score and coins have no words to translate,
// so they are left as they are.
void StarHud::Refresh() {
  SetBest(best_);
  SetLevel(level_);
  SetTarget(target_);
  SetLocalText(StarLabelAt(screen_, "Middle/LeftLabel/Label"),
               StringDefs::GetString(StringKey::Rest) + std::to_string(left_));
  SetReward(reward_);
}

}  // namespace gb
