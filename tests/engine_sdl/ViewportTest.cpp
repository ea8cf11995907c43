/*
 * Checks how Viewport::Fit scales and centres the design canvas in windows of several shapes, and
 * that ToDesign undoes ToPixels.
 */
#include <gtest/gtest.h>

#include "engine/sdl/Renderer.h"

namespace {

// Letterboxing keeps the 750 x 1334 canvas whole and centred; input maps back exactly.
TEST(Viewport, FitsAndLetterboxesAndMapsBack) {
  // The smaller of the two ratios sets the scale. For 375 x 1334 that is min(0.5, 1) = 0.5, so the
  // canvas is 667 pixels tall and the 667 left over are split into 333.5 above and below.
  const struct {
    int w, h;
    float scale, offsetX, offsetY;
  } cases[] = {{750, 1334, 1, 0, 0},
               {1500, 1334, 1, 375, 0},
               {375, 1334, 0.5f, 0, 333.5f},
               {1920, 1080, 1080.0f / 1334, (1920 - 750 * 1080.0f / 1334) / 2, 0}};
  for (const auto& c : cases) {
    auto v = engine::Viewport::Fit(c.w, c.h);
    EXPECT_NEAR(v.scale, c.scale, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(v.offsetX, c.offsetX, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(v.offsetY, c.offsetY, 1e-3) << c.w << "x" << c.h;
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{-375, 667}, engine::Vec2{120, -300}}) {
      SDL_FPoint px = v.ToPixels(p);
      engine::Vec2 back = v.ToDesign(px.x, px.y);
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
    }
  }
}

}  // namespace
