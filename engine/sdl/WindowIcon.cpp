/*
 * Loads the program's SVG icon through the resource lookup, hands it to SDL, and sets the class
 * names its X11 and Wayland windows report. Icon loading is best effort: a failure is logged and
 * the window stays usable.
 */
#include "engine/sdl/WindowIcon.h"

#include <stdlib.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/sdl/ImageLibrary.h"

namespace engine {
namespace {

// Window managers scale the one picture SDL hands over; 128 px stays sharp in task switchers.
constexpr int kWindowIconSize = 128;

}  // namespace

SurfacePtr LoadAppIcon(int size) {
  auto file = ResolveResource(kAppIconPath);
  if (file.empty()) {
    LogError(std::string("window icon not found: ") + kAppIconPath);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  SurfacePtr icon(rw ? image::LoadSizedSvg(rw, size, size) : nullptr);
  // The stream is closed here whether or not the picture was decoded; only the surface outlives
  // this call.
  if (rw) SDL_RWclose(rw);
  if (!icon) LogError("window icon unreadable: " + file.string() + ": " + SDL_GetError());
  return icon;
}

void SetWindowIcon(SDL_Window* window) {
  if (auto icon = LoadAppIcon(kWindowIconSize)) SDL_SetWindowIcon(window, icon.get());
}

void NameWindowsForDesktop(const char* desktopId) {
  setenv("SDL_VIDEO_X11_WMCLASS", desktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId, 0);
}

}  // namespace engine
