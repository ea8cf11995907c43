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

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  void Draw(const DrawList& list, Color background, Color letterbox);
  const Viewport& View() const { return view_; }
  TextRenderer& Text() { return *text_; }

 private:
  void DrawSprite(const DrawCommand& c);
  void DrawRect(const DrawCommand& c);
  void DrawText(const DrawCommand& c);
  void DrawTriangles(const DrawCommand& c);
  void SetClip(const DrawCommand& c);
  SDL_FRect PixelRect(const DrawCommand& c, Vec2 a, Vec2 b) const;
  void FillRoundedAxisAligned(const DrawCommand& c, Vec2 lo, Vec2 hi, float r, SDL_Color col);
  SDL_Color VertexColor(const DrawCommand& c, Color base) const;
  SDL_Vertex Vertex(const DrawCommand& c, Vec2 local, SDL_Color color, float u, float v) const;

  SDL_Renderer* sdl_;
  Viewport view_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  std::vector<SDL_Vertex> triangleVerts_;  // reused by DrawTriangles
};

}  // namespace engine
