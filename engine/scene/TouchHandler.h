#pragma once
// Base of the components that take touches. The InputRouter gives a press to the topmost node
// (drawn last) with an active touch handler whose box holds the point; moves and the release of
// that touch then go to the same node's handlers, wherever the finger is.
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

// How the keyboard's focus ring treats a pressable node (see FocusRing).
enum class FocusRole {
  Normal,
  First,     // where the ring lands when the layer it is in opens (a panel's safe choice)
  NotFirst,  // a purchase or a spend: reached by a move, never landed on by itself
  Skip,      // not reached by the ring at all (a board's pieces, played by the game's own keys)
};

struct TouchEvent {
  int touchId = 0;
  Vec2 design;          // the finger, in design space
  Vec2 world;           // the same point in the node's world (camera units below a Camera2D)
  Vec2 local;           // the same point in the node's own space (its pivot at the origin)
  Vec2 pressDesign;     // where this touch began
  Vec2 deltaDesign;     // since the previous event of this touch
  bool inside = false;  // the point is inside the node's box and any clip above it
};

class TouchHandler : public Component {
 public:
  TouchHandler* AsTouchHandler() override { return this; }

  // A handler that passes touches lets them reach whatever lies below it.
  bool PassThrough() const { return passThrough_; }
  void SetPassThrough(bool pass) { passThrough_ = pass; }
  // Per point, so a mask can let touches through its see-through hole only.
  virtual bool PassesThrough(Vec2 design) const;

  // A sideways drag that began on a node below this one becomes this handler's once the finger
  // has gone `designDistance` sideways (and more sideways than up or down): the node below hears
  // a cancel (a button does not click), this one a press where the touch began and the moves
  // from then on. 0: never (the default).
  float TakesSidewaysDragsAfter() const { return takeSidewaysAfter_; }
  void SetTakesSidewaysDragsAfter(float designDistance) { takeSidewaysAfter_ = designDistance; }

  FocusRole GetFocusRole() const { return focusRole_; }
  void SetFocusRole(FocusRole role) { focusRole_ = role; }

 protected:
  friend class InputRouter;
  virtual void OnPress(const TouchEvent& e);
  virtual void OnMove(const TouchEvent& e);
  virtual void OnRelease(const TouchEvent& e);
  // The touch ended without a release here: cancelled, or the node went inactive meanwhile.
  virtual void OnCancel();

 private:
  bool passThrough_ = false;
  float takeSidewaysAfter_ = 0;
  FocusRole focusRole_ = FocusRole::Normal;
};

}  // namespace engine
