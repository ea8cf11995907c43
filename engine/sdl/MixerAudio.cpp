#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/device/SoundOutputs.h"
#include "engine/sdl/LazyLibrary.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/PageSound.h"
#endif

namespace engine {
namespace {

// SDL_mixer is loaded when a sound device opens, not linked: it brings a long chain of codec
// libraries that a headless run never uses, about a third of the time a start spends loading
// libraries. The names below stand for the library's functions inside this file, so the code
// reads as plain SDL_mixer calls.
// clang-format off
#define GB_MIXER_FUNCTIONS(X)                                                                   \
  X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_FreeChunk) X(Mix_FreeMusic) X(Mix_GetChunk) \
  X(Mix_HaltChannel) X(Mix_HaltMusic) X(Mix_LoadMUS) X(Mix_LoadWAV) X(Mix_MusicDuration)      \
  X(Mix_OpenAudio) X(Mix_Pause) X(Mix_PauseMusic) X(Mix_Paused) X(Mix_PausedMusic)            \
  X(Mix_PlayChannel) X(Mix_PlayMusic) X(Mix_Playing) X(Mix_PlayingMusic) X(Mix_QuerySpec)     \
  X(Mix_Resume) X(Mix_ResumeMusic) X(Mix_Volume) X(Mix_VolumeMusic)
// clang-format on

#define GB_MIXER_POINTER(name) decltype(&::name) name = nullptr;
GB_MIXER_FUNCTIONS(GB_MIXER_POINTER)
#undef GB_MIXER_POINTER

// Empty when every function was found, else why not.
const std::string& LoadMixer() {
  static LazyLibrary mixer("libSDL2_mixer-2.0.so.0");
  return mixer.Open([](LazyLibrary& library) {
#define GB_MIXER_FIND(name) library.Find(#name, name);
    GB_MIXER_FUNCTIONS(GB_MIXER_FIND)
#undef GB_MIXER_FIND
  });
}

class MixerPlayer;

// SDL's device thread keeps filling buffers, silence included, even while the device is paused.
// While nothing sounds it is held at the device lock instead (it waits there without running);
// any play lets it go again first.
class DeviceSleep {
 public:
  static DeviceSleep& Get() {
    static DeviceSleep sleep;
    return sleep;
  }
  void Opened(SDL_AudioDeviceID id) { id_ = id; }
  void Sleep() {
    if (id_ == 0 || asleep_) return;
    SDL_LockAudioDevice(id_);
    asleep_ = true;
#ifdef __EMSCRIPTEN__
    web::SetPageSoundAsleep(true);  // a page's device has no thread to hold at the lock
#endif
  }
  void Wake() {
    if (!asleep_) return;
    asleep_ = false;
#ifdef __EMSCRIPTEN__
    web::SetPageSoundAsleep(false);
#endif
    SDL_UnlockAudioDevice(id_);
  }

 private:
  SDL_AudioDeviceID id_ = 0;
  bool asleep_ = false;
};

void WakeDevice() {
  DeviceSleep::Get().Wake();
}

// The mixer does not say which device it opened; it is the one output device this process has
// running.
SDL_AudioDeviceID OpenedDevice() {
  for (SDL_AudioDeviceID id = 1; id < 32; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

bool AnythingAudible() {
  if (Mix_PlayingMusic() && !Mix_PausedMusic()) return true;
  const int channels = Mix_AllocateChannels(-1);
  for (int i = 0; i < channels; ++i)
    if (Mix_Playing(i) && !Mix_Paused(i)) return true;
  return false;
}

// Tracks which player owns which channel so a finished channel can be reused.
class ChannelTable {
 public:
  static ChannelTable& Get() {
    static ChannelTable t;
    return t;
  }
  int Claim(const MixerPlayer* p) {
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i) {
      if (!owners_.count(i) && !Mix_Playing(i)) {
        owners_.insert(i);
        users_[i] = p;
        return i;
      }
    }
    int n = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(n + 16);
    owners_.insert(n);
    users_[n] = p;
    return n;
  }
  void Release(int channel) {
    owners_.erase(channel);
    users_.erase(channel);
  }

 private:
  std::set<int> owners_;
  std::map<int, const MixerPlayer*> users_;
};

class MixerPlayer final : public AudioPlayer {
 public:
  explicit MixerPlayer(Mix_Chunk* chunk)
      : chunk_(chunk), channel_(ChannelTable::Get().Claim(this)) {}
  ~MixerPlayer() override {
    WakeDevice();
    Mix_HaltChannel(channel_);
    ChannelTable::Get().Release(channel_);
    Mix_FreeChunk(chunk_);
  }
  void Play() override {
    WakeDevice();
    Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel_, chunk_, loop_ ? -1 : 0);
  }
  void Stop() override { Mix_HaltChannel(channel_); }
  void Pause() override { Mix_Pause(channel_); }
  void Resume() override {
    WakeDevice();
    Mix_Resume(channel_);
  }
  void SetLoop(bool loop) override { loop_ = loop; }
  void SetVolume(float v) override {
    volume_ = v < 0 ? 0 : v > 1 ? 1 : v;
    Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME));
  }
  bool IsPlaying() const override {
    return Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_ && !Mix_Paused(channel_);
  }
  double Length() const override {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq == 0) return 0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<double>(chunk_->alen) / (freq * channels * bytesPerSample);
  }

 private:
  Mix_Chunk* chunk_;
  int channel_;
  bool loop_ = false;
  float volume_ = 1.0f;
};

