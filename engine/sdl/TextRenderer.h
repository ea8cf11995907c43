#pragma once
// Turns text into textures: per-language font chains (engine/text), HarfBuzz shaping through
// SDL_ttf, runs split by the face that has each character, the text fitted into its box
// (engine/text TextFit), and a cache of the rendered results (rendered white; the renderer tints).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/scene/DrawList.h"
#include "engine/sdl/RasterDiskCache.h"
#include "engine/text/FontChoice.h"
#include "engine/text/TextFit.h"

namespace engine {

struct RenderedText {
  SDL_Texture* texture = nullptr;  // owned by the cache
  int width = 0, height = 0;       // pixels
};

class TextRenderer {
 public:
  // `renderer` may be null for a renderer that only lays text out (Fit).
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // `pixelSize`: the font's pixel height at the style's size; `wrapWidth`: pixels (0 = no
  // wrapping), used when the style has no box. With a box (design units, scaled like the size)
  // the text is fitted into it.
  RenderedText Render(const TextStyle& style, int pixelSize, int wrapWidth);
  // Pixel size of the text without making a texture.
  SDL_Point Measure(const TextStyle& style, int pixelSize, int wrapWidth);
  // The lines and size Render draws.
  FittedText Fit(const TextStyle& style, int pixelSize, int wrapWidth);

  void Clear();
  // While on, rendered texts are also read from and kept in the on-disk picture cache: the
  // renderer turns it on for the first frame only, whose texts are the same at every start (a
  // later frame's, scores and zooms, would only fill the disk).
  void KeepOnDisk(bool keep) { keepOnDisk_ = keep; }
  // Frames drawn, as the texture cache counts them: texts not drawn since one can be let go.
  void NextFrame() { ++frame_; }
  std::uint64_t Frame() const { return frame_; }
  void ForgetUnusedSince(std::uint64_t since);
  std::size_t CachedTexts() const { return cache_.size(); }

 private:
  struct Run {
    int face;
    std::u32string text;
  };
  using Line = std::vector<Run>;
  class Measurer;

  TTF_Font* FontFor(const FontFace& face, int pixelSize);
  TTF_Font* MeasuringFontFor(const FontFace& face, int pixelSize);
  static Line ToRuns(const std::vector<FontFace>& chain, std::u32string_view text);
  int LineWidth(const std::vector<FontFace>& chain, const Line& line, int pixelSize);
  int MeasuredWidth(const std::vector<FontFace>& chain, std::u32string_view text, int pixelSize);
  SDL_Surface* Compose(const TextStyle& style, const std::vector<Line>& lines, int pixelSize);
  SDL_Surface* Make(const TextStyle& style, int pixelSize, int wrapWidth,
                    const std::vector<FontFace>& chain);
  // What a chain's faces are (file, size, date) and the shaper's version, for the disk key.
  const std::string& ChainStamp(const std::vector<FontFace>& chain);

  SDL_Renderer* renderer_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  // One font per face for measuring, resized as needed, so fitting does not open a face per size.
  std::map<std::pair<std::string, int>, std::pair<TTF_Font*, int>> measuring_;
  struct CacheEntry {
    RenderedText text;
    std::list<std::string>::iterator age;
    std::uint64_t used = 0;
  };
  std::unordered_map<std::string, CacheEntry> cache_;
  // Fitting measures the same pieces again and again (each trial width and size re-wraps the
  // text), and each measure shapes them anew: widths are remembered per chain, size and text.
  std::unordered_map<std::u32string, int> widths_;
  RasterDiskCache disk_;
  bool keepOnDisk_ = false;
  std::map<const std::vector<FontFace>*, std::string> stamps_;
  std::list<std::string> ages_;  // most recent first
  std::uint64_t frame_ = 1;
};

}  // namespace engine
