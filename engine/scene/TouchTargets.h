#pragma once
// The nodes that take touches, in drawing order, with where they are drawn: what touch routing and
// the keyboard's focus ring both decide from, so a key reaches only what a finger could.
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

struct TouchTarget {
  const Node* node;
  Affine transform;  // local to design space
  std::optional<Rect> clip;
  float opacity;  // accumulated
};

// Every active node with an active touch handler under the roots (drawn in the given order).
std::vector<TouchTarget> CollectTouchTargets(const std::vector<Node*>& roots);
// The topmost target that takes a press at `design` (null: nothing there).
const TouchTarget* TopmostAt(const std::vector<TouchTarget>& targets, Vec2 design);

}  // namespace engine
