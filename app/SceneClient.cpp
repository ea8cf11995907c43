/*
 * Passes the frame loop's calls on to the process-wide scheduler, tween manager and scene manager.
 * Time, touches and keys go in through it; draw lists, tree dumps and the answers on when to draw
 * or wake come out. Its own state is just a listener and a count of scene changes.
 */
#include "app/SceneClient.h"

#include <algorithm>

#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/DumpTree.h"
#include "engine/scene/KeyEvent.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace app {

// The listener captures this, so the destructor has to remove it or a later scene change would
// write to a dead object. Changes before construction are not counted.
SceneClient::SceneClient()
    : listener_(engine::MainScenes().AddSceneChanged(
          [this](const std::string&, const std::string&) { ++screensOpened_; })) {}

SceneClient::~SceneClient() {
  engine::MainScenes().RemoveSceneChanged(listener_);
}

// Timers run first, then tweens, so the scenes update after both have moved on by the same dt.
void SceneClient::Advance(double dt) {
  engine::MainScheduler().Advance(dt);
  engine::MainTweens().Update(dt);
  engine::MainScenes().Update(dt);
}

void SceneClient::BuildFrame(engine::DrawList& out) {
  engine::MainScenes().BuildDrawList(out);
}

void SceneClient::Press(engine::Vec2 design) {
  engine::MainScenes().Focus().Hide();
  engine::MainScenes().Input().Press(design);
}
void SceneClient::Move(engine::Vec2 design) {
  engine::MainScenes().Input().Move(design);
}
void SceneClient::Hover(engine::Vec2 design) {
  engine::MainScenes().Focus().Hide();
  // There may be no current scene, in which case the hover is dropped.
  if (engine::Scene* scene = engine::MainScenes().Current()) scene->OnHover(design);
}
void SceneClient::Release(engine::Vec2 design) {
  engine::MainScenes().Input().Release(design);
}

void SceneClient::OpenScreen(const std::string& name) {
  engine::MainScenes().Load(name);
}

void SceneClient::Key(const std::string& name) {
  engine::MainScenes().Key(engine::KeyEvent{name});
}

void SceneClient::KeyUp(const std::string& name) {
  engine::MainScenes().KeyUp(engine::KeyEvent{name});
}

bool SceneClient::ConsumeRedraw() {
  // The engine:: prefix matters: without it the method would call itself.
  return engine::ConsumeRedraw();
}

// Only tweens that change something now: a tween inside a delay wakes the loop when it is due.
bool SceneClient::IsAnimating() const {
  auto change = engine::MainTweens().NextChangeIn();
  return change && *change <= 0;
}

std::optional<double> SceneClient::NextWakeIn() const {
  // A background scene load steps on every update, and a change marked outside a frame (a load
  // finishing, a timer's work) must be drawn without waiting for input.
  if (engine::MainScenes().HasPendingLoad() || engine::RedrawPending()) return 0.0;
  auto due = engine::MainScheduler().NextDueIn();
  auto change = engine::MainTweens().NextChangeIn();
  // With a timer due in 0.5 s and a tween changing in 0.2 s the answer is 0.2. With just one of
  // them, that one is returned; with neither, the result is empty and no timed wake is asked for.
  if (due && change) return std::min(*due, *change);
  return due ? due : change;
}

nlohmann::json SceneClient::DumpTree() const {
  nlohmann::json roots = nlohmann::json::array();
  for (engine::Node* root : engine::MainScenes().Roots()) roots.push_back(engine::DumpTree(*root));
  return {{"scene", engine::MainScenes().CurrentName()}, {"roots", roots}};
}

void SceneClient::OnQuit() {
  engine::MainScenes().Unload();
}

}  // namespace app
