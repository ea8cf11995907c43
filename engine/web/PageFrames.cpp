#include "engine/web/PageFrames.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/Audio.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Renderer.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

struct PageFrames {
  static inline FrameLoop* loop = nullptr;
  static inline bool frameAsked = false;
  static inline long timer = 0;
  static inline double lastFrame = 0;  // seconds, the page's clock
  // The frame before asked for this one at once; otherwise the time since it was idle.
  static inline bool running = false;

  static double Now() { return emscripten_get_now() / 1000.0; }

  static EM_BOOL OnAnimationFrame(double, void*) {
    frameAsked = false;
    if (loop) loop->PageFrame();
    return EM_FALSE;
  }

  static void Ask() {
    if (frameAsked || !loop) return;
    frameAsked = true;
    emscripten_request_animation_frame(OnAnimationFrame, nullptr);
  }

  static void OnTimer(void*) {
    timer = 0;
    Ask();
  }

  static void AskIn(double seconds) {
    if (timer) emscripten_clear_timeout(timer);
    timer = emscripten_set_timeout(OnTimer, seconds * 1000.0, nullptr);
  }

  // The page was hidden or shown: the clock and the sound stop as for a minimised window.
  static void Visibility(bool visible) {
    if (!loop) return;
    FrameLoop& l = *loop;
    if (!visible) {
      if (!l.paused_) {
        l.paused_ = true;
        MainAudio().PauseAll();
      }
      return;
    }
    if (l.paused_) {
      l.paused_ = false;
      MainAudio().ResumeAll();
    }
    l.drewOnce_ = false;
    l.renderer_->Invalidate();
    lastFrame = Now();  // the hidden time is not the game's
    running = true;
    Ask();
  }

  // Seconds until the loop next has work, or a negative number for never (until input).
  static double NextWork(FrameLoop& l) {
    if (l.options_.fixedStep || l.client_.IsAnimating()) return 0;
    auto wake = l.client_.NextWakeIn();
    auto wakeBy = [&](double at) {
      const double left = std::max(0.0, at - l.gameTime_);
      wake = wake ? std::min(*wake, left) : left;
    };
    if (l.options_.quitAfter) wakeBy(*l.options_.quitAfter);
    if (!l.options_.screenshots.empty()) wakeBy(l.options_.screenshots.front().time);
    if (!l.options_.treeDumps.empty()) wakeBy(l.options_.treeDumps.front().time);
    return wake ? *wake : -1;
  }

  static std::string TreeJson() { return loop ? loop->client_.DumpTree().dump() : "null"; }

  static bool Screenshot(const char* path) {
    if (!loop) return false;
    loop->Draw();
    return loop->SaveScreenshot(path);
  }
};

void RequestPageFrame() {
  PageFrames::Ask();
}

void FrameLoop::RunInPage() {
  PageFrames::loop = this;
  PageFrames::lastFrame = PageFrames::Now();
  PageFrames::running = true;
  LogInfo("running in the page: frames are drawn as the browser asks for them");
  PageFrames::Ask();
  // Back to the browser without ending the program: main's objects stay where they are.
  emscripten_exit_with_live_runtime();
}

void FrameLoop::PageFrame() {
  const double now = PageFrames::Now();
  double real = now - PageFrames::lastFrame;
  PageFrames::lastFrame = now;
  if (!PageFrames::running && !options_.fixedStep && !paused_) {
    // The loop was idle: that time goes to the timers before the input that ended it, so a
    // tween the input starts does not begin with a jump (as after the desktop's idle wait).
    gameTime_ += real;
    client_.Advance(real);
    real = 0;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (!running_ || client_.WantsQuit() ||
      (options_.quitAfter && gameTime_ >= *options_.quitAfter - 1e-9)) {
    TakeDueCaptures();
    client_.OnQuit();
    PageFrames::loop = nullptr;
    LogInfo("the run ended");
    return;
  }
  double dt = options_.fixedStep ? kFrame : std::clamp(real, 0.0, 0.1);
  if (paused_) dt = 0;
  Step(dt, false);

  const double next = paused_ ? -1 : PageFrames::NextWork(*this);
  PageFrames::running = next >= 0 && next <= kFrame;
  if (PageFrames::running) {
    PageFrames::Ask();
  } else if (next > 0) {
    PageFrames::AskIn(next);
  }
  if (!PageFrames::running && (next < 0 || next > 0.1)) MainAudio().Idle();
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void gamebox_wake() {
  engine::PageFrames::Ask();
}

EMSCRIPTEN_KEEPALIVE void gamebox_page_visible(int visible) {
  engine::PageFrames::Visibility(visible != 0);
}

// The node tree as --dump-tree writes it, for the page's scripts and tests.
EMSCRIPTEN_KEEPALIVE const char* gamebox_tree_json() {
  static std::string json;
  json = engine::PageFrames::TreeJson();
  return json.c_str();
}

// Draws the current frame and writes it as PNG into the page's file system. 1 when written.
EMSCRIPTEN_KEEPALIVE int gamebox_screenshot(const char* path) {
  return engine::PageFrames::Screenshot(path) ? 1 : 0;
}

}  // extern "C"
