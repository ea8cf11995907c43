/*
 * Lists touchable nodes in drawing order, then searches that list from the end, so the node drawn
 * last is asked first.
 */
#include "engine/scene/TouchTargets.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/TouchHandler.h"

namespace engine {
namespace {

class TargetCollector {
 public:
  explicit TargetCollector(std::vector<TouchTarget>& out) : out_(out) {}
  bool operator()(const Node& node, const WalkState& state) {
    for (const auto& c : node.Components()) {
      if (c->IsActive() && c->AsTouchHandler() != nullptr) {
        out_.push_back({&node, state.transform, state.clip, state.opacity});
        // One entry per node, however many handlers it has.
        break;
      }
    }
    return true;
  }

 private:
  std::vector<TouchTarget>& out_;
};

bool Holds(const TouchTarget& t, Vec2 design) {
  Vec2 size = t.node->Size();
  if (size.x <= 0 || size.y <= 0) return false;
  if (t.clip && !t.clip->Contains(design)) return false;
  // The point is brought into local space instead of boxing the node in design space, so a rotated
  // node is hit only within its real outline.
  return t.node->LocalBox().Contains(t.transform.Inverse().Apply(design));
}

bool LetsThrough(const Node& node, Vec2 design) {
  for (const auto& c : node.Components()) {
    TouchHandler* h = c->IsActive() ? c->AsTouchHandler() : nullptr;
    // One active handler that keeps the touch is enough to make the node take it.
    if (h != nullptr && !h->PassesThrough(design)) return false;
  }
  return true;
}

}  // namespace

std::vector<TouchTarget> CollectTouchTargets(const std::vector<Node*>& roots) {
  std::vector<TouchTarget> targets;
  TargetCollector collect(targets);
  for (Node* root : roots) {
    if (root != nullptr) WalkInDrawOrder(*root, collect);
  }
  return targets;
}

// The result points into `targets`, so it is valid only while that vector is alive and unmodified.
const TouchTarget* TopmostAt(const std::vector<TouchTarget>& targets, Vec2 design) {
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (Holds(*it, design) && !LetsThrough(*it->node, design)) return &*it;
  }
  return nullptr;
}

}  // namespace engine
