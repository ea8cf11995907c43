#pragma once
// Anti-aliased quarter circles for rounded rectangles: white pictures whose alpha is how much of
// each pixel the rounded corner covers, drawn tinted. A rounded rectangle is drawn as these four
// corners plus plain rectangles, all on whole pixels and none overlapping, so translucent panels
// show no seams at any size.
#include <SDL.h>

#include <list>
#include <map>
#include <tuple>

namespace engine {

class CornerMasks {
 public:
  explicit CornerMasks(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~CornerMasks();
  CornerMasks(const CornerMasks&) = delete;
  CornerMasks& operator=(const CornerMasks&) = delete;

  // The top-left corner block of `width` x `height` pixels of a rounded rectangle whose corner
  // radius is `radius` pixels (other corners: the same picture mirrored).
  SDL_Texture* Get(int width, int height, float radius);

 private:
  using Key = std::tuple<int, int, int>;
  struct Entry {
    SDL_Texture* texture;
    std::list<Key>::iterator age;
  };
  SDL_Texture* Make(int width, int height, float radius);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> masks_;
  std::list<Key> ages_;  // most recent first
};

}  // namespace engine
