#pragma once
// Node tweens whose easing is any function of progress, so a custom curve eases as well as a named
// ease does. Each reads the node's value when the action starts (they compose in sequences and
// replay the same way in repeats) and does nothing once the node is freed.
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/time/Action.h"
#include "engine/time/Ease.h"

namespace engine {
class Node;
}

namespace gb {

using EaseFn = std::function<float(float)>;

EaseFn NamedEase(engine::Ease ease);

engine::ActionPtr ScaleTween(engine::Node& node, engine::Vec2 to, double seconds, EaseFn ease);
engine::ActionPtr OpacityTween(engine::Node& node, float to, double seconds, EaseFn ease);
engine::ActionPtr PositionTween(engine::Node& node, engine::Vec2 to, double seconds, EaseFn ease);
engine::ActionPtr OffsetTween(engine::Node& node, engine::Vec2 by, double seconds, EaseFn ease);
engine::ActionPtr PositionXTween(engine::Node& node, float x, double seconds, EaseFn ease);
engine::ActionPtr RotationTween(engine::Node& node, float degrees, double seconds, EaseFn ease);
engine::ActionPtr RotationByTween(engine::Node& node, float degrees, double seconds, EaseFn ease);
// One hop `height` above the node's place, landing where it started.
engine::ActionPtr HopTween(engine::Node& node, float height, double seconds, EaseFn ease);
// A dying wobble about the node's starting angle: `vibrato` swings per second, each at most
// `strength` degrees and smaller than the one before, then back to the start. `randomness`
// (degrees, 0..180) shortens the swings unevenly so no two shakes look drilled.
engine::ActionPtr ShakeRotationTween(engine::Node& node, float strength, double seconds,
                                     int vibrato, float randomness);

}  // namespace gb
