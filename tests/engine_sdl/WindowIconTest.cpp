#include "engine/sdl/WindowIcon.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"

namespace {

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  SDL_Color c{};
  Uint32 pixel = 0;
  SDL_LockSurface(s);
  std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// The icon is the box's art at the size asked: the block-puzzle tile in its accent, clear corners.
TEST(WindowIcon, DrawsTheBoxArtAtTheSizeAsked) {
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  auto icon = engine::LoadAppIcon(64);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 64);
  EXPECT_EQ(icon->h, 64);
  SDL_Color tile = PixelAt(icon.get(), 25, 12);
  EXPECT_EQ(tile.a, 255);
  EXPECT_NEAR(tile.r, 0xFF, 8);
  EXPECT_NEAR(tile.g, 0x8A, 8);
  EXPECT_NEAR(tile.b, 0x3D, 8);
  EXPECT_EQ(PixelAt(icon.get(), 0, 0).a, 0);
}

TEST(WindowIcon, MissingArtIsLoggedAndLeavesTheWindowAlone) {
  engine::SetResourceRoot(std::filesystem::temp_directory_path() / "gb_no_icon_here");
  engine::LogCapture log;
  EXPECT_EQ(engine::LoadAppIcon(64), nullptr);
  engine::SetWindowIcon(nullptr);  // nothing to set: the window is never touched
  EXPECT_TRUE(log.ContainsError("window icon not found"));
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
}

}  // namespace
