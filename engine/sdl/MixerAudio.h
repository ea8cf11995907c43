#pragma once
// Audio players over SDL_mixer: each player owns one chunk and plays it on a channel of its own
// choosing, so players never cut each other off.
#include <memory>

#include "engine/device/Audio.h"

namespace engine {

// Opens the audio device; nullptr (with an information line) when there is none, so the caller
// keeps the null backend.
std::unique_ptr<AudioDevice> OpenMixerAudio();

}  // namespace engine
