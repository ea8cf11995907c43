/*
 * Draws corner masks on demand and keeps the 256 most recently used as textures. The map finds a
 * mask by size and rounded radius, while the list orders the same keys by last use; both have to
 * change together.
 */
#include "engine/sdl/CornerMasks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMaxMasks = 256;
constexpr float kRadiusStep = 8;  // radii differing by less than 1/8 px share a mask

// How much of the pixel whose top-left is (x, y) lies inside the circle of `radius` centred at
// (radius, radius): 4 x 4 samples.
float Coverage(int x, int y, float radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4;
      const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4;
      if (px >= radius || py >= radius) {
        ++inside;  // beside the arc: the straight part of the edge
        continue;
      }
      const float dx = radius - px, dy = radius - py;
      if (dx * dx + dy * dy <= radius * radius) ++inside;
    }
  }
  return static_cast<float>(inside) / 16.0f;
}

}  // namespace

// The textures belong to the renderer, so this has to run while it still exists.
CornerMasks::~CornerMasks() {
  for (auto& [key, e] : masks_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* CornerMasks::Get(int width, int height, float radius) {
  // The radius is keyed in eighths of a pixel: 10.3 gives 82.4, rounded to 82, and the mask is
  // drawn with 82 / 8 = 10.25. Drawing from the key makes the picture independent of which radius
  // asked first.
  const Key key{width, height, static_cast<int>(std::lround(radius * kRadiusStep))};
  if (auto it = masks_.find(key); it != masks_.end()) {
    // Splicing moves the list node itself, so the iterator stored in the entry stays valid.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.texture;
  }
  SDL_Texture* texture = Make(width, height, static_cast<float>(std::get<2>(key)) / kRadiusStep);
  // A failure is not stored, so the next call tries again.
  if (!texture) return nullptr;
  ages_.push_front(key);
  masks_[key] = Entry{texture, ages_.begin()};
  // The new mask is at the front and survives. An older one is destroyed here, so callers should
  // ask again for each use and not keep the pointer.
  while (masks_.size() > kMaxMasks) {
    auto old = masks_.find(ages_.back());
    ages_.pop_back();
    SDL_DestroyTexture(old->second.texture);
    masks_.erase(old);
  }
  return texture;
}

SDL_Texture* CornerMasks::Make(int width, int height, float radius) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes and may exceed width * 4, hence the byte arithmetic.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width; ++x) {
      const auto alpha = static_cast<Uint32>(std::lround(Coverage(x, y, radius) * 255));
      row[x] = (alpha << 24) | 0xffffffu;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace engine
