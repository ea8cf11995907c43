#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// std::push_heap builds a max-heap; ordering by "later" keeps the earliest entry on top, and the
// sequence number keeps ties in scheduling order.
struct Later {
  template <typename E>
  bool operator()(const E& a, const E& b) const {
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
  }
};

// Frame deltas rarely sum exactly to a due time (six frames of 1/60 s fall short of 0.1 s by a
// rounding error); without this a task would run one frame late.
constexpr double kDueTolerance = 1e-9;

double NonNegative(double seconds) {
  return seconds > 0 ? seconds : 0.0;  // also turns NaN into 0
}

void RunGuarded(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("scheduler: a task threw: ") + e.what());
  } catch (...) {
    LogError("scheduler: a task threw");
  }
}

}  // namespace

Scheduler::~Scheduler() {
  CancelAll();
}

TaskId Scheduler::After(double delaySeconds, OwnerId owner, std::function<void()> fn) {
  return Add(NonNegative(delaySeconds), 0, 1, owner, std::move(fn));
}

TaskId Scheduler::Every(double intervalSeconds, OwnerId owner, std::function<void()> fn,
                        int times) {
  if (times == 0) return 0;
  double interval = NonNegative(intervalSeconds);
  return Add(interval, interval, times < 0 ? -1 : times, owner, std::move(fn));
}

TaskId Scheduler::NextAdvance(OwnerId owner, std::function<void()> fn) {
  TaskId id = nextId_++;
  tasks_.emplace(id, Task{owner, 0, 1, 0, std::move(fn)});
  if (owner != nullptr) byOwner_[owner].push_back(id);
  Defer(id);
  return id;
}

TaskId Scheduler::Add(double delay, double interval, int times, OwnerId owner,
                      std::function<void()> fn) {
  TaskId id = nextId_++;
  tasks_.emplace(id, Task{owner, interval, times, 0, std::move(fn)});
  if (owner != nullptr) byOwner_[owner].push_back(id);
  bool repeating = times != 1;
  if (repeating && interval <= 0) {
    Defer(id);
  } else {
    Push(id, now_ + delay);
  }
  return id;
}

void Scheduler::Push(TaskId id, double due) {
  std::uint64_t seq = nextSeq_++;
  tasks_.at(id).seq = seq;
  heap_.push_back(Entry{due, seq, id});
  std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::Defer(TaskId id) {
  tasks_.at(id).seq = 0;
  deferred_.push_back(id);
}

void Scheduler::MoveDeferredIntoHeap() {
  std::vector<TaskId> ids;
  ids.swap(deferred_);
  for (TaskId id : ids) {
    if (tasks_.count(id) != 0) Push(id, now_);
  }
}

void Scheduler::Cancel(TaskId id) {
  std::function<void()> doomed;  // destroyed last: a routine frame's locals may call back in
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  doomed = std::move(it->second.fn);
  Remove(id);
  DropStaleTop();
  RebuildHeapIfMostlyStale();
}

void Scheduler::CancelOwner(OwnerId owner) {
  if (owner == nullptr) return;
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  std::vector<TaskId> ids = std::move(found->second);
  byOwner_.erase(found);
  std::vector<std::function<void()>> doomed;
  doomed.reserve(ids.size());
  for (TaskId id : ids) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) continue;
    if (it->second.seq == 0) std::erase(deferred_, id);
    doomed.push_back(std::move(it->second.fn));
    tasks_.erase(it);
  }
  DropStaleTop();
  RebuildHeapIfMostlyStale();
}

void Scheduler::CancelAll() {
  auto doomed = std::move(tasks_);
  tasks_.clear();
  heap_.clear();
  deferred_.clear();
  byOwner_.clear();
}

void Scheduler::Remove(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  if (it->second.seq == 0) std::erase(deferred_, id);
  OwnerId owner = it->second.owner;
  tasks_.erase(it);
  UnlinkOwner(owner, id);
}

void Scheduler::UnlinkOwner(OwnerId owner, TaskId id) {
  if (owner == nullptr) return;
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  auto& ids = found->second;
  auto pos = std::find(ids.begin(), ids.end(), id);
  if (pos != ids.end()) {
    *pos = ids.back();
    ids.pop_back();
  }
  if (ids.empty()) byOwner_.erase(found);
}

void Scheduler::Advance(double dt) {
  if (advancing_) {
    LogError("scheduler: Advance called from inside a task; ignored");
    return;
  }
  advancing_ = true;
  stepEnd_ = now_ + NonNegative(dt);
  MoveDeferredIntoHeap();
  while (!heap_.empty() && heap_.front().due <= stepEnd_ + kDueTolerance) {
    Entry entry = heap_.front();
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    heap_.pop_back();
    if (!IsLive(entry)) continue;
    now_ = std::clamp(entry.due, now_, stepEnd_);
    RunEntry(entry);
  }
  now_ = stepEnd_;
  advancing_ = false;
  DropStaleTop();
  RebuildHeapIfMostlyStale();
}

void Scheduler::RunEntry(const Entry& entry) {
  Task& task = tasks_.at(entry.id);
  if (task.remaining == 1) {
    // Gone before it runs, so cancelling itself (or its owner) from inside is harmless.
    std::function<void()> fn = std::move(task.fn);
    Remove(entry.id);
    RunGuarded(fn);
    return;
  }
  if (task.remaining > 0) --task.remaining;
  task.seq = 0;  // running: no heap entry counts until it is rescheduled
  std::function<void()> fn = std::move(task.fn);
  RunGuarded(fn);
  auto it = tasks_.find(entry.id);
  if (it == tasks_.end()) return;  // cancelled while running
  it->second.fn = std::move(fn);
  if (it->second.interval <= 0) {
    Defer(entry.id);
  } else {
    Push(entry.id, entry.due + it->second.interval);
  }
}

bool Scheduler::IsLive(const Entry& entry) const {
  auto it = tasks_.find(entry.id);
  return it != tasks_.end() && it->second.seq == entry.seq;
}

// Keeps the heap's top live so NextDueIn can read it without a walk.
void Scheduler::DropStaleTop() {
  while (!heap_.empty() && !IsLive(heap_.front())) {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    heap_.pop_back();
  }
}

// Cancelled tasks leave their heap entries behind; a screen that schedules and cancels far-off
// tasks every frame would otherwise grow the heap without bound.
void Scheduler::RebuildHeapIfMostlyStale() {
  if (heap_.size() <= 2 * tasks_.size() + 64) return;
  std::erase_if(heap_, [this](const Entry& e) { return !IsLive(e); });
  std::make_heap(heap_.begin(), heap_.end(), Later{});
}

std::optional<double> Scheduler::NextDueIn() const {
  if (!deferred_.empty()) return 0.0;
  if (heap_.empty()) return std::nullopt;
  return std::max(0.0, heap_.front().due - now_);
}

Scheduler& MainScheduler() {
  static Scheduler scheduler;
  return scheduler;
}

}  // namespace engine
