#include "engine/time/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Frame deltas rarely sum exactly to a duration; without this a tween can linger one extra frame
// a hair before its end.
constexpr double kEndTolerance = 1e-9;

}  // namespace

struct TweenManager::Tween {
  TweenId id = 0;
  ActionPtr action;
  OwnerId owner = nullptr;
  std::string group;
  bool realTime = false;
  bool paused = false;
  bool started = false;
  bool dead = false;
  bool completeRequested = false;  // asked from inside its own walk; done when the walk returns
  bool seeking = false;
  bool halted = false;  // dead or completeRequested: the walk in progress stops
  double elapsed = 0;
};

// While any walk runs, tweens are only flagged and new ones wait in added_; the outermost walk
// applies the edits when it ends.
class TweenManager::WalkGuard {
 public:
  explicit WalkGuard(TweenManager& m) : m_(m) { ++m_.walkDepth_; }
  ~WalkGuard() {
    if (--m_.walkDepth_ == 0) m_.CollectDead();
  }
  WalkGuard(const WalkGuard&) = delete;
  WalkGuard& operator=(const WalkGuard&) = delete;

 private:
  TweenManager& m_;
};

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  // Taken out first: destroying an action's callbacks may call back in, and must find it empty.
  auto tweens = std::move(tweens_);
  auto added = std::move(added_);
  tweens_.clear();
  added_.clear();
  byId_.clear();
  ownerCounts_.clear();
  liveCount_ = 0;
}

TweenId TweenManager::Run(ActionPtr action, OwnerId owner, std::string group, bool realTime) {
  if (!action) {
    LogError("tween: Run without an action");
    return 0;
  }
  auto tween = std::make_unique<Tween>();
  tween->id = nextId_++;
  tween->action = std::move(action);
  tween->owner = owner;
  tween->group = std::move(group);
  tween->realTime = realTime;
  TweenId id = tween->id;
  byId_[id] = tween.get();
  if (owner != nullptr) ++ownerCounts_[owner];
  ++liveCount_;
  (walkDepth_ > 0 ? added_ : tweens_).push_back(std::move(tween));
  return id;
}

void TweenManager::Update(double dt) {
  if (updating_) {
    LogError("tween: Update called from inside a tween; ignored");
    return;
  }
  if (!(dt > 0)) dt = 0;
  updating_ = true;
  {
    WalkGuard guard(*this);
    double scaled = dt * static_cast<double>(timeScale_);
    // Only the tweens present when the walk began: new ones wait in added_ for the next frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      Tween& tween = *tweens_[i];
      if (tween.dead || tween.paused) continue;
      Advance(tween, tween.realTime ? dt : scaled);
    }
  }
  updating_ = false;
}

void TweenManager::Advance(Tween& tween, double dt) {
  if (!tween.started && !StartAction(tween)) return;
  tween.elapsed += dt;
  double length = tween.action->Duration();
  bool atEnd = tween.elapsed + kEndTolerance >= length;
  SeekTo(tween, atEnd ? length : tween.elapsed);
  if (tween.completeRequested) {
    Finish(tween, true);
  } else if (atEnd) {
    MarkDead(tween);
  }
}

bool TweenManager::StartAction(Tween& tween) {
  tween.started = true;
  Guarded(tween, [&tween] { tween.action->Start(); });
  return !tween.halted;
}

void TweenManager::SeekTo(Tween& tween, double t) {
  tween.seeking = true;
  Guarded(tween, [&tween, t] { tween.action->Seek(t, Playback(&tween.halted)); });
  tween.seeking = false;
}

// Callbacks are user code; one that throws stops its tween rather than the frame.
template <typename Fn>
void TweenManager::Guarded(Tween& tween, Fn fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("tween: a callback threw, tween stopped: ") + e.what());
    MarkDead(tween);
  } catch (...) {
    LogError("tween: a callback threw, tween stopped");
    MarkDead(tween);
  }
}

void TweenManager::Finish(Tween& tween, bool complete) {
  if (tween.dead) return;
  if (!complete || !std::isfinite(tween.action->Duration())) {
    MarkDead(tween);
    return;
  }
  if (tween.seeking) {  // its own callback: stop that walk, finish when it returns
    tween.completeRequested = true;
    tween.halted = true;
    return;
  }
  if (!tween.started && !StartAction(tween)) return;
  double length = tween.action->Duration();
  // A callback on the way may ask to complete again; the walk resumes where it stopped.
  do {
    tween.completeRequested = false;
    tween.halted = false;
    SeekTo(tween, length);
  } while (tween.completeRequested && !tween.dead);
  MarkDead(tween);
}

