#include "engine/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/sdl/Window.h"

namespace {

// A picture four times wider than tall: the rasteriser keeps its aspect ratio, so what comes out
// is smaller than the square box it was asked for.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    root_ = std::filesystem::temp_directory_path() / ("gb-texcache-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "Pics");
    std::ofstream(root_ / "Pics" / "wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 50">)"
           R"(<rect width="200" height="50" fill="#f80"/></svg>)";
    engine::SetResourceRoot(root_);
    window_ = engine::Window::Open({true, {}, "test"});
    ASSERT_TRUE(window_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
  std::unique_ptr<engine::Window> window_;
};

TEST_F(TextureCacheTest, APictureIsRasterisedOncePerSizeAskedWhateverItsAspectRatio) {
  engine::TextureCache cache(window_->Renderer());
  for (int frame = 0; frame < 10; ++frame)
    ASSERT_NE(cache.Get("Pics/wide", 128, 128, false), nullptr);
  EXPECT_EQ(cache.RasterCount(), 1u);
  cache.Get("Pics/wide", 120, 120, false);  // a little smaller: the one made serves
  EXPECT_EQ(cache.RasterCount(), 1u);
  cache.Get("Pics/wide", 512, 512, false);  // much larger: made again, once
  cache.Get("Pics/wide", 512, 512, false);
  EXPECT_EQ(cache.RasterCount(), 2u);
}

}  // namespace
