#include "engine/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float WorldScale(const Affine& t) {
  return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

Color Grey(Color c) {
  auto l = static_cast<std::uint8_t>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
  return {l, l, l, c.a};
}

// Where a ray from the box centre at `angle` leaves the box.
Vec2 RayToBox(Vec2 centre, Vec2 half, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e9f;
  float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e9f;
  float t = std::min(tx, ty);
  return {centre.x + dx * t, centre.y + dy * t};
}

bool AxisAligned(const Affine& t) {
  return t.b == 0 && t.c == 0;
}

}  // namespace

Viewport Viewport::Fit(int w, int h) {
  Viewport v;
  v.scale = std::min(static_cast<float>(w) / kDesignWidth, static_cast<float>(h) / kDesignHeight);
  v.offsetX = (static_cast<float>(w) - kDesignWidth * v.scale) / 2;
  v.offsetY = (static_cast<float>(h) - kDesignHeight * v.scale) / 2;
  return v;
}

SDL_FPoint Viewport::ToPixels(Vec2 p) const {
  return {offsetX + (p.x + kDesignWidth / 2) * scale, offsetY + (kDesignHeight / 2 - p.y) * scale};
}

Vec2 Viewport::ToDesign(float px, float py) const {
  return {(px - offsetX) / scale - kDesignWidth / 2, kDesignHeight / 2 - (py - offsetY) / scale};
}

SDL_Rect Viewport::CanvasRect() const {
  return {static_cast<int>(std::lround(offsetX)), static_cast<int>(std::lround(offsetY)),
          static_cast<int>(std::lround(kDesignWidth * scale)),
          static_cast<int>(std::lround(kDesignHeight * scale))};
}

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl),
      textures_(std::make_unique<TextureCache>(sdl)),
      text_(std::make_unique<TextRenderer>(sdl)) {}

void Renderer::Draw(const DrawList& list, Color background, Color letterbox) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  view_ = Viewport::Fit(w, h);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, letterbox.r, letterbox.g, letterbox.b, 255);
  SDL_RenderClear(sdl_);
  SDL_Rect canvas = view_.CanvasRect();
  SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(sdl_, &canvas);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);

  for (const DrawCommand& c : list) {
    if (c.opacity <= 0.001f) continue;
    SetClip(c);
    switch (c.kind) {
      case DrawCommand::Kind::Sprite:
        DrawSprite(c);
        break;
      case DrawCommand::Kind::Rect:
        DrawRect(c);
        break;
      case DrawCommand::Kind::Text:
        DrawText(c);
        break;
      case DrawCommand::Kind::Triangles:
        DrawTriangles(c);
        break;
    }
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::SetClip(const DrawCommand& c) {
  SDL_Rect canvas = view_.CanvasRect();
  if (!c.clip) {
    SDL_RenderSetClipRect(sdl_, &canvas);
    return;
  }
  SDL_FPoint a = view_.ToPixels({c.clip->x, c.clip->y + c.clip->h});
  SDL_FPoint b = view_.ToPixels({c.clip->x + c.clip->w, c.clip->y});
  SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
             static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&r, &canvas, &clipped)) clipped = {0, 0, 0, 0};
  SDL_RenderSetClipRect(sdl_, &clipped);
}

SDL_Color Renderer::VertexColor(const DrawCommand& c, Color base) const {
  Color col = c.grey ? Grey(base) : base;
  auto a = static_cast<Uint8>(std::clamp(col.a * c.opacity, 0.0f, 255.0f));
  return {col.r, col.g, col.b, a};
}

SDL_Vertex Renderer::Vertex(const DrawCommand& c, Vec2 local, SDL_Color color, float u,
                            float v) const {
  SDL_FPoint p = view_.ToPixels(c.transform.Apply(local));
  return SDL_Vertex{p, color, SDL_FPoint{u, v}};
}

