/*
 * Each Load makes a fresh PlayerLog, appends it to the test's vector and hands the same record to
 * a new FakePlayer, so a test reads there what the player was told, even after the player is gone.
 * Loading succeeds for whatever path is given, and no sound is produced.
 */
#pragma once
// An audio device whose players only remember what was asked of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Audio.h"

namespace gbtest {

struct PlayerLog {
  std::string file;
  int plays = 0;
  int stops = 0;
  int pauses = 0;
  bool loop = false;
  bool playing = false;
  float volume = 1.0f;
};

class FakePlayer final : public engine::AudioPlayer {
 public:
  explicit FakePlayer(std::shared_ptr<PlayerLog> log) : log_(std::move(log)) {}
  void Play() override {
    ++log_->plays;
    log_->playing = true;
  }
  void Stop() override {
    ++log_->stops;
    log_->playing = false;
  }
  void Pause() override {
    ++log_->pauses;
    log_->playing = false;
  }
  // Resuming does not count as a play, so plays holds just the number of Play calls.
  void Resume() override { log_->playing = true; }
  void SetLoop(bool loop) override { log_->loop = loop; }
  void SetVolume(float volume) override { log_->volume = volume; }
  bool IsPlaying() const override { return log_->playing; }
  double Length() const override { return 1.0; }

 private:
  std::shared_ptr<PlayerLog> log_;
};

class FakeAudio final : public engine::AudioDevice {
 public:
  // The vector is held by reference and must outlive the device.
  explicit FakeAudio(std::vector<std::shared_ptr<PlayerLog>>& players) : players_(players) {}
  std::unique_ptr<engine::AudioPlayer> Load(const std::string& path) override {
    auto log = std::make_shared<PlayerLog>();
    log->file = path;
    players_.push_back(log);
    return std::make_unique<FakePlayer>(log);
  }
  void PauseAll() override {}
  void ResumeAll() override {}

 private:
  std::vector<std::shared_ptr<PlayerLog>>& players_;
};

}  // namespace gbtest
