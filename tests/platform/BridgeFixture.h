#pragma once
// Each test starts from a fresh process as far as the bridge can tell: an empty key store and bus,
// nothing pending, online, the block puzzle not set up, a recording UI, and a scripted host that
// records calls (and answers nothing unless a test gives it a script).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/device/Device.h"
#include "engine/time/Scheduler.h"
#include "persistence/Cookie.h"
#include "platform/bridge/AdManager.h"
#include "platform/bridge/BridgeUi.h"
#include "platform/bridge/HostActivity.h"
#include "platform/bridge/SDKManager.h"
#include "platform/host/ScriptedHost.h"

class RecordingBridgeUi final : public gb::BridgeUi {
 public:
  void ShowTip(std::string_view key) override { tips.emplace_back(key); }
  void ShowAlert(std::string_view key) override { alerts.emplace_back(key); }
  std::vector<std::string> tips;
  std::vector<std::string> alerts;
};

class BridgeFixture : public ::testing::Test {
 protected:
  BridgeFixture() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("gb-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::MainScheduler().CancelAll();
    engine::Device::Get().SetOffline(false);
    gb::EventManager::Inst().Init({});
    gb::App::isInitGame = false;
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    gb::BridgeUi::Install(&ui);
    UseScript("");
    gb::EventManager::Inst().AddEvent(
        gb::EventDefs::EventAdsReward,
        gb::EventCallback<gb::AdsType>(this, "reward",
                                       [this](gb::AdsType t) { rewards.push_back(t); }));
    gb::EventManager::Inst().AddEvent(gb::EventDefs::EventBuySuccess,
                                      gb::EventCallback<>(this, "bought", [this] {
                                        buyEvents.push_back(gb::Cookie::GetString("CookieBuy"));
                                      }));
    log.Clear();
  }
  ~BridgeFixture() override {
    gb::HostActivity::Install(nullptr);
    gb::BridgeUi::Install(nullptr);
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    gb::EventManager::Inst().Init({});
    engine::MainScheduler().CancelAll();
    engine::Device::Get().SetOffline(false);
    gb::App::isInitGame = false;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Installs a scripted host with this script; it records every call.
  gb::ScriptedHost& UseScript(std::string_view script) {
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    std::shared_ptr<gb::ScriptedHost> host = gb::ScriptedHost::FromText(script);
    host_ = host.get();
    gb::HostActivity::Install(host);
    return *host_;
  }
  gb::ScriptedHost& Host() { return *host_; }

  // One frame: hosts deliver their answers at the start of the next one.
  static void NextFrame() { engine::MainScheduler().Advance(1.0 / 60); }

  const std::filesystem::path& Dir() const { return dir_; }

  RecordingBridgeUi ui;
  std::vector<gb::AdsType> rewards;
  std::vector<std::string> buyEvents;  // "CookieBuy" as each listener saw it
  engine::LogCapture log;

 private:
  std::filesystem::path dir_;
  gb::ScriptedHost* host_ = nullptr;
};
