#pragma once
// An audio device whose players write what they played into a journal the test keeps: each
// start of a sound adds prefix + its name (the file's stem).
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Audio.h"

namespace gb::test {

class RecordingPlayer final : public engine::AudioPlayer {
 public:
  RecordingPlayer(std::string entry, std::vector<std::string>& journal)
      : entry_(std::move(entry)), journal_(journal) {}
  void Play() override { journal_.push_back(entry_); }
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}
  void SetLoop(bool) override {}
  void SetVolume(float) override {}
  bool IsPlaying() const override { return false; }
  double Length() const override { return 0.1; }

 private:
  std::string entry_;
  std::vector<std::string>& journal_;
};

class RecordingAudio final : public engine::AudioDevice {
 public:
  explicit RecordingAudio(std::vector<std::string>& journal, std::string prefix = {})
      : journal_(journal), prefix_(std::move(prefix)) {}
  std::unique_ptr<engine::AudioPlayer> Load(const std::string& path) override {
    return std::make_unique<RecordingPlayer>(prefix_ + std::filesystem::path(path).stem().string(),
                                             journal_);
  }
  void PauseAll() override {}
  void ResumeAll() override {}

 private:
  std::vector<std::string>& journal_;
  std::string prefix_;
};

}  // namespace gb::test
