#include "engine/sdl/Window.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/AtomicFile.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/sdl/WindowPlacement.h"

namespace engine {
namespace {

// Portrait canvas at 85% of the usable display height, centred.
Placement DefaultPlacement() {
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  Placement p;
  p.h = static_cast<int>(usable.h * 0.85);
  p.w = static_cast<int>(p.h * kDesignWidth / kDesignHeight);
  p.x = usable.x + (usable.w - p.w) / 2;
  p.y = usable.y + (usable.h - p.h) / 2;
  return p;
}

std::vector<DisplayArea> UsableDisplays() {
  std::vector<DisplayArea> out;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(i, &b) == 0) out.push_back({b.x, b.y, b.w, b.h});
  }
  return out;
}

// The remembered placement, if the file holds a sane one; anything else is logged and ignored.
std::optional<Placement> LoadPlacement(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<Placement> p = ParsePlacement(text.str(), why);
  if (!p) LogError("window placement ignored (" + file.string() + "): " + why);
  return p;
}

// Where to ask for the window so its client area lands on `p`: window managers place the frame's
// corner where a new window asks to be, so the frame as it was last time is taken off (without
// that every launch would creep by the title bar's height). Moved onto a display first if it
// would lie partly off them all.
Placement CreationPlace(const Placement& saved) {
  const Placement p = OntoNearestDisplay(saved, UsableDisplays());
  if (!(p == saved))
    LogInfo("window moved onto the screen: " + PlacementJson(saved) + " -> " + PlacementJson(p));
  return {p.x - p.frame.left, p.y - p.frame.top, p.w, p.h, p.frame};
}

bool HasGpuDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}

// GL implemented on the CPU: drawing through it costs more than SDL's own software renderer.
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string(info.name).find("opengl") == std::string::npos)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!glGetString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = glGetString(kGlRenderer);
  if (!name) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (text.find(soft) != std::string::npos) return true;
  return false;
}

// SDL falls back to drawing into memory when no display answers, and a window opened there is
// one nobody can see or close. Chosen on purpose (SDL_VIDEODRIVER names it), it is kept.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked != nullptr && std::string(asked).find(name) != std::string::npos;
}

// Every input is a key or a pointer, never typed text, so the X input method SDL opens as video
// starts needs no compose table: reading the locale's own (thousands of lines) was a tenth of a
// windowed start's CPU. A table the player names is left alone. Only for the video start: the
// environment is not written once other threads may read it.
class EmptyComposeTable {
 public:
  EmptyComposeTable() : set_(!std::getenv("XCOMPOSEFILE")) {
    if (set_) setenv("XCOMPOSEFILE", "/dev/null", 0);
  }
  ~EmptyComposeTable() {
    if (set_) unsetenv("XCOMPOSEFILE");
  }
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  bool set_;
};

bool StartVideo() {
  EmptyComposeTable noCompose;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
}

RendererChoice FromEnvironment() {
  const char* env = std::getenv("GAMEBOX_RENDERER");
  return env ? ParseRendererChoice(env) : RendererChoice::Auto;
}

}  // namespace

RendererChoice ParseRendererChoice(const std::string& text) {
  if (text == "software") return RendererChoice::Software;
  if (text == "accelerated") return RendererChoice::Accelerated;
  return RendererChoice::Auto;
}

// The software renderer draws into the window's framebuffer; SDL would by default back that
// framebuffer with a GL texture on X11, which is what the choice avoids.
bool Window::OpenRenderer(RendererChoice choice) {
  if (choice == RendererChoice::Accelerated || choice == RendererChoice::Auto) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && choice == RendererChoice::Auto && SoftwareGl(renderer_)) {
      LogInfo("renderer: the GL driver draws on the CPU, using the software renderer");
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
    if (renderer_) {
      LogInfo("renderer: accelerated");
      return true;
    }
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  software_ = renderer_ != nullptr;
  if (software_ && !headless_) LogInfo("renderer: software, partial window updates");
  return software_;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!StartVideo()) {
    LogError(std::string("cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  if (!options.headless && !HasDisplay()) {
    LogError(
        "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY reaches one); "
        "run with --headless for a run without a window");
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  w->headless_ = options.headless;
  w->stateFile_ = options.stateFile;
#ifdef __EMSCRIPTEN__
  // In a page the canvas is sized by the page's style and the window follows it: there is no
  // placement to remember, and the browser draws with WebGL where it has it.
  w->stateFile_.clear();
  constexpr bool kInPage = true;
#else
  constexpr bool kInPage = false;
#endif

  RendererChoice choice = options.renderer;
  if (choice == RendererChoice::Auto) choice = FromEnvironment();
  if (options.headless) choice = RendererChoice::Software;
  // Without a GPU device node GL can only be emulated: decided before the window exists, so no GL
  // library is loaded and the window is made once (the GL renderer would make it again).
  if (choice == RendererChoice::Auto && !kInPage && !HasGpuDevice())
    choice = RendererChoice::Software;

  Placement p;
  std::optional<Placement> saved;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.headless) {
    p = {0, 0, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), {}};
    flags |= SDL_WINDOW_HIDDEN;
  } else if (kInPage) {
    p = {0, 0, static_cast<int>(kDesignWidth / 2), static_cast<int>(kDesignHeight / 2), {}};
    flags |= SDL_WINDOW_RESIZABLE;
  } else {
    saved = LoadPlacement(options.stateFile);
    p = saved ? CreationPlace(*saved) : DefaultPlacement();
    flags |= SDL_WINDOW_RESIZABLE;
  }
  if (choice != RendererChoice::Software) flags |= SDL_WINDOW_OPENGL;
  w->window_ = SDL_CreateWindow(options.title, p.x, p.y, p.w, p.h, flags);
  if (!w->window_) {
    LogError(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  if (!options.headless) SDL_SetWindowMinimumSize(w->window_, 240, 427);
  if (!w->OpenRenderer(choice)) {
    LogError(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::BringToFront() {
  if (headless_) return;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

// Without a window manager nobody answers SDL's full-screen request: the window keeps its size
// while SDL believes it covers the display, and the canvas would be drawn for a size it does not
// have. There the window itself is made to cover the display (X applies that directly).
void Window::ToggleFullscreen() {
  if (emulatedFullscreen_) {
    emulatedFullscreen_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) SaveState();  // the windowed placement is what gets remembered
  if (!full && !HasWindowManager()) {
    SDL_Rect display{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      emulatedFullscreen_ = true;
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
      return;
    }
  }
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A window manager frames our window (title bar, borders); with none, the frame is empty.
bool Window::HasWindowManager() const {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return true;
  return top != 0 || left != 0 || bottom != 0 || right != 0;
}

void Window::SaveState() const {
  if (headless_ || stateFile_.empty() || emulatedFullscreen_) return;
  Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  // The client area's place, and the frame around it that the next launch allows for.
  Placement p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.w, &p.h);
  FrameSize& f = p.frame;
  if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0) f = {};
  WriteFileAtomic(stateFile_, PlacementJson(p));
}

SDL_FPoint Window::ToOutputPixels(float wx, float wy) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return {wx * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1)),
          wy * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1))};
}

}  // namespace engine
