/*
 * Runs the game frame by frame: sleep while idle, handle the SDL events that came in, advance the
 * clock, feed scripted input, let the client update, draw if something calls for it, then take the
 * captures that are due. gameTime_ is the one clock behind the script, the captures, the quit time
 * and the release of old pictures. paused_ stops it while the window is hidden, and drewOnce_ is
 * cleared when the whole canvas must be sent again. Run calls Step for each frame; Step can also
 * be called from outside, without events or sleeping.
 */
#include "engine/sdl/FrameLoop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/base/KeepAwake.h"
#include "engine/base/Log.h"
#include "engine/device/Audio.h"
#include "engine/device/Device.h"
#include "engine/sdl/DamageCheck.h"
#include "engine/sdl/FrontRequest.h"
#include "engine/sdl/Gamepads.h"
#include "engine/sdl/ImageLibrary.h"
#include "engine/sdl/Renderer.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/PageFrames.h"
#endif

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr Color kLetterbox{12, 14, 24, 255};

// Freed memory normally stays with the allocator. Only glibc has the call that hands it back, so
// elsewhere this does nothing.
void ReturnFreedHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// The process's resident set as the kernel counts it ("12345 kB"), or "unknown".
std::string ResidentSize() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // "VmRSS:" is six characters long, so the search for the value starts at index 6 and skips the
  // padding.
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return line.substr(line.find_first_not_of(" \t", 6));
  return "unknown";
}

std::string KeyName(const SDL_Keysym& k) {
  std::string name = SDL_GetKeyName(k.sym);
  // A key SDL has no name for stays empty instead of becoming a bare "Ctrl+".
  if (name.empty()) return name;
  if (k.mod & KMOD_CTRL) name = "Ctrl+" + name;
  // Shift is named only where it changes what the key means.
  if ((k.mod & KMOD_SHIFT) && k.sym == SDLK_TAB) name = "Shift+" + name;
  return name;
}

}  // namespace

void WakeFrameLoop() {
#ifdef __EMSCRIPTEN__
  RequestPageFrame();
#endif
  // The zeroed event has code 0, not kFrontRequestCode, so HandleEvent does nothing with it; its
  // arrival alone ends the wait.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

FrameLoop::FrameLoop(Window& window, FrameClient& client, LoopOptions options)
    : window_(window),
      client_(client),
      options_(std::move(options)),
      renderer_(std::make_unique<Renderer>(window.Renderer(), window.Sdl(),
                                           window.DrawsToWindowSurface())) {
  if (options_.checkDamage)
    damageCheck_ = std::make_unique<DamageCheck>(window.Renderer(), *renderer_);
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    pads_ = std::make_unique<Gamepads>();
  } else {
    LogInfo(std::string("no game controllers: ") + SDL_GetError());
  }
  // TakeDueCaptures and WaitWhileIdle look only at the front entry, so the earliest must come
  // first; the stable sort keeps files with equal times in the order given. The input list is not
  // sorted here and must already be in time order.
  auto byTime = [](const TimedFile& a, const TimedFile& b) { return a.time < b.time; };
  std::stable_sort(options_.screenshots.begin(), options_.screenshots.end(), byTime);
  std::stable_sort(options_.treeDumps.begin(), options_.treeDumps.end(), byTime);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window.Renderer(), &w, &h);
  Device::Get().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

FrameLoop::~FrameLoop() {
  if (!pads_) return;
  // The pads must be closed while SDL's controller subsystem is still up, so they go before it is
  // shut down.
  pads_.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Goes from window coordinates to output pixels to design space. The viewport is fitted anew on
// each call, so a resize takes effect with the next touch.
Vec2 FrameLoop::ToDesign(float windowX, float windowY) const {
  SDL_FPoint px = window_.ToOutputPixels(windowX, windowY);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_.Renderer(), &w, &h);
  return Viewport::Fit(w, h).ToDesign(px.x, px.y);
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Minimising can bring both events; the flag makes sure the audio is paused once. A headless
      // window never pauses, so its run goes on.
      if (!paused_ && !window_.Headless()) {
        paused_ = true;
        MainAudio().PauseAll();
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      if (paused_) {
        paused_ = false;
        MainAudio().ResumeAll();
      }
      drewOnce_ = false;  // the window's pixels were lost: all of the canvas is sent again
      renderer_->Invalidate();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(window_.Renderer(), &w, &h);
      Device::Get().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
      drewOnce_ = false;
      renderer_->Invalidate();
      break;
    }
    case SDL_WINDOWEVENT_MOVED:
      break;
    default:
      break;
  }
}

