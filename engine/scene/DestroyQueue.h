#pragma once
// End-of-frame freeing. Destroyed nodes and removed components wait here so that callbacks running
// on them (or walks holding them) finish safely; FlushDestroyed (or a SceneManager step) frees
// them.
#include <cstddef>
#include <memory>

namespace engine {

class Node;
class Component;

// Destroys a node that has no parent (a scene root): as Node::Destroy, then frees it at the flush.
void DestroyLater(std::unique_ptr<Node> node);
// Runs OnDestroy (children first) on the destroyed nodes, then frees them and removed components.
// Called during a tree walk it does nothing: the walk's owner flushes afterwards.
void FlushDestroyed();
std::size_t PendingDestroyCount();

// Internal: used by Node.
void QueueNodeForFree(std::unique_ptr<Node> node);
void QueueComponentForFree(std::unique_ptr<Component> component);

// Held while a walk calls user code with raw pointers into the tree; postpones freeing.
class TreeWalkGuard {
 public:
  TreeWalkGuard();
  ~TreeWalkGuard();
  TreeWalkGuard(const TreeWalkGuard&) = delete;
  TreeWalkGuard& operator=(const TreeWalkGuard&) = delete;
};

}  // namespace engine
