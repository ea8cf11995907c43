#pragma once
// The page's sound output. The browser calls SDL for every buffer of sound, silence included, for
// as long as the audio context runs; while nothing sounds the context is suspended instead.
namespace engine::web {

void SetPageSoundAsleep(bool asleep);

}  // namespace engine::web