void FrameLoop::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_USEREVENT:
      if (e.user.code == kFrontRequestCode) window_.BringToFront();
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11) {
        // F11 is kept from the client. A held Escape is passed on once, while other keys repeat.
        window_.ToggleFullscreen();
      } else if (!e.key.repeat || e.key.keysym.sym != SDLK_ESCAPE) {
        client_.Key(KeyName(e.key.keysym));
      }
      break;
    case SDL_KEYUP:
      client_.KeyUp(KeyName(e.key.keysym));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events; without this test one tap would press twice,
      // here and in the finger case.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      client_.Press(ToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (!mouseDown_) {
        client_.Hover(ToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      }
      client_.Move(ToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release is passed on only when its press was, so the client sees them in pairs.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        break;
      mouseDown_ = false;
      client_.Release(ToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Single touch: the first finger down owns the touch until it lifts; others are ignored.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      // Finger positions run from 0 to 1 across the window: 0.5 in a window 800 wide is x = 400,
      // which ToDesign then takes like a mouse position.
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_.Sdl(), &ww, &wh);
      Vec2 p = ToDesign(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      if (e.type == SDL_FINGERDOWN) client_.Press(p);
      if (e.type == SDL_FINGERMOTION) client_.Move(p);
      if (e.type == SDL_FINGERUP) {
        client_.Release(p);
        finger_.reset();
      }
      break;
    }
    default:
      if (pads_) {
        // One stick movement can give two changes, a release and then a press, and they must reach
        // the client in that order.
        for (const Gamepads::KeyChange& k : pads_->Handle(e)) {
          if (k.down) {
            client_.Key(k.name);
          } else {
            client_.KeyUp(k.name);
          }
        }
      }
      break;
  }
}

void FrameLoop::FeedScript() {
  // Feeds every entry that is due, so several can fall in one frame. The small tolerance is there
  // because summed steps of 1/60 can end a hair short of the time written in the script.
  while (nextInput_ < options_.input.size() &&
         options_.input[nextInput_].time <= gameTime_ + 1e-9) {
    const ScriptedInput& in = options_.input[nextInput_++];
    // Script coordinates are canvas pixels from the top-left corner.
    Vec2 p{in.x - kDesignWidth / 2, kDesignHeight / 2 - in.y};
    switch (in.kind) {
      case ScriptedInput::Kind::Press:
        client_.Press(p);
        break;
      case ScriptedInput::Kind::Move:
        client_.Move(p);
        break;
      case ScriptedInput::Kind::Release:
        client_.Release(p);
        break;
      case ScriptedInput::Kind::Key:
        client_.Key(in.key);
        break;
      case ScriptedInput::Kind::KeyUp:
        client_.KeyUp(in.key);
        break;
      case ScriptedInput::Kind::Scene:
        LogInfo("script opens " + in.key + "; resident before: " + ResidentSize());
        client_.OpenScreen(in.key);
        break;
    }
  }
}

void FrameLoop::Draw() {
  DrawList list;
  client_.BuildFrame(list);
  // Present is called only when the renderer reports that it drew something.
  if (renderer_->Draw(list, client_.Background(), kLetterbox)) renderer_->Present();
  if (damageCheck_) damageCheck_->Compare(list, client_.Background(), kLetterbox);
  drewOnce_ = true;
}

