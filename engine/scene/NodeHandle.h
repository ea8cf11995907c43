#pragma once
// A weak reference to a node: Get() is null once the node is freed. Walks that call user code hold
// these so that a callback freeing a node never leaves the walk with a dangling pointer.
#include <memory>

namespace engine {

class Node;

class NodeHandle {
 public:
  NodeHandle() = default;
  NodeHandle(Node* node, std::weak_ptr<const bool> alive) : node_(node), alive_(std::move(alive)) {}

  Node* Get() const { return alive_.expired() ? nullptr : node_; }
  explicit operator bool() const { return Get() != nullptr; }
  Node* operator->() const { return Get(); }

 private:
  Node* node_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

}  // namespace engine
