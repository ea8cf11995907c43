#pragma once
// A node of the retained tree. Coordinates are design units (750 x 1334, origin at the centre, y
// up) unless the node sits below a Camera2D, whose children live in its world units.
//
// Geometry: the node's position is where its pivot sits in the parent's space; its box spans
// [-pivot * size, (1 - pivot) * size] around that point, and its children are placed relative to
// it. The local transform is translate(position) * rotate(rotation, counter-clockwise) * scale.
//
// Ownership: a parent owns its children. Destroy() takes a node out of the tree at once (it stops
// drawing, updating and taking touches; OnDisable runs, its tasks and tweens are cancelled) and
// frees it at the next FlushDestroyed(), so a node may destroy itself inside its own callback.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

class Camera2D;

class Node {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Identity and user slots.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  std::any& UserData() { return userData_; }
  const std::any& UserData() const { return userData_; }
  NodeHandle Handle() { return NodeHandle(this, alive_); }

  // Tree. AddChild leaves `child` untouched (and returns null) when it cannot be added: null, or
  // an ancestor of this node. index -1 (or past the end) appends.
  Node* Parent() const { return parent_; }
  Node* AddChild(std::unique_ptr<Node>&& child, int index = -1);
  Node* CreateChild(std::string name, int index = -1);
  std::unique_ptr<Node> RemoveChild(Node* child);
  std::size_t ChildCount() const { return children_.size(); }
  Node* ChildAt(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped; negative moves it last
  bool IsAncestorOf(const Node& other) const;

  // "a/b/c": one direct child per segment; "" is this node. FindDeep searches all descendants,
  // depth first in sibling order.
  Node* Find(std::string_view path);
  const Node* Find(std::string_view path) const;
  Node* FindDeep(std::string_view name);
  const Node* FindDeep(std::string_view name) const;
  std::string Path() const;  // names from the top-most ancestor down, "/"-separated
  std::string PathFrom(const Node& ancestor) const;  // "" for the ancestor itself

  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // Transform.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 p);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 s);
  void SetScale(float s) { SetScale(Vec2{s, s}); }
  float Rotation() const { return rotation_; }  // degrees, counter-clockwise
  void SetRotation(float degrees);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  Rect LocalBox() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

  Affine LocalTransform() const;
  // Local to world: design space, or the world units of the nearest Camera2D above.
  Affine WorldTransform() const;
  // Local to design space (through the camera, if any): what draws and takes touches.
  Affine DesignTransform() const;
  Affine ParentWorldTransform() const;
  Affine ParentDesignTransform() const;
  Vec2 LocalToWorld(Vec2 p) const { return WorldTransform().Apply(p); }
  Vec2 WorldToLocal(Vec2 p) const { return WorldTransform().Inverse().Apply(p); }
  Vec2 LocalToDesign(Vec2 p) const { return DesignTransform().Apply(p); }
  Vec2 DesignToLocal(Vec2 p) const { return DesignTransform().Inverse().Apply(p); }
  Vec2 WorldPosition() const { return ParentWorldTransform().Apply(position_); }
  void SetWorldPosition(Vec2 world);
  // The camera whose world this node lives in (null: design space).
  Camera2D* WorldCamera() const;
  Vec2 DesignToWorld(Vec2 design) const;
  Vec2 WorldToDesign(Vec2 world) const;
  // Whether a design-space point falls inside the node's (possibly rotated) box.
  bool ContainsDesignPoint(Vec2 design) const;

  // Look and state.
  bool IsActiveSelf() const { return active_; }
  void SetActive(bool active);
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }  // it and every parent active
  float Opacity() const { return opacity_; }  // 0..1; multiplies down the subtree
  void SetOpacity(float opacity);
  bool Grey() const { return grey_; }  // inherited by the subtree: drawn desaturated
  void SetGrey(bool grey);
  // See DrawListBuilder.h for how drawing orders sort siblings.
  std::optional<int> DrawingOrder() const { return drawingOrder_; }
  void SetDrawingOrder(std::optional<int> order);
  bool ClipsChildren() const { return clipChildren_; }  // children clipped to this box
  void SetClipChildren(bool clip);
  // Kept when the scene is switched: at the switch it moves, with its subtree and local values,
  // to the scene manager's persistent root (drawn on top of every scene).
  bool DontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

  // Components. Get returns the first of that type; Remove the first of that type (freed at the
  // next flush, so a component may remove itself in its own callback).
  template <typename T, typename... Args>
  T& Add(Args&&... args);
  template <typename T>
  T* Get() const;
  template <typename T>
  T& GetOrAdd();
  template <typename T>
  bool Remove();
  bool RemoveComponent(Component* component);
  bool HasComponent(const Component* component) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Camera2D* Camera() const { return camera_; }  // the Camera2D on this node, if any

 private:
  friend class Camera2D;
  friend void QueueNodeForFree(std::unique_ptr<Node> node);
  friend void FlushDestroyed();

  void AttachComponent(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach(Node* child);
  void RefreshActivation();
  void RefreshChildren();
  void SyncComponents();
  void MarkSubtreeDestroyed();
  void CancelSubtreeWork();
  void NotifySubtreeDestroyed();

  std::string name_;
  std::string tag_;
  std::any userData_;
  std::shared_ptr<bool> alive_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Camera2D* camera_ = nullptr;

  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Vec2 size_;
  Vec2 pivot_{0.5f, 0.5f};
  float opacity_ = 1;
  std::optional<int> drawingOrder_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool grey_ = false;
  bool clipChildren_ = false;
  bool dontDestroyOnLoad_ = false;
  bool destroyed_ = false;
};

template <typename T, typename... Args>
T& Node::Add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add<T> needs a Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  AttachComponent(std::move(owned));
  return ref;
}

template <typename T>
T* Node::Get() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <typename T>
T& Node::GetOrAdd() {
  if (T* found = Get<T>()) return *found;
  return Add<T>();
}

template <typename T>
bool Node::Remove() {
  T* found = Get<T>();
  return found != nullptr && RemoveComponent(found);
}

}  // namespace engine
