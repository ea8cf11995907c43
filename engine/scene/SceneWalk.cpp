/*
 * Computes the transform, opacity, grey, clip and order a node inherits. EnterChild derives one
 * node's state from its parent's, and StateOf repeats that from the topmost ancestor down, so a
 * walk may start at any node and get the same values.
 */
#include "engine/scene/SceneWalk.h"

#include <algorithm>

#include "engine/scene/Camera2D.h"

namespace engine {
namespace {

bool AnyComponentGreys(const Node& node) {
  for (const auto& c : node.Components()) {
    if (c->IsActive() && c->RequestsGrey()) return true;
  }
  return false;
}

}  // namespace

// Written as negated comparisons so that a NaN size also counts as empty.
bool IsEmpty(const Rect& r) {
  return !(r.w > 0) || !(r.h > 0);
}

// All four corners are needed because rotation can make any of them the extreme: a 10 by 10 box
// turned 45 degrees gets bounds about 14.1 wide.
Rect BoundsOf(const Affine& m, Rect local) {
  Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                     m.Apply({local.x, local.y + local.h}),
                     m.Apply({local.x + local.w, local.y + local.h})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// No value means unclipped, so disjoint boxes must give a zero-sized rect instead: spans 0..10 and
// 20..30 give x0 = 20, x1 = 10 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

WalkState EnterChild(const WalkState& parent, const Node& child) {
  WalkState s;
  s.transform = parent.childTransform * child.LocalTransform();
  // A camera's view replaces the accumulated transform for the children; the camera node itself
  // keeps its own.
  s.childTransform = child.Camera() != nullptr ? child.Camera()->ViewTransform() : s.transform;
  s.opacity = parent.opacity * child.Opacity();
  s.grey = parent.grey || child.Grey() || AnyComponentGreys(child);
  s.clip = parent.childClip;
  // A node's own box clips its children only, never the node itself.
  s.childClip =
      child.ClipsChildren() ? Intersect(s.clip, BoundsOf(s.transform, child.LocalBox())) : s.clip;
  s.order = child.DrawingOrder().value_or(parent.order);
  return s;
}

WalkState StateOf(const Node& node) {
  std::vector<const Node*> chain;
  for (const Node* n = &node; n != nullptr; n = n->Parent()) chain.push_back(n);
  WalkState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = EnterChild(state, **it);
  return state;
}

// Children without an order take the one passed in: with order 0, children set to (none, -1, none)
// come out as second, first, third.
void ChildrenInDrawOrder(const Node& node, int order, std::vector<const Node*>& out) {
  out.clear();
  out.reserve(node.ChildCount());
  for (const auto& child : node.Children()) out.push_back(child.get());
  std::stable_sort(out.begin(), out.end(), [order](const Node* a, const Node* b) {
    return a->DrawingOrder().value_or(order) < b->DrawingOrder().value_or(order);
  });
}

}  // namespace engine
