#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/sdl/Renderer.h"

namespace {

// A canvas-sized surface drawn by the software renderer, read back pixel by pixel.
class Canvas {
 public:
  Canvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<engine::Renderer>(sdl_, nullptr, true)) {}
  ~Canvas() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void Draw(const engine::DrawList& list) {
    renderer_->Draw(list, {0, 0, 0, 255}, {0, 0, 0, 255});
    SDL_RenderFlush(sdl_);
  }
  Uint32 At(int x, int y) const {
    return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xffffff;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<engine::Renderer> renderer_;
};

// A translucent rounded panel, zoomed to awkward scales and placed off the pixel grid: inside it
// every pixel has the one blended colour (no seam drawn twice or left out), and its curved edges
// are smoothed (pixels between the panel and the background).
TEST(RoundedRectDrawing, NoSeamsAtAnyScaleAndSmoothCorners) {
  engine::SetLogToStderr(false);
  for (float scale : {0.37f, 0.5f, 0.93f, 1.13f, 2.71f}) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Rect;
    c.transform = engine::Affine::Translate(0.3f, -0.45f) * engine::Affine::Scale(scale, scale);
    c.size = {200, 120};
    c.color = {255, 255, 255, 128};
    c.cornerRadius = 24;
    Canvas canvas;
    canvas.Draw({c});
    // The panel's box in pixels (design origin at the canvas centre, y up).
    const float halfW = 100 * scale, halfH = 60 * scale, radius = 24 * scale;
    const int x0 = static_cast<int>(375.3f - halfW) + 1, x1 = static_cast<int>(375.3f + halfW) - 1;
    const int y0 = static_cast<int>(667.45f - halfH) + 1,
              y1 = static_cast<int>(667.45f + halfH) - 1;
    const Uint32 fill = canvas.At(375, 667);
    EXPECT_NE(fill, 0u) << scale;
    int wrong = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const bool inCorner = (x < x0 + radius + 1 || x > x1 - radius - 1) &&
                              (y < y0 + radius + 1 || y > y1 - radius - 1);
        if (!inCorner) wrong += canvas.At(x, y) != fill;
      }
    }
    EXPECT_EQ(wrong, 0) << "scale " << scale;
    // Around the top-left arc pixels are partly covered.
    int partial = 0;
    for (int y = y0 - 2; y < y0 + static_cast<int>(radius); ++y) {
      for (int x = x0 - 2; x < x0 + static_cast<int>(radius); ++x) {
        const Uint32 p = canvas.At(x, y);
        partial += p != 0 && p != fill;
      }
    }
    EXPECT_GT(partial, 0) << "scale " << scale;
  }
}

}  // namespace
