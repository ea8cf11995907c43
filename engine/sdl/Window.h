#pragma once
// The program's window and renderer. Headless runs use SDL's dummy video driver with the software
// renderer on a canvas-sized window. On the desktop the window is resizable, remembers its size and
// position, and F11 toggles fullscreen.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

struct WindowOptions {
  bool headless = false;
  std::filesystem::path stateFile;  // where size and position are remembered; empty: nowhere
  const char* title = "Game Box";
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

  void ToggleFullscreen();
  void SaveState() const;
  // Window coordinates -> renderer output pixels (they differ on high-density screens).
  SDL_FPoint ToOutputPixels(float wx, float wy) const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  std::filesystem::path stateFile_;
};

}  // namespace engine
