/*
 * Plays the board's effects in answer to bus events. Init registers the handlers and starts
 * loading one node per effect, which stays hidden under this item until its event comes. A handler
 * then places the node and runs Restart or Strike on it, and both hide it again at the end. Nodes
 * are reached through handles, so an event that comes before its node has loaded shows nothing.
 */
#include "games/block/screen/EffectItemCtrl.h"

#include "core/EventDefs.h"
#include "core/ModuleDefs.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "games/block/rules/BlockDefs.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/UIDefs.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/ModuleTexts.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

// The order matters: a clear of num lines uses entry num - 2, and DicClearUp is filled in the same
// order. Each word is also the name of its effect resource and its key in the praise table.
constexpr std::array<const char*, 5> kPraise = {"Good", "Great", "Perfect", "Unbelievable",
                                                "Amazing"};
// Where the effects show, in board cells: the tray's middle, the board's middle.
constexpr engine::Vec2 kTrayMiddle{4.5f, block::kTraySlotY};
constexpr engine::Vec2 kBoardMiddle{4.5f, 5.5f};

// Hidden, then shown from small with a bounce, held, and faded out.
void Restart(engine::Node* effect, double hold) {
  if (effect == nullptr) return;
  // Ends a run still in progress; otherwise its fade and final hide would act on the new one.
  engine::MainTweens().KillOwner(effect);
  effect->SetActive(false);
  effect->SetActive(true);
  // The previous run left the opacity at 0.
  effect->SetOpacity(1.0f);
  effect->SetScale(0.3f);
  // Grows for 0.25 s, holds, then fades for 0.25 s: a hold of 0.5 makes 1 second in all.
  engine::RunTween(*effect, engine::tw::Sequence({
                                engine::ScaleTo(*effect, 1.0f, 0.25, engine::Ease::OutBack),
                                engine::tw::Delay(hold),
                                engine::FadeTo(*effect, 0.0f, 0.25),
                                engine::tw::Call([h = effect->Handle()] {
                                  // Goes through a handle, as the node may be destroyed before the
                                  // sequence ends.
                                  if (engine::Node* n = h.Get()) n->SetActive(false);
                                }),
                            }));
}

// The hammer swings down onto the cell, then the effect fades.
void Strike(engine::Node* effect) {
  if (effect == nullptr) return;
  engine::MainTweens().KillOwner(effect);
  effect->SetActive(true);
  effect->SetOpacity(1.0f);
  effect->SetScale(1.0f);
  effect->SetRotation(45);
  // Swings from 45 past the upright to -15 in 0.2 s, settles at 0 in 0.15, waits 0.25 and fades in
  // 0.2: 0.8 s in all.
  engine::RunTween(*effect, engine::tw::Sequence({
                                engine::RotateTo(*effect, -15, 0.2, engine::Ease::InQuad),
                                engine::RotateTo(*effect, 0, 0.15, engine::Ease::OutBack),
                                engine::tw::Delay(0.25),
                                engine::FadeTo(*effect, 0.0f, 0.2),
                                engine::tw::Call([h = effect->Handle()] {
                                  if (engine::Node* n = h.Get()) n->SetActive(false);
                                }),
                            }));
}

void PlayTetrisSound(std::string_view name) {
  SoundManager::Inst().PlaySound(ModuleDefs::Tetris, name);
}

}  // namespace

EffectItemCtrl* EffectItemCtrl::Show(engine::Node* parentAnchor) {
  auto* effects = UIManager::Inst().OpenItem<EffectItemCtrl>(UIDefs::EffectItem, parentAnchor);
  if (effects != nullptr) effects->Init();
  return effects;
}

void EffectItemCtrl::Init() {
  // Show calls this each time, but a second pass would load the effects and add the listeners
  // again.
  if (initialised_) return;
  initialised_ = true;
  LoadEffect("Update", &GoUpdate);
  LoadEffect("Add", &GoAdd);
  LoadEffect("Remove", &GoRemove);
  for (std::size_t i = 0; i < kPraise.size(); ++i) LoadEffect(kPraise[i], &DicClearUp[i]);
  listeners_.Add(std::string(BlockEventDefs::EventUpdateEffect), this,
                 &EffectItemCtrl::OnEventUpdateEffect);
  listeners_.Add(std::string(BlockEventDefs::EventAddEffect), this,
                 &EffectItemCtrl::OnEventAddEffect);
  listeners_.Add(std::string(BlockEventDefs::EventRemoveEffect), this,
                 &EffectItemCtrl::OnEventRemoveEffect);
  listeners_.Add(std::string(BlockEventDefs::EventClearUpEffect), this,
                 &EffectItemCtrl::OnEventClearUpEffect);
  // When the item is inactive, OnEnable attaches them later.
  if (IsActive()) listeners_.Attach();
}

