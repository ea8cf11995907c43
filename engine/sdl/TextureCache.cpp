#include "engine/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"

namespace engine {
namespace {

constexpr int kMaxRaster = 2048;

int Bucket(int pixels) {
  // Round up with headroom so slow growth (a pop tween) does not re-rasterise every frame.
  int size = std::clamp(static_cast<int>(std::ceil(pixels * 1.25 / 16.0)) * 16, 16, kMaxRaster);
  return size;
}

void Desaturate(SDL_Surface* s) {
  SDL_LockSurface(s);
  auto* pixels = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(pixels + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      auto l = static_cast<Uint8>(0.299 * r + 0.587 * g + 0.114 * b);
      row[x] = SDL_MapRGBA(s->format, l, l, l, a);
    }
  }
  SDL_UnlockSurface(s);
}

}  // namespace

void TextureCache::Clear() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

SDL_Surface* TextureCache::LoadSurface(const std::string& file, bool vector, int w, int h) {
  if (!vector) return IMG_Load(file.c_str());
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface, bool grey) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!rgba) return nullptr;
  if (grey) Desaturate(rgba);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, rgba);
  SDL_FreeSurface(rgba);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

SDL_Texture* TextureCache::Get(const std::string& logicalPath, int pixelWidth, int pixelHeight,
                               bool grey) {
  auto key = std::make_pair(logicalPath, grey);
  auto it = entries_.find(key);
  const int wantW = Bucket(pixelWidth), wantH = Bucket(pixelHeight);
  // Compared with what was asked, not with what came out: a picture whose aspect ratio differs
  // from the box comes out smaller on one side and would otherwise miss on every frame.
  if (it != entries_.end() && (!it->second.vector || (it->second.askedW >= wantW / 1.25 &&
                                                      it->second.askedH >= wantH / 1.25))) {
    return it->second.texture;
  }
  if (missing_.count(logicalPath)) return nullptr;

  auto file = ResolveResource(logicalPath, {".svg", ".png"});
  if (file.empty()) {
    LogError("picture not found: " + logicalPath);
    missing_[logicalPath] = true;
    return nullptr;
  }
  const bool vector = file.extension() == ".svg";
  int w = wantW, h = wantH;
  if (it != entries_.end()) {
    w = std::max(w, it->second.askedW);
    h = std::max(h, it->second.askedH);
  }
  SDL_Surface* surface = LoadSurface(file.string(), vector, w, h);
  ++rasterCount_;
  if (!surface) {
    LogError("cannot read picture " + file.string() + ": " + IMG_GetError());
    missing_[logicalPath] = true;
    return nullptr;
  }
  SDL_Texture* texture = MakeTexture(surface, grey);
  Entry e{texture, surface->w, surface->h, w, h, vector};
  SDL_FreeSurface(surface);
  if (!texture) return it != entries_.end() ? it->second.texture : nullptr;
  if (it != entries_.end()) SDL_DestroyTexture(it->second.texture);
  entries_[key] = e;
  return texture;
}

}  // namespace engine
