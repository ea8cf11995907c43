/*
 * Turns node trees into a flat list of draw commands. The walk supplies each node's accumulated
 * state, Recorder copies it into a base command, and the active components append their own
 * commands from that base.
 */
#include "engine/scene/DrawListBuilder.h"

#include "engine/scene/SceneWalk.h"

namespace engine {
namespace {

class Recorder {
 public:
  explicit Recorder(DrawList& out) : out_(out) {}

  bool operator()(const Node& node, const WalkState& state) {
    // False ends the descent into this subtree, while the true returned below for an empty box
    // still lets the children draw.
    if (!(state.opacity > 0)) return false;
    Vec2 size = node.Size();
    if (size.x <= 0 || size.y <= 0 || node.Components().empty()) return true;
    DrawCommand base;
    base.transform = state.transform;
    base.size = size;
    base.pivot = node.Pivot();
    base.opacity = state.opacity;
    base.grey = state.grey;
    base.clip = state.clip;
    for (const auto& c : node.Components()) {
      if (c->IsActive()) c->Record(base, out_);
    }
    return true;
  }

 private:
  DrawList& out_;
};

}  // namespace

void AppendDrawList(const Node& root, DrawList& out) {
  Recorder recorder(out);
  WalkInDrawOrder(root, recorder);
}

void BuildDrawList(const Node& root, DrawList& out) {
  out.clear();
  AppendDrawList(root, out);
}

void BuildDrawList(const std::vector<const Node*>& roots, DrawList& out) {
  // Cleared once, before the loop, so that the roots accumulate in order.
  out.clear();
  for (const Node* root : roots) {
    if (root != nullptr) AppendDrawList(*root, out);
  }
}

}  // namespace engine
