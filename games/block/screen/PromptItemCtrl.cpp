/*
 * Shows the points and level prompts in answer to two events, reusing nodes so that several
 * prompts can overlap. Each handler takes a free node, sets its text and start state, and runs a
 * tween whose last step hides the node and puts its handle in a queue. The next prompt looks in
 * that queue first, then at the item's own part, and copies the part from the template only if
 * neither is free. goScore and goLevel hold the newest prompt still showing.
 */
#include "games/block/screen/PromptItemCtrl.h"

#include "core/EventDefs.h"
#include "core/ModuleDefs.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/NodeTweens.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/GamePageCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "resources/ResourceManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIRoot.h"

namespace gb {
namespace {

constexpr engine::Vec2 kBannerPos{0, 350};
constexpr float kBannerShift = 750;

// A null root or a path that is not found is ignored.
void SetActive(engine::Node* root, std::string_view path, bool active) {
  if (root == nullptr) return;
  if (engine::Node* n = root->Find(path)) n->SetActive(active);
}

// Takes the most recently queued node and throws away handles whose node is gone; null means the
// queue had nothing usable and is now empty.
engine::Node* Reuse(std::vector<engine::NodeHandle>& queue) {
  while (!queue.empty()) {
    engine::Node* n = queue.back().Get();
    queue.pop_back();
    if (n != nullptr && !n->IsDestroyed()) return n;
  }
  return nullptr;
}

}  // namespace

PromptItemCtrl* PromptItemCtrl::Show(engine::Node* parentAnchor) {
  auto* prompt = UIManager::Inst().OpenItem<PromptItemCtrl>(UIDefs::PromptItem, parentAnchor);
  if (prompt != nullptr) prompt->Init();
  return prompt;
}

engine::Node* PromptItemCtrl::Anchor() {
  engine::Node* root = UIRoot::GetUIRootAnchor();
  engine::Node* anchor = root != nullptr ? root->Find("PromptAnchor") : nullptr;
  // Without a PromptAnchor node the prompts go on the page layer.
  return anchor != nullptr ? anchor : UIRoot::GetPageAnchor();
}

const ComponentPathTable* PromptItemCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<PromptItemCtrl>({
      {&PromptItemCtrl::TxtScore, "TxtScore"},
      {&PromptItemCtrl::GoLevel, "GoLevel"},
  });
  return &table;
}

void PromptItemCtrl::Init() {
  if (initialised_) return;
  initialised_ = true;
  // Both parts start hidden because TakeScore and TakeLevel treat an inactive part as free to use.
  if (TxtScore != nullptr) TxtScore->GetNode().SetActive(false);
  if (GoLevel != nullptr) GoLevel->SetActive(false);
  listeners_.Add(std::string(BlockEventDefs::EventUpdateScore), this,
                 &PromptItemCtrl::OnEventUpdateScore);
  listeners_.Add(std::string(BlockEventDefs::EventUpdateLevel), this,
                 &PromptItemCtrl::OnEventUpdateLevel);
  if (IsActive()) listeners_.Attach();
}

engine::Node* PromptItemCtrl::CopyOfPart(const std::string& path) {
  ResourceManager::NodePtr copy =
      ResourceManager::LoadTemplate(ModuleDefs::Tetris, UIDefs::PromptItem);
  if (!copy) return nullptr;
  engine::Node* part = copy->Find(path);
  if (part == nullptr || part->Parent() == nullptr) return nullptr;
  // The part is detached with its ownership and moved under this item, so it outlives the rest of
  // the loaded template. A part with no parent cannot be detached this way, hence the check above.
  std::unique_ptr<engine::Node> owned = part->Parent()->RemoveChild(part);
  return GetNode().AddChild(std::move(owned));
}

engine::Node* PromptItemCtrl::TakeScore() {
  if (engine::Node* n = Reuse(ScoreQueue)) return n;
  // The item's own label serves the first prompt. After that it comes back through the queue like
  // the copies, and while a prompt is showing it is not taken from here.
  if (TxtScore != nullptr && !TxtScore->GetNode().IsActiveSelf() && !goScore) {
    return &TxtScore->GetNode();
  }
  return CopyOfPart("TxtScore");
}

engine::Node* PromptItemCtrl::TakeLevel() {
  if (engine::Node* n = Reuse(LevelQueue)) return n;
  if (GoLevel != nullptr && !GoLevel->IsActiveSelf() && !goLevel) return GoLevel;
  return CopyOfPart("GoLevel");
}

