#pragma once
// Shared by the scene tests: a component that writes its lifecycle to a journal, a fixture that
// leaves the process-wide clocks and the destroy queue clean, and tree-building shorthands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/TreeUpdate.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  std::string_view TypeName() const override { return "Recorder"; }

  std::function<void()> onEnable, onUpdate;

 protected:
  void OnAdded() override { journal_.push_back(id_ + ".added"); }
  void OnEnable() override {
    journal_.push_back(id_ + ".enable");
    if (onEnable) onEnable();
  }
  void OnDisable() override { journal_.push_back(id_ + ".disable"); }
  void OnDestroy() override { journal_.push_back(id_ + ".destroy"); }
  void Update(double) override {
    journal_.push_back(id_ + ".update");
    if (onUpdate) onUpdate();
  }

 private:
  Journal& journal_;
  std::string id_;
};

class SceneTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FlushDestroyed();
    MainScheduler().CancelAll();
    MainTweens().KillAll();
  }
};

// A child with a box and a flat colour, so it both draws and can carry touch components.
inline Node& Box(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Node& n = *parent.CreateChild(std::move(name));
  n.SetPosition(position);
  n.SetSize(size);
  n.Add<RoundedRect>();
  return n;
}

}  // namespace engine::test
