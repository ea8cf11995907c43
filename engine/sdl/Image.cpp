/*
 * Decodes a picture file into a plain vector of 32-bit pixels that outlives the SDL surfaces, and
 * hands out single pixels as Color.
 */
#include "engine/sdl/Image.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/sdl/ImageLibrary.h"

namespace engine {

Color PixelImage::At(int x, int y) const {
  // Coordinates outside the picture give transparent black instead of reading past the vector.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  std::uint32_t p = argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)];
  // Alpha sits in the top byte: 0x80FF0000 gives red 255 and alpha 128.
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

std::optional<PixelImage> ReadImage(const std::string& path) {
  SDL_Surface* loaded = image::Load(path.c_str());
  if (!loaded) {
    LogError("cannot read image " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  PixelImage img;
  img.width = s->w;
  img.height = s->h;
  img.argb.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // SDL may pad rows, so each starts at y * pitch bytes, while the copy is packed at width
    // pixels per row.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    std::copy(row, row + s->w, img.argb.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return img;
}

}  // namespace engine
