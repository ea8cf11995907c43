/* The floor for the window benchmark: the least an SDL2 program can do to open the same window as
 * gamebox (portrait, 85% of the usable display height) and draw only when an event asks for it.
 * Usage: floor [seconds]  (ends after that many seconds; default 30). */
#include <SDL.h>
#include <stdlib.h>

static void Paint(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 24, 28, 48, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

int main(int argc, char** argv) {
  const Uint32 seconds = argc > 1 ? (Uint32)atoi(argv[1]) : 30;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect usable = {0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int h = usable.h * 85 / 100, w = h * 750 / 1334;
  SDL_Window* win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, 0) : NULL;
  if (!ren) return 1;
  Paint(ren);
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