// `slot` must be a member of this component: the callback checks only that the owner node is alive
// before writing through it.
void EffectItemCtrl::LoadEffect(const std::string& name, engine::NodeHandle* slot) {
  ResourceManager::AsyncLoadTemplate(
      ModuleDefs::Tetris, "Effect/" + name,
      [self = GetNode().Handle(), slot, name](ResourceManager::NodePtr effect) {
        engine::Node* owner = self.Get();
        if (owner == nullptr || owner->IsDestroyed() || !effect) return;
        effect->SetName(name);
        // Hidden before it is added, so a finished load does not flash on the board.
        effect->SetActive(false);
        if (engine::Node* added = owner->AddChild(std::move(effect))) *slot = added->Handle();
      });
}

void EffectItemCtrl::HideAll() {
  for (engine::NodeHandle* h : {&GoUpdate, &GoAdd, &GoRemove}) {
    if (engine::Node* n = h->Get()) n->SetActive(false);
  }
  for (const engine::NodeHandle& h : DicClearUp) {
    if (engine::Node* n = h.Get()) n->SetActive(false);
  }
}

std::string EffectItemCtrl::PraiseName(int num) {
  if (num < 2 || num > 6) return {};
  return kPraise[static_cast<std::size_t>(num - 2)];
}

namespace {

// The praise words are pictures of words in the game, not keys of the box's table, so they have a
// small 14-language table of their own beside the block puzzle's resources.
const LanguageTable& PraiseTable() {
  return ModuleTable("Tetris", "praise.json");
}

}  // namespace

std::string EffectItemCtrl::PraiseText(const std::string& name) {
  const LanguageTable& table = PraiseTable();
  // Without its table the English word stands in, so a praise is never blank.
  if (!table.HasKey(name)) return name;
  std::string text = table.GetString(name, StringDefs::CurrentLanguage());
  // A key whose text is empty in the current language also falls back to the English word.
  return text.empty() ? name : text;
}

void EffectItemCtrl::OnEventUpdateEffect() {
  // The sound does not depend on the node, so it plays even while the effect is still loading.
  PlayTetrisSound("refresh");
  if (engine::Node* n = GoUpdate.Get()) {
    n->SetPosition(kTrayMiddle);
    Restart(n, 0.3);
  }
}

void EffectItemCtrl::OnEventAddEffect(const Vector3& pos) {
  PlayTetrisSound("add_tetris");
  if (engine::Node* n = GoAdd.Get()) {
    n->SetPosition({pos.x, pos.y});
    Restart(n, 0.2);
  }
}

void EffectItemCtrl::OnEventRemoveEffect(const Vector3& pos) {
  PlayTetrisSound("hammer");
  if (engine::Node* n = GoRemove.Get()) {
    n->SetPosition({pos.x, pos.y});
    Strike(n);
  }
}

void EffectItemCtrl::OnEventClearUpEffect(int num) {
  const std::string name = PraiseName(num);
  if (name.empty()) return;
  // The empty name has already turned away counts outside 2 to 6, so the index stays within 0 to
  // 4; 4 lines give index 2, "Perfect".
  engine::Node* n = DicClearUp[static_cast<std::size_t>(num - 2)].Get();
  if (n == nullptr) return;
  // Set at each showing, so a changed language is picked up by the next praise.
  block::SetText(n->Find("Word"), PraiseText(name));
  n->SetPosition(kBoardMiddle);
  Restart(n, 0.5);
}

void EffectItemCtrl::OnEnable() {
  // An effect cut short when the item was hidden must not reappear with it.
  HideAll();
  if (initialised_) listeners_.Attach();
}

void EffectItemCtrl::OnDisable() {
  // Detach keeps the registrations for the next OnEnable, which only attaches; OnDestroy drops
  // them for good.
  listeners_.Detach();
}

void EffectItemCtrl::OnDestroy() {
  listeners_.Clear();
}

}  // namespace gb
