/*
 * Builds three short effects by laying notes, a gliding tone and sparkle into one buffer at
 * offsets in seconds. FinishEffect comes last and sets the peak, so layer gains only decide the
 * balance between layers.
 */
#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/kit/Tone.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Midi.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

using namespace midi;

Signal ChooseGame() {
  Signal out = Arpeggio(voice::Bell, {E5, A5}, 0.08, 0.1, 0.9f);
  // Enters with the arpeggio's second note, A5, one octave below it.
  MixAt(out, voice::Marimba(MidiToHz(A4), 0.1, 0.4f), 0.08);
  return FinishEffect(out, 0.75f);
}

Signal ChooseGame2() {
  Signal out = Arpeggio(voice::Bell, {C5, E5, G5}, 0.07, 0.12, 0.9f);
  // 0.21 is 3 * 0.07, the slot a fourth arpeggio note would take.
  MixAt(out, voice::Bell(MidiToHz(C6), 0.25, 0.5f), 0.21);
  MixAt(out, Sparkle(31, 0.5, 6, 0.2f), 0.22);
  return FinishEffect(out, 0.75f);
}

Signal Cannel() {
  // A question popping up: a soft bubble that sinks a little, asking rather than announcing.
  Signal out = RenderTone({.hz = 700,
                           .endHz = 450,
                           .glideSeconds = 0.08,
                           .hold = 0.1,
                           .envelope = Struck(0.06),
                           .gain = 0.9f});
  MixAt(out, voice::Marimba(MidiToHz(D5), 0.05, 0.5f), 0.05);
  return FinishEffect(out, 0.6f);
}

}  // namespace gb::sfx::recipe
