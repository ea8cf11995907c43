/*
 * Routes a single touch to the handlers of one node, chosen at press time and kept until the touch
 * ends. Press runs the hit test, stores the node with its handlers, and looks for an ancestor that
 * may take the drag over later. Move and Release then send their events through Dispatch to that
 * stored pair, without testing for a hit again. Handlers may end the touch, start another or
 * destroy nodes, so shared state is settled before they are called and the node is looked up again
 * between calls.
 */
#include "engine/scene/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/TouchHandler.h"
#include "engine/scene/TouchTargets.h"

namespace engine {
namespace {

bool InsideClip(const Node& node, Vec2 design) {
  const std::optional<Rect>& clip = StateOf(node).clip;
  return !clip || clip->Contains(design);
}

}  // namespace

InputRouter::InputRouter(Roots roots) : roots_(std::move(roots)) {}

// The root is captured by reference, so it must outlive the router.
InputRouter::InputRouter(Node& root) : roots_([&root] { return std::vector<Node*>{&root}; }) {}

Node* InputRouter::HitTest(Vec2 design) const {
  const std::vector<TouchTarget> targets = CollectTouchTargets(roots_());
  const TouchTarget* top = TopmostAt(targets, design);
  return top == nullptr ? nullptr : const_cast<Node*>(top->node);
}

// The pointers are raw and can outlast their components, which is why callers check HasComponent
// before each use.
std::vector<TouchHandler*> InputRouter::LiveHandlers(Node& node) const {
  std::vector<TouchHandler*> handlers;
  for (const auto& c : node.Components()) {
    if (TouchHandler* h = c->IsActive() ? c->AsTouchHandler() : nullptr) handlers.push_back(h);
  }
  return handlers;
}

bool InputRouter::Press(Vec2 design, int touchId) {
  if (touching_) {
    if (touchId != touchId_) return false;
    Cancel();
  }
  // Set before the hit test, so a press that hits nothing still holds the touch and keeps other
  // ids out until its release.
  touching_ = true;
  touchId_ = touchId;
  pressAt_ = last_ = design;
  Node* target = HitTest(design);
  if (target == nullptr) return false;
  captured_ = target->Handle();
  handlers_ = LiveHandlers(*target);
  FindSidewaysTaker(*target);
  Dispatch(Phase::Press, design, captured_, handlers_);
  return true;
}

// Starts at the parent, so the pressed node's own handlers don't count. A threshold of 0 means the
// handler takes no sideways drags.
void InputRouter::FindSidewaysTaker(Node& pressed) {
  sidewaysTaker_ = {};
  sidewaysAfter_ = 0;
  for (Node* n = pressed.Parent(); n != nullptr; n = n->Parent()) {
    for (TouchHandler* h : LiveHandlers(*n)) {
      if (h->TakesSidewaysDragsAfter() > 0) {
        sidewaysTaker_ = n->Handle();
        sidewaysAfter_ = h->TakesSidewaysDragsAfter();
        return;
      }
    }
  }
}

bool InputRouter::HandOverSideways(Vec2 design) {
  Node* taker = sidewaysTaker_.Get();
  if (taker == nullptr || !taker->IsActiveInHierarchy()) return false;
  const Vec2 d = design - pressAt_;
  // With a threshold of 20, a drag of (25, 10) is handed over; (15, 0) is too short and (25, 25)
  // is a tie, so both stay.
  if (std::fabs(d.x) < sidewaysAfter_ || std::fabs(d.x) <= std::fabs(d.y)) return false;
  sidewaysTaker_ = {};
  NodeHandle was = std::move(captured_);
  std::vector<TouchHandler*> wasHandlers = std::move(handlers_);
  CancelHandlers(was, wasHandlers);
  captured_ = taker->Handle();
  handlers_ = LiveHandlers(*taker);
  // Rewinding makes the replayed press report no movement, and the Move that follows reports the
  // whole distance since the press.
  last_ = pressAt_;
  Dispatch(Phase::Press, pressAt_, captured_, handlers_);
  return true;
}

void InputRouter::Move(Vec2 design, int touchId) {
  if (!touching_ || touchId != touchId_) return;
  HandOverSideways(design);
  Dispatch(Phase::Move, design, captured_, handlers_);
}

void InputRouter::Release(Vec2 design, int touchId) {
  if (!touching_ || touchId != touchId_) return;
  // Ended before the handlers run, so one of them may start a new touch.
  NodeHandle target = std::move(captured_);
  std::vector<TouchHandler*> handlers = std::move(handlers_);
  // Leaves touchId_, pressAt_ and last_ alone, since Dispatch still reads them for the release
  // event.
  EndTouch();
  Dispatch(Phase::Release, design, target, handlers);
}

void InputRouter::Cancel() {
  NodeHandle target = std::move(captured_);
  std::vector<TouchHandler*> handlers = std::move(handlers_);
  EndTouch();
  CancelHandlers(target, handlers);
}

void InputRouter::EndTouch() {
  touching_ = false;
  captured_ = {};
  handlers_.clear();
  sidewaysTaker_ = {};
}

void InputRouter::CancelHandlers(const NodeHandle& target,
                                 const std::vector<TouchHandler*>& handlers) {
  Node* node = target.Get();
  // A destroyed node stays reachable until it is freed, so the handle alone is not enough.
  if (node == nullptr || node->IsDestroyed()) return;
  TreeWalkGuard guard;
  for (TouchHandler* h : handlers) {
    if (!target) return;
    if (node->HasComponent(h)) h->OnCancel();
  }
}

void InputRouter::Dispatch(Phase phase, Vec2 design, NodeHandle target,
                           std::vector<TouchHandler*> handlers) {
  Node* node = target.Get();
  if (node == nullptr) return;
  if (!node->IsActiveInHierarchy()) {
    // Gone inactive under the finger: the handlers hear a cancel once, then nothing more.
    if (captured_.Get() == node) EndCapture();
    CancelHandlers(target, handlers);
    return;
  }
  TouchEvent e;
  e.touchId = touchId_;
  e.design = design;
  e.world = node->DesignToWorld(design);
  e.local = node->DesignToLocal(design);
  e.pressDesign = pressAt_;
  e.deltaDesign = design - last_;
  // Only reported, not enforced: a drag that leaves the box still reaches its handlers.
  e.inside = node->ContainsDesignPoint(design) && InsideClip(*node, design);
  last_ = design;

  TreeWalkGuard guard;
  for (TouchHandler* h : handlers) {
    Node* alive = target.Get();
    if (alive == nullptr || !alive->IsActiveInHierarchy()) return;
    if (!alive->HasComponent(h) || !h->IsActive()) continue;
    switch (phase) {
      case Phase::Press:
        h->OnPress(e);
        break;
      case Phase::Move:
        h->OnMove(e);
        break;
      case Phase::Release:
        h->OnRelease(e);
        break;
    }
  }
}

}  // namespace engine
