#pragma once
// Base of the shared panels (shop, coins received, question boxes, settings, languages, ...): the
// controller on a panel's root node. Open panels form a stack, so the desktop's Escape closes the
// one on top; a panel opens with the box's window motion (backdrop fade, content scale from 0.8).
//
// Template shape every panel follows: a full-screen child "Mask" (the backdrop, which swallows
// touches) and a child "Content" holding the card and its controls.
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace gb {

class ShellPanel : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ShellPanel"; }
  // Removes the panel (its node is destroyed); what a close button or Escape does.
  virtual void ClosePanel();
  // What Escape does: close, unless the panel is the only way on (then it does what that way does).
  virtual void OnEscape() { ClosePanel(); }
  // The panel on top, or null.
  static ShellPanel* Top();
  // Escape on the panel on top, else closes the UI manager's top window; false when neither is
  // open.
  static bool CloseTop();
  static std::size_t OpenCount() { return Stack().size(); }
  // Whether an open panel covers the board (the UI manager's settings-open flag follows these).
  static bool AnyCovering();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Runs once the panel's node is in the tree, before it is first shown.
  virtual void OnOpen() {}
  // Binding helpers: the node, label or button at `path` below the panel; null (with an error
  // line naming the panel) when missing.
  engine::Node* Child(std::string_view path) const;
  engine::Label* LabelAt(std::string_view path) const;
  engine::Button* ButtonAt(std::string_view path) const;
  void PlayOpenMotion();
  // A covering panel sets the UI manager's settings-open flag while it is open; the flag is
  // cleared when the last covering panel closes.
  bool covers = false;

 private:
  static std::vector<ShellPanel*>& Stack();
  bool opened_ = false;
};

}  // namespace gb
