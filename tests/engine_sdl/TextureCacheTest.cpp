#include "engine/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/sdl/RasterDiskCache.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "tests/support/EnvVar.h"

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
    setenv("GAMEBOX_CACHE_DIR", "", 1);  // every picture rasterised here, none kept on disk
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

// Dashed strokes come out differently on each rasterisation (wedges at many sizes): the same
// picture asked for twice, in two caches, is the same pixels; and none of our own art uses them.
TEST_F(TextureCacheTest, DashedStrokesAreDrawnTheSameEveryTime) {
  std::ofstream(root_ / "Pics" / "dashed.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">)"
         R"(<rect x="20" y="20" width="120" height="120" rx="28" fill="none" stroke="#fff")"
         R"( stroke-width="8" stroke-dasharray="18 12"/></svg>)";
  auto pixels = [this] {
    engine::TextureCache cache(window_->Renderer());
    SDL_Texture* t = cache.GetExact("Pics/dashed", 192, 192, false);
    std::vector<Uint32> out(192 * 192);
    SDL_Texture* target = SDL_CreateTexture(window_->Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, 192, 192);
    SDL_SetRenderTarget(window_->Renderer(), target);
    SDL_RenderClear(window_->Renderer());
    SDL_RenderCopy(window_->Renderer(), t, nullptr, nullptr);
    SDL_RenderReadPixels(window_->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                         192 * 4);
    SDL_SetRenderTarget(window_->Renderer(), nullptr);
    SDL_DestroyTexture(target);
    return out;
  };
  for (int k = 0; k < 5; ++k) EXPECT_EQ(pixels(), pixels());
}

