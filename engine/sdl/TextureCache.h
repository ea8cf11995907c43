#pragma once
// Pictures by resource path: SVG rasterised at the size it is drawn (kept at the largest size asked
// for, so a growing sprite re-rasterises rarely), PNG loaded once; greyed variants made on demand.
// GetExact gives the picture scaled to exactly the pixel size it is drawn at (made once per size,
// the least recently used dropped past a memory budget): drawn 1:1, a picture costs a plain copy
// and its pixels do not depend on which part of it a frame repaints. A picture drawn at the size it
// was made keeps one copy of its pixels, the texture: the made picture is let go and read again
// (from the on-disk cache) only if another size or a scaled drawing asks for it.
#include <SDL.h>

#include "engine/sdl/RasterDiskCache.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the picture is missing or unreadable (logged once per path).
  SDL_Texture* Get(const std::string& logicalPath, int pixelWidth, int pixelHeight, bool grey);
  // The picture at exactly `pixelWidth` x `pixelHeight` (stretched to it, as drawing would). An
  // opaque picture's texture does not blend (SDL_BLENDMODE_NONE).
  SDL_Texture* GetExact(const std::string& logicalPath, int pixelWidth, int pixelHeight, bool grey);
  void Clear();
  // Counts the frames drawn, so pictures know when they were last used.
  void NextFrame() { ++frame_; }
  std::uint64_t Frame() const { return frame_; }
  // Lets go of every picture not used since frame `since` (a screen left behind).
  void ForgetUnusedSince(std::uint64_t since);
  // Pictures decoded or rasterised so far (a miss costs one).
  std::size_t RasterCount() const { return rasterCount_; }

 private:
  struct Entry {
    SDL_Surface* surface = nullptr;  // ARGB8888, greyed if asked
    SDL_Texture* texture = nullptr;  // made from the surface when first drawn unscaled-free
    int width = 0, height = 0;       // what the rasteriser made (it keeps the aspect ratio)
    int askedW = 0, askedH = 0;      // the size it was made for (with headroom once it grew)
    bool vector = false;
    bool opaque = false;     // every pixel's alpha is full
    std::uint64_t used = 0;  // the frame it was last asked for in
  };
  struct Exact {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t used = 0;
    std::list<std::tuple<std::string, bool, int, int>>::iterator age;
  };
  using ExactKey = std::tuple<std::string, bool, int, int>;

  static bool Covers(const Entry& e, int pixelWidth, int pixelHeight);
  Entry* Source(const std::string& logicalPath, int pixelWidth, int pixelHeight, bool grey);
  SDL_Surface* LoadSurface(const std::string& file, bool vector, int w, int h);
  SDL_Texture* MakeTexture(SDL_Surface* surface, bool opaque);
  SDL_Texture* MakeScaledTexture(SDL_Surface* source, bool opaque, int w, int h);
  void DropExact(const std::string& logicalPath, bool grey);
  void DestroyExact(std::map<std::tuple<std::string, bool, int, int>, Exact>::iterator it);
  void TrimExact();

  SDL_Renderer* renderer_;
  RasterDiskCache disk_;
  std::map<std::pair<std::string, bool>, Entry> entries_;
  std::map<ExactKey, Exact> exact_;
  std::list<ExactKey> exactAges_;  // most recent first
  std::size_t exactBytes_ = 0;
  std::map<std::string, bool> missing_;
  std::size_t rasterCount_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
