#pragma once
// The keyboard's (and the gamepad's) focus: one pressable node at a time, drawn with a ring.
//
// What it can reach is what a touch could press now: an active, interactable Button or Toggle that
// is visible, whose centre lies inside its clips and is not covered by anything that takes the
// touch there (so a panel's backdrop hides what is below it, and cards on another page are out of
// reach). Nodes whose role is Skip are never reached.
//
// The ring is hidden until a key is used, and a press of the mouse or a finger hides it again.
// When the focused node goes out of reach (a panel opened over it, it was destroyed), the ring
// goes back to the last node it was on that is in reach again (the button that opened a panel once
// the panel closes), else to the layer's safe choice: the first node with role First, else the
// first in reading order (top to bottom, left to right) that is not NotFirst, so a purchase or a
// spend is never where the ring lands by itself.
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

class Node;

class FocusRing {
 public:
  using Roots = std::function<std::vector<Node*>()>;
  explicit FocusRing(Roots roots);

  bool Shown() const { return shown_; }
  // Shows the ring where it is (or on the safe choice); false when nothing can be reached. A ring
  // shown over a panel goes again with it, unless it stays (a screen without keys of its own).
  bool Show(bool staysAfterPanel = false);
  // The mouse or a finger took over: the ring goes until a key is used again.
  void Hide();
  // Hidden while the keys play something else (a game's board); the keyboard is still in use.
  void Park();
  // A key moved the ring since the mouse or a finger last pressed.
  bool KeyboardInUse() const { return keyboard_; }

  // Moves to the nearest node that way (a unit step: {1, 0} right, {0, 1} up); false, with the
  // ring shown where it was, when there is none. In line: only nodes in the same row (or column).
  bool Move(Vec2 direction, bool inLine = false);
  // Tab (+1) and Shift+Tab (-1) in reading order. With wrap the order goes round; without, a step
  // past either end returns false and leaves the ring where it was.
  bool Step(int delta, bool wrap = true);
  // Presses the focused node as a click would; false when nothing is focused.
  bool Press();

  // The focused node, after the fallback above; null when hidden or nothing can be reached.
  Node* Focused();
  // Whether a full-canvas backdrop (a panel's or a dialog's) is up: what is below it cannot be
  // pressed, so every key of the ring is the panel's.
  bool ModalOpen() const;
  // Puts the ring on `node` (shown) when it can be reached; false otherwise.
  bool FocusOn(Node& node);

  // Catches up with what moved or closed since the last frame; marks a redraw when the ring moved.
  void Refresh();
  // The ring, drawn over everything (nothing when hidden).
  void Record(DrawList& out) const;

  // What the ring can reach now, in reading order (for tests and the tree dump).
  std::vector<Node*> Reachable() const;

 private:
  struct Target {
    Node* node;
    Rect box;  // design-space bounds
    bool first;
    bool notFirst;
  };
  std::vector<Target> Targets() const;
  const Target* Current(const std::vector<Target>& targets);
  const Target* SafeChoice(const std::vector<Target>& targets) const;
  void Land(const Target& target);
  void Reveal();

  Roots roots_;
  bool shown_ = false;
  bool keyboard_ = false;
  bool shownForPanel_ = false;
  bool bySelf_ = false;  // on the safe choice it fell back to, not moved there by a key  // shown
                         // by a panel opening, hidden again when it closes
  NodeHandle focused_;
  std::vector<NodeHandle> history_;  // earlier foci, latest last
  Rect drawnBox_;
  bool drawn_ = false;
};

}  // namespace engine
