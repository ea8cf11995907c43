#pragma once
// The per-frame component walk: Update(dt) on every active component of the active nodes below
// `root` (itself included), parents before children, in sibling order. The set is taken before the
// first call: components added during the walk start next frame, and ones that stop being active
// (removed, disabled, node destroyed or freed) are skipped.
namespace engine {

class Node;

void UpdateTree(Node& root, double dt);

}  // namespace engine
