#pragma once
// A weak reference to a component: Get() is null once its node is freed. For what outlives a
// node by design — an advert's reward callback, a game's static slot for one of its units — so a
// late call finds nothing instead of a dangling pointer.
#include <cstddef>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

template <class T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  ComponentHandle(std::nullptr_t) {}                    // NOLINT: reads as a null pointer
  ComponentHandle(T* component) { *this = component; }  // NOLINT: stands for the pointer

  ComponentHandle& operator=(T* component) {
    component_ = component;
    node_ = component != nullptr ? component->GetNode().Handle() : NodeHandle();
    return *this;
  }
  ComponentHandle& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }

  T* Get() const {
    Node* node = node_.Get();
    return node != nullptr && !node->IsDestroyed() ? component_ : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  T* component_ = nullptr;
  NodeHandle node_;
};

}  // namespace engine
