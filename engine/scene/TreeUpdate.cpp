/*
 * Updates a tree in two passes: Collect lists the active components, then UpdateTree checks each
 * again just before its call, since an earlier Update may have changed the tree.
 */
#include "engine/scene/TreeUpdate.h"

#include <vector>

#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Due {
  NodeHandle node;
  Component* component;
};

void Collect(Node& node, std::vector<Due>& out) {
  for (const auto& c : node.Components()) {
    if (c->IsActive()) out.push_back({node.Handle(), c.get()});
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveInHierarchy()) Collect(*child, out);
  }
}

}  // namespace

void UpdateTree(Node& root, double dt) {
  if (!root.IsActiveInHierarchy()) return;
  std::vector<Due> due;
  Collect(root, due);
  TreeWalkGuard guard;  // removed components stay allocated until the walk is over
  for (const Due& d : due) {
    Node* node = d.node.Get();
    // The order matters: the node must still exist to be asked, and HasComponent must confirm the
    // pointer before IsActive follows it.
    if (node == nullptr || !node->HasComponent(d.component) || !d.component->IsActive()) continue;
    ComponentLifecycle::Update(*d.component, dt);
  }
}

}  // namespace engine
