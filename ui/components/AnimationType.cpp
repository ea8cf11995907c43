/*
 * Translates the two animation enums to and from their text names and tells which types count as
 * idle. Each enum has one table, used in both directions, where a name's index is the enum's
 * number. A name that is not in the table gives nullopt and a number outside it gives an empty
 * view, so callers have to handle both results.
 */
#include "ui/components/AnimationType.h"

#include <array>

namespace gb {
namespace {

// The order is the mapping: "Shake" is at index 12 because AnimationType::Shake is 12. Swapping
// two names would make stored names load as the wrong type. A name too few still compiles and
// leaves an empty last entry, so a new type needs its name here as well as a higher count.
constexpr std::array<std::string_view, kAnimationTypeCount> kTypeNames = {"PopIn",
                                                                          "FadeIn",
                                                                          "LeftIn",
                                                                          "RightIn",
                                                                          "TopIn",
                                                                          "DownIn",
                                                                          "PopOut",
                                                                          "FadeOut",
                                                                          "LeftOut",
                                                                          "RightOut",
                                                                          "TopOut",
                                                                          "DownOut",
                                                                          "Shake",
                                                                          "Jump",
                                                                          "BreathScale",
                                                                          "Floating",
                                                                          "FloatingLeftRight",
                                                                          "FloatingRightLeft",
                                                                          "Move",
                                                                          "Rotate",
                                                                          "Flash",
                                                                          "Custom"};

// "Custom" is 3 here but 21 among the animation types, so a name means something only together
// with its table.
constexpr std::array<std::string_view, 6> kPlayTypeNames = {
    "AutoPlay", "PlayOnShow", "PlayOnHide", "Custom", "PlayOnSceneShow", "PlayOnSceneHide"};

// The match is exact and case-sensitive, so "popin" finds nothing. E appears only in the result,
// so the caller has to name it.
template <typename E, std::size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

template <typename E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // The unsigned cast turns a negative value into a huge index, so the single comparison below
  // covers both ends.
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view AnimationTypeName(AnimationType type) {
  return NameOf(kTypeNames, type);
}

std::optional<AnimationType> AnimationTypeNamed(std::string_view name) {
  return Named<AnimationType>(kTypeNames, name);
}

std::string_view AnimationPlayTypeName(AnimationPlayType type) {
  return NameOf(kPlayTypeNames, type);
}

std::optional<AnimationPlayType> AnimationPlayTypeNamed(std::string_view name) {
  return Named<AnimationPlayType>(kPlayTypeNames, name);
}

// Not the same as looping: Flash repeats without end yet is not idle, while Jump is idle even when
// it plays once. A new type counts as not idle until it is listed here.
bool IsIdleAnimation(AnimationType type) {
  switch (type) {
    case AnimationType::Shake:
    case AnimationType::Jump:
    case AnimationType::BreathScale:
    case AnimationType::Floating:
    case AnimationType::FloatingLeftRight:
    case AnimationType::FloatingRightLeft:
      return true;
    default:
      return false;
  }
}

}  // namespace gb