bool FrameLoop::SaveScreenshot(const std::string& path) {
  // Only the canvas is read, so the letterbox bars are not in the picture.
  SDL_Rect canvas = renderer_->View().CanvasRect();
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = renderer_->ReadPixels(&canvas, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) &&
            image::SavePng(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (ok)
    LogInfo("screenshot written: " + path);
  else
    LogError("cannot write screenshot " + path + ": " + SDL_GetError());
  return ok;
}

bool FrameLoop::SaveTreeDump(const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  out << client_.DumpTree().dump(2) << '\n';
  // A stream that failed to open ignores the write and stays failed, so this one test covers that
  // case too.
  if (!out) {
    LogError("cannot write tree dump " + path);
    return false;
  }
  LogInfo("tree dump written: " + path);
  return true;
}

void FrameLoop::TakeDueCaptures() {
  auto& shots = options_.screenshots;
  while (!shots.empty() && shots.front().time <= gameTime_ + 1e-9) {
    // A failed capture is remembered for Run's exit code and still removed, otherwise it would be
    // tried again on every frame.
    if (!SaveScreenshot(shots.front().path)) captureFailed_ = true;
    shots.erase(shots.begin());
  }
  auto& dumps = options_.treeDumps;
  while (!dumps.empty() && dumps.front().time <= gameTime_ + 1e-9) {
    if (!SaveTreeDump(dumps.front().path)) captureFailed_ = true;
    dumps.erase(dumps.begin());
  }
}

// SDL keeps the screen saver off for as long as a window is open; the box lets it run except
// while a screen asks it to wait.
void FrameLoop::FollowScreenSaverWish() {
  const bool awake = DisplayKeptAwake();
  // The first call always gets past this test, because SDL's own default has to be replaced; later
  // calls act only on a change.
  if (screenSaverChosen_ && awake == keptAwake_) return;
  screenSaverChosen_ = true;
  keptAwake_ = awake;
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void FrameLoop::Step(double dt, bool draw) {
  // The clock moves first, so input and captures are judged by the time this frame ends at. Input
  // comes before Advance, so its effects are part of the same frame.
  gameTime_ += dt;
  FeedScript();
  client_.Advance(dt);
  FollowScreenSaverWish();
  // A due screenshot forces a draw, so the picture shows this moment; a tree dump needs no
  // drawing.
  bool capture =
      (!options_.screenshots.empty() && options_.screenshots.front().time <= gameTime_ + 1e-9);
  // Asked on its own line because inside the condition below a true draw would skip the call and
  // leave the request for a later frame.
  bool changed = client_.ConsumeRedraw();
  if (draw || changed || capture || !drewOnce_ || client_.IsAnimating()) Draw();
  TakeDueCaptures();
  LetGoOfLeftScreens();
}

// A second after another screen opens, the pictures nothing drew since are let go (the new screen
// has drawn its own by then; one that comes back later is read again from the picture cache), and
// the heap gives the pages freed with them back to the system.
void FrameLoop::LetGoOfLeftScreens() {
  if (client_.ScreensOpened() != screensSeen_) {
    screensSeen_ = client_.ScreensOpened();
    // Step has already drawn by now. If the frame count is 500, pictures last drawn in frame 500
    // or earlier count as leftovers unless they are drawn again within the second. Another screen
    // opening in that time restarts the wait.
    forgetBefore_ = renderer_->Frame() + 1;
    forgetAt_ = gameTime_ + 1.0;
    return;
  }
  if (!forgetAt_ || gameTime_ < *forgetAt_ - 1e-9) return;
  forgetAt_.reset();
  renderer_->ForgetUnusedSince(forgetBefore_);
  ReturnFreedHeap();
}

double FrameLoop::WaitWhileIdle() {
  if (options_.fixedStep) return 0;
  const Uint64 start = SDL_GetPerformanceCounter();
  if (paused_) {
    // With a null pointer the event stays in the queue, where Run's poll loop finds it.
    SDL_WaitEvent(nullptr);  // the clock stands still while minimised
    return 0;
  }
  if (client_.IsAnimating()) return 0;
  auto wake = client_.NextWakeIn();
  // An idle run still ends, and takes its screenshots and tree dumps, when it was told to.
  auto wakeBy = [&](double at) {
    // Keeps the nearest deadline: at game time 10, a quit time of 12 shortens a wait of 5 seconds
    // to 2. One already past gives 0.
    const double left = std::max(0.0, at - gameTime_);
    wake = wake ? std::min(*wake, left) : left;
  };
  if (options_.quitAfter) wakeBy(*options_.quitAfter);
  if (!options_.screenshots.empty()) wakeBy(options_.screenshots.front().time);
  if (!options_.treeDumps.empty()) wakeBy(options_.treeDumps.front().time);
  if (forgetAt_) wakeBy(*forgetAt_);
  // Anything due within a frame is left to the normal frame pacing.
  if (wake && *wake <= kFrame) return 0;
  // Rounded up so that the loop does not wake just before the deadline. The cap of 60 seconds also
  // keeps the number within an int.
  int timeout = wake ? static_cast<int>(std::ceil(std::min(*wake, 60.0) * 1000)) : 60000;
  // The sound device is put to rest only for waits over 100 ms, not for short gaps between frames.
  if (timeout > 100) MainAudio().Idle();
  SDL_WaitEventTimeout(nullptr, timeout);
  // Measured, not taken from the timeout, since an event can end the wait early.
  return static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

int FrameLoop::Run() {
#ifdef __EMSCRIPTEN__
  // Does not return, so in a page nothing below is reached.
  RunInPage();
#endif
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (running_) {
    if (drewOnce_) {
      // Time slept while idle is given to the timers before any input of this frame is handled,
      // so a tween started by that input does not begin with a jump.
      double idle = WaitWhileIdle();
      if (idle > 0) {
        gameTime_ += idle;
        client_.Advance(idle);
      }
      // Slept time was already given to the client above, and paused time must not count at all;
      // either would otherwise show up in the next frame's dt.
      if (idle > 0 || paused_) last = SDL_GetPerformanceCounter();
      if (options_.quitAfter && gameTime_ >= *options_.quitAfter - 1e-9) {
        TakeDueCaptures();  // nothing changed while idle: the canvas is the frame asked for
        break;
      }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (!running_ || client_.WantsQuit()) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double real = static_cast<double>(now - last) / freq;
    last = now;
    // After a stall of 2 seconds the game moves on by only 0.1, so nothing leaps ahead.
    double dt = options_.fixedStep ? kFrame : std::clamp(real, 0.0, 0.1);
    // Events can wake a paused loop; the frame still runs but no time passes in it.
    if (paused_) dt = 0;
    Step(dt, false);
    if (options_.quitAfter && gameTime_ >= *options_.quitAfter - 1e-9) break;

    if (!options_.fixedStep) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      // Waits out the rest of the frame, cut to whole milliseconds: 5 ms of work leaves a delay of
      // 11. With a fixed step there is no delay and frames run as fast as they can.
      if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
    }
  }
  // Each way out of the loop is a break or a cleared running_, so the client gets to save
  // whichever ended it.
  client_.OnQuit();
  window_.SaveState();
  // A run asked for a picture or a tree it could not write has not done what it was asked.
  return captureFailed_ ? 1 : 0;
}

}  // namespace engine
