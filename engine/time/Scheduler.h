#pragma once
// Virtual-time scheduler: the frame loop advances it by the frame's delta, tests by hand.
// Tasks belong to an owner so that destroying the owner cancels everything it started.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

using OwnerId = const void*;   // any object's address; nullptr = unowned
using TaskId = std::uint64_t;  // 0 = none

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  TaskId After(double delaySeconds, OwnerId owner, std::function<void()> fn);
  // `times` = -1 repeats until cancelled. An interval of zero or less runs once per Advance.
  TaskId Every(double intervalSeconds, OwnerId owner, std::function<void()> fn, int times = -1);
  // Runs at the start of the next Advance, whatever its length (a task scheduling itself this way
  // runs once per frame, never twice in one step).
  TaskId NextAdvance(OwnerId owner, std::function<void()> fn);

  void Cancel(TaskId id);
  // All tasks of that owner; safe from inside a task. nullptr cancels nothing.
  void CancelOwner(OwnerId owner);
  void CancelAll();

  // Runs due tasks in due-time order, ties in scheduling order. A task scheduled while advancing
  // with a due time inside this step runs in this step; while a task runs, Now() is its due time.
  void Advance(double dt);

  double Now() const { return now_; }
  bool HasPending() const { return !tasks_.empty(); }
  std::size_t PendingCount() const { return tasks_.size(); }
  std::optional<double> NextDueIn() const;  // seconds until the earliest task

 private:
  struct Task {
    OwnerId owner = nullptr;
    double interval = 0;
    int remaining = 1;      // runs left; -1 = for ever
    std::uint64_t seq = 0;  // the heap entry that currently counts; 0 while deferred
    std::function<void()> fn;
  };
  struct Entry {  // a heap slot; stale once its task is gone or rescheduled
    double due;
    std::uint64_t seq;
    TaskId id;
  };

  TaskId Add(double delay, double interval, int times, OwnerId owner, std::function<void()> fn);
  void Push(TaskId id, double due);
  void Defer(TaskId id);
  void RunEntry(const Entry& entry);
  void Reschedule(TaskId id, Task& task);
  bool IsLive(const Entry& entry) const;
  void DropStaleTop();
  void RebuildHeapIfMostlyStale();
  void Remove(TaskId id);
  void UnlinkOwner(OwnerId owner, TaskId id);
  void MoveDeferredIntoHeap();

  double now_ = 0;
  double stepEnd_ = 0;
  bool advancing_ = false;
  TaskId nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::unordered_map<TaskId, Task> tasks_;
  std::vector<Entry> heap_;       // min-heap on (due, seq)
  std::vector<TaskId> deferred_;  // waiting for the next Advance
  std::unordered_map<OwnerId, std::vector<TaskId>> byOwner_;
};

// The process-wide instance the frame loop advances.
Scheduler& MainScheduler();

}  // namespace engine
