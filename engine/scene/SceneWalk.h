#pragma once
// The one walk that decides what is drawn where, shared by the draw list and touch routing so a
// touch always lands on what the player sees.
//
// Drawing order: nodes are visited parent before children, children in sibling order. A node that
// sets a drawing order starts a new sorting layer for its subtree: before its children are visited
// they are sorted, stably, by their effective order (their own, or else the parent's effective
// order); lower orders draw first and equal orders keep tree order. A subtree is never split: an
// order only competes with the node's siblings.
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

struct WalkState {
  Affine transform;               // the node's local space to design space
  Affine childTransform;          // its children's parent space to design space (a camera's view)
  float opacity = 1;              // accumulated
  bool grey = false;              // accumulated
  std::optional<Rect> clip;       // design-space clip of the node itself
  std::optional<Rect> childClip;  // of its children
  int order = 0;                  // effective drawing order
};

// The state of `node` with everything above it applied.
WalkState StateOf(const Node& node);
WalkState EnterChild(const WalkState& parent, const Node& child);
// The axis-aligned design-space box of a local box under `m`.
Rect BoundsOf(const Affine& m, Rect local);
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b);
bool IsEmpty(const Rect& r);
// Children of `node` in drawing order (sorted only when one of them sets an order).
void ChildrenInDrawOrder(const Node& node, int order, std::vector<const Node*>& out);

// visit(node, state) -> bool: whether to walk into the node's children.
template <typename Visitor>
void WalkSubtree(const Node& node, const WalkState& state, Visitor& visit) {
  if (!visit(node, state)) return;
  if (state.childClip && IsEmpty(*state.childClip)) return;
  const auto& children = node.Children();
  bool sorted = false;
  for (const auto& child : children) sorted = sorted || child->DrawingOrder().has_value();
  auto enter = [&](const Node& child) {
    if (child.IsActiveSelf() && !child.IsDestroyed())
      WalkSubtree(child, EnterChild(state, child), visit);
  };
  if (!sorted) {
    for (const auto& child : children) enter(*child);
    return;
  }
  std::vector<const Node*> ordered;
  ChildrenInDrawOrder(node, state.order, ordered);
  for (const Node* child : ordered) enter(*child);
}

// Walks `root` (if active in the hierarchy) and its active descendants in drawing order.
template <typename Visitor>
void WalkInDrawOrder(const Node& root, Visitor& visit) {
  if (!root.IsActiveInHierarchy()) return;
  WalkSubtree(root, StateOf(root), visit);
}

}  // namespace engine
