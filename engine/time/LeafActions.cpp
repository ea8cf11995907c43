/*
 * Turns local time into a value for a callback: Seek scales time by duration, eases it and blends
 * two endpoints. Start runs first, reading the starting endpoint from a getter if there is one. No
 * elapsed time is kept here; the caller supplies t on every Seek.
 */
#include "engine/time/LeafActions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Lerp(float a, float b, float k) {
  // Back and elastic easing can push k past 1: Lerp(10, 20, 1.1) gives 21.
  return a + (b - a) * k;
}
Vec2 Lerp(Vec2 a, Vec2 b, float k) {
  return a + (b - a) * k;
}

float EasedProgress(Ease ease, double t, double duration) {
  return ApplyEase(ease, static_cast<float>(Progress(t, duration)));
}

}  // namespace

double SafeDuration(double seconds) {
  return seconds > 0 ? seconds : 0.0;
}

double Progress(double t, double duration) {
  // Negated so that NaN, like zero, skips the division.
  if (!(duration > 0)) return 1.0;
  return std::clamp(t / duration, 0.0, 1.0);
}

template <typename T>
ValueAction<T>::ValueAction(std::function<T()> from, T start, T to, double seconds,
                            std::function<void(T)> apply, Ease ease)
    : from_(std::move(from)),
      start_(start),
      to_(to),
      duration_(SafeDuration(seconds)),
      apply_(std::move(apply)),
      ease_(ease) {}

template <typename T>
void ValueAction<T>::Start() {
  if (from_) start_ = from_();
}

template <typename T>
void ValueAction<T>::Seek(double t, const Playback&) {
  if (apply_) apply_(Lerp(start_, to_, EasedProgress(ease_, t, duration_)));
}

template class ValueAction<float>;
template class ValueAction<Vec2>;

JumpAction::JumpAction(std::function<Vec2()> from, Vec2 to, float height, int jumps, double seconds,
                       std::function<void(Vec2)> apply, Ease ease)
    : from_(std::move(from)),
      to_(to),
      height_(height),
      jumps_(std::max(1, jumps)),
      duration_(SafeDuration(seconds)),
      apply_(std::move(apply)),
      ease_(ease) {}

void JumpAction::Start() {
  // Without a getter the jump hops in place on its target.
  start_ = from_ ? from_() : to_;
}

void JumpAction::Seek(double t, const Playback&) {
  if (!apply_) return;
  float p = EasedProgress(ease_, t, duration_);
  // Each hop is a parabola over its share of the path, touching down exactly at the target.
  float hop = std::fmod(p * static_cast<float>(jumps_), 1.0f);
  Vec2 at = Lerp(start_, to_, p);
  // hop * (1 - hop) peaks at 0.25, so the 4 makes height_ the apex: with 2 jumps, p = 0.25 gives
  // hop 0.5 and full height.
  at.y += height_ * 4.0f * hop * (1.0f - hop);
  apply_(at);
}

DelayAction::DelayAction(double seconds) : duration_(SafeDuration(seconds)) {}

void CallAction::Seek(double, const Playback&) {
  if (fired_) return;
  // Set before the call so a nested Seek from the callback returns early.
  fired_ = true;
  if (fn_) fn_();
}

}  // namespace engine
