#pragma once
// A scene root and a frame pump over the process-wide clocks, left clean after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/TreeUpdate.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace gb::test {

class ComponentTest : public ::testing::Test {
 protected:
  void TearDown() override {
    root.reset();
    engine::FlushDestroyed();
    engine::MainScheduler().CancelAll();
    engine::MainTweens().KillAll();
    engine::MainTweens().SetTimeScale(1);
  }

  // One frame as the loop runs it: timers, tweens, then the components of the tree.
  void Frame(double dt) {
    engine::MainScheduler().Advance(dt);
    engine::MainTweens().Update(dt);
    if (root) engine::UpdateTree(*root, dt);
    engine::FlushDestroyed();
    now += dt;
  }
  // Frames of at most 1/60 s until the clock reads `t` seconds.
  void RunUntil(double t) {
    while (now < t - 1e-9) Frame(std::min(1.0 / 60, t - now));
  }

  engine::Node& Box(engine::Node& parent, std::string name, engine::Vec2 position,
                    engine::Vec2 size) {
    engine::Node& n = *parent.CreateChild(std::move(name));
    n.SetPosition(position);
    n.SetSize(size);
    n.Add<engine::RoundedRect>();
    return n;
  }

  std::unique_ptr<engine::Node> root = std::make_unique<engine::Node>("Root");
  double now = 0;
};

}  // namespace gb::test
