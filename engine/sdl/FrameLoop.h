#pragma once
// The main loop: events (a game controller's as keys, see Gamepads), the game clock, scripted
// input, drawing at 60 frames per second, timed screenshots and tree dumps. On the desktop it
// sleeps in SDL's event wait when nothing animates, nothing is due and no input arrives; a
// minimised or hidden window pauses the clock and the audio. Headless (and whenever an input script
// drives the run) the clock advances by exactly 1/60 s per frame, so a script replays the same way
// on any machine.
#include <optional>
#include <string>
#include <vector>

#include "engine/device/InputScript.h"
#include "engine/sdl/FrameClient.h"
#include "engine/sdl/Window.h"

namespace engine {

struct LoopOptions {
  std::vector<ScriptedInput> input;
  std::vector<TimedFile> screenshots;
  std::vector<TimedFile> treeDumps;
  std::optional<double> quitAfter;  // seconds of game time
  bool fixedStep = false;
  bool checkDamage = false;  // compare every drawn frame with a full repaint (see DamageCheck)
};

// Ends the loop's idle wait from any thread (work finished in the background, to be drawn).
void WakeFrameLoop();

class FrameLoop {
 public:
  FrameLoop(Window& window, FrameClient& client, LoopOptions options);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Runs until the window closes, the client asks to quit or quitAfter passes. 0 on a clean end,
  // 1 when a screenshot or tree dump could not be written.
  // In a page it returns only to the browser, which then calls each frame (engine/web).
  int Run();
  double GameTime() const { return gameTime_; }

  // One frame of `dt` seconds with drawing forced (benchmarks and tests).
  void Step(double dt, bool draw = true);

 private:
  void HandleEvent(const SDL_Event& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void FeedScript();
  void Draw();
  void TakeDueCaptures();
  bool SaveScreenshot(const std::string& path);
  bool SaveTreeDump(const std::string& path);
  Vec2 ToDesign(float windowX, float windowY) const;
  double WaitWhileIdle();  // seconds slept
  void FollowScreenSaverWish();
  void LetGoOfLeftScreens();
  // In a page: the browser asks for each frame and nothing may wait (engine/web/PageFrames.cpp).
  friend struct PageFrames;
  [[noreturn]] void RunInPage();
  void PageFrame();

  Window& window_;
  FrameClient& client_;
  LoopOptions options_;
  std::unique_ptr<class Renderer> renderer_;
  std::unique_ptr<class DamageCheck> damageCheck_;
  std::unique_ptr<class Gamepads> pads_;  // null when SDL has no game-controller support here
  double gameTime_ = 0;
  std::size_t nextInput_ = 0;
  bool running_ = true;
  bool paused_ = false;  // minimised or hidden
  bool drewOnce_ = false;
  bool captureFailed_ = false;
  bool screenSaverChosen_ = false;
  bool keptAwake_ = false;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  unsigned screensSeen_ = 0;
  std::optional<double> forgetAt_;  // game time at which the last screen's leftovers go
  std::uint64_t forgetBefore_ = 0;  // pictures last drawn before this frame are leftovers
};

}  // namespace engine
