#pragma once
// Behaviour attached to a node. Lifecycle, in the order a component sees it:
//   OnAdded    once, right after it is attached (the node is known; it may be inactive);
//   OnEnable   whenever it becomes active: enabled and its node active in the hierarchy;
//   Update     once per frame while active;
//   OnDisable  whenever it stops being active (also before it is removed or destroyed);
//   OnDestroy  once, when its node is freed or it is removed.
// Across a subtree, enabling runs parent-first and disabling children-first. A component that
// schedules work with itself as owner has it cancelled when it is removed or its node destroyed.
#include <nlohmann/json_fwd.hpp>

#include <string_view>

#include "engine/scene/DrawList.h"

namespace engine {

class Node;
class TouchHandler;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, not removed, and its node active in the hierarchy.
  bool IsActive() const { return notifiedActive_; }
  bool IsRemoved() const { return removed_; }

  // Name shown in tree dumps.
  virtual std::string_view TypeName() const = 0;
  // Appends what this component draws; `base` carries the node's transform, box, opacity, grey
  // and clip.
  virtual void Record(const DrawCommand& base, DrawList& out) const;
  // Asks for the node and its subtree to be drawn grey (a button that cannot be pressed).
  virtual bool RequestsGrey() const { return false; }
  // Adds this component's state to the node's entry of a tree dump.
  virtual void Describe(nlohmann::json& entry) const;
  virtual TouchHandler* AsTouchHandler() { return nullptr; }

 protected:
  virtual void OnAdded() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void Update(double dt);

 private:
  friend class Node;
  friend class ComponentLifecycle;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool notifiedActive_ = false;  // OnEnable ran without a matching OnDisable yet
  bool removed_ = false;
  bool destroyNotified_ = false;
};

}  // namespace engine
