#pragma once
// SDL_image, opened at its first use instead of linked: its chain of format libraries (JPEG, TIFF,
// WebP, ...) then costs nothing to a start whose pictures all come from the picture cache. When it
// cannot be opened, every call fails with the reason as SDL's error.
#include <SDL.h>

namespace engine::image {

// IMG_Load: any picture file; nullptr on failure (SDL_GetError says why).
SDL_Surface* Load(const char* file);
// IMG_LoadSizedSVG_RW: an SVG rasterised to fit width x height; `source` stays open.
SDL_Surface* LoadSizedSvg(SDL_RWops* source, int width, int height);
// IMG_SavePNG: 0 on success.
int SavePng(SDL_Surface* surface, const char* file);

}  // namespace engine::image
