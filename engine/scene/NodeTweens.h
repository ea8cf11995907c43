#pragma once
// Node animations on the tween manager. Each builder returns an action that reads the node's
// starting value when it starts (so it composes in sequences) and does nothing once the node is
// freed. RunTween runs an action owned by the node: it dies with the node.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/time/Action.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenManager.h"

namespace engine {

class Node;

ActionPtr MoveTo(Node& node, Vec2 to, double seconds, Ease ease = Ease::Linear);
ActionPtr MoveBy(Node& node, Vec2 by, double seconds, Ease ease = Ease::Linear);
ActionPtr ScaleTo(Node& node, Vec2 to, double seconds, Ease ease = Ease::Linear);
ActionPtr ScaleTo(Node& node, float to, double seconds, Ease ease = Ease::Linear);
ActionPtr FadeTo(Node& node, float opacity, double seconds, Ease ease = Ease::Linear);
ActionPtr RotateTo(Node& node, float degrees, double seconds, Ease ease = Ease::Linear);
// `jumps` hops from the current position to `to`, each rising `height` above the straight line.
ActionPtr JumpTo(Node& node, Vec2 to, float height, int jumps, double seconds,
                 Ease ease = Ease::Linear);
ActionPtr SizeTo(Node& node, Vec2 to, double seconds, Ease ease = Ease::Linear);

// On MainTweens(), owned by the node (killed when it is destroyed; 0 for a destroyed node).
TweenId RunTween(Node& node, ActionPtr action, std::string group = {}, bool realTime = false);

}  // namespace engine
