// The demonstration screen, drawn headless: the mask's hole leaves "Start" bright while the rest
// of the tutorial band is dimmed, and the ring fills clockwise from the top. The picture stays in
// the build folder (demo.png) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "app/DemoScreen.h"
#include "app/SceneClient.h"
#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/Window.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "resources/ResourceManager.h"

namespace gb::test {
namespace {

engine::Color PixelAt(const engine::PixelImage& image, engine::Vec2 design) {
  return image.At(static_cast<int>(design.x + engine::kDesignWidth / 2),
                  static_cast<int>(engine::kDesignHeight / 2 - design.y));
}

int Brightness(engine::Color c) {
  return c.r + c.g + c.b;
}

TEST(DemoScreenTest, TheHoleIsClearTheBandDimmedAndTheRingHalfFull) {
  engine::SetLogToStderr(false);
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  ResourceManager::Reset();
  auto window = engine::Window::Open({true, {}, "Demo"});
  ASSERT_NE(window, nullptr);
  engine::MainScenes().Register("Demo", [] { return app::MakeDemoScreen(); });
  ASSERT_TRUE(engine::MainScenes().Load("Demo"));

  const std::string shot = GB_BINARY_DIR "/demo.png";
  engine::LoopOptions loop;
  loop.screenshots = {{shot, 1.1}};
  loop.quitAfter = 1.2;
  loop.fixedStep = true;
  app::SceneClient client;
  EXPECT_EQ(engine::FrameLoop(*window, client, loop).Run(), 0);
  engine::MainScenes().Unload();
  engine::FlushDestroyed();
  engine::MainTweens().KillAll();
  engine::MainScheduler().CancelAll();

  auto image = engine::ReadImage(shot);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, 750);

  const engine::Color start = PixelAt(*image, {-300, -560});   // inside the hole
  const engine::Color restart = PixelAt(*image, {300, -560});  // under the mask
  EXPECT_EQ(start, (engine::Color{255, 184, 28, 255}));
  EXPECT_LT(Brightness(restart), Brightness({91, 99, 217, 255}) / 2);

  const engine::Color filled = PixelAt(*image, {-205 + 69, 386});  // a quarter round from the top
  const engine::Color empty = PixelAt(*image, {-205 - 69, 386});   // three quarters round
  EXPECT_EQ(filled, (engine::Color{255, 184, 28, 255}));
  EXPECT_GT(empty.b, empty.r) << "the faint track shows there, not the fill";
}

}  // namespace
}  // namespace gb::test