// Music through SDL_mixer's one music stream: decoded from the file while it plays, so a track
// costs a file handle and a small buffer instead of its whole decoded length in memory.
class MusicPlayer final : public AudioPlayer {
 public:
  explicit MusicPlayer(Mix_Music* music) : music_(music) {}
  ~MusicPlayer() override {
    WakeDevice();  // freeing a track may wait for the device thread
    if (Owns()) Mix_HaltMusic();
    if (Current() == this) Current() = nullptr;
    Mix_FreeMusic(music_);
  }
  void Play() override {
    WakeDevice();
    Current() = this;
    Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
    Mix_PlayMusic(music_, loop_ ? -1 : 0);
  }
  void Stop() override {
    if (Owns()) Mix_HaltMusic();
  }
  void Pause() override {
    if (Owns()) Mix_PauseMusic();
  }
  void Resume() override {
    WakeDevice();
    if (Owns()) Mix_ResumeMusic();
  }
  void SetLoop(bool loop) override { loop_ = loop; }
  void SetVolume(float v) override {
    volume_ = v < 0 ? 0 : v > 1 ? 1 : v;
    if (Owns()) Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
  }
  bool IsPlaying() const override { return Owns() && Mix_PlayingMusic() && !Mix_PausedMusic(); }
  double Length() const override { return std::max(0.0, Mix_MusicDuration(music_)); }

 private:
  // The player whose track the stream plays (or played last).
  static MusicPlayer*& Current() {
    static MusicPlayer* current = nullptr;
    return current;
  }
  bool Owns() const { return Current() == this; }

  Mix_Music* music_;
  bool loop_ = false;
  float volume_ = 1.0f;
};

class MixerAudio final : public AudioDevice {
 public:
  ~MixerAudio() override {
    WakeDevice();  // closing joins the device thread
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::unique_ptr<AudioPlayer> Load(const std::string& path) override {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      LogError("cannot load sound " + path + ": " + Mix_GetError());
      return nullptr;
    }
    return std::make_unique<MixerPlayer>(chunk);
  }
  std::unique_ptr<AudioPlayer> LoadStream(const std::string& path) override {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
      LogError("cannot open music " + path + ": " + Mix_GetError());
      return nullptr;
    }
    return std::make_unique<MusicPlayer>(music);
  }
  void PauseAll() override {
    Mix_Pause(-1);
    Mix_PauseMusic();
    DeviceSleep::Get().Sleep();
  }
  void ResumeAll() override {
    WakeDevice();
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
  void Idle() override {
    if (!AnythingAudible()) DeviceSleep::Get().Sleep();
  }
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudio() {
#ifndef __EMSCRIPTEN__  // a page's sound goes to the browser, which always has somewhere to play it
  if (!MayHaveSoundOutput(ThisMachinesSoundPlaces())) {
    LogInfo("no sound device or sound server here, sounds are off");
    return nullptr;
  }
#endif
  if (const std::string& why = LoadMixer(); !why.empty()) {
    LogInfo("no sound mixer, sounds are off: " + why);
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogInfo(std::string("no audio device, sounds are off: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogInfo(std::string("no audio device, sounds are off: ") + Mix_GetError());
    // The audio subsystem stays up until SDL_Quit: closing it here joins SDL's device-watch
    // thread, which can sleep up to 100 ms, on the way to the first window.
    return nullptr;
  }
  Mix_AllocateChannels(32);
  DeviceSleep::Get().Opened(OpenedDevice());
  return std::make_unique<MixerAudio>();
}

}  // namespace engine
