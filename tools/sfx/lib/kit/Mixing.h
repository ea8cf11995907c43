#pragma once
// Buffer operations shared by effects and music: mixing at an offset, levels, edge fades and the
// loop wrap that makes music seamless.
#include <cstddef>

#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

// Adds `src` * gain into `dst` starting at `offset`, growing `dst` when the source runs past its
// end.
void MixInto(Signal& dst, const Signal& src, std::size_t offset, float gain = 1.0f);
void MixAt(Signal& dst, const Signal& src, double seconds, float gain = 1.0f);

float PeakOf(const Signal& signal);
float RmsOf(const Signal& signal, std::size_t begin, std::size_t end);
void Scale(Signal& signal, float gain);
void NormalisePeak(Signal& signal, float peak);
void NormaliseRms(Signal& signal, float rms);

// Leaves samples below `knee` untouched and bends louder ones smoothly towards 1, so nothing clips.
void SoftLimit(Signal& signal, float knee);

// Short fades guarantee that a clip starts and stops at zero even if a recipe forgot to.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

// Folds everything past `loopLength` back onto the start, as if the piece had been playing before:
// release tails and echoes of the last bar then sound under the first bar when the player loops.
Signal WrapIntoLoop(const Signal& rendered, std::size_t loopLength);

}  // namespace gb::sfx
