/*
 * Gives each test clean process-wide services and clears the bus and the data directory setting
 * afterwards. The constructor sets the directory and preferences, empties the bus and only then
 * subscribes the coin counter. The destructor empties the bus first, because that listener
 * captures the fixture.
 */
#pragma once
// Each test gets an empty in-memory key store, an empty bus and its own data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture() {
    // The process id separates test programs running side by side, the counter separates tests
    // within one program.
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("gb-persistence-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    engine::SetDataDirectory(dir_);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    gb::EventManager::Inst().Init({});
    gb::EventManager::Inst().AddEvent(gb::EventDefs::EventUpdateCoin,
                                      gb::EventCallback<>(this, "count", [this] { ++coinEvents; }));
  }
  ~StoreFixture() override {
    gb::EventManager::Inst().Init({});
    engine::SetDataDirectory({});
    // With an error code a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& Dir() const { return dir_; }
  int ErrorLines() const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == engine::LogLevel::Error;
    return n;
  }

  int coinEvents = 0;
  engine::LogCapture log;

 private:
  std::filesystem::path dir_;
};
