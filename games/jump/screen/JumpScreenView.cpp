/*
 * Shows the jump game around the rules and animates it from recorded moments. The rules' callbacks
 * note view times, counts and the released charge, and play the sounds. Update then advances the
 * view clock and, while something moves or dirty_ is set, has BuildFrame turn the rules' world
 * into a StageFrame, which the renderer makes into triangles for the stage node. Attach has to
 * come before GameStarted for the best count to show, and before Update for a picture. The result
 * panel comes up after a delay on the timer and goes away in HideResult.
 */
#include "games/jump/screen/JumpScreenView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/KeepAwake.h"
#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Redraw.h"
#include "games/jump/rules/JumpDefs.h"
#include "games/jump/screen/JumpTexts.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/TransTxt.h"

namespace gb {
namespace {

constexpr std::string_view kModule = "Jump";

// The boxes' materials, in turn: the game's accent first, then the box's other accents.
constexpr engine::Color kTints[] = {{107, 214, 107, 255}, {255, 138, 61, 255}, {140, 108, 255, 255},
                                    {34, 196, 180, 255},  {255, 79, 139, 255}, {245, 184, 46, 255}};

glm::vec3 ToGlm(Vec3 v) {
  return {v.x, v.y, v.z};
}

// Returns null after logging when the node or its label is missing, so callers must check the
// result.
engine::Label* LabelOf(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  engine::Label* label = node ? node->Get<engine::Label>() : nullptr;
  if (label == nullptr) engine::LogError("Jump: no label at " + std::string(path));
  return label;
}

void SetLabel(engine::Node& root, std::string_view path, std::string text) {
  if (engine::Label* label = LabelOf(root, path)) {
    label->SetText(std::move(text));
    label->SetLanguage(StringDefs::CurrentLanguage());
  }
}

void Wire(engine::Node& root, std::string_view path, std::function<void()> fn) {
  engine::Node* node = root.Find(path);
  auto* button = node ? node->Get<engine::Button>() : nullptr;
  if (button == nullptr) {
    engine::LogError("Jump: no button at " + std::string(path));
    return;
  }
  button->onClick = std::move(fn);
}

}  // namespace

// renderer_ keeps references to the two meshes, so they must outlive this view.
JumpScreenView::JumpScreenView(engine::Node& screen, ITimer& timer)
    : screen_(screen), timer_(timer), renderer_(BoxMesh(), PieceMesh()) {
  engine::Node* stage = screen_.Find("Stage");
  if (stage == nullptr) {
    engine::LogError("Jump: the screen template has no Stage; the stage is drawn at the back");
    stage = screen_.CreateChild("Stage", 0);
    stage->SetSize({engine::kDesignWidth, engine::kDesignHeight});
  }
  stage_ = &stage->Add<StageComponent>();
  count_ = screen_.Find("Top/Count");
  RefreshTexts();
}

JumpScreenView::~JumpScreenView() {
  // The pending callback captures this, so it must not fire once the view is gone.
  timer_.Cancel(resultTimer_);
  engine::KeepDisplayAwake(false);
}

void JumpScreenView::Attach(JumpManager& manager, std::function<void()> onRestart,
                            std::function<void()> onHome) {
  // The manager is not owned: the pointer must stay valid for as long as the view is updated.
  manager_ = &manager;
  onRestart_ = std::move(onRestart);
  onHome_ = std::move(onHome);
}

void JumpScreenView::RefreshTexts() {
  SetLabel(screen_, "Top/CountCaption", JumpTexts::Get(JumpTexts::Boxes));
  SetLabel(screen_, "Hint", JumpTexts::Get(JumpTexts::Hint));
  SetLabel(screen_, "Top/Count", std::to_string(landed_));
  // A running record shows at once: with a best of 12 and 15 boxes landed the chip reads 15.
  SetLabel(screen_, "Top/BestChip/Best", std::to_string(std::max(best_, landed_)));
  if (result_ == nullptr) return;
  SetLabel(*result_, "Panel/CountCaption", JumpTexts::Get(JumpTexts::Boxes));
  SetLabel(*result_, "Panel/Count", std::to_string(landed_));
  SetLabel(*result_, "Panel/Best", StringDefs::GetString("BEST") + std::to_string(best_));
  SetLabel(*result_, "Panel/NewBest/Label", JumpTexts::Get(JumpTexts::NewBest));
  SetLabel(*result_, "Panel/BtnHome/Label", JumpTexts::Get(JumpTexts::Home));
}

void JumpScreenView::GameStarted() {
  HideResult();
  // A box with no entry is drawn in place, so clearing also ends a drop still running.
  spawnedAt_.clear();
  // A negative time means no release yet, which makes Spring return 0.
  releasedAt_ = -1;
  releasedStage_ = -1;
  jumpedThisGame_ = false;
  landed_ = 0;
  best_ = manager_ ? manager_->Best() : 0;
  newBest_ = false;
  if (engine::Node* hint = screen_.Find("Hint")) hint->SetActive(true);
  RefreshTexts();
  dirty_ = true;
}

// A start time of -kDropSeconds counts as a finished drop even while now_ is 0: (0 + 0.3) / 0.3 =
// 1, so BuildFrame adds no height.
void JumpScreenView::StageSpawned(const StageBox& box) {
  // The first two boxes stand ready at the start; later ones drop into place.
  spawnedAt_[box.index] = box.index <= 1 ? -kDropSeconds : now_;
  dirty_ = true;
}

void JumpScreenView::Jumped(double heldSeconds) {
  releasedAt_ = now_;
  releasedCharge_ = static_cast<float>(std::min(1.0, heldSeconds / kFullChargeSeconds));
  // Kept by index, so the rebound stays on the box the piece left whatever CurStage() returns
  // later.
  releasedStage_ = manager_ ? manager_->CurStage().index : -1;
  SoundManager::Inst().PlaySound(kModule, "jump");
  if (!jumpedThisGame_) {
    jumpedThisGame_ = true;
    if (engine::Node* hint = screen_.Find("Hint")) hint->SetActive(false);
  }
}

void JumpScreenView::Landed(int landed, bool newBox) {
  SoundManager::Inst().PlaySound(kModule, "jump_land");
  // Coming down on a box already counted plays the sound but leaves the count alone.
  if (!newBox) return;
  landed_ = landed;
  SetLabel(screen_, "Top/Count", std::to_string(landed_));
  SetLabel(screen_, "Top/BestChip/Best", std::to_string(std::max(best_, landed_)));
  if (count_ != nullptr) {
    count_->SetScale(1.3f);
    engine::RunTween(*count_, engine::ScaleTo(*count_, 1.0f, 0.25, engine::Ease::OutBack));
  }
}

void JumpScreenView::GameOver(int landed, int best, bool newBest) {
  landed_ = landed;
  best_ = best;
  newBest_ = newBest;
  SoundManager::Inst().PlaySound(kModule, "jump_fall");
  timer_.Cancel(resultTimer_);
  resultTimer_ = timer_.After(kResultDelaySeconds, [this] {
    // The handle is spent; clearing it first keeps the HideResult inside ShowResult from
    // cancelling a timer that is just firing.
    resultTimer_ = 0;
    ShowResult();
  });
}

void JumpScreenView::ShowResult() {
  HideResult();
  ResourceManager::NodePtr tree = ResourceManager::LoadTemplate("Jump", "JumpResult");
  if (!tree) {
    engine::LogError("Jump: the result panel could not be loaded; restarting instead");
    // Without a panel there would be no button to go on with, so the game restarts by itself.
    if (onRestart_) onRestart_();
    return;
  }
  result_ = screen_.AddChild(std::move(tree));
  if (engine::Node* badge = result_->Find("Panel/NewBest")) badge->SetActive(newBest_);
  // The shared button translates its own key; this one shows the game's own text instead.
  if (engine::Node* home = result_->Find("Panel/BtnHome/Label")) {
    if (auto* own = home->Get<TransTxt>()) own->SetEnabled(false);
  }
  Wire(*result_, "Panel/BtnRestart", [this] {
    SoundManager::Inst().PlayButton();
    if (onRestart_) onRestart_();
  });
  Wire(*result_, "Panel/BtnHome", [this] {
    SoundManager::Inst().PlayButton();
    if (onHome_) onHome_();
  });
  // Has to follow the assignment of result_, since the panel's labels are filled only while it is
  // set.
  RefreshTexts();
  if (engine::Node* panel = result_->Find("Panel")) {
    panel->SetScale(0.8f);
    engine::RunTween(*panel, engine::ScaleTo(*panel, 1.0f, 0.25, engine::Ease::OutBack));
  }
}

// Covers both states of a finished game, the panel still waiting on the timer and the panel
// already open, so a restart within the delay does not bring up the old result.
void JumpScreenView::HideResult() {
  timer_.Cancel(resultTimer_);
  resultTimer_ = 0;
  if (result_ != nullptr) {
    result_->Destroy();
    result_ = nullptr;
  }
}

float JumpScreenView::Charge() const {
  if (manager_ == nullptr || !manager_->Pressing()) return 0;
  return static_cast<float>(std::min(1.0, manager_->HeldSeconds() / kFullChargeSeconds));
}

// Falls in a straight line: a quarter of HeadRiseSeconds after the release it is 0.75.
float JumpScreenView::Spring() const {
  if (releasedAt_ < 0) return 0;
  const double t = (now_ - releasedAt_) / JumpDefs::HeadRiseSeconds;
  return t >= 1 ? 0.0f : static_cast<float>(1 - t);
}

bool JumpScreenView::Live() const {
  if (manager_ == nullptr) return false;
  if (manager_->Pressing() || manager_->CameraFollowing() || Spring() > 0) return true;
  for (const auto& [index, at] : spawnedAt_) {
    if (now_ - at < kDropSeconds) return true;
  }
  const JumpWorld& w = manager_->World();
  const Vec3 v = w.Physics().Velocity(w.Piece());
  return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z) > 1e-3f;
}

