/*
 * Rebuilds the shell's process-wide state around each test, so that no test sees what an earlier
 * one left behind. The constructor redirects the engine's globals, resets the singletons,
 * registers the scenes and installs a first scripted host. A test may then swap the host with
 * UseScript(), load a screen with Open() and step time with Frame() or Run(), all of which act on
 * the same main scheduler, tweens and scenes. The destructor takes the scenes down first, while
 * the host and the audio device are still installed.
 */
#pragma once
// A fresh box for each test: keys in memory, a data folder of its own, the built resource store, an
// audio device that writes what it plays into `plays`, a scripted host that records every call,
// and the shell's scenes and panels registered. Frame() runs one frame as the program's loop does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/device/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "platform/bridge/AdManager.h"
#include "platform/bridge/BridgeUi.h"
#include "platform/bridge/HostActivity.h"
#include "platform/bridge/SDKManager.h"
#include "platform/host/DesktopHostUi.h"
#include "platform/host/ScriptedHost.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "shell/ShellBridgeUi.h"
#include "shell/ShellPanel.h"
#include "shell/ShellScenes.h"
#include "shell/Util.h"
#include "tests/support/RecordingAudio.h"
#include "ui/components/ComponentTemplateTypes.h"
#include "ui/manager/UIComponentTypes.h"

namespace shelltest {

// One journal serves the whole process: the audio device holds a reference to it, so it is emptied
// for each test and never replaced.
inline std::vector<std::string>& Plays() {
  static std::vector<std::string> plays;
  return plays;
}

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test runs apart and the counter keeps tests within one run
    // apart: process 4242 uses gb-shell-4242-0, then gb-shell-4242-1.
    dir_ = std::filesystem::temp_directory_path() /
           ("gb-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::SetLogToStderr(false);
    engine::SetDataDirectory(dir_);
    engine::SetResourceRoot(std::filesystem::path(GB_BINARY_DIR) / "assets");
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::SetMainAudio(std::make_unique<gb::test::RecordingAudio>(Plays()));
    engine::Device::Get().SetOffline(false);
    engine::Device::Get().SetScreenSize({750, 1334});
    engine::MainScheduler().CancelAll();
    engine::MainTweens().KillAll();
    gb::ResourceManager::Reset();
    gb::SoundManager::ResetInst();
    gb::EventManager::Inst().Init({});
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    gb::UIComponentTypes::Register();
    gb::Util::IsShowSplash = false;
    gb::Util::channelType = gb::ChannelType::GameBox;
    Plays().clear();
    gb::RegisterShellScenes(engine::MainScenes(), "desktop");
    // Host() dereferences host_, so a host must be installed before the test body runs. The log is
    // cleared last, which drops the lines written during set-up.
    UseScript("");
    log.Clear();
  }
  ~ShellFixture() override {
    engine::MainScenes().Unload();
    engine::MainScenes().Update(0);
    for (const auto& child : engine::MainScenes().Persistent().Children()) child->Destroy();
    engine::MainScenes().Update(0);
    gb::HostActivity::Install(nullptr);
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    engine::MainScheduler().CancelAll();
    engine::MainTweens().KillAll();
    gb::SoundManager::ResetInst();
    engine::SetMainAudio(nullptr);
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Both managers are reset before the new host goes in, so they start afresh with it. host_ only
  // borrows the object; the shared pointer handed to Install() has to keep it alive, so don't use
  // a reference from an earlier call after this one.
  gb::ScriptedHost& UseScript(std::string_view script) {
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    std::shared_ptr<gb::ScriptedHost> host = gb::ScriptedHost::FromText(script);
    host_ = host.get();
    gb::HostActivity::Install(host);
    return *host_;
  }
  gb::ScriptedHost& Host() { return *host_; }

  // Timers run first, then tweens, then scenes, so a scene's update sees what both changed in the
  // same frame.
  static void Frame(double dt = 1.0 / 60) {
    engine::MainScheduler().Advance(dt);
    engine::MainTweens().Update(dt);
    engine::MainScenes().Update(dt);
  }
  // Part frames round up: Run(0.02) steps two frames, and Run(0) steps none.
  static void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  // Loads a screen and lets its opening motion settle.
  static void Open(std::string_view scene) {
    engine::MainScenes().Load(scene);
    Run(0.1);
  }
  // Needs a loaded scene, since Current() is dereferenced unchecked.
  static engine::Node& Root() { return engine::MainScenes().Current()->Root(); }
  static engine::Node* Find(std::string_view path) { return Root().Find(path); }

  engine::LogCapture log;

 private:
  std::filesystem::path dir_;
  gb::ScriptedHost* host_ = nullptr;
};

}  // namespace shelltest
