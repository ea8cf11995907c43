#pragma once
// Runs actions on the game clock (or on real time, ignoring the time scale), by id, owner and
// group. Callbacks may add, kill, pause or complete tweens (their own too) or destroy their owner
// during Update: structural edits are flagged and applied after the walk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/time/Action.h"
#include "engine/time/Scheduler.h"

namespace engine {

using TweenId = std::uint64_t;  // 0 = none

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Starts now: the first Update applies progress. `group` is an id such as "allTween" or "scale".
  // Returns 0 (and runs nothing) for a null action.
  TweenId Run(ActionPtr action, OwnerId owner, std::string group = {}, bool realTime = false);
  void Update(double dt);  // game time; realTime tweens ignore the time scale
  void SetTimeScale(float s);
  float TimeScale() const { return timeScale_; }

  // complete = jump to the end, running callbacks. An endless tween has no end: it just stops.
  void Kill(TweenId id, bool complete = false);
  void KillGroup(std::string_view group, bool complete = false);
  void KillOwner(OwnerId owner, bool complete = false);  // nullptr kills nothing
  void KillAll();
  void Pause(TweenId id);
  void Resume(TweenId id);
  void PauseGroup(std::string_view group);
  void ResumeGroup(std::string_view group);
  void PauseOwner(OwnerId owner);
  void ResumeOwner(OwnerId owner);
  void Complete(TweenId id);
  void CompleteGroup(std::string_view group);

  bool IsRunning(TweenId id) const;  // alive (paused ones too)
  bool IsPaused(TweenId id) const;
  bool HasActive() const;  // any unpaused tween left (the loop may sleep if not)
  // Seconds of game time until an unpaused tween next changes anything (0: it changes now; a
  // delay gives its remainder); nullopt when none is running.
  std::optional<double> NextChangeIn() const;
  std::size_t Count() const { return liveCount_; }

 private:
  struct Tween;
  class WalkGuard;

  Tween* Find(TweenId id) const;
  template <typename Pred, typename Fn>
  void ForEachLive(Pred pred, Fn fn);
  void Advance(Tween& tween, double dt);
  bool StartAction(Tween& tween);  // false if the start already stopped it
  void SeekTo(Tween& tween, double t);
  template <typename Fn>
  void Guarded(Tween& tween, Fn fn);
  void Finish(Tween& tween, bool complete);
  void MarkDead(Tween& tween);
  void CollectDead();

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> added_;  // run while a walk was in progress
  std::unordered_map<TweenId, Tween*> byId_;
  std::unordered_map<OwnerId, int>
      ownerCounts_;  // lets KillOwner of a tween-less node return early
  TweenId nextId_ = 1;
  float timeScale_ = 1.0f;
  int walkDepth_ = 0;
  bool updating_ = false;
  std::size_t liveCount_ = 0;
};

// The process-wide instance the frame loop updates.
TweenManager& MainTweens();

}  // namespace engine
