/*
 * Carries out on the screen what the rules ask for: block changes go to blocks_, counts and scores
 * to hud_, bursts and flights to effects_, and sounds, tips and the failure panel to the box. Some
 * displays change late, because a score or gift count can travel as a callback given to an effect.
 * The screen's panels and the flying coin live under popLayer_, which BoardCovered scans to decide
 * whether the board takes touches and CloseTopPanel scans for a panel to close. The hammer,
 * refresh and gift panels open only once Attach has supplied the manager.
 */
#include "games/number/screen/NumberScreenView.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "games/number/rules/NumberManager.h"
#include "games/number/screen/BlockLook.h"
#include "games/number/screen/NumberGiftPanel.h"
#include "games/number/screen/NumberLayout.h"
#include "games/number/screen/NumberPropPanel.h"
#include "games/number/screen/NumberTexts.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"
#include "shell/GuidePanelCtrl.h"
#include "shell/ShellPanel.h"
#include "ui/localisation/JsonManager.h"

namespace gb {
namespace {

// ShowCombo indexes this directly with e, so e must be 0 to 4: 0 picks PraiseGood and 4
// PraiseAmazing.
constexpr const char* kPraiseWords[] = {"PraiseGood", "PraiseGreat", "PraisePerfect",
                                        "PraiseUnbelievable", "PraiseAmazing"};

engine::Node& Required(engine::Node& screen, std::string_view path) {
  if (engine::Node* node = screen.Find(path)) return *node;
  // A broken template still gives a playable screen: the piece is made empty where it belongs.
  engine::LogError("Number: the screen template has no " + std::string(path));
  return *screen.CreateChild(std::string(path));
}

// Gives the node's own origin in design units, the space in which the effects take their targets.
// A missing node gives (0, 0), so the effect still has somewhere to go.
engine::Vec2 DesignOf(engine::Node* node) {
  return node != nullptr ? node->LocalToDesign({0, 0}) : engine::Vec2{0, 0};
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here.
// popLayer_ must stay declared ahead of guideLayer_ and effects_, which are built from it.
NumberScreenView::NumberScreenView(engine::Node& screen, GameServices& shell, Rng& rng)
    : screen_(screen),
      popLayer_(Required(screen, "PopLayer")),
      guideLayer_(*popLayer_.CreateChild("GuideLayer")),
      shell_(shell),
      blocks_(Required(screen, "Blocks")),
      hud_(screen),
      effects_(Required(screen, "Effects"), popLayer_, rng) {
  guideLayer_.SetSize({750, 1334});
}

void NumberScreenView::WaitingCreated(BlockId id, int col, int point) {
  blocks_.CreateWaiting(id, col, point);
}

void NumberScreenView::WaitingAimed(BlockId id, int col) {
  blocks_.Aim(id, col);
}

void NumberScreenView::BoardCleared() {
  blocks_.Clear();
  hud_.Highlight(-1);
}

void NumberScreenView::ScorePopup(int points, NumberCell from, int score, int best) {
  // Score and best are captured by value, so the callback shows the totals that belong to this
  // popup even if the rules have moved on since.
  effects_.ScorePopup(points, NumberLayout::CellCentre(from.Row, from.Col),
                      DesignOf(hud_.ScoreNode()), [this, score, best] {
                        hud_.SetScore(score);
                        hud_.SetBest(best);
                      });
}

void NumberScreenView::ScoreShown(int score, int best) {
  hud_.SetScore(score);
  hud_.SetBest(best);
}

void NumberScreenView::CoinCollected(BlockId coin, int giftCount) {
  // The lookup has to come before Remove, which takes the id out of the board's table.
  engine::Node* node = blocks_.NodeOf(coin);
  blocks_.Remove(coin);
  auto arrived = [this, giftCount] {
    hud_.SetGift(giftCount);
    hud_.PulseGift();
  };
  // With no picture to fly, the gift count is updated at once, so the display does not miss the
  // coin.
  if (node == nullptr) {
    arrived();
    return;
  }
  // The coin leaves the board's table at once; its picture lives on for the flight.
  engine::Node& flying = *popLayer_.CreateChild("FlyingCoin");
  flying.SetSize(node->Size());
  flying.SetPosition(node->LocalToDesign({0, 0}));
  flying.Add<engine::Sprite>().SetTexture(std::string(BlockLook::CoinSprite));
  effects_.FlyAndVanish(flying, DesignOf(hud_.GiftIcon()), NumberDefs::CoinFlightSeconds, arrived);
}

void NumberScreenView::GiftEffect() {
  effects_.GiftEffect(DesignOf(hud_.GiftIcon()));
}

void NumberScreenView::ShowGiftPanel() {
  if (manager_ != nullptr) NumberGiftPanel::Open(*manager_, shell_, popLayer_);
}

void NumberScreenView::CandyBurst(int n) {
  effects_.CandyBurst(n, DesignOf(hud_.PurseIcon()));
}

void NumberScreenView::PurseChanged(int coins) {
  hud_.SetPurse(coins);
}

void NumberScreenView::ShowCombo(int e) {
  // While one praise is showing, a new one is dropped whole, sounds included, so they do not pile
  // up.
  if (effects_.PraiseShowing()) return;
  PlaySound("Number", NumberDefs::MergedSound);
  // The same e picks the sound and the word: 2 plays the prefix followed by 2 and shows
  // PraisePerfect.
  PlaySound("Number", std::string(NumberDefs::ComboSoundPrefix) + std::to_string(e));
  effects_.Praise(e, NumberText(kPraiseWords[e]));
}

void NumberScreenView::ShowPropPanel(NumberPropType type) {
  if (manager_ != nullptr) NumberPropPanel::Open(*manager_, shell_, popLayer_, type);
}

void NumberScreenView::HammerBlow(NumberCell at) {
  effects_.HammerBlow(NumberLayout::CellCentre(at.Row, at.Col));
}

void NumberScreenView::RefreshEffect(BlockId waiting) {
  if (engine::Node* node = blocks_.NodeOf(waiting)) effects_.Sparkle(node->Position());
}

void NumberScreenView::BuryPoint(std::string_view point) {
  shell_.BuryPoint(point);
}

void NumberScreenView::PlaySound(std::string_view module, std::string_view name) {
  SoundManager::Inst().PlaySound(module, name);
}

void NumberScreenView::StopSound(std::string_view name) {
  SoundManager::Inst().StopSound(name);
}

void NumberScreenView::PlayButtonSound() {
  SoundManager::Inst().PlayButton();
}

void NumberScreenView::ShowTip(std::string_view textKey) {
  shell_.ShowTip(NumberText(textKey), &popLayer_);
}

void NumberScreenView::ShowGuide(int step) {
  // Destroying a child may change the list being walked, so the pointers are gathered first and
  // destroyed in a second loop.
  std::vector<engine::Node*> old;
  for (const auto& child : guideLayer_.Children()) old.push_back(child.get());
  for (engine::Node* child : old) child->Destroy();
  // A negative step only clears: the old guide is removed and no new one is made.
  if (step < 0) return;
  guideLayer_.SetSiblingIndex(-1);
  if (GuidePanelCtrl* panel = GuidePanelCtrl::Spawn(guideLayer_)) {
    panel->init(JsonManager::GetGuideInfo(GameType::NumberGame, step));
  }
}

void NumberScreenView::ShowCry() {
  PlaySound("Number", NumberDefs::LoseSound);
  effects_.ShowCry();
}

void NumberScreenView::ShowFailPanel() {
  shell_.ShowFailPanel();
}

bool NumberScreenView::BoardCovered() const {
  // The box's panels are counted by ShellPanel, while the screen's own are known by node name. A
  // new panel that should block touches must therefore be added to the names below; other
  // children, such as FlyingCoin and GuideLayer, leave the board open.
  if (ShellPanel::OpenCount() > 0) return true;
  for (const auto& child : popLayer_.Children()) {
    // A closed panel may still be in the list, hidden or marked destroyed, and must not go on
    // blocking the board.
    if (!child->IsActiveSelf() || child->IsDestroyed()) continue;
    const std::string& name = child->Name();
    if (name == "PropPanel" || name == "GiftPanel" || name == "Cry") return true;
  }
  return false;
}

bool NumberScreenView::CloseTopPanel() {
  const auto& children = popLayer_.Children();
  // The walk starts from the last child, so of two open panels the later one in the list is closed
  // first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->IsDestroyed()) continue;
    if (auto* prop = (*it)->Get<NumberPropPanel>()) {
      // Returning straight after Close keeps it to one panel per call and avoids using an iterator
      // that closing may have invalidated.
      prop->Close();
      return true;
    }
    if (auto* gift = (*it)->Get<NumberGiftPanel>()) {
      gift->OnCloseClick();
      return true;
    }
  }
  return false;
}

}  // namespace gb
