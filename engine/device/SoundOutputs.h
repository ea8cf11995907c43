#pragma once
// Whether this machine offers a place for sound to go, judged from what is there without starting
// any audio library: a driver the player named, a sound server's socket, a sound card's PCM device,
// an OSS device or an ALSA configuration that may define devices of its own. Starting SDL's audio
// only to find nothing costs a start hundreds of milliseconds of CPU (ALSA reads its whole
// configuration) and leaves a device-watch thread that wakes ten times a second for the whole run.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SoundPlaces {
  std::function<const char*(const char*)> env;               // nullptr when unset
  std::function<bool(const std::filesystem::path&)> exists;  // a file, socket or device
  std::function<std::vector<std::string>(const std::filesystem::path&)> names;  // a folder's
  std::string userRuntimeDir;  // where sound servers put their sockets without XDG_RUNTIME_DIR
  std::filesystem::path home;
};

SoundPlaces ThisMachinesSoundPlaces();

// False only when no output can exist; anything unclear counts as one.
bool MayHaveSoundOutput(const SoundPlaces& places);

}  // namespace engine
