#pragma once
// Timed routines as C++20 coroutines:
//
//   engine::Routine Blink(engine::Scheduler& s, Node& n) {
//     n.SetActive(false);
//     co_await engine::Wait(s, 0.1);
//     n.SetActive(true);
//   }
//   engine::StartRoutine(scheduler, &node, Blink(scheduler, node));
//
// A suspended routine is owned by the scheduler task that will resume it, so CancelOwner (or the
// scheduler's destruction) destroys the frame without resuming it: locals are destroyed, no line
// after the co_await runs.
#include <memory>
#include <utility>

#include "engine/time/Scheduler.h"

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
// A standard library that still keeps coroutines under experimental (the web build's).
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

namespace engine {

namespace detail {
class RoutineFrame;
}

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    OwnerId owner = nullptr;
    detail::RoutineFrame* frame = nullptr;  // set by StartRoutine

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;  // logged; the routine ends there
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // a routine never started is destroyed unrun

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Runs the routine at once up to its first co_await.
void StartRoutine(Scheduler& scheduler, OwnerId owner, Routine routine);

class RoutineWait {
 public:
  RoutineWait(Scheduler* scheduler, double seconds, bool nextFrame)
      : scheduler_(scheduler), seconds_(seconds), nextFrame_(nextFrame) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}

 private:
  Scheduler* scheduler_;  // nullptr: the routine's own
  double seconds_;
  bool nextFrame_;
};

// Resumes `seconds` of virtual time later (under the routine's owner).
RoutineWait Wait(Scheduler& scheduler, double seconds);
// Resumes on the next Advance of the routine's scheduler.
RoutineWait NextFrame();

}  // namespace engine
