#pragma once
// What a UIAnimation plays and what starts it. The numbers are stored in templates, so they never
// change.
#include <optional>
#include <string_view>

namespace gb {

enum class AnimationType {
  PopIn = 0,
  FadeIn = 1,
  LeftIn = 2,
  RightIn = 3,
  TopIn = 4,
  DownIn = 5,
  PopOut = 6,
  FadeOut = 7,
  LeftOut = 8,
  RightOut = 9,
  TopOut = 10,
  DownOut = 11,
  Shake = 12,
  Jump = 13,
  BreathScale = 14,
  Floating = 15,
  FloatingLeftRight = 16,
  FloatingRightLeft = 17,
  Move = 18,
  Rotate = 19,
  Flash = 20,
  Custom = 21,
};

inline constexpr int kAnimationTypeCount = 22;

// Only AutoPlay starts by itself; the others wait for whoever shows or hides the element.
enum class AnimationPlayType {
  AutoPlay = 0,
  PlayOnShow = 1,
  PlayOnHide = 2,
  Custom = 3,
  PlayOnSceneShow = 4,
  PlayOnSceneHide = 5,
};

std::string_view AnimationTypeName(AnimationType type);
std::optional<AnimationType> AnimationTypeNamed(std::string_view name);
std::string_view AnimationPlayTypeName(AnimationPlayType type);
std::optional<AnimationPlayType> AnimationPlayTypeNamed(std::string_view name);

// The endless kinds that keep an element alive on screen; they show the element's effect.
bool IsIdleAnimation(AnimationType type);

}  // namespace gb
