/*
 * Draws a frame's list of commands with SDL and repaints just the pixels that changed since the
 * frame before. Draw works out the pixel bounds of the commands, compares them with the list and
 * bounds kept from the last frame, and has Repaint rebuild the damaged areas; Present then shows
 * them. Positions go from a node's local units through its transform to design units, then through
 * the viewport to output pixels. The picture persists between frames, in a canvas texture or in
 * the window surface, and this is what makes partial repainting possible. The drawing methods
 * share the renderer's blend mode and clip, so a method that changes the blend mode puts blending
 * back.
 */
#include "engine/sdl/Renderer.h"

#include "engine/sdl/CornerMasks.h"
#include "engine/sdl/Damage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The square root of the determinant's size is one scale for both axes: factors 2 and 8 give 4. A
// rotation leaves it unchanged and a mirror does not make it negative.
float WorldScale(const Affine& t) {
  return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

// Weighted brightness cut to a whole number: 200, 100, 50 gives 59.8 + 58.7 + 5.7 = 124.2, so 124.
// Alpha is kept.
Color Grey(Color c) {
  auto l = static_cast<std::uint8_t>(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
  return {l, l, l, c.a};
}

// Where a ray from the box centre at `angle` leaves the box.
Vec2 RayToBox(Vec2 centre, Vec2 half, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
  // leaves. With half sizes 50 x 20 at 45 degrees they are 70.7 and 28.3, so it leaves at (20, 20)
  // from the centre. A ray almost parallel to a side would divide by nearly zero, so that side
  // gets a distance too large to win.
  float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e9f;
  float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e9f;
  float t = std::min(tx, ty);
  return {centre.x + dx * t, centre.y + dy * t};
}

// An exact test: scaling and mirroring pass, while any rotation, even by 90 degrees, takes the
// geometry path.
bool AxisAligned(const Affine& t) {
  return t.b == 0 && t.c == 0;
}

// Whole pixels, each edge rounded on its own so neighbouring boxes share their edges.
SDL_Rect SnapRect(const SDL_FRect& r) {
  // A box at 10.4 and 5.2 wide has edges 10.4 and 15.6, so it covers 10 to 16 and is 6 wide;
  // rounding the width itself would give 5 and leave a gap before a neighbour that starts at 15.6.
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
          static_cast<int>(std::lround(r.y + r.h)) - y0};
}

}  // namespace

Viewport Viewport::Fit(int w, int h) {
  Viewport v;
  // The smaller ratio lets the whole design area fit, and the spare room is split evenly into two
  // bars. An output twice the design width at the design height gets scale 1 and a bar of half a
  // design width on each side.
  v.scale = std::min(static_cast<float>(w) / kDesignWidth, static_cast<float>(h) / kDesignHeight);
  v.offsetX = (static_cast<float>(w) - kDesignWidth * v.scale) / 2;
  v.offsetY = (static_cast<float>(h) - kDesignHeight * v.scale) / 2;
  return v;
}

SDL_FPoint Viewport::ToPixels(Vec2 p) const {
  // Design coordinates have their origin in the middle with y up, pixels start at the top left
  // with y down; hence the half-size shift and the reversed y.
  return {offsetX + (p.x + kDesignWidth / 2) * scale, offsetY + (kDesignHeight / 2 - p.y) * scale};
}

Vec2 Viewport::ToDesign(float px, float py) const {
  // The inverse of ToPixels. It divides by the scale, so the viewport must have been fitted to an
  // output that is not empty.
  return {(px - offsetX) / scale - kDesignWidth / 2, kDesignHeight / 2 - (py - offsetY) / scale};
}

SDL_Rect Viewport::CanvasRect() const {
  return {static_cast<int>(std::lround(offsetX)), static_cast<int>(std::lround(offsetY)),
          static_cast<int>(std::lround(kDesignWidth * scale)),
          static_cast<int>(std::lround(kDesignHeight * scale))};
}

