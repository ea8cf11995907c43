#include "engine/sdl/PixelMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

bool OnHugePageBoundary(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block) % (std::uintptr_t{2} << 20) == 0;
}

// Big blocks start on a huge-page boundary and behave like any block (zeroed by calloc, grown and
// shrunk by realloc, freed); small ones are the C library's as before.
TEST(PixelMemory, BigBlocksLandOnHugePageBoundariesAndBehaveAsBefore) {
  engine::PlaceBigPixelBlocksOnHugePages();
  void* big = SDL_malloc(3u << 20);
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(OnHugePageBoundary(big));
  std::memset(big, 0x5a, 3u << 20);
  auto* grown = static_cast<unsigned char*>(SDL_realloc(big, 5u << 20));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown[(3u << 20) - 1], 0x5a);
  auto* shrunk = static_cast<unsigned char*>(SDL_realloc(grown, 100));
  ASSERT_NE(shrunk, nullptr);
  EXPECT_EQ(shrunk[99], 0x5a);
  SDL_free(shrunk);

  auto* zeroed = static_cast<unsigned char*>(SDL_calloc(1024, 4096));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_TRUE(OnHugePageBoundary(zeroed));
  bool allZero = true;
  for (std::size_t i = 0; i < 1024u * 4096u; i += 4093) allZero = allZero && zeroed[i] == 0;
  EXPECT_TRUE(allZero);
  SDL_free(zeroed);
  EXPECT_EQ(SDL_calloc(static_cast<std::size_t>(-1) / 2, 4), nullptr);  // the product overflows

  void* small = SDL_malloc(64);
  ASSERT_NE(small, nullptr);
  SDL_free(small);

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(canvas, nullptr);
  SDL_FillRect(canvas, nullptr, 0xff112233);
  EXPECT_EQ(static_cast<Uint32*>(canvas->pixels)[750 * 1333], 0xff112233u);
  SDL_FreeSurface(canvas);
}

}  // namespace
