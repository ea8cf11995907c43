#pragma once
// Plays a DrawList back on an SDL renderer: design space (750 x 1334, origin centre, y up) is
// scaled to fit the output and letterboxed.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/scene/DrawList.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/sdl/TextureCache.h"

namespace engine {

// Design space <-> output pixels.
struct Viewport {
  float scale = 1, offsetX = 0, offsetY = 0;
  static Viewport Fit(int pixelWidth, int pixelHeight);
  SDL_FPoint ToPixels(Vec2 design) const;
  Vec2 ToDesign(float px, float py) const;
  SDL_Rect CanvasRect() const;  // the letterboxed canvas in pixels
};

// The canvas is kept between frames: the window's own surface under the software renderer, a
// target texture under an accelerated one. Each Draw repaints only the rectangles where the new
// list differs from the one drawn before (see Damage.h), and Present sends only those.
class Renderer {
 public:
  // `windowSurface`: the software renderer draws straight into `window`'s surface.
  Renderer(SDL_Renderer* sdl, SDL_Window* window, bool windowSurface);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Brings the canvas up to `list`. False when nothing changed (there is nothing to present).
  bool Draw(const DrawList& list, Color background, Color letterbox);
  // Shows what the last Draw changed.
  void Present();
  // The next Draw repaints everything (the window was exposed or resized).
  void Invalidate() { repaintAll_ = true; }
  // Every Draw repaints the whole canvas: the reference the partial repaints are checked against.
  void SetAlwaysRepaintAll(bool all) { alwaysRepaintAll_ = all; }
  // Pixels of the kept canvas (screenshots, checks); `area` null: all of it.
  bool ReadPixels(const SDL_Rect* area, Uint32 format, void* pixels, int pitch);
  // The rectangles the last Draw repainted, in output pixels.
  const std::vector<SDL_Rect>& LastDamage() const { return damage_; }
  const Viewport& View() const { return view_; }
  TextRenderer& Text() { return *text_; }
  // Frames drawn so far; the pictures and texts not drawn since one of them can be let go.
  std::uint64_t Frame() const { return frame_; }
  void ForgetUnusedSince(std::uint64_t frame);
  TextureCache& Textures() { return *textures_; }

 private:
  bool PrepareCanvas(int w, int h);  // false: the canvas is new (all of it must be painted)
  SDL_Rect Bounds(const DrawCommand& c);
  void Repaint(const SDL_Rect& area, const DrawList& list, const std::vector<SDL_Rect>& bounds,
               Color background, Color letterbox);
  void DrawSprite(const DrawCommand& c);
  void DrawRect(const DrawCommand& c);
  void DrawText(const DrawCommand& c);
  void DrawTriangles(const DrawCommand& c);
  bool PlaceText(const DrawCommand& c, RenderedText& t, Vec2& lo, Vec2& hi);
  SDL_Rect ClipOf(const DrawCommand& c) const;
  void SetClip(const DrawCommand& c, const SDL_Rect& area);
  SDL_FRect PixelRect(const DrawCommand& c, Vec2 a, Vec2 b) const;
  void FillRoundedAxisAligned(const DrawCommand& c, Vec2 lo, Vec2 hi, float r, SDL_Color col);
  SDL_Color VertexColor(const DrawCommand& c, Color base) const;
  SDL_Vertex Vertex(const DrawCommand& c, Vec2 local, SDL_Color color, float u, float v) const;

  SDL_Renderer* sdl_;
  SDL_Window* window_;
  bool windowSurface_;
  SDL_Texture* canvas_ = nullptr;  // accelerated renderers: the kept canvas
  int canvasW_ = 0, canvasH_ = 0;
  bool repaintAll_ = true;
  bool alwaysRepaintAll_ = false;
  DrawList previous_;
  std::vector<SDL_Rect> previousBounds_;
  std::vector<SDL_Rect> damage_;
  Viewport view_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  std::vector<SDL_Vertex> triangleVerts_;  // reused by DrawTriangles
  std::unique_ptr<class CornerMasks> corners_;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
