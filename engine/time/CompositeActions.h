#pragma once
// Actions that place other actions on one timeline. Children are driven only through Seek, so a
// composite inside a composite behaves exactly like a leaf.
#include <vector>

#include "engine/time/Action.h"

namespace engine {

// Children one after another. A child is started when the playhead first reaches it, so a
// ValueFrom step reads its start after the steps before it have finished.
class SequenceAction final : public Action {
 public:
  explicit SequenceAction(std::vector<ActionPtr> steps);
  double Duration() const override { return total_; }
  void Start() override;
  void Rewind() override;
  void Seek(double t, const Playback& playback) override;
  double QuietFor(double t) const override;

 private:
  bool SeekForward(double t, const Playback& playback);
  bool SeekBackward(double t, const Playback& playback);
  bool SeekStep(std::size_t i, double t, const Playback& playback);

  std::vector<ActionPtr> steps_;
  std::vector<double> starts_;
  std::vector<bool> entered_;
  double total_ = 0;
  double playhead_ = -1;  // below zero: not yet begun
};

class ParallelAction final : public Action {
 public:
  explicit ParallelAction(std::vector<ActionPtr> steps);
  double Duration() const override { return total_; }
  void Start() override;
  void Rewind() override;
  void Seek(double t, const Playback& playback) override;
  double QuietFor(double t) const override;

 private:
  std::vector<ActionPtr> steps_;
  double total_ = 0;
  double playhead_ = -1;
};

class RepeatAction final : public Action {
 public:
  RepeatAction(ActionPtr inner, int times);
  double Duration() const override { return total_; }
  void Start() override;
  void Rewind() override;
  void Seek(double t, const Playback& playback) override;
  double QuietFor(double t) const override;

 private:
  ActionPtr inner_;
  double length_;  // one pass
  long long times_;
  double total_;
  long long loop_ = 0;
};

// Passes alternate: even ones play the inner action forward, odd ones backward.
class YoyoAction final : public Action {
 public:
  YoyoAction(ActionPtr inner, int times);
  double Duration() const override { return total_; }
  void Start() override;
  void Rewind() override;
  void Seek(double t, const Playback& playback) override;
  double QuietFor(double t) const override;

 private:
  double PlaceInPass(long long pass, double local) const;

  ActionPtr inner_;
  double length_;
  long long passes_;
  double total_;
  long long pass_ = 0;
};

class EasedAction final : public Action {
 public:
  EasedAction(ActionPtr inner, Ease ease) : inner_(std::move(inner)), ease_(ease) {}
  double Duration() const override { return inner_->Duration(); }
  void Start() override { inner_->Start(); }
  void Rewind() override { inner_->Rewind(); }
  void Seek(double t, const Playback& playback) override;

 private:
  ActionPtr inner_;
  Ease ease_;
};

// Shows the inner timeline only at whole steps (and its end), and sleeps in between: a slow
// decoration drawn a few times a second instead of every frame.
class SteppedAction final : public Action {
 public:
  SteppedAction(ActionPtr inner, double step) : inner_(std::move(inner)), step_(step) {}
  double Duration() const override { return inner_->Duration(); }
  void Start() override { inner_->Start(); }
  void Rewind() override { inner_->Rewind(); }
  void Seek(double t, const Playback& playback) override;
  double QuietFor(double t) const override;

 private:
  double StepStart(double t) const;

  ActionPtr inner_;
  double step_;
};

}  // namespace engine
