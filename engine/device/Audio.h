#pragma once
// Audio players, one clip each. The SDL backend provides the real ones; NullAudio stands in when no
// device opens (and in tests), and never fails.
#include <memory>
#include <string>

namespace engine {

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual void Play() = 0;  // from the start
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetVolume(float volume) = 0;  // 0..1
  virtual bool IsPlaying() const = 0;
  virtual double Length() const = 0;  // seconds; 0 if unknown
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // A player for the sound file at `path`; nullptr (with an error line) when it cannot be read.
  virtual std::unique_ptr<AudioPlayer> Load(const std::string& path) = 0;
  // A player that streams the file from disk as it plays (music: long tracks, one at a time, so
  // starting one stops the one before). A device without streaming loads it whole.
  virtual std::unique_ptr<AudioPlayer> LoadStream(const std::string& path) { return Load(path); }
  virtual void PauseAll() = 0;  // the window went to the background
  virtual void ResumeAll() = 0;
  // The program is about to sleep: a device with nothing to play stops its mixing until the next
  // play, so an idle screen costs no CPU at all.
  virtual void Idle() {}
  virtual bool IsNull() const { return false; }
};

class NullAudio final : public AudioDevice {
 public:
  std::unique_ptr<AudioPlayer> Load(const std::string& path) override;
  void PauseAll() override {}
  void ResumeAll() override {}
  bool IsNull() const override { return true; }
};

AudioDevice& MainAudio();
void SetMainAudio(std::unique_ptr<AudioDevice> device);

}  // namespace engine
