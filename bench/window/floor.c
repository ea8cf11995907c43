/* The floor for the window benchmark: the least an SDL2 program can do to open the same window as
 * gamebox (portrait, 85% of the usable display height) and draw only when an event asks for it.
 * Usage: floor [seconds] [gl|software|headless]  (ends after that many seconds; default 30)
 *   gl        SDL's default renderer (OpenGL on X11: a GL context, on a software GL driver too)
 *   software  SDL's software renderer into the window's framebuffer, no GL context
 *   headless  what a headless start must do at least: SDL's dummy video driver, a hidden window of
 *             the canvas's size, the software renderer, one full canvas drawn from a picture */
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

enum { kCanvasW = 750, kCanvasH = 1334 };

static void Paint(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 24, 28, 48, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

/* A start's first frame is pictures copied onto the whole canvas, not a clear. */
static void PaintPicture(SDL_Renderer* r) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  Uint32* px = (Uint32*)s->pixels;
  for (int y = 0; y < kCanvasH; ++y)
    for (int x = 0; x < kCanvasW; ++x) px[y * (s->pitch / 4) + x] = 0xff000000u | (Uint32)(x ^ y);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  SDL_RenderClear(r);
  if (t) SDL_RenderCopy(r, t, NULL, NULL);
  SDL_RenderPresent(r);
  if (t) SDL_DestroyTexture(t);
}

int main(int argc, char** argv) {
  const Uint32 seconds = argc > 1 ? (Uint32)atoi(argv[1]) : 30;
  const char* mode = argc > 2 ? argv[2] : "gl";
  const int headless = strcmp(mode, "headless") == 0;
  const int software = headless || strcmp(mode, "software") == 0;
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect usable = {0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  int h = usable.h * 85 / 100, w = h * 750 / 1334;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (headless) {
    w = kCanvasW;
    h = kCanvasH;
    flags = SDL_WINDOW_HIDDEN;
  }
  SDL_Window* win =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  SDL_Renderer* ren =
      win ? SDL_CreateRenderer(win, -1, software ? SDL_RENDERER_SOFTWARE : 0) : NULL;
  if (!ren) return 1;
  if (headless) {
    PaintPicture(ren);
    SDL_PumpEvents();
  } else {
    Paint(ren);
  }
  const Uint32 end = SDL_GetTicks() + seconds * 1000;
  for (;;) {
    const Uint32 now = SDL_GetTicks();
    if (now >= end) break;
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, (int)(end - now))) continue;
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN)
      Paint(ren);
  }
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
