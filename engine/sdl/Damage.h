#pragma once
// What changed between two frames, as pixel rectangles to repaint. A command that is in both
// frames, drawn the same way and in the same order relative to the others, leaves its pixels as
// they were; the bounds of every other command (gone, new, changed or reordered), in the old frame
// and in the new, are damage.
#include <SDL.h>

#include <vector>

#include "engine/scene/DrawList.h"

namespace engine {

bool SameDrawing(const DrawCommand& a, const DrawCommand& b);

// `beforeBounds` / `afterBounds`: each command's pixel bounds (empty rects draw nothing).
std::vector<SDL_Rect> FindDamage(const DrawList& before, const std::vector<SDL_Rect>& beforeBounds,
                                 const DrawList& after, const std::vector<SDL_Rect>& afterBounds);

// Overlapping rectangles joined, at most `maxRects` left (the smallest joins first); the whole
// `area` when they would cover most of it anyway.
std::vector<SDL_Rect> MergeDamage(std::vector<SDL_Rect> rects, const SDL_Rect& area, int maxRects);

}  // namespace engine
