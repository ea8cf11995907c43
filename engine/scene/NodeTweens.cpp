/*
 * Builds tween actions that read and write node properties through a NodeHandle, so a freed node
 * is skipped instead of dereferenced. Most builders hand a getter and a setter to NodeValue;
 * MoveBy and JumpTo build their own callbacks. Values are written through the node's setters,
 * which mark redraws. RunTween starts an action with the node as its owner, the key by which
 * Destroy cancels it.
 */
#include "engine/scene/NodeTweens.h"

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Reads and writes one node value through a handle, so a tween that outlives its node (owned by
// something else) never touches freed memory.
template <typename T, typename Get, typename Set>
ActionPtr NodeValue(Node& node, T to, double seconds, Ease ease, Get get, Set set) {
  NodeHandle handle = node.Handle();
  auto from = [handle, get]() -> T {
    Node* n = handle.Get();
    // A freed node gives a default value, which goes nowhere because apply then does nothing.
    return n != nullptr ? get(*n) : T{};
  };
  auto apply = [handle, set](T value) {
    if (Node* n = handle.Get()) set(*n, value);
  };
  return tw::ValueFrom(std::function<T()>(from), to, seconds, std::function<void(T)>(apply), ease);
}

}  // namespace

ActionPtr MoveTo(Node& node, Vec2 to, double seconds, Ease ease) {
  return NodeValue(
      node, to, seconds, ease, [](const Node& n) { return n.Position(); },
      [](Node& n, Vec2 v) { n.SetPosition(v); });
}

ActionPtr MoveBy(Node& node, Vec2 by, double seconds, Ease ease) {
  // The start is read when the action starts; the offset is then blended from 0 to 1.
  NodeHandle handle = node.Handle();
  // Both lambdas hold copies of this pointer, so the start that from stores is the one apply
  // reads.
  auto start = std::make_shared<Vec2>();
  auto from = [handle, start]() {
    if (Node* n = handle.Get()) *start = n->Position();
    return 0.0f;
  };
  auto apply = [handle, start, by](float t) {
    // Each step is computed from the stored start, not added to the current position, so no error
    // builds up. From (10, 0) by (100, 0), t = 0.25 gives (35, 0). Position changes made elsewhere
    // meanwhile are overwritten.
    if (Node* n = handle.Get()) n->SetPosition(*start + by * t);
  };
  return tw::ValueFrom(std::function<float()>(from), 1.0f, seconds,
                       std::function<void(float)>(apply), ease);
}

ActionPtr ScaleTo(Node& node, Vec2 to, double seconds, Ease ease) {
  return NodeValue(
      node, to, seconds, ease, [](const Node& n) { return n.Scale(); },
      [](Node& n, Vec2 v) { n.SetScale(v); });
}

ActionPtr ScaleTo(Node& node, float to, double seconds, Ease ease) {
  return ScaleTo(node, Vec2{to, to}, seconds, ease);
}

ActionPtr FadeTo(Node& node, float opacity, double seconds, Ease ease) {
  return NodeValue(
      node, opacity, seconds, ease, [](const Node& n) { return n.Opacity(); },
      [](Node& n, float v) { n.SetOpacity(v); });
}

// Degrees are passed on without wrapping, so going from 350 to 10 spans -340 degrees and not +20.
ActionPtr RotateTo(Node& node, float degrees, double seconds, Ease ease) {
  return NodeValue(
      node, degrees, seconds, ease, [](const Node& n) { return n.Rotation(); },
      [](Node& n, float v) { n.SetRotation(v); });
}

ActionPtr SizeTo(Node& node, Vec2 to, double seconds, Ease ease) {
  return NodeValue(
      node, to, seconds, ease, [](const Node& n) { return n.Size(); },
      [](Node& n, Vec2 v) { n.SetSize(v); });
}

ActionPtr JumpTo(Node& node, Vec2 to, float height, int jumps, double seconds, Ease ease) {
  NodeHandle handle = node.Handle();
  auto from = [handle]() {
    Node* n = handle.Get();
    return n != nullptr ? n->Position() : Vec2{};
  };
  auto apply = [handle](Vec2 v) {
    if (Node* n = handle.Get()) n->SetPosition(v);
  };
  return tw::Jump(from, to, height, jumps, seconds, apply, ease);
}

TweenId RunTween(Node& node, ActionPtr action, std::string group, bool realTime) {
  if (node.IsDestroyed()) return 0;  // it would run on a dead node until the flush
  return MainTweens().Run(std::move(action), &node, std::move(group), realTime);
}

}  // namespace engine
