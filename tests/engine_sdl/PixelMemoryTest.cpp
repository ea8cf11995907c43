#include "engine/sdl/PixelMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

bool All(const unsigned char* block, std::size_t size, unsigned char value) {
  for (std::size_t i = 0; i < size; i += 4093)
    if (block[i] != value) return false;
  return block[size - 1] == value;
}

// Blocks moved across the threshold either way keep their bytes, calloc's big blocks are zero,
// and SDL's own surfaces work on them.
TEST(PixelMemory, BigAndSmallBlocksKeepTheirBytesAcrossEveryMove) {
  engine::MapBigPixelBlocksWhole();
  constexpr std::size_t kMiB = 1u << 20;

  auto* small = static_cast<unsigned char*>(SDL_malloc(1000));
  ASSERT_NE(small, nullptr);
  std::memset(small, 0x11, 1000);
  auto* grown = static_cast<unsigned char*>(SDL_realloc(small, 3 * kMiB));  // small to big
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(All(grown, 1000, 0x11));
  std::memset(grown, 0x22, 3 * kMiB);
  auto* bigger = static_cast<unsigned char*>(SDL_realloc(grown, 5 * kMiB));  // big to big
  ASSERT_NE(bigger, nullptr);
  EXPECT_TRUE(All(bigger, 3 * kMiB, 0x22));
  auto* shrunk = static_cast<unsigned char*>(SDL_realloc(bigger, 100));  // big to small
  ASSERT_NE(shrunk, nullptr);
  EXPECT_TRUE(All(shrunk, 100, 0x22));
  SDL_free(shrunk);

  auto* zeroed = static_cast<unsigned char*>(SDL_calloc(1024, 4096));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_TRUE(All(zeroed, 1024u * 4096u, 0));
  SDL_free(zeroed);
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's own calloc stops the program instead
  EXPECT_EQ(SDL_calloc(static_cast<std::size_t>(-1) / 2, 4), nullptr);  // the product overflows
#endif
  SDL_free(nullptr);

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(canvas, nullptr);
  SDL_FillRect(canvas, nullptr, 0xff112233);
  EXPECT_EQ(static_cast<Uint32*>(canvas->pixels)[750 * 1333], 0xff112233u);
  SDL_FreeSurface(canvas);
}

}  // namespace
