#include "engine/sdl/FrameLoop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/base/KeepAwake.h"
#include "engine/base/Log.h"
#include "engine/sdl/Window.h"

namespace {

// Counts what the loop asks of it; animates only while `animating` is set.
class CountingClient final : public engine::FrameClient {
 public:
  void Advance(double dt) override {
    ++advances;
    time += dt;
  }
  void BuildFrame(engine::DrawList&) override { ++frames; }
  void Press(engine::Vec2 p) override { presses.push_back(p); }
  void Move(engine::Vec2) override {}
  void Release(engine::Vec2) override {}
  void Key(const std::string& name) override { keys.push_back(name); }
  bool ConsumeRedraw() override { return false; }
  bool IsAnimating() const override { return animating; }
  std::optional<double> NextWakeIn() const override { return std::nullopt; }
  nlohmann::json DumpTree() const override { return nlohmann::json::object(); }
  void OnQuit() override { quitCalled = true; }

  bool animating = false;
  int advances = 0, frames = 0;
  double time = 0;
  std::vector<engine::Vec2> presses;
  std::vector<std::string> keys;
  bool quitCalled = false;
};

Uint32 PushQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

std::unique_ptr<engine::Window> HeadlessWindow() {
  engine::SetLogToStderr(false);
  return engine::Window::Open({true, {}, "test"});
}

// An idle screen sleeps in the event wait: over half a second of wall time only a handful of
// frames run, where a busy loop would run thirty.
TEST(FrameLoop, IdleScreenSleepsUntilAnEventArrives) {
  auto window = HeadlessWindow();
  ASSERT_TRUE(window);
  CountingClient client;
  engine::FrameLoop loop(*window, client, engine::LoopOptions{});
  SDL_TimerID timer = SDL_AddTimer(500, PushQuit, nullptr);
  EXPECT_EQ(loop.Run(), 0);
  SDL_RemoveTimer(timer);
  EXPECT_LE(client.advances, 4);
  EXPECT_TRUE(client.quitCalled);  // the orderly quit lets screens save
}

// A script replays on the game clock: fixed 1/60 s steps, events at their times, canvas pixels
// mapped to design space (origin at the centre, y up).
TEST(FrameLoop, ScriptedRunUsesFixedStepsAndMapsCanvasPixels) {
  auto window = HeadlessWindow();
  ASSERT_TRUE(window);
  CountingClient client;
  engine::LoopOptions options;
  options.fixedStep = true;
  options.quitAfter = 1.0;
  options.input = engine::ParseInputScript("0.5 press 375 667\n0.75 press 0 0\n0.8 key Left\n");
  engine::FrameLoop loop(*window, client, options);
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(client.advances, 60);
  EXPECT_NEAR(client.time, 1.0, 1e-9);
  ASSERT_EQ(client.presses.size(), 2u);
  EXPECT_FLOAT_EQ(client.presses[0].x, 0);
  EXPECT_FLOAT_EQ(client.presses[0].y, 0);
  EXPECT_FLOAT_EQ(client.presses[1].x, -375);
  EXPECT_FLOAT_EQ(client.presses[1].y, 667);
  EXPECT_EQ(client.keys, std::vector<std::string>{"Left"});
}

// An idle windowed run told to end after a time ends then, not when some event next arrives.
TEST(FrameLoop, QuitAfterEndsAnIdleRunOnTime) {
  auto window = HeadlessWindow();
  ASSERT_TRUE(window);
  CountingClient client;
  engine::LoopOptions options;
  options.quitAfter = 0.3;
  engine::FrameLoop loop(*window, client, options);
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_GE(loop.GameTime(), 0.3 - 1e-9);
  EXPECT_LT(loop.GameTime(), 5.0);
  EXPECT_TRUE(client.quitCalled);
}

// An idle windowed run wakes for its screenshots and tree dumps, including one due as it ends,
// instead of sleeping past them.
TEST(FrameLoop, AnIdleRunTakesItsCapturesOnTime) {
  auto window = HeadlessWindow();
  ASSERT_TRUE(window);
  CountingClient client;
  const auto dir =
      std::filesystem::temp_directory_path() / ("gb-idlecap-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  engine::LoopOptions options;
  options.quitAfter = 1.2;
  options.screenshots = {{(dir / "mid.png").string(), 0.8}, {(dir / "end.png").string(), 1.2}};
  options.treeDumps = {{(dir / "tree.json").string(), 1.0}};
  engine::FrameLoop loop(*window, client, options);
  EXPECT_EQ(loop.Run(), 0);
  for (const char* name : {"mid.png", "end.png", "tree.json"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  EXPECT_LT(loop.GameTime(), 5.0);
  std::filesystem::remove_all(dir);
}

// Work finished off the main thread while the loop sleeps (a picture or a load) is drawn at once,
// without any input: the finishing side wakes the loop.
class BackgroundLoadClient final : public engine::FrameClient {
 public:
  void Advance(double) override {}
  void BuildFrame(engine::DrawList&) override {
    if (loaded) drewLoaded = true;
  }
  void Press(engine::Vec2) override {}
  void Move(engine::Vec2) override {}
  void Release(engine::Vec2) override {}
  void Key(const std::string&) override {}
  bool ConsumeRedraw() override { return drawn_ != loaded ? (drawn_ = loaded, true) : false; }
  bool IsAnimating() const override { return false; }
  std::optional<double> NextWakeIn() const override { return std::nullopt; }
  nlohmann::json DumpTree() const override { return nlohmann::json::object(); }
  void OnQuit() override {}

  std::atomic<bool> loaded{false};
  bool drewLoaded = false;

 private:
  bool drawn_ = false;
};

TEST(FrameLoop, WorkFinishedInTheBackgroundIsDrawnWithoutInput) {
  auto window = HeadlessWindow();
  ASSERT_TRUE(window);
  BackgroundLoadClient client;
  engine::FrameLoop loop(*window, client, engine::LoopOptions{});
  std::thread loader([&client] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    client.loaded = true;
    engine::WakeFrameLoop();
  });
  SDL_TimerID timer = SDL_AddTimer(800, PushQuit, nullptr);
  EXPECT_EQ(loop.Run(), 0);
  SDL_RemoveTimer(timer);
  loader.join();
  EXPECT_TRUE(client.drewLoaded);
}

// The screen saver runs while the box is open, except while a screen asks it to wait.
TEST(FrameLoop, TheScreenSaverRunsUnlessAScreenAsksItToWait) {
  auto window = HeadlessWindow();
  ASSERT_TRUE(window);
  CountingClient client;
  engine::FrameLoop loop(*window, client, engine::LoopOptions{});
  SDL_DisableScreenSaver();  // what SDL does when it opens a window
  loop.Step(1.0 / 60);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  engine::KeepDisplayAwake(true);
  loop.Step(1.0 / 60);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  engine::KeepDisplayAwake(false);
  loop.Step(1.0 / 60);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
