#include "engine/time/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/time/LeafActions.h"

namespace engine {
namespace {

double Clamp(double t, double total) {
  return std::clamp(t, 0.0, total);
}

// Which pass of a repeating timeline t falls in, and where inside it. The very end belongs to
// the last pass (at its end), not to a pass that never plays.
struct PassPoint {
  long long pass;
  double local;
};

PassPoint Locate(double t, double length, long long passes) {
  double whole = std::floor(t / length);
  if (passes > 0 && whole >= static_cast<double>(passes)) return {passes - 1, length};
  return {static_cast<long long>(whole), t - whole * length};
}

long long PassCount(int times) {
  return times < 0 ? -1 : std::max(1, times);
}

double TotalOf(double length, long long passes) {
  if (!(length > 0)) return 0;
  return passes < 0 ? kForever : length * static_cast<double>(passes);
}

}  // namespace

// --- Sequence ---------------------------------------------------------------------------------

SequenceAction::SequenceAction(std::vector<ActionPtr> steps)
    : steps_(std::move(steps)), entered_(steps_.size(), false) {
  starts_.reserve(steps_.size());
  for (const ActionPtr& step : steps_) {
    starts_.push_back(total_);
    total_ += step->Duration();
  }
}

void SequenceAction::Start() {
  std::fill(entered_.begin(), entered_.end(), false);
  playhead_ = -1;
}

void SequenceAction::Rewind() {
  for (const ActionPtr& step : steps_) step->Rewind();
  playhead_ = -1;
}

void SequenceAction::Seek(double t, const Playback& playback) {
  t = Clamp(t, total_);
  bool whole = t >= playhead_ ? SeekForward(t, playback) : SeekBackward(t, playback);
  // A halted walk keeps the old playhead: steps already passed are simply passed again, and
  // callbacks remember that they fired.
  if (whole) playhead_ = t;
}

bool SequenceAction::SeekForward(double t, const Playback& playback) {
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    double start = starts_[i];
    if (start > t) break;
    if (start + steps_[i]->Duration() <= playhead_) continue;  // finished on an earlier seek
    if (!SeekStep(i, t, playback)) return false;
  }
  return true;
}

bool SequenceAction::SeekBackward(double t, const Playback& playback) {
  for (std::size_t i = steps_.size(); i-- > 0;) {
    double start = starts_[i];
    if (start + steps_[i]->Duration() <= t) break;
    if (start > playhead_) continue;  // never reached
    if (!SeekStep(i, t, playback)) return false;
  }
  return true;
}

bool SequenceAction::SeekStep(std::size_t i, double t, const Playback& playback) {
  Action& step = *steps_[i];
  if (!entered_[i]) {
    entered_[i] = true;
    step.Start();
    if (playback.Halted()) return false;
  }
  step.Seek(Clamp(t - starts_[i], step.Duration()), playback);
  return !playback.Halted();
}

// --- Parallel ---------------------------------------------------------------------------------

ParallelAction::ParallelAction(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
  for (const ActionPtr& step : steps_) total_ = std::max(total_, step->Duration());
}

void ParallelAction::Start() {
  for (const ActionPtr& step : steps_) step->Start();
  playhead_ = -1;
}

void ParallelAction::Rewind() {
  for (const ActionPtr& step : steps_) step->Rewind();
  playhead_ = -1;
}

void ParallelAction::Seek(double t, const Playback& playback) {
  t = Clamp(t, total_);
  for (const ActionPtr& step : steps_) {
    double length = step->Duration();
    double local = std::min(t, length);
    // A child that has finished is not re-applied for the rest of a longer sibling.
    if (playhead_ >= 0 && std::min(playhead_, length) == local) continue;
    step->Seek(local, playback);
    if (playback.Halted()) return;
  }
  playhead_ = t;
}

// --- Repeat -----------------------------------------------------------------------------------

RepeatAction::RepeatAction(ActionPtr inner, int times)
    : inner_(std::move(inner)), length_(inner_->Duration()), times_(PassCount(times)) {
  // A zero-length body repeated for ever would never let time move on; it plays once.
  if (!(length_ > 0) && times_ < 0) times_ = 1;
  total_ = TotalOf(length_, times_);
}

void RepeatAction::Start() {
  inner_->Start();
  loop_ = 0;
}

void RepeatAction::Rewind() {
  inner_->Rewind();
  loop_ = 0;
}

