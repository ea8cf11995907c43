#pragma once
// Single-touch routing over one or more roots (drawn in the given order: the last is on top).
//
// A press goes to the topmost node (drawn last) that has an active touch handler and whose box
// holds the point, inside any clip above it; a node whose handlers all let the point pass is
// skipped, and a TouchBlocker (or any other handler) takes the press so nothing below gets it.
// Opacity does not matter: an invisible node still takes touches until it is made inactive.
// Moves and the release go to the node that took the press. The first touch wins: presses with
// another id are ignored until it ends; a second press with the same id means its release was lost,
// so the old touch is cancelled first. An ancestor whose handler takes sideways drags (a paged
// list) takes the touch over once it has gone far enough sideways.
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

class Node;
class TouchHandler;

class InputRouter {
 public:
  using Roots = std::function<std::vector<Node*>()>;
  explicit InputRouter(Roots roots);
  explicit InputRouter(Node& root);

  bool Press(Vec2 design, int touchId = 0);  // true when a node took it
  void Move(Vec2 design, int touchId = 0);
  void Release(Vec2 design, int touchId = 0);
  void Cancel();

  bool IsTouching() const { return touching_; }
  Node* Captured() const { return captured_.Get(); }
  // The node a press here would go to (null: nothing there).
  Node* HitTest(Vec2 design) const;

 private:
  enum class Phase { Press, Move, Release };
  // Handle and handlers by value: a handler may end this touch or start another.
  void Dispatch(Phase phase, Vec2 design, NodeHandle target, std::vector<TouchHandler*> handlers);
  void CancelHandlers(const NodeHandle& target, const std::vector<TouchHandler*>& handlers);
  void EndTouch();
  void EndCapture() {
    captured_ = {};
    handlers_.clear();
  }
  std::vector<TouchHandler*> LiveHandlers(Node& node) const;
  // The nearest ancestor of the pressed node that takes sideways drags, and from how far.
  void FindSidewaysTaker(Node& pressed);
  bool HandOverSideways(Vec2 design);

  Roots roots_;
  bool touching_ = false;
  int touchId_ = 0;
  Vec2 pressAt_;
  Vec2 last_;
  NodeHandle captured_;
  std::vector<TouchHandler*> handlers_;
  NodeHandle sidewaysTaker_;
  float sidewaysAfter_ = 0;
};

}  // namespace engine
