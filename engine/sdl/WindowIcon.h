#pragma once
// The box's icon on its window (title bar, task switcher). It is drawn from the same SVG that the
// install puts in the desktop's icon theme, so the menu and the window show one picture.
#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The store path of the icon art.
inline constexpr const char* kAppIconPath = "BuildOut/Common/Sprites/App/icon.svg";

// The icon rasterised at size x size pixels; nullptr (with a log line) when it cannot be read.
SurfacePtr LoadAppIcon(int size);

// Sets the icon on the window. A missing icon is logged and leaves the window as it is.
void SetWindowIcon(SDL_Window* window);

// Names the program's windows after its desktop entry (X11 class, Wayland app id), so the desktop
// pairs a running window with its menu entry and icon. Call before the video system starts; a name
// already set in the environment is kept.
void NameWindowsForDesktop(const char* desktopId);

}  // namespace engine
