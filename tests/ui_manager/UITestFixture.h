#pragma once
// A screen with a UI root, a memory key store, the fixture templates as the resource store and
// the managers started as the block puzzle starts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClassRegistry.h"
#include "core/IManager.h"
#include "core/LauncherBridge.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/Audio.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Node.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui_manager/TestUnits.h"
#include "ui/manager/UIComponentTypes.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIRoot.h"

namespace gb::test {

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::SetResourceRoot(GB_SOURCE_DIR "/tests/ui_manager/fixtures");
    ResourceManager::Reset();
    UIComponentTypes::Register();
    managers = LauncherBridge::StartManagers(ClassRegistry::Main());
    scene = std::make_unique<engine::Node>("Scene");
    root = &UIRoot::Create(*scene);
    Journal().clear();
  }

  void TearDown() override {
    scene.reset();
    engine::FlushDestroyed();
    SoundManager::ResetInst();
    engine::SetMainAudio(nullptr);
    engine::SetMainPreferences(nullptr);
  }

  static UIManager& ui() { return UIManager::Inst(); }

  // The manager keeps its current page across Init, as across screens: a test that stacks windows
  // starts on a page of its own so the first window gets the base order.
  void OpenStartPage() {
    ASSERT_NE(ui().OpenPage<TestPageCtrl>("UI/TestPage"), nullptr);
    Journal().clear();
    log.Clear();
  }

  // The button sound, loaded and switched on, plays into the journal.
  static void RecordButtonSound() {
    engine::SetMainAudio(std::make_unique<RecordingAudio>(Journal(), "play "));
    SoundManager::ResetInst();
    Cookie::SetString(CookieDefs::isOpenSound, "1");
    SoundManager::Inst().SetButton("Tetris", "button");
    SoundManager::Inst().PreLoad("Tetris", {"button"});
  }

  engine::LogCapture log;
  std::vector<IManager*> managers;
  std::unique_ptr<engine::Node> scene;
  UIRoot* root = nullptr;
};

}  // namespace gb::test
