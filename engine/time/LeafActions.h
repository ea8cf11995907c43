#pragma once
// The actions that do the work: values over time, hops, pauses and callbacks.
#include <algorithm>
#include <functional>

#include "engine/time/Action.h"

namespace engine {

// Linear blend from a start value to `to`; the start is fixed or read when the action starts.
template <typename T>
class ValueAction final : public Action {
 public:
  ValueAction(std::function<T()> from, T start, T to, double seconds, std::function<void(T)> apply,
              Ease ease);
  double Duration() const override { return duration_; }
  void Start() override;
  void Rewind() override {}
  void Seek(double t, const Playback& playback) override;

 private:
  std::function<T()> from_;
  T start_;
  T to_;
  double duration_;
  std::function<void(T)> apply_;
  Ease ease_;
};

class JumpAction final : public Action {
 public:
  JumpAction(std::function<Vec2()> from, Vec2 to, float height, int jumps, double seconds,
             std::function<void(Vec2)> apply, Ease ease);
  double Duration() const override { return duration_; }
  void Start() override;
  void Rewind() override {}
  void Seek(double t, const Playback& playback) override;

 private:
  std::function<Vec2()> from_;
  Vec2 start_;
  Vec2 to_;
  float height_;
  int jumps_;
  double duration_;
  std::function<void(Vec2)> apply_;
  Ease ease_;
};

class DelayAction final : public Action {
 public:
  explicit DelayAction(double seconds);
  double Duration() const override { return duration_; }
  void Start() override {}
  void Rewind() override {}
  void Seek(double, const Playback&) override {}
  double QuietFor(double t) const override { return std::max(0.0, duration_ - t); }

 private:
  double duration_;
};

// Fires once per forward pass over its place on the timeline.
class CallAction final : public Action {
 public:
  explicit CallAction(std::function<void()> fn) : fn_(std::move(fn)) {}
  double Duration() const override { return 0; }
  void Start() override { fired_ = false; }
  void Rewind() override { fired_ = false; }
  void Seek(double t, const Playback& playback) override;

 private:
  std::function<void()> fn_;
  bool fired_ = false;
};

// Seconds held at zero or more (NaN too) so durations can be summed safely.
double SafeDuration(double seconds);
// Normalised progress at local time t; a zero-length action is always at its end.
double Progress(double t, double duration);

}  // namespace engine
