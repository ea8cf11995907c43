/*
 * Plays brief pictures over the board, most of them nodes that are built, run through one tween
 * sequence and destroyed by its last step. A caller's `arrived` callback runs in that last step,
 * so a display can change just as the flying picture reaches it. The praise and the crying figure
 * are also kept by handle, because they can be taken down early and only one of each may show. The
 * gift, the candies and the crying figure go on popLayer_, while the other pictures made here go
 * on layer_.
 */
#include "games/number/screen/NumberEffects.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"
#include "engine/time/Scheduler.h"
#include "games/number/rules/NumberDefs.h"
#include "games/number/screen/ScreenLookup.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

using engine::tw::Call;
using engine::tw::Delay;
using engine::tw::Parallel;
using engine::tw::Sequence;

constexpr int kMostCandies = 30;        // a bigger claim still shows a burst of this many
constexpr double kPopupTogether = 0.5;  // a popup grows and waits this long before it flies
constexpr float kPopupStackStep = 44;

engine::Node& SpriteNode(engine::Node& parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 size, engine::Vec2 at) {
  engine::Node& n = *parent.CreateChild(name);
  n.SetSize(size);
  n.SetPosition(at);
  n.Add<engine::Sprite>().SetTexture(sprite);
  return n;
}

// The node is destroyed before `then` runs, so `then` must not use it. `then` runs even if the
// handle no longer finds a node.
std::function<void()> DestroyLater(engine::NodeHandle handle, std::function<void()> then = {}) {
  return [handle, then = std::move(then)] {
    if (engine::Node* n = handle.Get()) n->Destroy();
    if (then) then();
  };
}

}  // namespace

void NumberEffects::ScorePopup(int points, engine::Vec2 from, engine::Vec2 to,
                               std::function<void()> arrived) {
  const double now = engine::MainScheduler().Now();
  // Each popup is compared with the one just before it. Popups at 0, 0.2 and 0.4 seconds start 30,
  // 74 and 118 above the cell; the height stops growing after three steps, and a gap of half a
  // second or more brings it back to 30.
  stackedPopups_ = now - lastPopupAt_ < kPopupTogether ? std::min(stackedPopups_ + 1, 3) : 0;
  lastPopupAt_ = now;
  engine::Node& popup = *layer_.CreateChild("ScorePopup");
  popup.SetSize({300, 120});
  popup.SetPosition(from +
                    engine::Vec2{0, 30 + kPopupStackStep * static_cast<float>(stackedPopups_)});
  popup.SetScale(0.05f);
  auto& label = popup.Add<engine::Label>();
  label.SetText("+" + std::to_string(points));
  label.SetFontSize(110);
  label.SetBold(true);
  label.SetColor({255, 233, 140, 255});
  // Growing for 0.2 and waiting for 0.3 add up to kPopupTogether, so the three values must change
  // together. The flight takes 0.6 more, which puts `arrived` 1.1 seconds after the start.
  engine::RunTween(popup, Sequence({engine::ScaleTo(popup, 0.5f, 0.2), Delay(0.3),
                                    Parallel({engine::MoveTo(popup, to, 0.6, engine::Ease::OutCirc),
                                              engine::ScaleTo(popup, 0.1f, 0.6)}),
                                    Call(DestroyLater(popup.Handle(), std::move(arrived)))}));
}

void NumberEffects::Praise(int e, const std::string& word) {
  RemovePraise();
  engine::Node& root = *layer_.CreateChild("Praise" + std::to_string(e));
  root.SetPosition({0, 3});
  root.SetSize({500, 300});
  engine::Node& burst =
      SpriteNode(root, "Burst", "BuildOut/Number/Sprites/Burst", {300, 300}, {0, 0});
  // A higher effect number gives a larger burst: 0.4 for effect 0, up to 1.0 for effect 4.
  burst.SetScale(0.4f + 0.15f * static_cast<float>(e));
  engine::RunTween(burst, engine::RotateTo(burst, 90, 1.0));
  engine::Node& text = *root.CreateChild("Word");
  text.SetSize({600, 120});
  auto& label = text.Add<engine::Label>();
  label.SetText(word);
  label.SetLanguage(StringDefs::CurrentLanguage());
  label.SetFontSize(72);
  label.SetBold(true);
  label.SetColor({255, 255, 255, 255});
  root.SetScale(0.5f);
  // The 0.25 seconds of growth are taken off the delay, so the praise lasts PraiseSeconds in all.
  // That constant must not be below 0.25.
  engine::RunTween(
      root, Sequence({engine::ScaleTo(root, 1.0f, 0.25, engine::Ease::OutBack),
                      Delay(NumberDefs::PraiseSeconds - 0.25), Call(DestroyLater(root.Handle()))}));
  praise_ = root.Handle();
}

