/*
 * Runs MayHaveSoundOutput against made-up machines, so the answers don't depend on the one running
 * the test. FakeMachine turns its variables and paths into the callbacks and folders of a
 * SoundPlaces, and each table row pairs such a machine with the expected answer.
 */
#include "engine/device/SoundOutputs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// A machine made of the environment and the paths a case names.
struct FakeMachine {
  std::map<std::string, std::string> env;
  std::set<std::string> paths;

  // The callbacks keep a pointer to this machine, so it has to outlive the returned value.
  engine::SoundPlaces Places() const {
    engine::SoundPlaces p;
    // An unset variable gives null and an empty one gives "", which keeps the two apart for the
    // empty driver name case.
    p.env = [this](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    // Only the listed paths themselves exist: "/dev/snd/timer" doesn't make "/dev/snd" exist here,
    // though names() can list that folder.
    p.exists = [this](const std::filesystem::path& path) { return paths.count(path.string()) > 0; };
    // Gives the bare names directly inside the folder, so "/dev/snd" yields "controlC0" and
    // "pcmC0D0p" for the playback case. An unknown folder yields an empty list.
    p.names = [this](const std::filesystem::path& dir) {
      std::vector<std::string> out;
      for (const std::string& path : paths)
        if (std::filesystem::path(path).parent_path() == dir)
          out.push_back(std::filesystem::path(path).filename().string());
      return out;
    };
    p.userRuntimeDir = "/run/user/1000";
    p.home = "/home/player";
    return p;
  }
};

TEST(SoundOutputs, OnlyAMachineWithNoPlaceForSoundHasNone) {
  struct Case {
    const char* what;
    FakeMachine machine;
    bool output;
  };
  // Several rows differ in one detail that decides the answer: a pcm entry beside the control
  // device, or XDG_RUNTIME_DIR naming another folder, which rules out the socket in the usual one.
  const Case cases[] = {
      {"nothing at all", {}, false},
      {"a sound card's control but no PCM device",
       {{}, {"/dev/snd/controlC0", "/dev/snd/timer"}},
       false},
      {"an empty driver name", {{{"SDL_AUDIODRIVER", ""}}, {}}, false},
      {"a driver named", {{{"SDL_AUDIODRIVER", "dummy"}}, {}}, true},
      {"a playback device", {{}, {"/dev/snd/controlC0", "/dev/snd/pcmC0D0p"}}, true},
      {"an OSS device", {{}, {"/dev/dsp"}}, true},
      {"a sound server in the runtime folder",
       {{{"XDG_RUNTIME_DIR", "/tmp/rt"}}, {"/tmp/rt/pulse/native"}},
       true},
      {"a sound server where the runtime folder usually is",
       {{}, {"/run/user/1000/pipewire-0"}},
       true},
      {"a socket in the usual folder while another is named",
       {{{"XDG_RUNTIME_DIR", "/tmp/rt"}}, {"/run/user/1000/pipewire-0"}},
       false},
      {"a system-wide sound server", {{}, {"/run/pulse/native"}}, true},
      {"a remote sound server", {{{"PULSE_SERVER", "tcp:box"}}, {}}, true},
      {"the player's own ALSA configuration", {{}, {"/home/player/.asoundrc"}}, true},
      {"the system's ALSA configuration", {{}, {"/etc/asound.conf"}}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::MayHaveSoundOutput(c.machine.Places()), c.output) << c.what;
}

}  // namespace
