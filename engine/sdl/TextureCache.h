#pragma once
// Pictures by resource path: SVG rasterised at the size it is drawn (kept at the largest size asked
// for, so a growing sprite re-rasterises rarely), PNG loaded once; greyed variants made on demand.
#include <SDL.h>

#include <map>
#include <string>

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the picture is missing or unreadable (logged once per path).
  SDL_Texture* Get(const std::string& logicalPath, int pixelWidth, int pixelHeight, bool grey);
  void Clear();
  // Pictures decoded or rasterised so far (a miss costs one).
  std::size_t RasterCount() const { return rasterCount_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;   // what the rasteriser made (it keeps the aspect ratio)
    int askedW = 0, askedH = 0;  // the bucketed size it was asked for
    bool vector = false;
  };
  SDL_Surface* LoadSurface(const std::string& file, bool vector, int w, int h);
  SDL_Texture* MakeTexture(SDL_Surface* surface, bool grey);

  SDL_Renderer* renderer_;
  std::map<std::pair<std::string, bool>, Entry> entries_;
  std::map<std::string, bool> missing_;
  std::size_t rasterCount_ = 0;
};

}  // namespace engine
