#pragma once
// The clock the game rules see. Rules never read a real clock: the screen adapts the frame loop's
// scheduler to this interface, tests and bots drive a VirtualTimer by hand.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace gb {

class ITimer {
 public:
  using Handle = std::uint64_t;  // 0 = none
  virtual ~ITimer() = default;
  virtual Handle After(double seconds, std::function<void()> fn) = 0;
  virtual void Cancel(Handle handle) = 0;
  virtual void CancelAll() = 0;
  virtual double Now() const = 0;
};

// Runs due callbacks in due-time order (ties in scheduling order) when advanced.
class VirtualTimer final : public ITimer {
 public:
  Handle After(double seconds, std::function<void()> fn) override {
    Handle h = ++lastHandle_;
    tasks_.emplace(Key{now_ + (seconds > 0 ? seconds : 0), h}, std::move(fn));
    return h;
  }
  void Cancel(Handle handle) override {
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
      if (it->first.handle == handle) {
        tasks_.erase(it);
        return;
      }
    }
  }
  void CancelAll() override { tasks_.clear(); }
  double Now() const override { return now_; }

  void Advance(double dt) {
    const double end = now_ + dt;
    while (!tasks_.empty() && tasks_.begin()->first.due <= end) {
      auto node = tasks_.extract(tasks_.begin());
      now_ = node.key().due;
      node.mapped()();
    }
    now_ = end;
  }
  // Runs everything pending, including what those callbacks schedule; returns false if it never
  // settles within `limit` callbacks.
  bool RunUntilIdle(int limit = 100000) {
    while (!tasks_.empty()) {
      if (--limit < 0) return false;
      auto node = tasks_.extract(tasks_.begin());
      now_ = node.key().due;
      node.mapped()();
    }
    return true;
  }
  bool HasPending() const { return !tasks_.empty(); }

 private:
  struct Key {
    double due;
    Handle handle;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : handle < o.handle; }
  };
  double now_ = 0;
  Handle lastHandle_ = 0;
  std::map<Key, std::function<void()>> tasks_;
};

}  // namespace gb
