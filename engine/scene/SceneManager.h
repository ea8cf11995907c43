#pragma once
// Screens by name. Load switches at once: the old scene's OnExit runs, its nodes marked
// DontDestroyOnLoad move to the persistent root, the rest is destroyed (freed at the end of the
// frame, so a button may switch scenes from its own click), then the new scene is built and its
// OnEnter runs. The persistent root is drawn after the scene, i.e. on top (the overlay canvases of
// the managers live there), and takes touches first.
//
// A frame: the loop advances MainScheduler() and MainTweens(), then calls Update(dt): background
// loads step, the current scene's Update runs, then the components of the scene and persistent
// trees update, and destroyed nodes are freed.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/FocusRing.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/KeyEvent.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  using ChangedListener = std::function<void(const std::string& from, const std::string& to)>;

  // Updates a background load needs before it may switch (progress 0.3, 0.6, 0.9).
  static constexpr int kLoadSteps = 3;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void Register(std::string name, Factory factory);
  bool IsRegistered(std::string_view name) const;

  // False (with an error line, nothing else happening) for an unknown name. A Load asked for from
  // inside a switch (an OnExit or OnEnter) runs right after that switch.
  bool Load(std::string_view name);
  std::shared_ptr<AsyncSceneLoad> LoadAsync(std::string_view name);

  Scene* Current() const { return current_.get(); }
  const std::string& CurrentName() const { return currentName_; }
  int AddSceneChanged(ChangedListener listener);
  void RemoveSceneChanged(int id);

  void Update(double dt);
  // A background load is under way: it steps on each Update, so the loop must keep updating.
  bool HasPendingLoad() const { return !loads_.empty(); }
  void Key(const KeyEvent& key);
  void KeyUp(const KeyEvent& key);
  InputRouter& Input() { return input_; }
  // The keyboard's focus over the same roots; drawn on top of them, caught up at each Update.
  FocusRing& Focus() { return focus_; }
  Node& Persistent() { return *persistent_; }
  std::vector<Node*> Roots() const;  // the scene's root (if any), then the persistent root
  void BuildDrawList(DrawList& out) const;
  // Leaves no current scene (its OnExit runs); for shutdown and tests.
  void Unload();
  // Unload, and the persistent root's nodes destroyed too (a fresh empty root stays). Programs
  // call it before returning from main: a static manager is destroyed after the services its
  // nodes call into.
  void Shutdown();

 private:
  void SwitchTo(const std::string& name);
  void RetireCurrent();
  void KeepPersistentNodes(Node& root);
  void StepBackgroundLoad();
  void NotifyChanged(const std::string& from, const std::string& to);

  std::map<std::string, Factory, std::less<>> factories_;
  std::unique_ptr<Scene> current_;
  std::string currentName_;
  std::vector<std::unique_ptr<Scene>> retired_;  // freed at the end of the frame
  std::unique_ptr<Node> persistent_;
  InputRouter input_;
  FocusRing focus_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> loads_;  // the first one progresses
  std::map<int, ChangedListener> changed_;
  int nextListener_ = 1;
  bool switching_ = false;
  std::vector<std::string> queued_;
};

SceneManager& MainScenes();

}  // namespace engine