// An opaque picture is copied rather than blended; drawn faded it still blends, and a picture
// with any transparency always blends.
TEST_F(TextureCacheTest, OpaquePicturesAreCopiedAndStillFade) {
  std::ofstream(root_ / "Pics" / "solid.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
         R"(<rect x="-1" y="-1" width="12" height="12" fill="#ff0000"/></svg>)";
  std::ofstream(root_ / "Pics" / "dot.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
         R"(<circle cx="5" cy="5" r="5" fill="#ff0000"/></svg>)";
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  auto blendOf = [&](engine::TextureCache& cache, const char* path) {
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(cache.GetExact(path, 40, 40, false), &mode);
    return mode;
  };
  {
    engine::TextureCache cache(sdl);
    EXPECT_EQ(blendOf(cache, "Pics/solid"), SDL_BLENDMODE_NONE);
    EXPECT_EQ(blendOf(cache, "Pics/dot"), SDL_BLENDMODE_BLEND);
  }
  {
    engine::Renderer renderer(sdl, nullptr, true);
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Sprite;
    c.texture = "Pics/solid";
    c.size = {750, 1334};
    c.color = {255, 255, 255, 128};
    renderer.Draw({c}, {0, 0, 255, 255}, {0, 0, 0, 255});
    SDL_RenderFlush(sdl);
    const Uint32 mid = static_cast<const Uint32*>(target->pixels)[667 * target->pitch / 4 + 375];
    const int red = (mid >> 16) & 0xff, blue = mid & 0xff;
    EXPECT_NEAR(red, 128, 2);  // half the picture over the blue canvas
    EXPECT_NEAR(blue, 127, 2);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

// The pixels a texture shows, drawn alone onto the target's top-left corner.
std::vector<Uint32> PixelsOf(SDL_Renderer* sdl, SDL_Surface* target, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
  const SDL_Rect to{0, 0, w, h};
  SDL_RenderCopy(sdl, texture, nullptr, &to);
  SDL_RenderFlush(sdl);
  std::vector<Uint32> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.push_back(static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x]);
  return out;
}

// A picture drawn at the size it was made keeps one copy of its pixels: a drawing at another size
// makes it again, once, and shows what a fresh cache shows. Pictures not used since a frame go and
// are made again when asked for; those used since stay.
TEST_F(TextureCacheTest, PicturesKeepOneCopyAndThoseLeftUnusedGo) {
  std::ofstream(root_ / "Pics" / "dot.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
         R"(<circle cx="5" cy="5" r="4" fill="#20c0ff"/></svg>)";
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  {
    engine::TextureCache cache(sdl);
    SDL_Texture* own = cache.GetExact("Pics/wide", 128, 32, false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(cache.GetExact("Pics/wide", 128, 32, false), own);
    EXPECT_EQ(cache.RasterCount(), 1u);
    SDL_Texture* smaller = cache.GetExact("Pics/wide", 64, 16, false);
    ASSERT_NE(smaller, nullptr);
    ASSERT_NE(cache.GetExact("Pics/wide", 100, 25, false), nullptr);
    EXPECT_EQ(cache.RasterCount(), 2u) << "made again once, then kept for other sizes";
    engine::TextureCache fresh(sdl);
    const auto expected = PixelsOf(sdl, target, fresh.GetExact("Pics/wide", 64, 16, false));
    EXPECT_EQ(PixelsOf(sdl, target, smaller), expected);

    cache.NextFrame();
    const std::uint64_t since = cache.Frame();
    ASSERT_NE(cache.GetExact("Pics/dot", 40, 40, false), nullptr);
    EXPECT_EQ(cache.RasterCount(), 3u);
    cache.ForgetUnusedSince(since);
    ASSERT_NE(cache.GetExact("Pics/dot", 40, 40, false), nullptr);
    EXPECT_EQ(cache.RasterCount(), 3u) << "used since: kept";
    ASSERT_NE(cache.Get("Pics/wide", 128, 32, false), nullptr);
    EXPECT_EQ(cache.RasterCount(), 4u) << "left unused: let go";
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

TEST(PictureStore, OurArtDrawsDashesAsPaths) {
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(GB_SOURCE_DIR) + "/assets")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("stroke-dasharray"), std::string::npos) << entry.path();
  }
}

// A picture rasterised in one run is read back in the next at the same size; once its file
// changes, the kept copy is no longer used.
TEST_F(TextureCacheTest, RasterisedPicturesAreKeptOnDiskUntilTheirFileChanges) {
  const auto folder = root_ / "cache";
  engine::RasterDiskCache disk(folder);
  const auto svg = root_ / "Pics" / "wide.svg";
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(made, nullptr, 0x80ff8800);
  disk.Store(svg, 64, 64, made);
  SDL_Surface* kept = engine::RasterDiskCache(folder).Load(svg, 64, 64);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->w, 8);
  EXPECT_EQ(static_cast<Uint32*>(kept->pixels)[5], 0x80ff8800u);
  SDL_FreeSurface(kept);
  EXPECT_EQ(disk.Load(svg, 32, 32), nullptr);  // another size
  std::ofstream(svg, std::ios::app) << "\n";
  EXPECT_EQ(disk.Load(svg, 64, 64), nullptr);  // the file changed
  SDL_FreeSurface(made);
}

// A keyed entry is read back only under its own key, even when another key's entry stands in its
// place; a cut-short entry is not read at all, and says so in the log.
TEST_F(TextureCacheTest, KeyedEntriesAnswerOnlyTheirOwnKey) {
  const auto folder = root_ / "keyed";
  engine::RasterDiskCache disk(folder);
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(made, nullptr, 0x40ffffff);
  disk.StoreKeyed("text|EN|32|Star Pop", made);
  disk.StoreKeyed("text|EN|32|Box Jump", made);
  SDL_Surface* kept = disk.LoadKeyed("text|EN|32|Star Pop");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->w, 3);
  EXPECT_EQ(static_cast<Uint32*>(kept->pixels)[4], 0x40ffffffu);
  SDL_FreeSurface(kept);

  std::vector<std::filesystem::path> entries;
  for (const auto& e : std::filesystem::directory_iterator(folder)) entries.push_back(e.path());
  ASSERT_EQ(entries.size(), 2u);
  std::filesystem::copy_file(entries[0], entries[1],
                             std::filesystem::copy_options::overwrite_existing);
  engine::LogCapture log;
  SDL_Surface* a = disk.LoadKeyed("text|EN|32|Star Pop");
  SDL_Surface* b = disk.LoadKeyed("text|EN|32|Box Jump");
  EXPECT_TRUE((a == nullptr) != (b == nullptr)) << "one name now holds the other key's entry";
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  EXPECT_FALSE(log.Contains("damaged")) << "another key's entry is a miss, not damage";

  std::filesystem::resize_file(entries[0], std::filesystem::file_size(entries[0]) - 1);
  std::filesystem::resize_file(entries[1], std::filesystem::file_size(entries[1]) - 1);
  EXPECT_EQ(disk.LoadKeyed("text|EN|32|Star Pop"), nullptr);
  EXPECT_EQ(disk.LoadKeyed("text|EN|32|Box Jump"), nullptr);
  EXPECT_TRUE(log.Contains("is damaged; the picture is made again"));
  SDL_FreeSurface(made);
}

// Past its cap in bytes the folder loses its oldest entries first, at the first store of a run,
// until three quarters of the cap are left; the newest stay, and so does the entry just stored.
TEST_F(TextureCacheTest, AFolderPastItsCapLosesItsOldestEntriesFirst) {
  const auto folder = root_ / "capped";
  std::filesystem::create_directories(folder);
  const auto now = std::filesystem::file_time_type::clock::now();
  for (int k = 0; k < 10; ++k) {
    const auto entry = folder / ("old-" + std::to_string(k));
    std::ofstream(entry, std::ios::binary) << std::string(1000, 'x');
    std::filesystem::last_write_time(entry, now - std::chrono::hours(10 - k));
  }
  engine::RasterDiskCache disk(folder, 8000);
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  disk.StoreKeyed("text|EN|32|Play", made);
  SDL_FreeSurface(made);

  std::set<std::string> left;
  std::uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    left.insert(e.path().filename().string());
    bytes += e.file_size();
  }
  EXPECT_LE(bytes, 8000u);
  // 10,000 bytes against a cap of 8,000: the four oldest go, which leaves 6,000 before the store.
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(left.contains("old-" + std::to_string(k)), k >= 4) << "old-" << k;
  EXPECT_EQ(left.size(), 7u) << "the six newest and the new entry";
}

}  // namespace

