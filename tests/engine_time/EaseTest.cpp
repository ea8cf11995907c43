/*
 * Checks the easing curves against a table of expected values, one row per curve. Each row is
 * sampled at the quarter and the middle, must hit 0 and 1 exactly at the ends, and must survive a
 * round trip through its name. Separate tests cover overshoot, input times outside 0 to 1 and
 * names that match no curve.
 */
#include "engine/time/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float at25;  // hand-computed from the textbook formulas
  float at50;
};

// Values at t = 0.25 and 0.5; every curve is also checked for exact ends.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317542f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726563f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

TEST(Ease, EveryCurveMatchesItsFormulaAndEndsExactly) {
  // A curve added to the enum without a row here stops the build instead of going untested.
  static_assert(std::size(kCases) == kEaseCount);
  for (const EaseCase& c : kCases) {
    std::string name(EaseName(c.ease));
    SCOPED_TRACE(name);
    // The ends are compared exactly, since a finished tween must land on its target. The inner
    // points get a tolerance because the table holds rounded decimals.
    EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.at25, 1e-5f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.at50, 1e-5f);
    EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseFromName(name), c.ease);
  }
}

TEST(Ease, BackCurvesLeaveTheUnitRange) {
  float outMax = 0, inMin = 0;
  // The ends are left out, as they are exactly 0 and 1. The extremes lie in between, about a tenth
  // beyond the range, so bounds of 0.05 leave room for sampling.
  for (int i = 1; i < 100; ++i) {
    float t = static_cast<float>(i) / 100.0f;
    outMax = std::max(outMax, ApplyEase(Ease::OutBack, t));
    inMin = std::min(inMin, ApplyEase(Ease::InBack, t));
  }
  EXPECT_GT(outMax, 1.05f);
  EXPECT_LT(inMin, -0.05f);
}

TEST(Ease, TimeOutsideTheUnitRangeIsHeldAndUnknownNamesAreRefused) {
  // Times are clamped before the curve is applied: -3 counts as 0 and 7 as 1.
  EXPECT_EQ(ApplyEase(Ease::OutBack, -3.0f), 0.0f);
  EXPECT_EQ(ApplyEase(Ease::InElastic, 7.0f), 1.0f);
  // Matching is case-sensitive, and a failed lookup gives an empty result, not a default curve.
  EXPECT_EQ(EaseFromName("outBack"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
