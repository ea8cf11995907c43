#include "tools/sfx/lib/kit/SongRenderer.h"

#include <stdexcept>

#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/Pitch.h"

namespace gb::sfx {

SongRenderer::SongRenderer(const Song& song)
    : song_(song), samplesPerStep_(SecondsToSamples(60.0 / song.bpm * 4.0 / song.stepsPerBar)) {}

Signal SongRenderer::RenderTrack(const Track& track) const {
  Signal out(LoopLength() + SamplesPerBar(), 0.0f);
  const double stepSeconds = SamplesToSeconds(samplesPerStep_);
  const int loopSteps = song_.bars * song_.stepsPerBar;
  for (const Note& note : track.notes) {
    if (note.step < 0 || note.step >= loopSteps) {
      throw std::invalid_argument("a note lies outside the loop");
    }
    const Signal sound =
        track.instrument(MidiToHz(note.midi), note.length * stepSeconds, note.velocity);
    MixInto(out, sound, static_cast<std::size_t>(note.step) * samplesPerStep_, track.gain);
  }
  return WrapIntoLoop(out, LoopLength());
}

// The echo runs round the loop several times so that what it carries over the loop point is
// already in its settled state; a single pass would leave the first bar drier than the rest.
void SongRenderer::AddEcho(Signal& loop, const Signal& send) const {
  const Echo& echo = song_.echo;
  const std::size_t length = loop.size();
  const std::size_t delay = samplesPerStep_ * static_cast<std::size_t>(echo.delaySteps);
  if (echo.level <= 0.0f || length == 0 || delay == 0 || delay >= length) return;
  Signal line(length, 0.0f);
  constexpr int kPasses = 6;  // feedback^6 is inaudible for the feedback levels we use
  for (int pass = 0; pass < kPasses; ++pass) {
    std::size_t from = length - delay;
    for (std::size_t at = 0; at < length; ++at) {
      line[at] = send[from] + echo.feedback * line[from];
      if (++from == length) from = 0;
    }
  }
  for (std::size_t i = 0; i < length; ++i) loop[i] += echo.level * line[i];
}

Signal SongRenderer::Render() const {
  Signal loop(LoopLength(), 0.0f);
  Signal send(LoopLength(), 0.0f);
  for (const Track& track : song_.tracks) {
    if (track.instrument == nullptr) continue;
    const Signal part = RenderTrack(track);
    MixInto(loop, part, 0);
    if (track.echoSend > 0.0f) MixInto(send, part, 0, track.echoSend);
  }
  AddEcho(loop, send);
  return loop;
}

}  // namespace gb::sfx