// Our own variable wins; XDG_CACHE_HOME and HOME count only as absolute paths, as the XDG rules
// say (a relative one would put the cache wherever the program happened to be started).
TEST(PictureCacheFolder, FollowsTheXdgRules) {
  const struct {
    const char* what;
    std::optional<std::string> own, xdg;
    std::string expected;
  } cases[] = {
      {"our own variable", "/own/cache", "/xdg", "/own/cache"},
      {"absolute xdg", std::nullopt, "/xdg", "/xdg/gamebox/pictures"},
      {"relative xdg is ignored", std::nullopt, "rel/xdg", "/home/p/.cache/gamebox/pictures"},
      {"empty xdg", std::nullopt, "", "/home/p/.cache/gamebox/pictures"},
  };
  gb::test::EnvVar home("HOME", "/home/p");
  for (const auto& c : cases) {
    gb::test::EnvVar own("GAMEBOX_CACHE_DIR", c.own);
    gb::test::EnvVar xdg("XDG_CACHE_HOME", c.xdg);
    EXPECT_EQ(engine::RasterDiskCache::DefaultFolder(), c.expected) << c.what;
  }
  gb::test::EnvVar relativeHome("HOME", "p");
  gb::test::EnvVar noXdg("XDG_CACHE_HOME", std::nullopt);
  EXPECT_EQ(engine::RasterDiskCache::DefaultFolder(), "") << "a relative HOME";
}
