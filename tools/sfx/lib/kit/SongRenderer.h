#pragma once
// Renders a song as a seamless loop: exactly `bars` bars long, with everything that rings past the
// end (releases, echoes) folded back under the beginning.
#include <cstddef>

#include "tools/sfx/lib/kit/Signal.h"
#include "tools/sfx/lib/kit/Song.h"

namespace gb::sfx {

class SongRenderer {
 public:
  explicit SongRenderer(const Song& song);

  // A whole number of samples per step keeps every bar, and so the loop, sample-exact.
  std::size_t SamplesPerStep() const { return samplesPerStep_; }
  std::size_t SamplesPerBar() const { return samplesPerStep_ * song_.stepsPerBar; }
  std::size_t LoopLength() const { return SamplesPerBar() * song_.bars; }

  Signal Render() const;

 private:
  Signal RenderTrack(const Track& track) const;
  void AddEcho(Signal& loop, const Signal& send) const;

  const Song& song_;
  std::size_t samplesPerStep_;
};

}  // namespace gb::sfx
