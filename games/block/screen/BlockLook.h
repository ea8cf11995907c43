#pragma once
// Where the block puzzle's pictures are and how big its world is on screen.
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace gb::block {

// A picture of module "Tetris" by its path below Sprites ("Block/1_1"), as a Sprite draws it.
inline std::string SpritePath(std::string_view name) {
  return "BuildOut/Tetris/Sprites/" + std::string(name);
}

inline constexpr std::string_view kEmptyCellSprite = "Block/0";

// "Block/<colour>_<face>": faces 1 (rest), 2 (joy), 5 (worried).
inline std::string BlockFace(std::string_view blockId, int face) {
  return "Block/" + std::string(blockId) + "_" + std::to_string(face);
}
// "Block/<colour>_<set>_<frame>": the four frames of expression set 3 or 4.
inline std::string BlockFrame(std::string_view blockId, int set, int frame) {
  return BlockFace(blockId, set) + "_" + std::to_string(frame);
}

// The board's world: one unit per cell, the board's middle slightly above the canvas middle so
// the tray and the prop buttons fit below it.
inline constexpr float kDesignUnitsPerCell = 68.0f;
inline constexpr float kCameraOrthographicSize = (engine::kDesignHeight / 2) / kDesignUnitsPerCell;
inline constexpr engine::Vec2 kCameraPosition{4.5f, 4.5f - 20.0f / kDesignUnitsPerCell};

// Sorting orders of blocks (and of their shapes among the tray's children).
inline constexpr int kPlacedOrder = 1;
inline constexpr int kWaitingOrder = 2;
inline constexpr int kDraggedOrder = 4;
// A shape held from the keys floats this far (in cells) above where it would land, as a dragged
// one rides above the finger, so the shadow under it shows the cells it will take.
inline constexpr float kKeyHeldLift = 0.45f;
inline constexpr int kGuideDraggedOrder = 10001;

// A shape flies back to its slot this fast after a failed drop.
inline constexpr double kReturnFlightSeconds = 0.2;

}  // namespace gb::block
