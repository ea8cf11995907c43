#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/kit/Tone.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Midi.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

using namespace midi;

Signal JumpOff() {
  // A spring let go: a quick upward glide over a small puff of air.
  Signal out = RenderTone({.wave = Waveform::Triangle,
                           .hz = 240,
                           .endHz = 720,
                           .glideSeconds = 0.16,
                           .hold = 0.18,
                           .envelope = Struck(0.2, 0.05),
                           .gain = 0.9f});
  MixAt(out,
        RenderNoise({.seed = 1401,
                     .hold = 0.08,
                     .envelope = Struck(0.07),
                     .gain = 0.25f,
                     .lowPassHz = 3000,
                     .highPassHz = 400}),
        0.0);
  return FinishEffect(out, 0.7f);
}

Signal JumpLand() {
  // Set down on a box: a soft wooden tock with a bright note on top.
  Signal out = RenderNoise(
      {.seed = 1402, .hold = 0.06, .envelope = Struck(0.05), .gain = 0.5f, .lowPassHz = 900});
  MixAt(out, voice::Marimba(MidiToHz(G4), 0.12, 0.8f), 0.0);
  MixAt(out, voice::Bell(MidiToHz(D6), 0.15, 0.35f), 0.03);
  return FinishEffect(out, 0.7f);
}

Signal JumpFall() {
  // Off the box: a falling whistle, then a dull thud on the ground.
  Signal out =
      RenderTone({.wave = Waveform::Sine,
                  .hz = 1100,
                  .endHz = 260,
                  .hold = 0.45,
                  .envelope = {.attack = 0.01, .decay = 0.4, .sustain = 0.5, .release = 0.05},
                  .gain = 0.6f,
                  .vibratoHz = 9,
                  .vibratoCents = 30});
  MixAt(out, voice::Kick(70, 0.2, 0.9f), 0.45);
  MixAt(out,
        RenderNoise(
            {.seed = 1403, .hold = 0.12, .envelope = Struck(0.1), .gain = 0.4f, .lowPassHz = 600}),
        0.45);
  return FinishEffect(out, 0.75f);
}

}  // namespace gb::sfx::recipe
