#pragma once
// A screen: a root node plus the hooks the scene manager calls. The constructor (or OnEnter)
// builds the tree under Root(). The root is active from the start, so components added in the
// constructor are enabled then, before OnEnter.
#include <memory>
#include <string>

#include "engine/scene/KeyEvent.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene {
 public:
  Scene();
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& Root() { return *root_; }
  const Node& Root() const { return *root_; }
  const std::string& Name() const { return name_; }

  virtual void OnEnter() {}  // it became the current scene
  virtual void OnExit() {}   // about to be replaced; its nodes are destroyed right after
  virtual void OnKey(const KeyEvent&) {}
  // A key let go (after its OnKey); for keys held down, such as a charge while Space is held.
  virtual void OnKeyUp(const KeyEvent&) {}
  virtual void OnHover(Vec2) {}   // the mouse pointer moved with no button held, design space
  virtual void Update(double) {}  // once per frame, before the components of its tree

 private:
  friend class SceneManager;
  std::unique_ptr<Node> root_;
  std::string name_;
};

}  // namespace engine