void JumpScreenView::Update(double dt) {
  // The clock runs even before Attach, and all the recorded times are measured on it.
  now_ += dt;
  if (manager_ == nullptr) return;
  // A piece in flight is watched, not touched: the screen saver waits for it to land.
  const JumpWorld& world = manager_->World();
  const Vec3 v = world.Physics().Velocity(world.Piece());
  engine::KeepDisplayAwake(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z) > 1e-3f);
  if (!Live() && !dirty_) return;
  // One build answers the request; a stage at rest then costs no drawing until Live or a callback
  // asks again.
  dirty_ = false;
  BuildFrame();
  // Build appends, so the last frame's triangles have to go first.
  stage_->Triangles().clear();
  renderer_.Build(frame_, stage_->Triangles());
  engine::MarkRedraw();
}

// Needs manager_ to be set; Update checks it before calling.
void JumpScreenView::BuildFrame() {
  const JumpManager& m = *manager_;
  const JumpWorld& w = m.World();
  frame_.camera = ToGlm(m.CameraPosition());
  // The camera looks a little ahead of the piece, so the box to jump to is in view.
  // and a little above it, so the top of a jump stays clear of the count.
  frame_.focus =
      ToGlm(m.CameraPosition() - m.CameraRelativePosition() + m.Direction() * kLookAhead) +
      glm::vec3(0, kLookUp, 0);

  const float charge = Charge();
  // Scaled by the released charge so the rebound starts where the press ended: let go at 0.6, it
  // runs from 0.6 down to 0, not from 1.
  const float spring = Spring() * releasedCharge_;
  const int current = m.CurStage().index;
  frame_.boxes.clear();
  for (const StageBox& box : w.Stages()) {
    StageFrame::Box b;
    b.centre = ToGlm(box.centre);
    b.yawDegrees = box.yawDegrees;
    // The six tints repeat, so box 7 has the same colour as box 1.
    b.tint = kTints[static_cast<std::size_t>(box.index) % std::size(kTints)];
    if (box.index == current && charge > 0) b.sink = kMaxSink * charge;
    if (box.index == releasedStage_ && spring > 0) b.sink = kMaxSink * spring;
    auto at = spawnedAt_.find(box.index);
    if (at != spawnedAt_.end()) {
      const double t = std::clamp((now_ - at->second) / kDropSeconds, 0.0, 1.0);
      // Squaring makes the box start fast and settle gently: halfway through, it is 0.25 * 1.6 =
      // 0.4 units up.
      b.drop = kDropHeight * static_cast<float>((1 - t) * (1 - t));
    }
    frame_.boxes.push_back(b);
  }

  StageFrame::Piece& p = frame_.piece;
  p.centre = ToGlm(w.PiecePosition());
  const auto q = w.Physics().Rotation(w.Piece());
  // glm's quaternion constructor takes w first.
  p.rotation = glm::quat(q.w, q.x, q.y, q.z);
  // The larger of the two wins, so a new press during the rebound takes over only once it is
  // deeper. A full charge gives a squashY of 1 - 0.5 = 0.5.
  const float squash = std::max(charge, spring);
  p.squashY = 1 - kMaxSquash * squash;
  // The head rides down with the body and rises back to its height as the piece leaves.
  p.headHeight = JumpDefs::HeadHeight * p.squashY;
  // Only a held press lowers the piece; after the release its height is the physics body's, while
  // the box it left springs back alone.
  p.sink = charge > 0 ? kMaxSink * charge : 0;
}

}  // namespace gb
