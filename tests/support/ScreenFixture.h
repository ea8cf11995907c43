#pragma once
// A game screen in the test process: every process-wide set-up a screen needs (memory key store,
// a data folder of its own, the real templates and texts, the UI component types, an empty "Home"
// to leave to) and its reset afterwards, with one frame-stepping call and touch and key helpers.
//
//   class StarScreenTest : public gb::test::ScreenFixture {};
//   TEST_F(StarScreenTest, PopsAGroup) {
//     Open<PopStarScene>("PopStar", [&] { return std::make_unique<PopStarScene>(Services(), &rng);
//     }); Click("Board/Star_3_4"); Frames(1.0);
//   }
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Random.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/RecordingServices.h"

namespace gb::test {

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers `scene` under `name` and opens it; `continueSaved` answers the home's question with
  // "continue". The factory runs again whenever the screen is loaded anew.
  void Open(const std::string& name, std::function<std::unique_ptr<engine::Scene>()> make,
            bool continueSaved = false);
  void Leave();  // to the empty "Home"

  template <class T>
  T& Current() const {
    auto* scene = dynamic_cast<T*>(engine::MainScenes().Current());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  engine::Node& SceneRoot() const;
  // A node by "/"-separated path from the scene's root; fails the test when absent.
  engine::Node* Node(std::string_view path) const;
  std::string Text(std::string_view path) const;  // "<no label>" when it has none

  // Steps the clocks by `seconds` in frames of 1/60 s, as the frame loop does.
  static void Frames(double seconds);
  static void Press(engine::Vec2 design);
  static void Move(engine::Vec2 design);
  static void Release(engine::Vec2 design);
  // Press and release at the node's centre, then one frame's wait.
  static void Click(engine::Node& node);
  void Click(std::string_view path) { Click(*Node(path)); }
  static void Key(const std::string& name);

  // Services for the screen under test, recording into `services`.
  std::unique_ptr<GameServices> Services(GameType game) { return Recording(game, services); }

  std::filesystem::path dataDir;
  ServicesRecord services;
  Rng rng{1};
};

}  // namespace gb::test
