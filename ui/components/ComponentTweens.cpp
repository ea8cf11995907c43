/*
 * Builds node tweens that all go through one helper: a linear 0-to-1 action whose progress passes
 * through the caller's ease and then into a small shape function that writes one property. The
 * start value is sampled when the action begins, not when the tween is built, so a tween placed
 * later in a sequence starts from where the earlier ones left the node. The node is held by handle
 * and looked up again at each step, so an action may outlive it.
 */
#include "ui/components/ComponentTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace gb {
namespace {

using engine::ActionPtr;
using engine::Node;
using engine::Vec2;

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// Progress 0..1 drives `shape(start, easedProgress)`; the start is read when the action starts.
template <typename T, typename Get, typename Shape>
ActionPtr Blend(Node& node, double seconds, EaseFn ease, Get get, Shape shape) {
  engine::NodeHandle handle = node.Handle();
  // Shared because `from` and `apply` are separate closures, copied into std::function: the start
  // that one writes must be the start that the other reads.
  auto start = std::make_shared<T>();
  auto from = [handle, start, get]() {
    if (Node* n = handle.Get()) *start = get(*n);
    return 0.0f;
  };
  auto apply = [handle, start, shape, ease](float p) {
    // An empty ease means linear. The eased value is not clamped here, so an overshooting curve
    // carries the shape past its target for a while.
    if (Node* n = handle.Get()) shape(*n, *start, ease ? ease(p) : p);
  };
  return engine::tw::ValueFrom(std::function<float()>(from), 1.0f, seconds,
                               std::function<void(float)>(apply), engine::Ease::Linear);
}

Vec2 PositionOf(const Node& n) {
  return n.Position();
}

}  // namespace

EaseFn NamedEase(engine::Ease ease) {
  return [ease](float t) { return engine::ApplyEase(ease, t); };
}

ActionPtr ScaleTween(Node& node, Vec2 to, double seconds, EaseFn ease) {
  return Blend<Vec2>(
      node, seconds, std::move(ease), [](const Node& n) { return n.Scale(); },
      [to](Node& n, Vec2 start, float e) { n.SetScale(Lerp(start, to, e)); });
}

ActionPtr OpacityTween(Node& node, float to, double seconds, EaseFn ease) {
  return Blend<float>(
      node, seconds, std::move(ease), [](const Node& n) { return n.Opacity(); },
      [to](Node& n, float start, float e) {
        // An overshooting ease gives e above 1: from 0 to 1 at e = 1.1 the blend is 1.1, cut to 1
        // here.
        n.SetOpacity(std::clamp(Lerp(start, to, e), 0.f, 1.f));
      });
}

ActionPtr PositionTween(Node& node, Vec2 to, double seconds, EaseFn ease) {
  return Blend<Vec2>(node, seconds, std::move(ease), PositionOf,
                     [to](Node& n, Vec2 start, float e) { n.SetPosition(Lerp(start, to, e)); });
}

ActionPtr OffsetTween(Node& node, Vec2 by, double seconds, EaseFn ease) {
  return Blend<Vec2>(node, seconds, std::move(ease), PositionOf,
                     [by](Node& n, Vec2 start, float e) { n.SetPosition(start + by * e); });
}

ActionPtr PositionXTween(Node& node, float x, double seconds, EaseFn ease) {
  return Blend<float>(
      node, seconds, std::move(ease), [](const Node& n) { return n.Position().x; },
      [x](Node& n, float start, float e) {
        // y is read afresh at each step instead of being kept from the start, so another tween can
        // move the node vertically at the same time.
        n.SetPosition({Lerp(start, x, e), n.Position().y});
      });
}

ActionPtr RotationTween(Node& node, float degrees, double seconds, EaseFn ease) {
  return Blend<float>(
      node, seconds, std::move(ease), [](const Node& n) { return n.Rotation(); },
      [degrees](Node& n, float start, float e) { n.SetRotation(Lerp(start, degrees, e)); });
}

ActionPtr RotationByTween(Node& node, float degrees, double seconds, EaseFn ease) {
  return Blend<float>(
      node, seconds, std::move(ease), [](const Node& n) { return n.Rotation(); },
      [degrees](Node& n, float start, float e) { n.SetRotation(start + degrees * e); });
}

ActionPtr HopTween(Node& node, float height, double seconds, EaseFn ease) {
  return Blend<Vec2>(node, seconds, std::move(ease), PositionOf,
                     [height](Node& n, Vec2 start, float e) {
                       // 4e(1 - e) is 0 at both ends and 1 at e = 0.5: a height of 20 gives a lift
                       // of 15 at e = 0.25 and 20 halfway. Landing on the start needs an ease that
                       // ends at 1. Both coordinates are written, so a sideways move running
                       // alongside would be overwritten.
                       n.SetPosition({start.x, start.y + 4 * height * e * (1 - e)});
                     });
}

ActionPtr ShakeRotationTween(Node& node, float strength, double seconds, int vibrato,
                             float randomness) {
  // At least one swing, since the count is a divisor below: vibrato 10 over 0.5 s gives 5. With a
  // single swing the loop is skipped and the node stays at rest.
  const int swings = std::max(1, static_cast<int>(std::lround(vibrato * seconds)));
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  // Angles at the swing points 0, 1/swings, ..., 1: rest at both ends.
  std::vector<float> at(static_cast<std::size_t>(swings) + 1, 0.0f);
  // The angles are drawn once, while the tween is built, so running the same action again repeats
  // the same wobble.
  for (int k = 1; k < swings; ++k) {
    // With 5 swings the fades for k = 1 to 4 are 1, 0.8, 0.6 and 0.4.
    const float fade = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings);
    const double tilt = MainRng().Real(-spread, spread) * 3.14159265358979 / 180.0;
    // A tilt beyond 90 degrees has a negative cosine. Cutting it to 0 leaves that swing flat,
    // where a negative reach would flip its side and break the alternation.
    const float reach = std::max(0.0f, static_cast<float>(std::cos(tilt)));
    at[static_cast<std::size_t>(k)] = (k % 2 == 1 ? 1.0f : -1.0f) * strength * fade * reach;
  }
  return Blend<float>(
      node, seconds, nullptr, [](const Node& n) { return n.Rotation(); },
      [at, swings](Node& n, float start, float p) {
        const float place = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(swings);
        // At p = 1 the place equals `swings`, the last point, which has no successor. Capping i at
        // size - 2 makes local 1 there and yields that last angle, 0. With 5 swings, p = 0.5 gives
        // place 2.5, halfway between at[2] and at[3].
        const auto i = std::min(static_cast<std::size_t>(place), at.size() - 2);
        const float local = place - static_cast<float>(i);
        n.SetRotation(start + Lerp(at[i], at[i + 1], local));
      });
}

}  // namespace gb