void TweenManager::MarkDead(Tween& tween) {
  if (tween.dead) return;
  tween.dead = true;
  tween.halted = true;
  --liveCount_;
  byId_.erase(tween.id);
  if (tween.owner != nullptr) {
    auto it = ownerCounts_.find(tween.owner);
    if (it != ownerCounts_.end() && --it->second <= 0) ownerCounts_.erase(it);
  }
}

void TweenManager::CollectDead() {
  std::vector<std::unique_ptr<Tween>> graveyard;
  for (auto* list : {&tweens_, &added_}) {
    for (auto& t : *list) {
      if (t->dead) graveyard.push_back(std::move(t));
    }
    std::erase(*list, nullptr);
  }
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
  // graveyard goes last, with every list consistent: its callbacks' captures may call back in.
}

TweenManager::Tween* TweenManager::Find(TweenId id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

// Visits the tweens alive when the call began; ones run meanwhile are left alone.
template <typename Pred, typename Fn>
void TweenManager::ForEachLive(Pred pred, Fn fn) {
  WalkGuard guard(*this);
  std::size_t addedAtStart = added_.size();
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (!tweens_[i]->dead && pred(*tweens_[i])) fn(*tweens_[i]);
  }
  for (std::size_t i = 0; i < addedAtStart; ++i) {
    if (!added_[i]->dead && pred(*added_[i])) fn(*added_[i]);
  }
}

void TweenManager::SetTimeScale(float s) {
  timeScale_ = s > 0 ? s : 0.0f;
}

void TweenManager::Kill(TweenId id, bool complete) {
  Tween* tween = Find(id);
  if (tween == nullptr) return;
  WalkGuard guard(*this);
  Finish(*tween, complete);
}

void TweenManager::KillGroup(std::string_view group, bool complete) {
  if (group.empty()) return;
  ForEachLive([group](const Tween& t) { return t.group == group; },
              [this, complete](Tween& t) { Finish(t, complete); });
}

void TweenManager::KillOwner(OwnerId owner, bool complete) {
  if (owner == nullptr || ownerCounts_.count(owner) == 0) return;
  ForEachLive([owner](const Tween& t) { return t.owner == owner; },
              [this, complete](Tween& t) { Finish(t, complete); });
}

void TweenManager::KillAll() {
  ForEachLive([](const Tween&) { return true; }, [this](Tween& t) { MarkDead(t); });
}

void TweenManager::Pause(TweenId id) {
  if (Tween* t = Find(id)) t->paused = true;
}

void TweenManager::Resume(TweenId id) {
  if (Tween* t = Find(id)) t->paused = false;
}

void TweenManager::PauseGroup(std::string_view group) {
  if (group.empty()) return;
  ForEachLive([group](const Tween& t) { return t.group == group; },
              [](Tween& t) { t.paused = true; });
}

void TweenManager::ResumeGroup(std::string_view group) {
  if (group.empty()) return;
  ForEachLive([group](const Tween& t) { return t.group == group; },
              [](Tween& t) { t.paused = false; });
}

void TweenManager::PauseOwner(OwnerId owner) {
  if (owner == nullptr || ownerCounts_.count(owner) == 0) return;
  ForEachLive([owner](const Tween& t) { return t.owner == owner; },
              [](Tween& t) { t.paused = true; });
}

void TweenManager::ResumeOwner(OwnerId owner) {
  if (owner == nullptr || ownerCounts_.count(owner) == 0) return;
  ForEachLive([owner](const Tween& t) { return t.owner == owner; },
              [](Tween& t) { t.paused = false; });
}

void TweenManager::Complete(TweenId id) {
  Kill(id, true);
}

void TweenManager::CompleteGroup(std::string_view group) {
  KillGroup(group, true);
}

bool TweenManager::IsRunning(TweenId id) const {
  return Find(id) != nullptr;
}

bool TweenManager::IsPaused(TweenId id) const {
  Tween* t = Find(id);
  return t != nullptr && t->paused;
}

bool TweenManager::HasActive() const {
  auto active = [](const std::unique_ptr<Tween>& t) { return !t->dead && !t->paused; };
  return std::any_of(tweens_.begin(), tweens_.end(), active) ||
         std::any_of(added_.begin(), added_.end(), active);
}

std::optional<double> TweenManager::NextChangeIn() const {
  std::optional<double> next;
  auto consider = [&](const std::unique_ptr<Tween>& t) {
    if (t->dead || t->paused) return;
    double quiet = 0;  // not started: its first update applies the start values
    if (t->started) {
      quiet = t->action->QuietFor(t->elapsed);
      if (!t->realTime) quiet = timeScale_ > 0 ? quiet / static_cast<double>(timeScale_) : kForever;
    }
    next = next ? std::min(*next, quiet) : quiet;
  };
  for (const auto& t : tweens_) consider(t);
  for (const auto& t : added_) consider(t);
  return next;
}

TweenManager& MainTweens() {
  static TweenManager tweens;
  return tweens;
}

}  // namespace engine