void NumberEffects::RemovePraise() {
  // The handle finds nothing if the praise has already run out, so this can be called at any time.
  if (engine::Node* p = praise_.Get()) p->Destroy();
  praise_ = {};
}

void NumberEffects::FlyAndVanish(engine::Node& node, engine::Vec2 to, double seconds,
                                 std::function<void()> arrived) {
  engine::RunTween(node, Sequence({engine::MoveTo(node, to, seconds),
                                   Call(DestroyLater(node.Handle(), std::move(arrived)))}));
}

void NumberEffects::GiftEffect(engine::Vec2 from) {
  engine::Node& gift =
      SpriteNode(popLayer_, "GiftEffect", "BuildOut/Number/Sprites/Gift", {96, 96}, from);
  engine::RunTween(
      gift, Sequence({Parallel({engine::MoveTo(gift, {0, 0}, NumberDefs::GiftMoveSeconds),
                                engine::ScaleTo(gift, 3.0f, NumberDefs::GiftMoveSeconds)}),
                      Delay(NumberDefs::GiftWaitSeconds), Call(DestroyLater(gift.Handle()))}));
}

void NumberEffects::CandyBurst(int n, engine::Vec2 to) {
  // A zero or negative count shows no candy. The limit affects only the picture, not the amount
  // paid.
  const int shown = std::clamp(n, 0, kMostCandies);
  for (int i = 0; i < shown; ++i) {
    engine::Node& candy =
        SpriteNode(popLayer_, "Candy", "BuildOut/Common/Sprites/UI/coin", {56, 56}, {0, 0});
    const engine::Vec2 spread{static_cast<float>(rng_.Real(-150, 150)),
                              static_cast<float>(rng_.Real(-150, 150))};
    // Candies leave one after another, but not before the 0.3 second spread has ended, as both
    // tweens write the same position. The first two therefore leave together at 0.3 and the third
    // at 0.4; the thirtieth leaves at 3.1 and lands at 3.4.
    const double wait = 0.2 + 0.1 * i;
    engine::RunTween(candy, engine::MoveTo(candy, spread, 0.3, engine::Ease::OutQuad));
    engine::RunTween(candy, Sequence({Delay(std::max(wait, 0.3)), engine::MoveTo(candy, to, 0.3),
                                      Call(DestroyLater(candy.Handle()))}));
  }
}

void NumberEffects::HammerBlow(engine::Vec2 at) {
  engine::Node& hammer = SpriteNode(layer_, "HammerEffect", "BuildOut/Number/Sprites/Hammer",
                                    {130, 130}, at + engine::Vec2{40, 50});
  hammer.SetRotation(-30);
  // The swing's 0.25 seconds count towards HammerSeconds, so the hammer is gone when that time is
  // up.
  engine::RunTween(hammer, Sequence({engine::RotateTo(hammer, 40, 0.25, engine::Ease::InQuad),
                                     Delay(NumberDefs::HammerSeconds - 0.25),
                                     Call(DestroyLater(hammer.Handle()))}));
}

void NumberEffects::Sparkle(engine::Vec2 at) {
  engine::Node& s =
      SpriteNode(layer_, "RefreshEffect", "BuildOut/Number/Sprites/Sparkle", {120, 120}, at);
  s.SetScale(0.3f);
  engine::RunTween(
      s, Sequence({Parallel({engine::ScaleTo(s, 1.4f, 0.35), engine::RotateTo(s, 90, 0.35)}),
                   engine::FadeTo(s, 0, 0.15), Call(DestroyLater(s.Handle()))}));
}

void NumberEffects::ShowCry() {
  // Any earlier figure goes first. If the template cannot be spawned, cry_ stays empty and nothing
  // is shown.
  HideCry();
  engine::Node* cry = SpawnNumberTemplate("Cry", popLayer_);
  if (cry == nullptr) return;
  cry_ = cry->Handle();
  if (engine::Node* figure = cry->Find("Figure")) {
    // The resting position is read once, so each bob rises by 14 and returns to the same spot,
    // taking half a second. HideCry ends it by destroying the whole node.
    const engine::Vec2 at = figure->Position();
    engine::RunTween(*figure, engine::tw::Repeat(
                                  Sequence({engine::MoveTo(*figure, at + engine::Vec2{0, 14}, 0.25),
                                            engine::MoveTo(*figure, at, 0.25)}),
                                  -1));
  }
}

void NumberEffects::HideCry() {
  if (engine::Node* cry = cry_.Get()) cry->Destroy();
  cry_ = {};
}

}  // namespace gb