void RepeatAction::Seek(double t, const Playback& playback) {
  t = Clamp(t, total_);
  if (!std::isfinite(t)) return;
  PassPoint at = length_ > 0 ? Locate(t, length_, times_) : PassPoint{times_ - 1, 0};
  while (loop_ < at.pass) {
    inner_->Seek(length_, playback);
    if (playback.Halted()) return;
    inner_->Rewind();
    ++loop_;
  }
  while (loop_ > at.pass) {
    inner_->Seek(0, playback);
    if (playback.Halted()) return;
    --loop_;
    inner_->Seek(length_, playback);  // the previous pass, at its end
    if (playback.Halted()) return;
  }
  inner_->Seek(at.local, playback);
}

// --- Yoyo -------------------------------------------------------------------------------------

YoyoAction::YoyoAction(ActionPtr inner, int times)
    : inner_(std::move(inner)), length_(inner_->Duration()), passes_(PassCount(times)) {
  if (!(length_ > 0)) passes_ = 1;
  total_ = TotalOf(length_, passes_);
}

void YoyoAction::Start() {
  inner_->Start();
  pass_ = 0;
}

void YoyoAction::Rewind() {
  inner_->Rewind();
  pass_ = 0;
}

double YoyoAction::PlaceInPass(long long pass, double local) const {
  return pass % 2 == 0 ? local : length_ - local;
}

void YoyoAction::Seek(double t, const Playback& playback) {
  t = Clamp(t, total_);
  if (!std::isfinite(t)) return;
  if (!(length_ > 0)) {
    inner_->Seek(0, playback);
    return;
  }
  PassPoint at = Locate(t, length_, passes_);
  while (pass_ < at.pass) {
    inner_->Seek(PlaceInPass(pass_, length_), playback);  // the end of the current pass
    if (playback.Halted()) return;
    if (pass_ % 2 == 1) inner_->Rewind();  // forward again: callbacks fire again
    ++pass_;
  }
  while (pass_ > at.pass) {
    inner_->Seek(PlaceInPass(pass_, 0), playback);  // back to the start of the current pass
    if (playback.Halted()) return;
    --pass_;
  }
  inner_->Seek(PlaceInPass(at.pass, at.local), playback);
}

// --- Eased ------------------------------------------------------------------------------------

void EasedAction::Seek(double t, const Playback& playback) {
  double length = inner_->Duration();
  if (!(length > 0) || !std::isfinite(length)) {
    inner_->Seek(t, playback);
    return;
  }
  double eased = ApplyEase(ease_, static_cast<float>(Progress(t, length)));
  inner_->Seek(std::clamp(eased, 0.0, 1.0) * length, playback);
}

// --- Quiet stretches ---------------------------------------------------------------------------

// The step under the playhead, then the steps after it while each is quiet to its end; a
// zero-length step (a call) at or after the playhead ends the stretch, as it fires there.
double SequenceAction::QuietFor(double t) const {
  if (t >= total_) return kForever;
  double at = t, quiet = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const double length = steps_[i]->Duration();
    const double end = starts_[i] + length;
    if (end < at || (end == at && length > 0)) continue;  // already passed
    if (length == 0) break;
    const double q = steps_[i]->QuietFor(at - starts_[i]);
    quiet += q;
    at += q;
    if (at < end - 1e-12) break;
  }
  return quiet;
}

double ParallelAction::QuietFor(double t) const {
  double quiet = kForever;
  for (const ActionPtr& step : steps_) {
    if (t >= step->Duration()) continue;  // held at its end
    quiet = std::min(quiet, step->QuietFor(t));
  }
  return quiet;
}

// Within the current pass only: a new pass rewinds, which may change things.
double RepeatAction::QuietFor(double t) const {
  if (!(length_ > 0) || t >= total_) return 0;
  PassPoint at = Locate(t, length_, times_);
  return std::min(inner_->QuietFor(at.local), length_ - at.local);
}

double YoyoAction::QuietFor(double t) const {
  if (!(length_ > 0) || t >= total_) return 0;
  PassPoint at = Locate(t, length_, passes_);
  if (at.pass % 2 != 0) return 0;  // played backward: not worked out, so never slept through
  return std::min(inner_->QuietFor(at.local), length_ - at.local);
}

double SteppedAction::StepStart(double t) const {
  if (!(step_ > 0) || t >= Duration()) return t;
  return std::floor(t / step_) * step_;
}

void SteppedAction::Seek(double t, const Playback& playback) {
  inner_->Seek(StepStart(t), playback);
}

double SteppedAction::QuietFor(double t) const {
  const double length = Duration();
  if (!(step_ > 0) || t >= length) return 0;
  return std::min(StepStart(t) + step_, length) - t;
}

}  // namespace engine
