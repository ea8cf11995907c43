#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"

namespace {

std::atomic<int> mixes{0};

void CountMix(void*, Uint8*, int) {
  ++mixes;
}

// Half a second of a 440 Hz square wave, 16-bit mono.
void WriteTone(const std::filesystem::path& file) {
  const std::uint32_t rate = 22050, frames = rate / 2, bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < frames; ++i) u16((i / 25) % 2 ? 0x2000 : 0xe000);
}

// The count of mixer runs over `ms` milliseconds.
int MixesDuring(int ms) {
  const int before = mixes;
  SDL_Delay(static_cast<Uint32>(ms));
  return mixes - before;
}

// SDL's device thread mixes even while the device is paused; with nothing to play it must not
// run at all (an idle screen costs no CPU), and any play must start it again at once.
TEST(MixerAudio, TheDeviceThreadRestsWhileNothingSoundsAndWakesForAPlay) {
  engine::SetLogToStderr(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = engine::OpenMixerAudio();
  ASSERT_NE(audio, nullptr);
  Mix_SetPostMix(CountMix, nullptr);
  const auto file =
      std::filesystem::temp_directory_path() / ("gb-mixer-" + std::to_string(getpid()) + ".wav");
  WriteTone(file);
  auto tone = audio->Load(file.string());
  ASSERT_NE(tone, nullptr);

  EXPECT_GT(MixesDuring(200), 0) << "the device runs once opened";
  audio->Idle();
  EXPECT_EQ(MixesDuring(200), 0) << "nothing sounds: the thread rests";

  tone->SetLoop(true);
  tone->Play();
  EXPECT_GT(MixesDuring(200), 0) << "a play wakes it";
  audio->Idle();
  EXPECT_GT(MixesDuring(200), 0) << "a sound is playing: Idle leaves it running";

  audio->PauseAll();
  EXPECT_EQ(MixesDuring(200), 0) << "everything paused: the thread rests";
  audio->ResumeAll();
  EXPECT_GT(MixesDuring(200), 0);
  EXPECT_TRUE(tone->IsPlaying());

  tone->Stop();
  audio->Idle();
  tone.reset();   // freed while the device rests
  audio.reset();  // and closed: neither may wait for the resting thread
  std::filesystem::remove(file);
}

// The music ships as Ogg Vorbis: SDL_mixer streams every track the build made, at the length it
// was rendered (the listing's), so a loop restarts where the music ends and not after a gap.
TEST(MixerAudio, StreamsTheGeneratedMusicAtItsRenderedLength) {
  engine::SetLogToStderr(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path store = std::filesystem::path(GB_BINARY_DIR) / "assets/BuildOut";
  std::ifstream in(store / "Common/Data/sounds.json");
  ASSERT_TRUE(in) << "no sound listing in " << store;
  auto audio = engine::OpenMixerAudio();
  ASSERT_NE(audio, nullptr);
  int tracks = 0;
  for (const auto& sound : nlohmann::json::parse(in)) {
    if (sound.at("kind") != "music") continue;
    const std::string file = sound.at("file");
    SCOPED_TRACE(file);
    EXPECT_TRUE(file.ends_with(".ogg"));
    auto track = audio->LoadStream((store / file).string());
    ASSERT_NE(track, nullptr);
    EXPECT_NEAR(track->Length(), sound.at("seconds").get<double>(), 0.001);
    ++tracks;
  }
  EXPECT_EQ(tracks, 6);
}

}  // namespace
