#pragma once
// Keyboard play of the block puzzle: 1, 2, 3 (or Tab, or a pad's shoulders, in turn) pick a
// waiting shape and hold it over the board with its shadow; the arrows move it a cell at a time;
// Enter or Space drops it where its shadow shows; Escape puts it back in the tray. R, H and A open
// the refresh, hammer and add props (their windows' buttons are the focus ring's); with the hammer
// or the add prop armed the arrows move a cell cursor and Enter uses the prop on that cell.
#include <string_view>

#include "engine/scene/NodeHandle.h"
#include "games/block/rules/Cell.h"

namespace gb {
class ShapeItemCtrl;
}

namespace gb::block {

class BlockKeys {
 public:
  // True when the key was the game's. Escape goes to PutBackHeld.
  bool OnKey(std::string_view key);
  // Puts a shape held from the keyboard back in its slot; false when none was held.
  bool PutBackHeld();
  // The shape held by the keyboard, or null.
  ShapeItemCtrl* Held() const;

 private:
  bool PickSlot(int slot);
  bool PickNext(int way);  // +1 the next waiting shape, -1 the one before
  bool Hold(ShapeItemCtrl& shape);
  void Move(Cell by);
  bool Drop();
  void PutBack();
  bool PropKey(std::string_view key);
  bool ArmedKey(std::string_view key);
  void ShowCursor();

  int heldId_ = 0;
  Cell anchor_{4, 4};
  Cell cursor_{4, 4};
  engine::NodeHandle cursorNode_;
};

}  // namespace gb::block