Renderer::Renderer(SDL_Renderer* sdl, SDL_Window* window, bool windowSurface)
    : sdl_(sdl),
      window_(window),
      windowSurface_(windowSurface),
      textures_(std::make_unique<TextureCache>(sdl)),
      text_(std::make_unique<TextRenderer>(sdl)),
      corners_(std::make_unique<CornerMasks>(sdl)) {
  text_->KeepOnDisk(true);  // until the first frame is drawn
}

Renderer::~Renderer() {
  // The caches free their textures after this body runs. The SDL renderer and the window are not
  // destroyed here and stay the caller's; the renderer must still exist at this point.
  if (canvas_) SDL_DestroyTexture(canvas_);
}

// False when the canvas is new or resized: all of it must be painted.
// The canvas is the render target only while it is drawn or read: with a target set SDL reports
// the target's size as the output size, which would hide a resized window.
bool Renderer::PrepareCanvas(int w, int h) {
  // The window surface keeps its pixels by itself, so no canvas is made and canvas_ stays null;
  // that is why other methods test it before switching targets.
  if (windowSurface_) return w == canvasW_ && h == canvasH_;
  const bool kept = canvas_ && w == canvasW_ && h == canvasH_;
  if (!kept) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  }
  if (canvas_) SDL_SetRenderTarget(sdl_, canvas_);
  return kept;
}

bool Renderer::ReadPixels(const SDL_Rect* area, Uint32 format, void* pixels, int pitch) {
  if (canvas_) SDL_SetRenderTarget(sdl_, canvas_);
  const bool ok = SDL_RenderReadPixels(sdl_, area, format, pixels, pitch) == 0;
  if (canvas_) SDL_SetRenderTarget(sdl_, nullptr);
  return ok;
}

bool Renderer::Draw(const DrawList& list, Color background, Color letterbox) {
  ++frame_;
  textures_->NextFrame();
  text_->NextFrame();
  int w = 0, h = 0;
  // The size is asked before PrepareCanvas makes the canvas the target. The old canvasW_ and
  // canvasH_ must also survive until that call, which compares them with the new size.
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  if (!PrepareCanvas(w, h)) repaintAll_ = true;
  canvasW_ = w;
  canvasH_ = h;
  // Bounds places commands through view_, so the viewport must be current before the loop below.
  view_ = Viewport::Fit(w, h);

  std::vector<SDL_Rect> bounds;
  bounds.reserve(list.size());
  for (const DrawCommand& c : list) bounds.push_back(Bounds(c));
  const SDL_Rect whole{0, 0, w, h};
  if (repaintAll_ || alwaysRepaintAll_) {
    damage_ = {whole};
  } else {
    // Both the old and the new bounds are passed, since a command that moved affects the place it
    // left as well as the one it now covers.
    damage_ = MergeDamage(FindDamage(previous_, previousBounds_, list, bounds), whole, 8);
  }
  repaintAll_ = false;
  for (const SDL_Rect& area : damage_) Repaint(area, list, bounds, background, letterbox);
  // Kept for the next frame's comparison. The bounds are moved away, so this has to follow the
  // repainting that reads them.
  previous_ = list;
  previousBounds_ = std::move(bounds);
  // The last command drawn leaves its own clip set; it is cleared while the canvas is still the
  // target.
  SDL_RenderSetClipRect(sdl_, nullptr);
  if (canvas_) SDL_SetRenderTarget(sdl_, nullptr);
  text_->KeepOnDisk(false);
  return !damage_.empty();
}

// The area from scratch: letterbox, canvas background, then every command that reaches into it,
// clipped to it.
void Renderer::Repaint(const SDL_Rect& area, const DrawList& list,
                       const std::vector<SDL_Rect>& bounds, Color background, Color letterbox) {
  SDL_RenderSetClipRect(sdl_, &area);
  // Without blending the fills replace the old pixels instead of mixing with them. The canvas fill
  // covers its full rectangle, but the clip holds it to the area; what remains of the letterbox
  // colour forms the bars.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, letterbox.r, letterbox.g, letterbox.b, 255);
  SDL_RenderFillRect(sdl_, &area);
  SDL_Rect canvas = view_.CanvasRect();
  SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(sdl_, &canvas);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawCommand& c = list[i];
    // Unchanged commands are drawn again too when they reach into the area, because its pixels
    // were just erased. List order is kept, so later commands still lie on top.
    if (SDL_RectEmpty(&bounds[i]) || !SDL_HasIntersection(&bounds[i], &area)) continue;
    SetClip(c, area);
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
}

