/*
 * Builds the action that plays a UIAnimation on a node and works out how far its slides travel.
 * BuildAnimationTrack reads the component's settings, for many types changes the node's scale,
 * opacity or position straight away, and then returns the action for the rest, so calling it has
 * an effect even if the action never runs. SideOffset measures the element in world or parent
 * space, finds the way to the screen edge through design space, and returns a change of local
 * position that the slides add to the start position.
 */
#include "ui/components/AnimationTracks.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "ui/components/ComponentTweens.h"
#include "ui/components/UIAnimation.h"

namespace gb {
namespace {

using engine::ActionPtr;
using engine::Affine;
using engine::Node;
using engine::Vec2;
namespace tw = engine::tw;

constexpr float kShakeStrength = 30;
constexpr double kShakeSeconds = 1;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kJumpHeight = 20;
constexpr float kFloatReach = 20;       // each way from the element's place
constexpr double kFloatLegSeconds = 2;  // one way

ActionPtr AfterDelay(float delay, ActionPtr action) {
  // Negated so that a NaN delay is treated like zero or less and the action comes back unwrapped.
  if (!(delay > 0)) return action;
  return tw::Sequence({tw::Delay(delay), std::move(action)});
}

// An endless repetition only makes sense when a pass takes time; a zero-length one plays once.
ActionPtr Forever(ActionPtr pass) {
  if (!(pass->Duration() > 0)) return pass;
  return tw::Repeat(std::move(pass), -1);
}

// Each leg plays forwards, then backwards, without end; a leg of no length plays once and does not
// return.
ActionPtr ThereAndBackForever(ActionPtr leg) {
  if (!(leg->Duration() > 0)) return leg;
  return tw::Yoyo(std::move(leg), -1);
}

// Leaves out the translation, because an offset is a difference between points. Under a transform
// that scales by 2 and moves by (500, 0), the offset (10, 0) becomes (20, 0), not (520, 0).
Vec2 LinearPart(const Affine& a, Vec2 v) {
  return {a.a * v.x + a.c * v.y, a.b * v.x + a.d * v.y};
}

struct Box {
  float minX, minY, maxX, maxY;
};

// The element's box as the frame sees it: world units, or the parent's space without the
// element's own scale.
Box FrameBox(const Node& node, bool worldSpace) {
  const engine::Rect r = node.LocalBox();
  const std::array<Vec2, 4> corners = {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y},
                                       Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}};
  // In the parent's space only the position counts, so an element that is rotated or scaled to 0
  // is still measured by its full upright box.
  const Affine toFrame =
      worldSpace ? node.WorldTransform() : Affine::Translate(node.Position().x, node.Position().y);
  // Starts inside out so that the first corner sets all four sides. Taking the extremes of all
  // corners keeps the box right when the world transform rotates or mirrors it.
  Box box{1e30f, 1e30f, -1e30f, -1e30f};
  for (Vec2 c : corners) {
    const Vec2 p = toFrame.Apply(c);
    box.minX = std::min(box.minX, p.x);
    box.maxX = std::max(box.maxX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.maxY = std::max(box.maxY, p.y);
  }
  return box;
}

// The reverse of FrameToDesign; both must get the same worldSpace, or the point lands in another
// frame.
Vec2 DesignToFrame(const Node& node, bool worldSpace, Vec2 design) {
  if (worldSpace) return node.DesignToWorld(design);
  return node.ParentDesignTransform().Inverse().Apply(design);
}

Vec2 FrameToDesign(const Node& node, bool worldSpace, Vec2 frame) {
  if (worldSpace) return node.WorldToDesign(frame);
  return node.ParentDesignTransform().Apply(frame);
}

}  // namespace

Vec2 SideOffset(const Node& node, ScreenSide side, bool worldSpace, bool outOfScreen) {
  const Box box = FrameBox(node, worldSpace);
  const Vec2 centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
  const Vec2 centreDesign = FrameToDesign(node, worldSpace, centre);
  const float halfW = engine::kDesignWidth / 2, halfH = engine::kDesignHeight / 2;
  auto edge = [&](Vec2 design) { return DesignToFrame(node, worldSpace, design); };
  // Never below zero: an element already past the edge still moves by its own size instead of
  // having the move shortened.
  auto beyond = [&](float way) { return outOfScreen ? std::max(0.0f, way) : 0.0f; };

  Vec2 offset;
  switch (side) {
    // With a box from -100 to 100 and the screen edge at -400, the offset is -200 - 300 = -500.
    // The box ends at -600 to -400, just out of sight.
    case ScreenSide::Left:
      offset = {-(box.maxX - box.minX) - beyond(box.minX - edge({-halfW, centreDesign.y}).x), 0};
      break;
    case ScreenSide::Right:
      offset = {(box.maxX - box.minX) + beyond(edge({halfW, centreDesign.y}).x - box.maxX), 0};
      break;
    case ScreenSide::Top:
      offset = {0, (box.maxY - box.minY) + beyond(edge({centreDesign.x, halfH}).y - box.maxY)};
      break;
    case ScreenSide::Down:
      offset = {0, -(box.maxY - box.minY) - beyond(box.minY - edge({centreDesign.x, -halfH}).y)};
      break;
  }
  if (!worldSpace) return offset;
  // The offset is in world units but is added to a local position, so the parent's scale and
  // rotation have to be undone.
  return LinearPart(node.ParentWorldTransform().Inverse(), offset);
}

