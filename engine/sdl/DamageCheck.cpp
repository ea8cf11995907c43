/*
 * Draws the same list a second time, in full, with a software renderer over an in-memory surface,
 * then reads back what the window's renderer holds and compares the two. The surface, its SDL
 * renderer and the Renderer on top are built at the first comparison and rebuilt when the output
 * size changes. Two counters run along, and the destructor logs them.
 */
#include "engine/sdl/DamageCheck.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/sdl/Renderer.h"

namespace engine {

DamageCheck::DamageCheck(SDL_Renderer* window, Renderer& shown) : window_(window), shown_(shown) {}

DamageCheck::~DamageCheck() {
  LogInfo("damage check: " + std::to_string(frames_) + " frames compared, " +
          std::to_string(differing_) + " differed");
  // Teardown runs from the top down: reference_ was built on sdl_, and sdl_ draws into surface_.
  reference_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void DamageCheck::Compare(const DrawList& list, Color background, Color letterbox) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_, &w, &h);
  if (!surface_ || surface_->w != w || surface_->h != h) {
    reference_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) return;
    reference_ = std::make_unique<Renderer>(sdl_, nullptr, true);
    reference_->SetAlwaysRepaintAll(true);
  }
  reference_->Draw(list, background, letterbox);
  SDL_RenderFlush(sdl_);

  // This buffer is packed at w * 4 bytes per row, while surface_ may pad its rows and is therefore
  // stepped by its pitch.
  std::vector<Uint32> shown(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  if (!shown_.ReadPixels(nullptr, SDL_PIXELFORMAT_RGB888, shown.data(), w * 4)) return;
  ++frames_;
  long pixels = 0;
  SDL_Rect where{w, h, 0, 0};  // first and last differing pixel, as a box
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                      y * surface_->pitch);
    for (int x = 0; x < w; ++x) {
      // RGB888 leaves the top byte unused, so it is masked out on both sides.
      if ((row[x] & 0xffffff) == (shown[static_cast<std::size_t>(y * w + x)] & 0xffffff)) continue;
      ++pixels;
      const SDL_Rect at{x, y, 1, 1};
      if (pixels == 1) where = at;
      SDL_UnionRect(&where, &at, &where);
    }
  }
  if (pixels == 0) return;
  ++differing_;
  if (differing_ <= 5)
    LogError("damage check: frame " + std::to_string(frames_) + " differs in " +
             std::to_string(pixels) + " pixels, within " + std::to_string(where.w) + "x" +
             std::to_string(where.h) + " at " + std::to_string(where.x) + "," +
             std::to_string(where.y));
}

}  // namespace engine
