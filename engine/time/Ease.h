#pragma once
// Named easing curves over normalised time.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// t is held in [0, 1]; f(0) = 0 and f(1) = 1 exactly. Back and elastic curves leave [0, 1] between.
float ApplyEase(Ease e, float t);
// "Linear", "InOutQuad", "OutBack", ... (exact, case-sensitive).
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease e);

}  // namespace engine
