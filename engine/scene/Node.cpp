/*
 * Implements the scene tree: ownership of children and components, activation, destruction, lookup
 * and transforms. A change to the tree or to an active flag goes through RefreshActivation, which
 * works out whether the node is active and passes the result on to its components and children.
 * Those steps can run component callbacks that remove or free nodes, so the walks hold NodeHandles
 * and snapshots instead of iterating the live vectors. Destroy switches the subtree off, cancels
 * its work and queues it, leaving the freeing for later. Setters that affect drawing mark a redraw
 * only when the value changes.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Redraw.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)), alive_(std::make_shared<bool>(true)) {}

Node::~Node() {
  alive_.reset();  // handles go null: nothing may reach this node from now on
  activeInHierarchy_ = false;
  destroyed_ = true;
  // Each child leaves the vector before it is freed, so code run by its destructor doesn't find a
  // half-destroyed node in children_.
  while (!children_.empty()) {
    std::unique_ptr<Node> child = std::move(children_.back());
    children_.pop_back();
    child.reset();
  }
  // Components are torn down in reverse order of adding, while the vector still owns them; their
  // memory goes with the members after this body.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    ComponentLifecycle::Destroy(**it);
  }
  CancelOwnedWork(this);
}

// ---------------------------------------------------------------------------------------- tree

Node* Node::AddChild(std::unique_ptr<Node>&& child, int index) {
  if (!child) {
    LogError("Node::AddChild: no node given");
    return nullptr;
  }
  // Adding a node below itself would make a cycle of owners, and the walks up parent_ would never
  // end.
  if (child.get() == this || child->IsAncestorOf(*this)) {
    LogError("Node::AddChild: '" + child->Name() + "' is an ancestor of '" + name_ + "'");
    return nullptr;
  }
  Node* raw = child.get();
  raw->parent_ = this;
  auto count = static_cast<int>(children_.size());
  // With 3 children, index 1 inserts before the second one, while -1 and 7 both append at 3.
  int at = index < 0 || index > count ? count : index;
  children_.insert(children_.begin() + at, std::move(child));
  MarkRedraw();
  // Runs after the insertion, so callbacks find the child in place. A new node starts out active,
  // so under an inactive parent this switches it off.
  raw->RefreshActivation();
  return raw;
}

Node* Node::CreateChild(std::string name, int index) {
  return AddChild(std::make_unique<Node>(std::move(name)), index);
}

// Unlinks the child and hands over ownership without touching its activation. Destroy has already
// switched the node off by then; RemoveChild does the refresh itself.
std::unique_ptr<Node> Node::Detach(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  MarkRedraw();
  return owned;
}

std::unique_ptr<Node> Node::RemoveChild(Node* child) {
  std::unique_ptr<Node> owned = Detach(child);
  // The node is now a root, so only its own flag counts: a child that was off merely because its
  // parent was inactive becomes active here.
  if (owned) owned->RefreshActivation();
  return owned;
}

int Node::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  auto last = static_cast<int>(siblings.size()) - 1;
  int to = index < 0 || index > last ? last : index;
  int from = GetSiblingIndex();
  if (from == to) return;
  auto begin = siblings.begin();
  // Rotating only the span between the two places keeps the order of the others. For A B C D,
  // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
  if (from < to) {
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  } else {
    std::rotate(begin + to, begin + from, begin + from + 1);
  }
  MarkRedraw();
}

bool Node::IsAncestorOf(const Node& other) const {
  for (const Node* p = other.parent_; p != nullptr; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

const Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (at != nullptr && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "/a//b/" finds the same node as "a/b".
    if (segment.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : at->children_) {
      // The first sibling with the name wins and there is no backtracking: if two children are
      // called "a" and only the second has a "b", "a/b" returns null.
      if (child->name_ == segment) {
        next = child.get();
        break;
      }
    }
    at = next;
  }
  return at;
}

Node* Node::Find(std::string_view path) {
  return const_cast<Node*>(std::as_const(*this).Find(path));
}

const Node* Node::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (const Node* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

Node* Node::FindDeep(std::string_view name) {
  return const_cast<Node*>(std::as_const(*this).FindDeep(name));
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* p = parent_; p != nullptr; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

std::string Node::PathFrom(const Node& ancestor) const {
  if (&ancestor == this) return {};
  // Falls back to the full path for an unrelated node. The check also protects the loop below,
  // which stops only on reaching the ancestor.
  if (!ancestor.IsAncestorOf(*this)) return Path();
  std::string path = name_;
  for (const Node* p = parent_; p != &ancestor; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

// ------------------------------------------------------------------------------- destruction

void Node::Destroy() {
  if (destroyed_) return;
  NodeHandle self = Handle();
  // The flags must be set before RefreshActivation, which then computes inactive for the whole
  // subtree. They also turn a repeated Destroy from inside an OnDisable into a no-op.
  MarkSubtreeDestroyed();
  RefreshActivation();
  if (!self) return;  // an OnDisable freed it outright; its destructor cancelled the work
  CancelSubtreeWork();
  MarkRedraw();
  // Only a node with a parent is queued here; a root stays with whoever owns its unique_ptr.
  if (parent_ != nullptr) {
    if (std::unique_ptr<Node> owned = parent_->Detach(this)) QueueNodeForFree(std::move(owned));
  }
}

void Node::MarkSubtreeDestroyed() {
  destroyed_ = true;
  for (const auto& child : children_) child->MarkSubtreeDestroyed();
}

// Work is keyed by its owner's address, and a component can own work apart from its node, so both
// are cancelled.
void Node::CancelSubtreeWork() {
  CancelOwnedWork(this);
  for (const auto& c : components_) CancelOwnedWork(c.get());
  for (const auto& child : children_) child->CancelSubtreeWork();
}

// Destroys components bottom-up: descendants first, then this node's own in reverse order of
// adding. Callbacks may free children, components or this node, hence the handles and the check of
// self on each round.
void Node::NotifySubtreeDestroyed() {
  NodeHandle self = Handle();
  std::vector<NodeHandle> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child->Handle());
  for (const NodeHandle& child : children) {
    if (Node* c = child.Get()) c->NotifySubtreeDestroyed();
  }
  if (!self) return;
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (const auto& c : components_) components.push_back(c.get());
  TreeWalkGuard guard;
  for (auto it = components.rbegin(); it != components.rend() && self; ++it) {
    // An earlier callback may have removed this component. HasComponent compares addresses only,
    // so it can be asked about a pointer that is no longer valid.
    if (HasComponent(*it)) ComponentLifecycle::Destroy(**it);
  }
  if (self) CancelSubtreeWork();
}

// -------------------------------------------------------------------------------- activation

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  MarkRedraw();
  RefreshActivation();
}

void Node::RefreshActivation() {
  bool should = active_ && !destroyed_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Stopping here prunes the walk, since the children depend on this node only through
  // activeInHierarchy_. Calling SetActive(true) under an inactive parent ends here and runs no
  // callbacks.
  if (should == activeInHierarchy_) return;
  activeInHierarchy_ = should;
  MarkRedraw();
  NodeHandle self = Handle();
  // Enabling runs parent-first, disabling children-first; flags are already right for the whole
  // path above, so a callback sees a consistent tree.
  if (should) {
    SyncComponents();
    if (self) RefreshChildren();
  } else {
    RefreshChildren();
    if (self) SyncComponents();
  }
}

void Node::RefreshChildren() {
  if (children_.empty()) return;
  std::vector<NodeHandle> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child->Handle());
  for (const NodeHandle& handle : snapshot) {
    Node* child = handle.Get();
    // A callback may have freed this child or moved it to another parent; a moved child was
    // already refreshed by AddChild.
    if (child != nullptr && child->parent_ == this) child->RefreshActivation();
  }
}

void Node::SyncComponents() {
  if (components_.empty()) return;
  NodeHandle self = Handle();
  std::vector<Component*> snapshot;
  snapshot.reserve(components_.size());
  for (const auto& c : components_) snapshot.push_back(c.get());
  TreeWalkGuard guard;
  for (Component* c : snapshot) {
    // Must come before c is touched: freeing the node frees its components too.
    if (!self) return;
    if (!c->IsRemoved()) ComponentLifecycle::Sync(*c);
  }
}

// ---------------------------------------------------------------------------------- components

void Node::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  components_.push_back(std::move(component));
  MarkRedraw();
  NodeHandle self = Handle();
  TreeWalkGuard guard;
  ComponentLifecycle::Attach(*raw, *this);
  // The handle is tested first because raw is gone if attaching freed the node. A component that
  // removed itself while attaching is not synced.
  if (self && !raw->IsRemoved()) ComponentLifecycle::Sync(*raw);
}

bool Node::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return false;
  std::unique_ptr<Component> owned = std::move(*it);
  // Erased before Destroy runs, so callbacks no longer find the component on the node. The queue
  // takes ownership first, which keeps raw usable during the call.
  components_.erase(it);
  owned->removed_ = true;
  MarkRedraw();
  Component* raw = owned.get();
  QueueComponentForFree(std::move(owned));
  TreeWalkGuard guard;
  ComponentLifecycle::Destroy(*raw);
  return true;
}

bool Node::HasComponent(const Component* component) const {
  return std::any_of(components_.begin(), components_.end(),
                     [component](const auto& c) { return c.get() == component; });
}

// ----------------------------------------------------------------------------------- transform

void Node::SetPosition(Vec2 p) {
  if (position_ == p) return;
  position_ = p;
  MarkRedraw();
}

void Node::SetScale(Vec2 s) {
  if (scale_ == s) return;
  scale_ = s;
  MarkRedraw();
}

void Node::SetRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  MarkRedraw();
}

void Node::SetSize(Vec2 s) {
  if (size_ == s) return;
  size_ = s;
  MarkRedraw();
}

void Node::SetPivot(Vec2 p) {
  if (pivot_ == p) return;
  pivot_ = p;
  MarkRedraw();
}

// Scale applies first, then rotation, then translation. With position (100, 0), rotation 90 and
// scale 2, the point (10, 0) becomes (20, 0), then (0, 20), then (100, 20). Factors that would
// change nothing are left out.
Affine Node::LocalTransform() const {
  Affine m = Affine::Translate(position_.x, position_.y);
  if (rotation_ != 0) m = m * Affine::RotateDegrees(rotation_);
  if (scale_.x != 1 || scale_.y != 1) m = m * Affine::Scale(scale_.x, scale_.y);
  return m;
}

Affine Node::ParentWorldTransform() const {
  // Directly below a camera a new world begins, so the camera node's own placement and everything
  // above it stay out of world coordinates.
  if (parent_ == nullptr || parent_->camera_ != nullptr) return {};
  return parent_->WorldTransform();
}

Affine Node::ParentDesignTransform() const {
  if (parent_ == nullptr) return {};
  // The view transform stands in for the rest of the chain, so the recursion ends at the nearest
  // camera.
  if (parent_->camera_ != nullptr) return parent_->camera_->ViewTransform();
  return parent_->DesignTransform();
}

Affine Node::WorldTransform() const {
  return ParentWorldTransform() * LocalTransform();
}

Affine Node::DesignTransform() const {
  return ParentDesignTransform() * LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) {
  // The position is stored in the parent's space. With a parent at (100, 50) scaled by 2, world
  // (120, 70) is stored as (10, 10).
  SetPosition(ParentWorldTransform().Inverse().Apply(world));
}

Camera2D* Node::WorldCamera() const {
  // Starts at the parent: a node carrying a camera itself lives in the space outside that camera.
  for (const Node* p = parent_; p != nullptr; p = p->parent_) {
    if (p->camera_ != nullptr) return p->camera_;
  }
  return nullptr;
}

Vec2 Node::DesignToWorld(Vec2 design) const {
  Camera2D* camera = WorldCamera();
  return camera != nullptr ? camera->ScreenToWorld(design) : design;
}

Vec2 Node::WorldToDesign(Vec2 world) const {
  Camera2D* camera = WorldCamera();
  return camera != nullptr ? camera->WorldToScreen(world) : world;
}

bool Node::ContainsDesignPoint(Vec2 design) const {
  if (size_.x <= 0 || size_.y <= 0) return false;
  // The point is moved into local space, so a plain box test works for a rotated node too.
  return LocalBox().Contains(DesignToLocal(design));
}

// --------------------------------------------------------------------------------------- look

void Node::SetOpacity(float opacity) {
  // std::clamp would let NaN through, and as NaN equals nothing, each later call would mark a
  // redraw. NaN becomes 0 and 1.5 becomes 1.
  opacity = std::isnan(opacity) ? 0.0f : std::clamp(opacity, 0.0f, 1.0f);
  if (opacity_ == opacity) return;
  opacity_ = opacity;
  MarkRedraw();
}

void Node::SetGrey(bool grey) {
  if (grey_ == grey) return;
  grey_ = grey;
  MarkRedraw();
}

void Node::SetDrawingOrder(std::optional<int> order) {
  if (drawingOrder_ == order) return;
  drawingOrder_ = order;
  MarkRedraw();
}

void Node::SetClipChildren(bool clip) {
  if (clipChildren_ == clip) return;
  clipChildren_ = clip;
  MarkRedraw();
}

}  // namespace engine
