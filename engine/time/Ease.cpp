/*
 * Maps linear progress to eased progress and converts curves to and from their names. ApplyEase
 * settles both ends and NaN itself, then passes what lies strictly between 0 and 1 to Interior,
 * which evaluates the formula in double precision. The name lookups work by position in kNames, so
 * the table and the enum must share one order.
 */
#include "engine/time/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
// The elastic curves feed t * 10 to the sine, so one full wave spans 3 / 10 = 0.3 of the run; the
// in-out curve feeds 20 * t, giving 4.5 / 20 = 0.225.
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Indexed by the enum's numeric value in both directions: a curve added or moved in Ease needs the
// same change here, or names resolve to other curves.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InQuad",    "OutQuad",    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",  "InOutQuint", "InSine",
    "OutSine",   "InOutSine", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",    "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce", "InOutBounce"};

// Four arcs of one parabola, shifted so that neighbours meet at 1. The first ends at 7.5625 * (1 /
// 2.75)^2 = 1; the second bottoms out at 0.75, and its half-width of 0.5 / 2.75 adds 0.25, which
// is 1 again.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double Power(double t, int n) {
  double r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In-out of a power curve: the in-curve on the first half, its mirror on the second.
double InOutPower(double t, int power) {
  // The factor makes the halves meet: for power 3 at t = 0.5 this is 4 * 0.125 = 0.5, and the
  // second half gives 1 - 1 / 2.
  if (t < 0.5) return Power(2, power - 1) * Power(t, power);
  return 1 - Power(-2 * t + 2, power) / 2;
}

double Interior(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - Power(1 - t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return 1 - Power(1 - t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return 1 - Power(1 - t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
      return std::pow(2.0, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    // The back curves leave the range 0 to 1: at t = 0.5 this one is 0.3377 - 0.4254 = -0.0877, so
    // callers must cope with values beyond the ends.
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5
                 ? std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                 : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic:
      return -std::pow(2.0, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
    case Ease::OutElastic:
      return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
    case Ease::InOutElastic:
      return t < 0.5
                 ? -(std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                 : std::pow(2.0, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut) / 2 +
                       1;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // At t = 0.25 the first half gives (1 - OutBounce(0.5)) / 2 = (1 - 0.765625) / 2 =
      // 0.1171875.
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace

float ApplyEase(Ease e, float t) {
  // The ends are exact so a finished tween lands on its target value (the exponential curves
  // would otherwise stop a hair short).
  if (!(t > 0)) return 0.0f;  // also NaN
  if (t >= 1) return 1.0f;
  return static_cast<float>(Interior(e, t));
}

// The match is exact and case-sensitive; an unknown name gives nullopt, which leaves the fallback
// to the caller.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view EaseName(Ease e) {
  auto i = static_cast<std::size_t>(e);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
