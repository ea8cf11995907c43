/*
 * Keeps one current scene beside a persistent root and drives both through updates, keys, touches
 * and drawing. A switch retires the old scene, cancels the touch, builds the next scene from its
 * factory and then tells the listeners. Retired scenes and their nodes are held until the end of
 * Update, because the switch may have been asked for by their own code. Background loads count
 * down in Update and finish through the same Load.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/TreeUpdate.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Node>("DontDestroyOnLoad")),
      input_([this] { return Roots(); }),
      focus_([this] { return Roots(); }) {
  // Touch what our destructor relies on, so that those outlive a static SceneManager.
  MainScheduler();
  MainTweens();
  PendingDestroyCount();
}

// OnExit does not run here; Unload is the path that calls it. The flush comes last so that it
// frees the roots queued by the lines before it.
SceneManager::~SceneManager() {
  current_.reset();
  retired_.clear();
  DestroyLater(std::move(persistent_));
  FlushDestroyed();
}

void SceneManager::Register(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

bool SceneManager::Load(std::string_view name) {
  if (!IsRegistered(name)) {
    LogError("SceneManager: unknown scene \"" + std::string(name) + "\"");
    return false;
  }
  // True here means accepted, not yet switched. If an OnEnter loads B and then C, both are entered
  // in that order and C stays current.
  if (switching_) {
    queued_.emplace_back(name);
    return true;
  }
  switching_ = true;
  SwitchTo(std::string(name));
  while (!queued_.empty()) {
    std::string next = std::move(queued_.front());
    queued_.erase(queued_.begin());
    SwitchTo(next);
  }
  switching_ = false;
  return true;
}

// The old name is copied first because RetireCurrent clears it. When the factory gives no scene,
// the old one is already gone and listeners get an empty new name.
void SceneManager::SwitchTo(const std::string& name) {
  std::string from = currentName_;
  RetireCurrent();
  input_.Cancel();
  auto found = factories_.find(name);
  std::unique_ptr<Scene> next =
      found != factories_.end() && found->second ? found->second() : nullptr;
  if (!next) {
    LogError("SceneManager: scene \"" + name + "\" could not be built");
    NotifyChanged(from, {});
    return;
  }
  next->name_ = name;
  next->root_->SetName(name);
  current_ = std::move(next);
  currentName_ = name;
  current_->OnEnter();
  NotifyChanged(from, name);
}

void SceneManager::RetireCurrent() {
  if (!current_) return;
  current_->OnExit();
  // Must come before the root is queued, or the kept nodes would be destroyed with it.
  KeepPersistentNodes(current_->Root());
  DestroyLater(std::move(current_->root_));
  current_->root_ = std::make_unique<Node>(currentName_);  // Root() stays valid until it is freed
  retired_.push_back(std::move(current_));
  currentName_.clear();
}

// Nodes are collected first and moved afterwards, since removing a child changes the lists being
// walked. The walk stops at a marked node, whose subtree moves along with it.
void SceneManager::KeepPersistentNodes(Node& root) {
  std::vector<Node*> keep;
  std::vector<Node*> stack{&root};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    for (auto it = n->Children().rbegin(); it != n->Children().rend(); ++it) {
      Node* child = it->get();
      if (child->DontDestroyOnLoad()) {
        keep.push_back(child);
      } else {
        stack.push_back(child);
      }
    }
  }
  for (Node* n : keep) {
    if (std::unique_ptr<Node> owned = n->Parent()->RemoveChild(n)) {
      persistent_->AddChild(std::move(owned));
    }
  }
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadAsync(std::string_view name) {
  auto load = std::make_shared<AsyncSceneLoad>(std::string(name));
  if (!IsRegistered(name)) {
    LogError("SceneManager: unknown scene \"" + std::string(name) + "\"");
    load->done_ = true;
    load->failed_ = true;
    return load;
  }
  loads_.push_back(load);
  return load;
}

void SceneManager::StepBackgroundLoad() {
  if (loads_.empty()) return;
  std::shared_ptr<AsyncSceneLoad> load = loads_.front();
  if (load->stepsDone_ < kLoadSteps) {
    ++load->stepsDone_;
    load->progress_ = 0.9f * static_cast<float>(load->stepsDone_) / kLoadSteps;
  }
  // A load waiting for activation stays at the front and holds back those behind it. If activation
  // is allowed, the third step switches in the same call.
  if (load->stepsDone_ < kLoadSteps || !load->allowSceneActivation) return;
  // Taken off the list before switching, so scene code run by Load no longer sees it as pending.
  loads_.erase(loads_.begin());
  load->failed_ = !Load(load->sceneName_);
  load->progress_ = 1;
  load->done_ = true;
  if (load->completed) {
    // Copied so that the callback may replace the member while it runs.
    auto completed = load->completed;
    completed();
  }
}

int SceneManager::AddSceneChanged(ChangedListener listener) {
  int id = nextListener_++;
  changed_[id] = std::move(listener);
  return id;
}

void SceneManager::RemoveSceneChanged(int id) {
  changed_.erase(id);
}

void SceneManager::NotifyChanged(const std::string& from, const std::string& to) {
  // Calling copies lets a listener add or remove listeners; one removed during the round is still
  // called in it.
  std::vector<ChangedListener> listeners;
  for (const auto& [id, fn] : changed_) listeners.push_back(fn);
  for (const auto& fn : listeners) {
    if (fn) fn(from, to);
  }
}

void SceneManager::Update(double dt) {
  StepBackgroundLoad();
  if (current_) current_->Update(dt);
  // Tested again because the scene's own Update may have unloaded it.
  if (current_) UpdateTree(current_->Root(), dt);
  UpdateTree(*persistent_, dt);
  FlushDestroyed();
  // After the flush, so old nodes are freed while their scene object still exists.
  retired_.clear();
  focus_.Refresh();
}

void SceneManager::Key(const KeyEvent& key) {
  if (current_) current_->OnKey(key);
}

void SceneManager::KeyUp(const KeyEvent& key) {
  if (current_) current_->OnKeyUp(key);
}

// The order matters: the router treats the last root as topmost.
std::vector<Node*> SceneManager::Roots() const {
  std::vector<Node*> roots;
  if (current_) roots.push_back(current_->root_.get());
  roots.push_back(persistent_.get());
  return roots;
}

void SceneManager::BuildDrawList(DrawList& out) const {
  out.clear();
  if (current_) AppendDrawList(current_->Root(), out);
  AppendDrawList(*persistent_, out);
  focus_.Record(out);
}

void SceneManager::Unload() {
  focus_.Hide();
  std::string from = currentName_;
  if (!current_) return;
  RetireCurrent();
  input_.Cancel();
  NotifyChanged(from, {});
}

void SceneManager::Shutdown() {
  Unload();
  // Before the flush here, because each retired scene queues its replacement root when it is
  // freed.
  retired_.clear();
  DestroyLater(std::move(persistent_));
  FlushDestroyed();
  persistent_ = std::make_unique<Node>("DontDestroyOnLoad");
}

SceneManager& MainScenes() {
  static SceneManager manager;
  return manager;
}

}  // namespace engine
