#include "engine/scene/DestroyQueue.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace engine {
namespace {

struct Pending {
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<std::unique_ptr<Component>> components;
  int walkDepth = 0;
};

Pending& ThePending() {
  // Built after the clocks so that it is torn down first: freeing a node at exit cancels its work.
  MainScheduler();
  MainTweens();
  static Pending pending;
  return pending;
}

}  // namespace

void DestroyLater(std::unique_ptr<Node> node) {
  if (!node) return;
  node->Destroy();
  QueueNodeForFree(std::move(node));
}

void QueueNodeForFree(std::unique_ptr<Node> node) {
  ThePending().nodes.push_back(std::move(node));
}

void QueueComponentForFree(std::unique_ptr<Component> component) {
  ThePending().components.push_back(std::move(component));
}

void FlushDestroyed() {
  Pending& p = ThePending();
  if (p.walkDepth > 0) return;
  // OnDestroy callbacks may destroy more; keep going until nothing is left.
  while (!p.nodes.empty() || !p.components.empty()) {
    std::vector<std::unique_ptr<Node>> nodes = std::move(p.nodes);
    std::vector<std::unique_ptr<Component>> components = std::move(p.components);
    p.nodes.clear();
    p.components.clear();
    for (auto& node : nodes) node->NotifySubtreeDestroyed();
    nodes.clear();
    components.clear();
  }
}

std::size_t PendingDestroyCount() {
  const Pending& p = ThePending();
  return p.nodes.size() + p.components.size();
}

TreeWalkGuard::TreeWalkGuard() {
  ++ThePending().walkDepth;
}

TreeWalkGuard::~TreeWalkGuard() {
  --ThePending().walkDepth;
}

}  // namespace engine
