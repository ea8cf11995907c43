/*
 * Forwards three picture calls to SDL_image through function pointers that are looked up together
 * at the first call.
 */
#include "engine/sdl/ImageLibrary.h"

#include <SDL_image.h>

#include <string>

#include "engine/sdl/LazyLibrary.h"

namespace engine::image {
namespace {

// decltype takes just the types from SDL_image's header, which creates no link-time reference to
// the library.
struct Functions {
  decltype(&::IMG_Load) load = nullptr;
  decltype(&::IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
  decltype(&::IMG_SavePNG) savePng = nullptr;
};

// The functions, or nullptr (with SDL's error set) when the library cannot be used.
const Functions* Library() {
  static Functions functions;
  static LazyLibrary library("libSDL2_image-2.0.so.0");
  const std::string& why = library.Open([](LazyLibrary& found) {
    found.Find("IMG_Load", functions.load);
    found.Find("IMG_LoadSizedSVG_RW", functions.loadSizedSvg);
    found.Find("IMG_SavePNG", functions.savePng);
  });
  // One missing function makes all three calls fail. The reason is kept by LazyLibrary, and SDL's
  // error is set again on each call because other SDL calls may have replaced it.
  if (why.empty()) return &functions;
  SDL_SetError("the picture library cannot be used: %s", why.c_str());
  return nullptr;
}

}  // namespace

SDL_Surface* Load(const char* file) {
  const Functions* f = Library();
  return f ? f->load(file) : nullptr;
}

SDL_Surface* LoadSizedSvg(SDL_RWops* source, int width, int height) {
  const Functions* f = Library();
  return f ? f->loadSizedSvg(source, width, height) : nullptr;
}

int SavePng(SDL_Surface* surface, const char* file) {
  const Functions* f = Library();
  return f ? f->savePng(surface, file) : -1;
}

}  // namespace engine::image