void Renderer::ForgetUnusedSince(std::uint64_t frame) {
  // Each cache counts the same frames from the same start.
  textures_->ForgetUnusedSince(frame);
  text_->ForgetUnusedSince(frame);
}

void Renderer::Present() {
  // After a frame without damage the window already shows the right picture.
  if (damage_.empty()) return;
  if (windowSurface_) {
    // SDL queues drawing commands; they must reach the surface before its rectangles are sent to
    // the window.
    SDL_RenderFlush(sdl_);
    if (window_)
      SDL_UpdateWindowSurfaceRects(window_, damage_.data(), static_cast<int>(damage_.size()));
    return;
  }
  // The whole canvas is copied even for small damage, because the back buffer's content cannot be
  // relied on after a present.
  SDL_RenderCopy(sdl_, canvas_, nullptr, nullptr);
  SDL_RenderPresent(sdl_);
}

// The command's clip (or the canvas) in output pixels.
SDL_Rect Renderer::ClipOf(const DrawCommand& c) const {
  SDL_Rect canvas = view_.CanvasRect();
  if (!c.clip) return canvas;
  // The clip is in design units and is not moved by the command's transform. Since y points up,
  // its top left corner in pixels comes from y + h and its bottom right from y.
  SDL_FPoint a = view_.ToPixels({c.clip->x, c.clip->y + c.clip->h});
  SDL_FPoint b = view_.ToPixels({c.clip->x + c.clip->w, c.clip->y});
  SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
             static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
  SDL_Rect clipped;
  // A clip wholly off the canvas becomes an empty rectangle, for which Bounds reports nothing to
  // draw.
  if (!SDL_IntersectRect(&r, &canvas, &clipped)) clipped = {0, 0, 0, 0};
  return clipped;
}

void Renderer::SetClip(const DrawCommand& c, const SDL_Rect& area) {
  SDL_Rect clip = ClipOf(c), inside;
  // An empty rectangle blocks all drawing, whereas passing null would turn clipping off.
  if (!SDL_IntersectRect(&clip, &area, &inside)) inside = {0, 0, 0, 0};
  SDL_RenderSetClipRect(sdl_, &inside);
}

// Every pixel the command may touch: its box (or its text) through its transform, a little wider
// for filtering and edge smoothing, inside its clip.
SDL_Rect Renderer::Bounds(const DrawCommand& c) {
  // Nothing visible is lost: 255 x 0.001 is about 0.26, which VertexColor cuts to alpha 0. Empty
  // bounds make Repaint skip the command.
  if (c.opacity <= 0.001f) return {0, 0, 0, 0};
  Vec2 lo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  Vec2 hi{lo.x + c.size.x, lo.y + c.size.y};
  if (c.kind == DrawCommand::Kind::Text) {
    RenderedText t;
    // Replaces the node's box with the quad of the rendered text, which can be larger than the
    // box.
    if (!PlaceText(c, t, lo, hi)) return {0, 0, 0, 0};
  }
  if (c.kind == DrawCommand::Kind::Triangles) {
    // Triangles are placed by their own vertices, not by the node's box.
    if (c.triangles.empty()) return {0, 0, 0, 0};
    lo = hi = c.triangles.front().position;
    for (const ColoredVertex& v : c.triangles) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
  }
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // Under rotation any corner may be the outermost, so four are measured: a 10 x 10 square turned
  // by 45 degrees spans about 14.1.
  for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    SDL_FPoint p = view_.ToPixels(c.transform.Apply(corner));
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  constexpr int kMargin = 2;
  // Edges at 10.3 and 20.2 become 10 - 2 = 8 and 21 + 2 = 23, so the box is 15 wide.
  const int ix0 = static_cast<int>(std::floor(x0)) - kMargin;
  const int iy0 = static_cast<int>(std::floor(y0)) - kMargin;
  SDL_Rect box{ix0, iy0, static_cast<int>(std::ceil(x1)) + kMargin - ix0,
               static_cast<int>(std::ceil(y1)) + kMargin - iy0};
  SDL_Rect clip = ClipOf(c), inside;
  if (!SDL_IntersectRect(&box, &clip, &inside)) return {0, 0, 0, 0};
  return inside;
}

