#pragma once
// The gentlest filter there is (6 dB per octave); cascade two for a steeper slope.
namespace gb::sfx {

class OnePoleFilter {
 public:
  enum class Mode { LowPass, HighPass };

  OnePoleFilter(Mode mode, double cutoffHz);

  void SetCutoff(double cutoffHz);
  float Process(float input);

 private:
  Mode mode_;
  float coefficient_ = 0.0f;
  float low_ = 0.0f;  // state of the underlying low pass; the high pass is input minus it
};

}  // namespace gb::sfx