ActionPtr BuildAnimationTrack(const UIAnimation& s, Node& node, AnimationType type) {
  const EaseFn ease = s.ConfiguredEase();
  const double d = s.AnimationDuration;
  // Slides and floats are placed from the component's start position, not from where the node
  // happens to stand.
  const Vec2 home = s.StartPosition();
  auto side = [&](ScreenSide where) {
    return SideOffset(node, where, s.IsWordSpace, s.IsOutOfScreen);
  };
  auto enterFrom = [&](ScreenSide where) {
    // The node moves away at once and only the tween waits, so it does not sit at its final place
    // during the delay.
    node.SetPosition(home + side(where));
    return AfterDelay(s.Delay, PositionTween(node, home, d, ease));
  };
  // Exits do not wait for Delay, unlike entrances.
  auto leaveTo = [&](ScreenSide where) { return PositionTween(node, home + side(where), d, ease); };
  // Starts one reach behind home and travels two: for (0, 1) that is from 20 below to 20 above in
  // 2 seconds, then back. The configured duration and ease play no part.
  auto floatFrom = [&](Vec2 towards) {
    node.SetPosition(home + towards * -kFloatReach);
    return ThereAndBackForever(OffsetTween(node, towards * (2 * kFloatReach), kFloatLegSeconds,
                                           NamedEase(engine::Ease::InOutQuad)));
  };
  const Vec2 target{s.TargetValue.x, s.TargetValue.y};
  const EaseFn linear = NamedEase(engine::Ease::Linear);
  const EaseFn inOutQuad = NamedEase(engine::Ease::InOutQuad);

  switch (type) {
    case AnimationType::PopIn:
      node.SetScale(0);
      return AfterDelay(s.Delay, ScaleTween(node, {1, 1}, d, ease));
    case AnimationType::FadeIn:
      node.SetOpacity(0);
      return AfterDelay(s.Delay, OpacityTween(node, 1, d, ease));
    case AnimationType::LeftIn:
      return enterFrom(ScreenSide::Left);
    case AnimationType::RightIn:
      return enterFrom(ScreenSide::Right);
    case AnimationType::TopIn:
      return enterFrom(ScreenSide::Top);
    case AnimationType::DownIn:
      return enterFrom(ScreenSide::Down);
    case AnimationType::PopOut:
      return ScaleTween(node, {0, 0}, d, ease);
    case AnimationType::FadeOut:
      node.SetOpacity(1);
      return OpacityTween(node, 0, d, ease);
    case AnimationType::LeftOut:
      return leaveTo(ScreenSide::Left);
    case AnimationType::RightOut:
      return leaveTo(ScreenSide::Right);
    case AnimationType::TopOut:
      return leaveTo(ScreenSide::Top);
    case AnimationType::DownOut:
      return leaveTo(ScreenSide::Down);
    case AnimationType::Shake:
      return Forever(tw::Sequence(
          {ShakeRotationTween(node, kShakeStrength, kShakeSeconds, kShakeVibrato, kShakeRandomness),
           tw::Delay(s.LoopInterval)}));
    case AnimationType::Jump: {
      ActionPtr hop = HopTween(node, kJumpHeight, d, ease);
      // Jump is the only type that consults IsLoop; the other repeating ones go on regardless.
      if (!s.IsLoop) return hop;
      return Forever(tw::Sequence({hop, tw::Delay(s.LoopInterval)}));
    }
    // Goes from 1 to 1.1 in 1 second, to 0.9 in 2 and back to 1 in 1, a steady 0.1 a second. Each
    // pass ends at the scale it began with, so the repeat shows no jump.
    case AnimationType::BreathScale:
      node.SetScale(1);
      return Forever(tw::Sequence({ScaleTween(node, {1.1f, 1.1f}, 1, linear),
                                   ScaleTween(node, {0.9f, 0.9f}, 2, linear),
                                   ScaleTween(node, {1, 1}, 1, linear)}));
    case AnimationType::Floating:
      return floatFrom({0, 1});
    case AnimationType::FloatingLeftRight:
      return floatFrom({1, 0});
    case AnimationType::FloatingRightLeft:
      return floatFrom({-1, 0});
    // Snapping treats TargetValue as the place to reach, otherwise it is a distance to add. From x
    // = 50 with a target of 100, the node ends at 100 or at 150. Rotate makes the same choice with
    // z.
    case AnimationType::Move:
      return AfterDelay(s.Delay, s.IsSnapping ? PositionTween(node, target, d, ease)
                                              : OffsetTween(node, target, d, ease));
    case AnimationType::Rotate:
      return AfterDelay(s.Delay, s.IsSnapping ? RotationTween(node, s.TargetValue.z, d, ease)
                                              : RotationByTween(node, s.TargetValue.z, d, ease));
    // One pass takes twice the duration plus LoopInterval, and the element is invisible during
    // that interval.
    case AnimationType::Flash:
      node.SetOpacity(0);
      return Forever(
          tw::Sequence({OpacityTween(node, 1, d, inOutQuad), OpacityTween(node, 0, d, inOutQuad),
                        tw::Delay(s.LoopInterval)}));
    case AnimationType::Custom:
      return nullptr;
  }
  // Reached only by a value that is no member of the enum.
  return nullptr;
}

}  // namespace gb
