/*
 * Lets tests check when a sound starts relative to other recorded steps, without audio hardware or
 * sound files. The device gives out a silent player for whatever path it is asked for, and
 * starting that player has no effect beyond its journal line.
 */
#pragma once
// An audio device whose players write "play <name>" into the test journal when started.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/Audio.h"
#include "tests/ui_manager/TestUnits.h"

namespace gb::test {

class RecordingPlayer final : public engine::AudioPlayer {
 public:
  explicit RecordingPlayer(std::string name) : name_(std::move(name)) {}
  void Play() override { Journal().push_back("play " + name_); }
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}
  void SetLoop(bool) override {}
  void SetVolume(float) override {}
  bool IsPlaying() const override { return false; }
  double Length() const override { return 0.1; }

 private:
  std::string name_;
};

class RecordingAudio final : public engine::AudioDevice {
 public:
  std::unique_ptr<engine::AudioPlayer> Load(const std::string& path) override {
    // The path is never opened, and only its stem is kept: "sounds/click.ogg" would be recorded as
    // "play click".
    return std::make_unique<RecordingPlayer>(std::filesystem::path(path).stem().string());
  }
  void PauseAll() override {}
  void ResumeAll() override {}
};

}  // namespace gb::test
