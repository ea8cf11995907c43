/*
 * Keeps the one audio device the program plays through, a silent one until SetMainAudio installs
 * another. The slot is never left empty, so MainAudio can hand out a reference without a check.
 */
#include "engine/device/Audio.h"

namespace engine {
namespace {

// Keeps the state a real player would have, so callers behave the same without sound.
class NullPlayer final : public AudioPlayer {
 public:
  void Play() override { playing_ = true; }
  void Stop() override { playing_ = false; }
  void Pause() override { playing_ = false; }
  void Resume() override {}
  void SetLoop(bool) override {}
  void SetVolume(float) override {}
  bool IsPlaying() const override { return playing_; }
  double Length() const override { return 0; }

 private:
  bool playing_ = false;
};

std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudio>();
  return device;
}

}  // namespace

std::unique_ptr<AudioPlayer> NullAudio::Load(const std::string&) {
  return std::make_unique<NullPlayer>();
}

AudioDevice& MainAudio() {
  return *Slot();
}

// A null device brings the silent one back. The old device is destroyed here, so a reference kept
// from MainAudio() dangles afterwards.
void SetMainAudio(std::unique_ptr<AudioDevice> device) {
  Slot() = device ? std::move(device) : std::make_unique<NullAudio>();
}

}  // namespace engine
