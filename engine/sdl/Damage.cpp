/*
 * Works out which parts of the screen to repaint between two frames. FindDamage pairs the commands
 * of both draw lists using SameDrawing and returns the bounds of those left without a partner;
 * MergeDamage then turns these into a short list of rectangles within the given area. Doubtful
 * cases lean towards repainting more.
 */
#include "engine/sdl/Damage.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Compared exactly: the smallest shift counts as a change and costs a repaint, where a tolerance
// could leave old pixels standing.
bool SameAffine(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool SameText(const TextStyle& a, const TextStyle& b) {
  return a.utf8 == b.utf8 && a.language == b.language && a.size == b.size && a.bold == b.bold &&
         a.align == b.align && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}

bool SameFill(const FillStyle& a, const FillStyle& b) {
  return a.method == b.method && a.amount == b.amount && a.origin == b.origin &&
         a.clockwise == b.clockwise;
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

bool SameTriangles(const std::vector<ColoredVertex>& a, const std::vector<ColoredVertex>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].position == b[i].position) || !(a[i].color == b[i].color)) return false;
  }
  return true;
}

// Widened before multiplying: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
std::int64_t Area(const SDL_Rect& r) {
  return static_cast<std::int64_t>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// How far ahead a command of the new frame is looked for in the old one: past that it counts as
// new (more damage, never wrong pixels).
constexpr std::size_t kLookAhead = 96;

}  // namespace

// Compares the fields common to all kinds first, then those of the kind at hand, so a Rect's
// unused text makes no difference. A new field that affects the pixels has to be compared here
// too, or a change in it goes unpainted.
bool SameDrawing(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || !SameAffine(a.transform, b.transform) || !(a.size == b.size) ||
      !(a.pivot == b.pivot) || !(a.color == b.color) || a.opacity != b.opacity ||
      a.grey != b.grey || a.flipX != b.flipX || a.flipY != b.flipY || !SameClip(a.clip, b.clip))
    return false;
  switch (a.kind) {
    case DrawCommand::Kind::Sprite:
      return a.texture == b.texture && SameFill(a.fill, b.fill);
    case DrawCommand::Kind::Rect:
      return a.cornerRadius == b.cornerRadius;
    case DrawCommand::Kind::Text:
      return SameText(a.text, b.text);
    case DrawCommand::Kind::Triangles:
      return SameTriangles(a.triangles, b.triangles);
  }
  return false;
}

// Each new command is matched with the first identical old one after the last match, so matched
// pairs keep their order; the unmatched on either side are the damage.
std::vector<SDL_Rect> FindDamage(const DrawList& before, const std::vector<SDL_Rect>& beforeBounds,
                                 const DrawList& after, const std::vector<SDL_Rect>& afterBounds) {
  // Each bounds list runs parallel to its draw list, one rectangle per command. With A B C before
  // and A C D after, A and C find partners, so the damage is D's new bounds and B's old ones.
  std::vector<SDL_Rect> damage;
  std::vector<bool> matched(before.size(), false);
  std::size_t next = 0;  // the old commands before it are matched or passed over
  for (std::size_t i = 0; i < after.size(); ++i) {
    std::size_t found = before.size();
    for (std::size_t j = next; j < before.size() && j < next + kLookAhead; ++j) {
      if (SameDrawing(before[j], after[i])) {
        found = j;
        break;
      }
    }
    if (found == before.size()) {
      if (!SDL_RectEmpty(&afterBounds[i])) damage.push_back(afterBounds[i]);
      // `next` stays where it is, so a newly inserted command does not use up old ones that later
      // commands may match.
      continue;
    }
    matched[found] = true;
    // Never going back makes a change of order count as damage: if A B becomes B A, B matches and
    // A is repainted, as it now lies on top.
    next = found + 1;
  }
  // What vanished or changed has to be painted over where it used to be.
  for (std::size_t j = 0; j < before.size(); ++j) {
    if (!matched[j] && !SDL_RectEmpty(&beforeBounds[j])) damage.push_back(beforeBounds[j]);
  }
  return damage;
}

// No damage inside the area gives an empty list. maxRects has to be at least 1, since joining
// takes two rectangles.
std::vector<SDL_Rect> MergeDamage(std::vector<SDL_Rect> rects, const SDL_Rect& area, int maxRects) {
  for (SDL_Rect& r : rects) {
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&r, &area, &clipped)) clipped = {0, 0, 0, 0};
    r = clipped;
  }
  std::erase_if(rects, [](const SDL_Rect& r) { return SDL_RectEmpty(&r); });
  // Join overlapping ones until none overlap.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          rects[i] = Union(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          // The grown rectangle may now reach ones it was already compared with, so the search
          // starts over. Each join removes one rectangle, so this comes to an end.
          joined = true;
          break;
        }
      }
    }
  }
  // Too many: join the pair whose union wastes least.
  while (static_cast<int>(rects.size()) > maxRects) {
    std::size_t bi = 0, bj = 1;
    std::int64_t best = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        // The waste is what the union covers beyond the two: 10 x 10 squares at x = 0 and x = 20
        // have a 30 x 10 union, so 300 - 100 - 100 = 100 pixels would be repainted for nothing.
        std::int64_t waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (best < 0 || waste < best) {
          best = waste;
          bi = i;
          bj = j;
        }
      }
    }
    // This union may overlap rectangles that stay, so the result is sure to be free of overlaps
    // only when this loop had nothing to do.
    rects[bi] = Union(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  std::int64_t total = 0;
  for (const SDL_Rect& r : rects) total += Area(r);
  // Above 70 percent of the area, one full repaint replaces the pieces: for 100 x 100 pixels that
  // is any total over 7000. Whole-number arithmetic keeps the limit exact.
  if (total * 10 > Area(area) * 7) return {area};
  return rects;
}

}  // namespace engine
