#pragma once
// The timeline of each animation type. Building one also gives the element the look the
// animation starts from, at once.
#include "engine/base/Geometry.h"
#include "engine/time/Action.h"
#include "ui/components/AnimationType.h"

namespace engine {
class Node;
}

namespace gb {

class UIAnimation;

// Null for Custom: nothing moves.
engine::ActionPtr BuildAnimationTrack(const UIAnimation& settings, engine::Node& node,
                                      AnimationType type);

enum class ScreenSide { Left, Right, Top, Down };

// How far an entrance or exit moves the element towards `side`, as a change of its local position:
// its own width or height, plus the way from its edge to that screen edge when `outOfScreen`. In
// world space the element's drawn size counts; in the parent's space its box size.
engine::Vec2 SideOffset(const engine::Node& node, ScreenSide side, bool worldSpace,
                        bool outOfScreen);

}  // namespace gb
