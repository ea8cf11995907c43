/*
 * Shows a promotion panel, counts it down and runs the pending action on close. Show places the
 * panel under the UI root and calls Init, which wires the buttons, chooses film or picture and
 * starts the timers. Those run on the main scheduler with the component as owner, so Init can
 * cancel them together. The pending action and the handle to the open panel are static, so a later
 * successful Show replaces both.
 */
#include "platform/promotion/SelfAdsCtrl.h"

#include "core/LogDebug.h"
#include "engine/device/Device.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Scheduler.h"
#include "platform/bridge/AdManager.h"
#include "resources/ResourceManager.h"
#include "ui/components/PlayVideo.h"
#include "ui/components/VideoPlayer.h"
#include "ui/manager/UIRoot.h"

namespace gb {
namespace {

constexpr std::string_view kFilm = "gamebox";
constexpr int kFilmFrames = 8;
constexpr double kRingStep = 0.1;

}  // namespace

// Maps picture names to loaded texture paths and is shared by the panels for the life of the
// program.
std::map<std::string, std::string, std::less<>>& SelfAdsCtrl::PictureCache() {
  static std::map<std::string, std::string, std::less<>> cache;
  return cache;
}

SelfAdsCtrl* SelfAdsCtrl::Current() {
  // The handle is resolved on each call, so a destroyed node gives null where a stored pointer
  // would dangle.
  engine::Node* node = selfAdsCtrl.Get();
  return node != nullptr ? node->Get<SelfAdsCtrl>() : nullptr;
}

SelfAdsCtrl* SelfAdsCtrl::Show(const SelfAdsData& data, std::function<void()> action) {
  AdManager::Inst().BuryPoint("SelfAd_show");
  // Cleared before the early returns, so a failed Show cannot leave the previous promotion's
  // action behind.
  RewardAction = nullptr;
  engine::Node* root = UIRoot::GetUIRootAnchor();
  if (root == nullptr) {
    LogDebug::LogError("SelfAdsCtrl", "no UI root on this screen");
    return nullptr;
  }
  auto panel = ResourceManager::SpawnTemplateAt(std::string(kTemplate));
  if (!panel) {
    LogDebug::LogError("SelfAdsCtrl", "no template SelfAds");
    return nullptr;
  }
  panel->SetName("SelfAds");
  panel->SetPosition({0, 0});
  panel->SetScale(1.0f);
  panel->SetDrawingOrder(3000);
  auto& ctrl = panel->Add<SelfAdsCtrl>();
  root->AddChild(std::move(panel));
  selfAdsCtrl = ctrl.GetNode().Handle();
  if (action) RewardAction = std::move(action);
  ctrl.Init(data);
  return &ctrl;
}

void SelfAdsCtrl::Wire() {
  // Init may run again on the same panel; the handlers need setting just once.
  if (wired_) return;
  wired_ = true;
  if (engine::Node* mask = GetNode().Find("Picture")) {
    mask->GetOrAdd<engine::Button>().onClick = [this] { OnMaskClick(); };
  }
  if (engine::Node* close = GetNode().Find("Close")) {
    close->GetOrAdd<engine::Button>().onClick = [this] { OnCloseClick(); };
  }
}

void SelfAdsCtrl::Init(const SelfAdsData& value) {
  data = value;
  // A promotion shown again starts its timers over.
  engine::MainScheduler().CancelOwner(this);
  Wire();
  engine::Node* cover = GetNode().Find("VideoImage");
  engine::Node* film = GetNode().Find("Video");
  const bool isFilm = data.Pic == kFilm;
  if (cover != nullptr) cover->SetActive(isFilm);
  if (film != nullptr) {
    film->SetActive(isFilm);
    if (isFilm) {
      auto& player = film->GetOrAdd<VideoPlayer>();
      player.SetFrames(
          VideoPlayer::NumberedFrames("BuildOut/Common/Sprites/UI/Promo/frame_", kFilmFrames));
      film->GetOrAdd<PlayVideo>();
      player.Play();
      // The cover hides the film for its first second. The timer holds a handle, not a pointer,
      // because the cover may be gone by then.
      engine::NodeHandle coverHandle = cover != nullptr ? cover->Handle() : engine::NodeHandle{};
      engine::MainScheduler().After(1.0, this, [coverHandle] {
        if (engine::Node* c = coverHandle.Get()) c->SetActive(false);
      });
    }
  }
  if (!isFilm) ShowPicture();
  StartCountdowns();
}

void SelfAdsCtrl::ShowPicture() {
  engine::Node* picture = GetNode().Find("Picture");
  if (picture == nullptr) return;
  auto& cache = PictureCache();
  auto it = cache.find(data.Pic);
  if (it == cache.end()) {
    auto loaded = ResourceManager::LoadSprite("Common", "Images/" + data.Pic);
    // A failed load is not cached, so the next showing tries again.
    if (!loaded) {
      LogDebug::LogError("SelfAdsCtrl", "no picture Images/" + data.Pic);
      return;
    }
    it = cache.emplace(data.Pic, loaded->path).first;
  }
  picture->GetOrAdd<engine::Sprite>().SetTexture(it->second);
}

void SelfAdsCtrl::StartCountdowns() {
  // A negative time counts as 0: the count shows 0, the ring stays full and the close button
  // appears after one second.
  const int seconds = std::max(data.Time, 0);
  if (engine::Node* close = GetNode().Find("Close")) close->SetActive(false);
  if (engine::Node* countdown = GetNode().Find("Countdown")) countdown->SetActive(true);
  count_ = seconds;
  fill_ = 1;
  ringSteps_ = 0;
  ShowCount();
  // With Time = 2 the count shows 2, then 1 after one second and 0 after two; the close button
  // replaces it after three. Each timer works out its value from i, so it does not depend on the
  // earlier ones having run.
  for (int i = 1; i <= seconds; ++i) {
    engine::MainScheduler().After(i, this, [this, i, seconds] {
      count_ = seconds - i;
      ShowCount();
    });
  }
  engine::MainScheduler().After(seconds + 1.0, this, [this] {
    if (engine::Node* countdown = GetNode().Find("Countdown")) countdown->SetActive(false);
    if (engine::Node* close = GetNode().Find("Close")) close->SetActive(true);
  });
  if (seconds > 0) {
    // Ten steps of 0.1 seconds per second empty the ring just as the count reaches 0.
    engine::MainScheduler().Every(
        kRingStep, this, [this] { StepRing(); }, seconds * 10);
  }
}

void SelfAdsCtrl::StepRing() {
  ++ringSteps_;
  // Computed from the step number, so rounding errors do not add up. With Time = 5, step 25 of 50
  // gives 0.5 and step 50 gives 0. The inner max keeps the divisor above zero.
  fill_ = std::max(0.0f, 1.0f - static_cast<float>(ringSteps_) /
                                    static_cast<float>(std::max(data.Time, 1) * 10));
  ShowCount();
}

void SelfAdsCtrl::ShowCount() {
  if (engine::Node* text = GetNode().Find("Countdown/CountText")) {
    if (auto* label = text->Get<engine::Label>()) label->SetText(std::to_string(count_));
  }
  if (engine::Node* ring = GetNode().Find("Countdown/Ring")) {
    if (auto* sprite = ring->Get<engine::Sprite>()) sprite->SetFillAmount(fill_);
  }
}

void SelfAdsCtrl::OnMaskClick() {
  if (!data.Url.empty()) engine::Device::Get().OpenUrl(data.Url);
  AdManager::Inst().BuryPoint("SelfAd_click");
}

void SelfAdsCtrl::OnCloseClick() {
  // The action is taken out and the static cleared before it runs, so it runs once and may itself
  // call Show with a new action without that being wiped afterwards.
  if (auto action = std::move(RewardAction)) {
    RewardAction = nullptr;
    action();
  }
  GetNode().Destroy();
}

void SelfAdsCtrl::OnDestroy() {
  // The handle may already point to a newer panel, which an older one must not clear when it is
  // destroyed.
  if (selfAdsCtrl.Get() == &GetNode()) selfAdsCtrl = {};
}

}  // namespace gb
