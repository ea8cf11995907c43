#pragma once
// The program's window and renderer. Headless runs use SDL's dummy video driver with the software
// renderer on a canvas-sized window. On the desktop the window is resizable, remembers its size and
// position, and F11 toggles fullscreen.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// How the canvas reaches the screen. On a machine without a GPU (or with a software GL driver)
// SDL's software renderer, updating only the changed parts of the window, costs far less than GL
// emulated on the CPU; on a real GPU the accelerated renderer is kept.
enum class RendererChoice { Auto, Software, Accelerated };
// "software" / "accelerated"; anything else (empty) is Auto, then GAMEBOX_RENDERER decides.
RendererChoice ParseRendererChoice(const std::string& text);

struct WindowOptions {
  bool headless = false;
  std::filesystem::path stateFile;  // where size and position are remembered; empty: nowhere
  const char* title = "Game Box";
  RendererChoice renderer = RendererChoice::Auto;
};

class Window {
 public:
  // nullptr (with an error line) when no window or renderer can be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Sdl() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  bool Headless() const { return headless_; }
  // Drawing goes straight into the window's own surface (the software renderer): the canvas is
  // kept between frames and changed parts are sent with SDL_UpdateWindowSurfaceRects.
  bool DrawsToWindowSurface() const { return software_; }

  void ToggleFullscreen();
  // Restores a minimised window and asks the desktop to raise it (some refuse and mark it).
  void BringToFront();
  void SaveState() const;
  // Window coordinates -> renderer output pixels (they differ on high-density screens).
  SDL_FPoint ToOutputPixels(float wx, float wy) const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool OpenRenderer(RendererChoice choice);
  bool HasWindowManager() const;
  bool headless_ = false;
  bool software_ = false;
  bool emulatedFullscreen_ = false;
  struct {
    int x = 0, y = 0, w = 0, h = 0;
  } windowed_;  // where the window was before it was made to cover the display
  std::filesystem::path stateFile_;
};

}  // namespace engine
