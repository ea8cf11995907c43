#pragma once
// The voices the recipes play. Each renders one note: its pitch, how long it is held, and how hard
// it is struck (0..1). Drums ignore the pitch or take it as a tuning hint.
#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

using Instrument = Signal (*)(double hz, double hold, float velocity);

namespace voice {

Signal Marimba(double hz, double hold, float velocity);
Signal Bell(double hz, double hold, float velocity);
Signal Pluck(double hz, double hold, float velocity);
Signal Lead(double hz, double hold, float velocity);
Signal SoftLead(double hz, double hold, float velocity);
Signal Pad(double hz, double hold, float velocity);
Signal Bass(double hz, double hold, float velocity);
Signal Kick(double hz, double hold, float velocity);
Signal Snare(double hz, double hold, float velocity);
Signal HiHat(double hz, double hold, float velocity);
Signal OpenHat(double hz, double hold, float velocity);
Signal Clap(double hz, double hold, float velocity);

}  // namespace voice
}  // namespace gb::sfx
