#include "engine/time/Routine.h"

#include "engine/base/Log.h"

namespace engine {
namespace detail {

// Owns a started routine's frame. The scheduler task that will resume the routine holds the only
// lasting reference, so cancelling that task destroys the frame where it is suspended.
class RoutineFrame : public std::enable_shared_from_this<RoutineFrame> {
 public:
  explicit RoutineFrame(Routine::Handle handle) : handle_(handle) {
    handle_.promise().frame = this;
  }
  ~RoutineFrame() { handle_.destroy(); }
  RoutineFrame(const RoutineFrame&) = delete;
  RoutineFrame& operator=(const RoutineFrame&) = delete;

  void Resume() {
    if (!handle_.done()) handle_.resume();
  }
  Routine::promise_type& Promise() { return handle_.promise(); }

 private:
  Routine::Handle handle_;
};

}  // namespace detail

void Routine::promise_type::unhandled_exception() noexcept {
  LogError("routine: ended by an exception");
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void StartRoutine(Scheduler& scheduler, OwnerId owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return;
  handle.promise().scheduler = &scheduler;
  handle.promise().owner = owner;
  // Held here only while the first stretch runs; a co_await hands a reference to its task.
  auto frame = std::make_shared<detail::RoutineFrame>(handle);
  frame->Resume();
}

void RoutineWait::await_suspend(Routine::Handle handle) {
  Routine::promise_type& promise = handle.promise();
  Scheduler* scheduler = scheduler_ != nullptr ? scheduler_ : promise.scheduler;
  if (promise.frame == nullptr || scheduler == nullptr) {
    // Not started through StartRoutine: nothing will ever resume it; its owner destroys it.
    LogError("routine: awaited outside StartRoutine");
    return;
  }
  auto frame = promise.frame->shared_from_this();
  auto resume = [frame] { frame->Resume(); };
  if (nextFrame_) {
    scheduler->NextAdvance(promise.owner, std::move(resume));
  } else {
    scheduler->After(seconds_, promise.owner, std::move(resume));
  }
}

RoutineWait Wait(Scheduler& scheduler, double seconds) {
  return RoutineWait(&scheduler, seconds, false);
}

RoutineWait NextFrame() {
  return RoutineWait(nullptr, 0, true);
}

}  // namespace engine
