/*
 * Judges from environment variables and file names alone whether sound could be played.
 * ThisMachinesSoundPlaces supplies the real lookups; the checks reach the system only through a
 * SoundPlaces, so a caller can describe another machine. One sign is enough, and
 * MayHaveSoundOutput stops at the first that holds.
 */
#include "engine/device/SoundOutputs.h"

#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

bool Set(const SoundPlaces& p, const char* name) {
  const char* value = p.env(name);
  return value != nullptr && *value != '\0';
}

bool SoundServer(const SoundPlaces& p) {
  if (Set(p, "PULSE_SERVER") || Set(p, "PIPEWIRE_REMOTE")) return true;
  const char* xdg = p.env("XDG_RUNTIME_DIR");
  // An empty XDG_RUNTIME_DIR counts as unset and gives way to the per-user folder, such as
  // /run/user/1000.
  const std::filesystem::path runtime = xdg && *xdg ? xdg : p.userRuntimeDir;
  if (!runtime.empty()) {
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (p.exists(runtime / socket)) return true;
  }
  return p.exists("/var/run/pulse/native") || p.exists("/run/pulse/native");
}

bool SoundCard(const SoundPlaces& p) {
  for (const std::string& name : p.names("/dev/snd"))
    if (name.rfind("pcmC", 0) == 0) return true;
  return p.exists("/dev/dsp");
}

// Devices defined in configuration (a Bluetooth or network sink) need no card.
bool OwnAlsaConfiguration(const SoundPlaces& p) {
  if (Set(p, "ALSA_CONFIG_PATH")) return true;
  if (p.exists("/etc/asound.conf")) return true;
  return !p.home.empty() && p.exists(p.home / ".asoundrc");
}

}  // namespace

SoundPlaces ThisMachinesSoundPlaces() {
  SoundPlaces p;
  p.env = [](const char* name) { return std::getenv(name); };
  p.exists = [](const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
  };
  p.names = [](const std::filesystem::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that is missing or cannot be opened gives the end iterator, so the list stays
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      out.push_back(entry.path().filename().string());
    return out;
  };
  p.userRuntimeDir = "/run/user/" + std::to_string(::getuid());
  if (const char* home = std::getenv("HOME"); home && *home) p.home = home;
  return p;
}

bool MayHaveSoundOutput(const SoundPlaces& p) {
  return Set(p, "SDL_AUDIODRIVER") || SoundServer(p) || SoundCard(p) || OwnAlsaConfiguration(p);
}

}  // namespace engine
