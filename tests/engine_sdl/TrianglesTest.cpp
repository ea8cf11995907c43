// The triangle-list command plays back through SDL's geometry path: placed by the node's
// transform, coloured per corner, faded by opacity, later triangles over earlier ones.
#include <gtest/gtest.h>

#include "engine/sdl/Renderer.h"

namespace {

class SoftwareCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(0), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    renderer_ = std::make_unique<engine::Renderer>(sdl_, nullptr, true);
  }
  void TearDown() override {
    // Goes from user to used: the engine renderer was built on sdl_, which draws into surface_.
    // The null checks matter because TearDown also runs when an ASSERT in SetUp fails halfway.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // Design point -> the pixel's colour after drawing `list` on black.
  engine::Color At(engine::Vec2 design) {
    SDL_FPoint p = renderer_->View().ToPixels(design);
    // Rows are stepped in bytes by the pitch, which may be more than width * 4. At scale 1, design
    // point (70, 200) is pixel (375 + 70, 667 - 200) = (445, 467).
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + static_cast<int>(p.y) * surface_->pitch;
    Uint32 px = reinterpret_cast<const Uint32*>(row)[static_cast<int>(p.x)];
    engine::Color c;
    SDL_GetRGBA(px, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  void Draw(const engine::DrawList& list) { renderer_->Draw(list, {0, 0, 0, 255}, {0, 0, 0, 255}); }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
};

// Builds a square around the origin from triangles a-b-d and a-d-e, which share the diagonal a-d.
// The transform alone moves it to `at`.
engine::DrawCommand Square(engine::Vec2 at, float half, engine::Color color) {
  engine::DrawCommand c;
  c.kind = engine::DrawCommand::Kind::Triangles;
  c.transform = engine::Affine::Translate(at.x, at.y);
  c.size = {1, 1};
  const engine::Vec2 a{-half, -half}, b{half, -half}, d{half, half}, e{-half, half};
  c.triangles = {{a, color}, {b, color}, {d, color}, {a, color}, {d, color}, {e, color}};
  return c;
}

// The first square covers x 50 to 150 and the second x 100 to 140, so x = 70 meets only the first,
// 120 meets both and -100 neither.
TEST_F(SoftwareCanvas, TrianglesArePlacedColouredAndLayered) {
  engine::DrawList list{Square({100, 200}, 50, {200, 40, 40, 255}),
                        Square({120, 200}, 20, {40, 200, 40, 255})};
  Draw(list);
  EXPECT_EQ(At({70, 200}), (engine::Color{200, 40, 40, 255}));
  EXPECT_EQ(At({120, 200}), (engine::Color{40, 200, 40, 255}));  // drawn later, on top
  EXPECT_EQ(At({-100, 200}), (engine::Color{0, 0, 0, 255}));
}

TEST_F(SoftwareCanvas, OpacityFadesAndLeftoverCornersAreIgnored) {
  engine::DrawCommand half = Square({0, 0}, 40, {200, 200, 200, 255});
  half.opacity = 0.5f;
  half.triangles.push_back(half.triangles.front());  // a stray corner: no triangle, no crash
  Draw({half});
  // 200 at half opacity over black is 100. The centre lies on the shared diagonal, where blending
  // both triangles would give 150 and a gap would give 0.
  const engine::Color c = At({0, 0});
  EXPECT_NEAR(c.r, 100, 2);
  engine::DrawCommand none = Square({0, 0}, 40, {200, 200, 200, 255});
  // Two corners make no triangle, so the canvas must be plain black again, without the grey of the
  // previous Draw.
  none.triangles.resize(2);
  Draw({none});
  EXPECT_EQ(At({0, 0}), (engine::Color{0, 0, 0, 255}));
}

}  // namespace