SDL_Color Renderer::VertexColor(const DrawCommand& c, Color base) const {
  Color col = c.grey ? Grey(base) : base;
  // Clamped before the cast, as a float outside 0 to 255 does not fit the byte. Alpha 200 at
  // opacity 0.5 gives 100.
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
  SDL_Color col = VertexColor(c, c.color);
  if (c.grey) col.r = col.g = col.b = Grey(c.color).r;  // the texture is already grey

  const Vec2 lo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  const Vec2 hi{lo.x + c.size.x, lo.y + c.size.y};
  auto uv = [&](Vec2 p) {
    // The position is taken as a fraction of the whole box, so a partial fill shows its part of
    // the picture instead of squeezing all of it in. v is reversed because local y goes up and
    // texture rows go down.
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
  // Draws at once when the transform is axis-aligned and sets copied; otherwise it just fills
  // verts and idx for the draw at the end of the method.
  auto quad = [&](Vec2 a, Vec2 b) {
    if (AxisAligned(c.transform)) {
      // The picture at exactly the box's pixel size, copied 1:1 (the part a bar's fill shows):
      // the cheapest copy there is, and its pixels do not depend on the clip.
      copied = true;
      const SDL_Rect box = SnapRect(PixelRect(c, lo, hi));
      const SDL_Rect part = SnapRect(PixelRect(c, a, b));
      if (box.w <= 0 || box.h <= 0 || part.w <= 0 || part.h <= 0) return;
      SDL_Texture* exact = textures_->GetExact(c.texture, box.w, box.h, c.grey);
      if (!exact) return;
      // A negative scale mirrors the picture as the flip flag does, and the two together cancel
      // out.
      const bool mirrorX = (c.transform.a < 0) != c.flipX;
      const bool mirrorY = (c.transform.d < 0) != c.flipY;
      int sx = part.x - box.x, sy = part.y - box.y;
      // The source part is measured from the other side when mirrored: a part 30 wide at offset 0
      // of a box 80 wide reads from 80 - 30 = 50.
      if (mirrorX) sx = box.w - (sx + part.w);
      if (mirrorY) sy = box.h - (sy + part.h);
      const SDL_Rect src{sx, sy, part.w, part.h};
      SDL_SetTextureColorMod(exact, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(exact, col.a);
      SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
      SDL_GetTextureBlendMode(exact, &mode);
      // A texture set not to blend would ignore its alpha and show a faded picture at full
      // strength. SDL keeps the mode on the texture, so it is put back after the copy for later
      // uses.
      const bool fadedOpaque = mode == SDL_BLENDMODE_NONE && col.a < 255;
      if (fadedOpaque) SDL_SetTextureBlendMode(exact, SDL_BLENDMODE_BLEND);
      const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
      if (flip == 0)
        SDL_RenderCopy(sdl_, exact, &src, &part);
      else
        SDL_RenderCopyEx(sdl_, exact, &src, &part, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      if (fadedOpaque) SDL_SetTextureBlendMode(exact, SDL_BLENDMODE_NONE);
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
      // Origin 0 grows from the left, or from the bottom for a vertical fill; other values grow
      // from the opposite side. A box 200 wide at amount 0.25 shows 50 units.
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
      // With y up, angles grow counterclockwise on the screen, so a clockwise sweep is negative.
      const float sweep = amount * 2 * kPi * (c.fill.clockwise ? -1.0f : 1.0f);
      // A full turn gets 64 slices and half a turn 32; small amounts still get 4.
      const int segments = std::max(4, static_cast<int>(64 * amount));
      verts.push_back(vert(centre));
      for (int i = 0; i <= segments; ++i) {
        float ang = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        verts.push_back(vert(RayToBox(centre, half, ang)));
      }
      // Vertex 0 is the centre and the border points are 1 to segments + 1, so i + 1 stays in
      // range for the last slice.
      for (int i = 1; i <= segments; ++i) idx.insert(idx.end(), {0, i, i + 1});
      break;
    }
  }
  if (copied || (amount <= 0 && c.fill.method != FillMethod::None)) return;
  SDL_Texture* tex = textures_->Get(c.texture, pw, ph, c.grey);
  if (!tex) return;
  // Colour and opacity travel in the vertices on this path, so the texture's own modulation is set
  // to neutral.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderGeometry(sdl_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

SDL_FRect Renderer::PixelRect(const DrawCommand& c, Vec2 a, Vec2 b) const {
  SDL_FPoint p = view_.ToPixels(c.transform.Apply(a));
  SDL_FPoint q = view_.ToPixels(c.transform.Apply(b));
  // The y reversal and mirrored scales can swap the corners, hence the minimum and the absolute
  // sizes. Two opposite corners describe the box just for axis-aligned transforms.
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
}

// On whole pixels: a middle column, two side strips and four anti-aliased corner pictures, none
// overlapping, so a translucent panel has no seams and its curves are smooth at any scale.
void Renderer::FillRoundedAxisAligned(const DrawCommand& c, Vec2 lo, Vec2 hi, float r,
                                      SDL_Color col) {
  const SDL_Rect box = SnapRect(PixelRect(c, lo, hi));
  if (box.w <= 0 || box.h <= 0) return;
  SDL_SetRenderDrawColor(sdl_, col.r, col.g, col.b, col.a);
  // Opaque fills skip per-pixel blending (much cheaper on the software renderer).
  SDL_SetRenderDrawBlendMode(sdl_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const float pixelsPerUnit =
      std::min(std::fabs(c.transform.a), std::fabs(c.transform.d)) * view_.scale;
  // Held to half the box so that opposite corners cannot meet: 12 units at 1.5 pixels per unit are
  // 18 pixels, but a box 30 high allows 15.
  const float radius = std::min({r * pixelsPerUnit, box.w / 2.0f, box.h / 2.0f});
  if (radius < 0.5f) {
    SDL_RenderFillRect(sdl_, &box);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return;
  }
  const int corner = static_cast<int>(std::ceil(radius));
  // The second side takes what the first leaves. A box 5 wide with radius 2.5 has corner 3, left 2
  // and right 3: they fill the width without overlap, and the middle column is empty and skipped.
  const int left = std::min(corner, box.w / 2), right = std::min(corner, box.w - left);
  const int top = std::min(corner, box.h / 2), bottom = std::min(corner, box.h - top);
  const int x1 = box.x + box.w, y1 = box.y + box.h;
  const SDL_Rect fills[] = {{box.x + left, box.y, box.w - left - right, box.h},
                            {box.x, box.y + top, left, box.h - top - bottom},
                            {x1 - right, box.y + top, right, box.h - top - bottom}};
  for (const SDL_Rect& f : fills)
    if (f.w > 0 && f.h > 0) SDL_RenderFillRect(sdl_, &f);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  struct Corner {
    SDL_Rect at;
    int flip;
  };
  const Corner corners[] = {
      {{box.x, box.y, left, top}, SDL_FLIP_NONE},
      {{x1 - right, box.y, right, top}, SDL_FLIP_HORIZONTAL},
      {{box.x, y1 - bottom, left, bottom}, SDL_FLIP_VERTICAL},
      {{x1 - right, y1 - bottom, right, bottom}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}};
  for (const Corner& k : corners) {
    if (k.at.w <= 0 || k.at.h <= 0) continue;
    // One corner picture, drawn for the top left, serves the other corners through flips.
    SDL_Texture* mask = corners_->Get(k.at.w, k.at.h, radius);
    if (!mask) continue;
    SDL_SetTextureColorMod(mask, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(mask, col.a);
    if (k.flip == SDL_FLIP_NONE)
      SDL_RenderCopy(sdl_, mask, nullptr, &k.at);
    else
      SDL_RenderCopyEx(sdl_, mask, nullptr, &k.at, 0, nullptr,
                       static_cast<SDL_RendererFlip>(k.flip));
  }
}

void Renderer::DrawRect(const DrawCommand& c) {
  SDL_Color col = VertexColor(c, c.color);
  const Vec2 lo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  const Vec2 hi{lo.x + c.size.x, lo.y + c.size.y};
  // At most half the shorter side, which keeps the corner arcs inside the box.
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
    // Arc centres counterclockwise from the top right, matching the angles below: quarter k starts
    // at k x 90 degrees, so k = 1 with i = 4 points at 135 degrees, the middle of the top left
    // arc.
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
    // The centre is followed by n = 4 x 9 = 36 border points. For i = 36 the remainder is 0, so
    // the last triangle returns to point 1 and closes the outline.
    for (int i = 1; i <= n; ++i) idx.insert(idx.end(), {0, i, i % n + 1});
  }
  SDL_RenderGeometry(sdl_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

// The rendered text and its quad in the node's local units: placed inside the box by alignment,
// centred vertically.
bool Renderer::PlaceText(const DrawCommand& c, RenderedText& t, Vec2& lo, Vec2& hi) {
  const float scale = WorldScale(c.transform) * view_.scale;
  // The scale divides the text's size below, so a node shrunk to nothing has no text.
  if (scale <= 0) return false;
  // Text is rendered at its final size in pixels, then measured back in local units: 120 pixels at
  // scale 2 are 60 units.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(c.text.size * scale)));
  const int wrap = c.text.wrap ? static_cast<int>(std::fabs(c.size.x) * scale) : 0;
  t = text_->Render(c.text, pixelSize, wrap);
  if (!t.texture) return false;
  const float w = static_cast<float>(t.width) / scale, h = static_cast<float>(t.height) / scale;
  const Vec2 boxLo{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y};
  const Vec2 boxHi{boxLo.x + c.size.x, boxLo.y + c.size.y};
  float x0 = (boxLo.x + boxHi.x - w) / 2;
  if (c.text.align == TextAlign::Left) x0 = boxLo.x;
  if (c.text.align == TextAlign::Right) x0 = boxHi.x - w;
  const float y0 = (boxLo.y + boxHi.y - h) / 2;
  lo = {x0, y0};
  hi = {x0 + w, y0 + h};
  return true;
}

void Renderer::DrawText(const DrawCommand& c) {
  RenderedText t;
  Vec2 lo, hi;
  if (!PlaceText(c, t, lo, hi)) return;
  SDL_Color col = VertexColor(c, c.color);
  // The texture's first row is its top, so the lower edge of the quad takes v = 1.
  std::vector<SDL_Vertex> verts = {Vertex(c, lo, col, 0, 1), Vertex(c, {hi.x, lo.y}, col, 1, 1),
                                   Vertex(c, hi, col, 1, 0), Vertex(c, {lo.x, hi.y}, col, 0, 0)};
  int idx[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, t.texture, verts.data(), 4, idx, 6);
}

void Renderer::DrawTriangles(const DrawCommand& c) {
  // Vertices that do not complete a triangle are dropped: 8 become 6.
  const std::size_t count = c.triangles.size() - c.triangles.size() % 3;
  if (count == 0) return;
  // Clearing a member vector keeps its memory for the next command.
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
    // A run grows while the next triangle is of the same sort: two opaque ones followed by a
    // translucent one need two draws.
    std::size_t end = start + 3;
    while (end < count && opaque(end) == solid) end += 3;
    SDL_SetRenderDrawBlendMode(sdl_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, nullptr, triangleVerts_.data() + start, static_cast<int>(end - start),
                       nullptr, 0);
    start = end;
  }
  // Untextured geometry uses the renderer's blend mode, and DrawRect relies on finding blending on
  // for rotated boxes.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