void PromptItemCtrl::OnEventUpdateScore(const Vector3& pos, int score) {
  engine::Node* label = TakeScore();
  if (label == nullptr) return;
  goScore = label->Handle();
  block::SetText(label, "+" + std::to_string(score));
  engine::Node* game = UIRoot::GetGameAnchor();
  engine::Camera2D* camera = game != nullptr ? game->Camera() : nullptr;
  // The drop is a world point, so it goes through the game camera to design coordinates and then
  // into this item's local space. With no camera the x and y are taken as design coordinates
  // directly.
  const engine::Vec2 design =
      camera != nullptr ? camera->WorldToScreen({pos.x, pos.y}) : engine::Vec2{pos.x, pos.y};
  const engine::Vec2 at = GetNode().DesignToLocal(design);
  label->SetPosition(at);
  // A reused label still has the scale of 1.2 and the raised position from its last run, so its
  // look is reset before it shows.
  label->SetScale(1.0f);
  label->SetOpacity(1.0f);
  label->SetActive(true);
  // Tweens left on a reused node must end before the new one starts, or an old one could move or
  // hide it.
  engine::MainTweens().KillOwner(label);
  // In one second the label grows to 1.2 and moves 50 units in y; then the callback hides and
  // queues it. It works through a handle, as the label may be destroyed meanwhile. If a second
  // label appeared in that second, goScore names that one and is left alone.
  engine::RunTween(*label, engine::tw::Sequence({
                               engine::tw::Parallel({
                                   engine::ScaleTo(*label, 1.2f, 1.0),
                                   engine::MoveTo(*label, {at.x, at.y + 50}, 1.0),
                               }),
                               engine::tw::Call([this, h = label->Handle()] {
                                 engine::Node* n = h.Get();
                                 if (n == nullptr) return;
                                 n->SetActive(false);
                                 ScoreQueue.push_back(h);
                                 if (goScore.Get() == n) goScore = {};
                               }),
                           }));
}

void PromptItemCtrl::OnEventUpdateLevel(int level, double nextLevelScore) {
  engine::Node* banner = TakeLevel();
  if (banner == nullptr) return;
  goLevel = banner->Handle();
  block::SetText(banner->Find("Level/TxtLevel"),
                 block::Text(StringKey::Level) + std::to_string(level));
  block::SetText(
      banner->Find("Next/TxtNext"),
      block::Text(StringKey::Target) + std::to_string(static_cast<long long>(nextLevelScore)));
  SetActive(banner, "Level/ImgLevel1", true);
  SetActive(banner, "Next/ImgNext1", true);
  SetActive(banner, "Level/ImgLevel2", false);
  SetActive(banner, "Next/ImgNext2", false);
  engine::Node* next = banner->Find("Next");
  // The target part stays hidden while the banner slides in; showNext reveals it on arrival.
  if (next != nullptr) next->SetActive(false);
  banner->SetActive(true);
  banner->SetOpacity(1.0f);
  // The banner starts at x 750, reaches 0 after 1 s, waits 1.5 s and leaves for -750 in 0.3 s, so
  // it is up for 2.8 s in all.
  banner->SetPosition({kBannerPos.x + kBannerShift, kBannerPos.y});
  engine::MainTweens().KillOwner(banner);

  // The blink is a tween of its own on the target part, so the banner's sequence does not wait for
  // it. Its four fades take 0.8 s, which fits in the 1.5 s wait, and end fully opaque.
  auto showNext = engine::tw::Call([h = next != nullptr ? next->Handle() : engine::NodeHandle{}] {
    engine::Node* n = h.Get();
    if (n == nullptr) return;
    n->SetActive(true);
    n->SetOpacity(1.0f);
    engine::RunTween(*n, engine::tw::Sequence({
                             engine::FadeTo(*n, 0.0f, 0.2),
                             engine::FadeTo(*n, 1.0f, 0.2),
                             engine::FadeTo(*n, 0.0f, 0.2),
                             engine::FadeTo(*n, 1.0f, 0.2),
                         }));
  });
  engine::RunTween(*banner, engine::tw::Sequence({
                                engine::MoveTo(*banner, kBannerPos, 1.0, engine::Ease::InOutCirc),
                                showNext,
                                engine::tw::Delay(1.5),
                                engine::MoveBy(*banner, {-kBannerShift, 0}, 0.3),
                                engine::tw::Call([this, h = banner->Handle()] {
                                  engine::Node* n = h.Get();
                                  if (n == nullptr) return;
                                  n->SetActive(false);
                                  LevelQueue.push_back(h);
                                  if (goLevel.Get() == n) goLevel = {};
                                }),
                            }));
}

void PromptItemCtrl::OnEnable() {
  // Before Init there is nothing to attach; Init attaches the listeners itself if the item is
  // active.
  if (initialised_) listeners_.Attach();
}

void PromptItemCtrl::OnDisable() {
  listeners_.Detach();
}

void PromptItemCtrl::OnDestroy() {
  listeners_.Clear();
  if (GamePageCtrl::promptCtrl == this) GamePageCtrl::promptCtrl = nullptr;
}

}  // namespace gb