void Renderer::DrawSprite(const DrawCommand& c) {
  const float scale = WorldScale(c.transform) * view_.scale;
  const int pw = std::max(1, static_cast<int>(std::ceil(std::fabs(c.size.x) * scale)));
  const int ph = std::max(1, static_cast<int>(std::ceil(std::fabs(c.size.y) * scale)));
  SDL_Texture* tex = textures_->Get(c.texture, pw, ph, c.grey);
  if (!tex) return;
  SDL_Color col = VertexColor(c, c.color);
  if (c.grey) col.r = col.g = col.b = Grey(c.color).r;  // the texture is already grey

  const Vec2 lo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  const Vec2 hi{lo.x + c.size.x, lo.y + c.size.y};
  auto uv = [&](Vec2 p) {
    float u = (p.x - lo.x) / (hi.x - lo.x), v = 1 - (p.y - lo.y) / (hi.y - lo.y);
    if (c.flipX) u = 1 - u;
    if (c.flipY) v = 1 - v;
    return SDL_FPoint{u, v};
  };
  auto vert = [&](Vec2 p) {
    SDL_FPoint t = uv(p);
    return Vertex(c, p, col, t.x, t.y);
  };

  const float amount = std::clamp(c.fill.amount, 0.0f, 1.0f);
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  bool copied = false;
  auto quad = [&](Vec2 a, Vec2 b) {
    if (AxisAligned(c.transform)) {
      // The software renderer copies rectangles far faster than it rasterises triangles.
      SDL_FRect dst = PixelRect(c, a, b);
      SDL_FPoint ua = uv(a), ub = uv(b);
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      float u0 = std::min(ua.x, ub.x), u1 = std::max(ua.x, ub.x);
      float v0 = std::min(ua.y, ub.y), v1 = std::max(ua.y, ub.y);
      SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                   std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                   std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
      int flip = ((c.transform.a < 0) != c.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                 ((c.transform.d < 0) != c.flipY ? SDL_FLIP_VERTICAL : 0);
      // uv() already mirrored the source window; mirror the picture inside it the same way.
      SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(tex, col.a);
      SDL_RenderCopyExF(sdl_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      copied = true;
      return;
    }
    verts = {vert({a.x, a.y}), vert({b.x, a.y}), vert({b.x, b.y}), vert({a.x, b.y})};
    idx = {0, 1, 2, 0, 2, 3};
  };
  switch (c.fill.method) {
    case FillMethod::None:
      quad(lo, hi);
      break;
    case FillMethod::Horizontal:
      if (c.fill.origin == 0)
        quad(lo, {lo.x + c.size.x * amount, hi.y});
      else
        quad({hi.x - c.size.x * amount, lo.y}, hi);
      break;
    case FillMethod::Vertical:
      if (c.fill.origin == 0)
        quad(lo, {hi.x, lo.y + c.size.y * amount});
      else
        quad({lo.x, hi.y - c.size.y * amount}, hi);
      break;
    case FillMethod::Radial360: {
      if (amount <= 0) return;
      const Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
      const Vec2 half{(hi.x - lo.x) / 2, (hi.y - lo.y) / 2};
      const float starts[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
      const float start = starts[std::clamp(c.fill.origin, 0, 3)];
      const float sweep = amount * 2 * kPi * (c.fill.clockwise ? -1.0f : 1.0f);
      const int segments = std::max(4, static_cast<int>(64 * amount));
      verts.push_back(vert(centre));
      for (int i = 0; i <= segments; ++i) {
        float ang = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        verts.push_back(vert(RayToBox(centre, half, ang)));
      }
      for (int i = 1; i <= segments; ++i) idx.insert(idx.end(), {0, i, i + 1});
      break;
    }
  }
  if (copied || (amount <= 0 && c.fill.method != FillMethod::None)) return;
  SDL_RenderGeometry(sdl_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

SDL_FRect Renderer::PixelRect(const DrawCommand& c, Vec2 a, Vec2 b) const {
  SDL_FPoint p = view_.ToPixels(c.transform.Apply(a));
  SDL_FPoint q = view_.ToPixels(c.transform.Apply(b));
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
}

// Three rectangles and four corner fans: only the small corners go through the triangle path.
void Renderer::FillRoundedAxisAligned(const DrawCommand& c, Vec2 lo, Vec2 hi, float r,
                                      SDL_Color col) {
  SDL_SetRenderDrawColor(sdl_, col.r, col.g, col.b, col.a);
  // Opaque fills skip per-pixel blending (much cheaper on the software renderer).
  SDL_SetRenderDrawBlendMode(sdl_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (r <= 0.5f) {
    SDL_FRect all = PixelRect(c, lo, hi);
    SDL_RenderFillRectF(sdl_, &all);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_FRect rects[] = {PixelRect(c, {lo.x + r, lo.y}, {hi.x - r, hi.y}),
                       PixelRect(c, {lo.x, lo.y + r}, {lo.x + r, hi.y - r}),
                       PixelRect(c, {hi.x - r, lo.y + r}, {hi.x, hi.y - r})};
  SDL_RenderFillRectsF(sdl_, rects, 3);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  const Vec2 corners[] = {
      {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}};
  const int steps = 8;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (int k = 0; k < 4; ++k) {
    int centre = static_cast<int>(verts.size());
    verts.push_back(Vertex(c, corners[k], col, 0, 0));
    for (int i = 0; i <= steps; ++i) {
      float ang = (static_cast<float>(k) + static_cast<float>(i) / steps) * kPi / 2;
      verts.push_back(Vertex(
          c, {corners[k].x + r * std::cos(ang), corners[k].y + r * std::sin(ang)}, col, 0, 0));
      if (i > 0) idx.insert(idx.end(), {centre, centre + i, centre + i + 1});
    }
  }
  SDL_RenderGeometry(sdl_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Renderer::DrawRect(const DrawCommand& c) {
  SDL_Color col = VertexColor(c, c.color);
  const Vec2 lo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  const Vec2 hi{lo.x + c.size.x, lo.y + c.size.y};
  const float r = std::min({c.cornerRadius, std::fabs(c.size.x) / 2, std::fabs(c.size.y) / 2});
  if (AxisAligned(c.transform)) {
    FillRoundedAxisAligned(c, lo, hi, r, col);
    return;
  }
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  if (r <= 0.5f) {
    verts = {Vertex(c, lo, col, 0, 0), Vertex(c, {hi.x, lo.y}, col, 0, 0), Vertex(c, hi, col, 0, 0),
             Vertex(c, {lo.x, hi.y}, col, 0, 0)};
    idx = {0, 1, 2, 0, 2, 3};
  } else {
    const Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    verts.push_back(Vertex(c, centre, col, 0, 0));
    const Vec2 corners[] = {
        {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}, {lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}};
    const int steps = 8;
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i <= steps; ++i) {
        float ang = (static_cast<float>(k) + static_cast<float>(i) / steps) * kPi / 2;
        verts.push_back(Vertex(
            c, {corners[k].x + r * std::cos(ang), corners[k].y + r * std::sin(ang)}, col, 0, 0));
      }
    }
    const int n = static_cast<int>(verts.size()) - 1;
    for (int i = 1; i <= n; ++i) idx.insert(idx.end(), {0, i, i % n + 1});
  }
  SDL_RenderGeometry(sdl_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Renderer::DrawText(const DrawCommand& c) {
  const float scale = WorldScale(c.transform) * view_.scale;
  if (scale <= 0) return;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(c.text.size * scale)));
  const int wrap = c.text.wrap ? static_cast<int>(std::fabs(c.size.x) * scale) : 0;
  RenderedText t = text_->Render(c.text, pixelSize, wrap);
  if (!t.texture) return;
  SDL_Color col = VertexColor(c, c.color);

  // Text size in the node's local units; placed inside the box by alignment, centred vertically.
  const float w = static_cast<float>(t.width) / scale, h = static_cast<float>(t.height) / scale;
  const Vec2 lo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  const Vec2 hi{lo.x + c.size.x, lo.y + c.size.y};
  float x0 = (lo.x + hi.x - w) / 2;
  if (c.text.align == TextAlign::Left) x0 = lo.x;
  if (c.text.align == TextAlign::Right) x0 = hi.x - w;
  const float y0 = (lo.y + hi.y - h) / 2;
  std::vector<SDL_Vertex> verts = {
      Vertex(c, {x0, y0}, col, 0, 1), Vertex(c, {x0 + w, y0}, col, 1, 1),
      Vertex(c, {x0 + w, y0 + h}, col, 1, 0), Vertex(c, {x0, y0 + h}, col, 0, 0)};
  int idx[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, t.texture, verts.data(), 4, idx, 6);
}

void Renderer::DrawTriangles(const DrawCommand& c) {
  const std::size_t count = c.triangles.size() - c.triangles.size() % 3;
  if (count == 0) return;
  triangleVerts_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const ColoredVertex& v = c.triangles[i];
    triangleVerts_.push_back(Vertex(c, v.position, VertexColor(c, v.color), 0, 0));
  }
  // Runs of opaque triangles skip per-pixel blending (much cheaper on the software renderer);
  // the order of the list is kept.
  auto opaque = [&](std::size_t t) {
    for (std::size_t k = t; k < t + 3; ++k) {
      if (triangleVerts_[k].color.a != 255) return false;
    }
    return true;
  };
  for (std::size_t start = 0; start < count;) {
    const bool solid = opaque(start);
    std::size_t end = start + 3;
    while (end < count && opaque(end) == solid) end += 3;
    SDL_SetRenderDrawBlendMode(sdl_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, nullptr, triangleVerts_.data() + start, static_cast<int>(end - start),
                       nullptr, 0);
    start = end;
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
