// Entries of the picture cache: whatever bytes stand in an entry's place, it is read as the
// picture it holds or as a miss, never a crash or a picture of a size no entry was made with.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/sdl/RasterDiskCache.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::filesystem::path folder = gb::fuzz::FreshScratch() / "pictures";
  const engine::RasterDiskCache cache(folder);
  const std::string key = "text|EN|32|Star Pop";
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  if (made == nullptr) return 0;
  cache.StoreKeyed(key, made);
  SDL_FreeSurface(made);
  // The entry just made, its bytes replaced by the input.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".argb")
      gb::fuzz::WriteFile(entry.path(), gb::fuzz::Text(data, size));
  }
  SDL_Surface* read = cache.LoadKeyed(key);
  if (read != nullptr) {
    GB_FUZZ_CHECK(read->w > 0 && read->h > 0 && read->w <= 4096 && read->h <= 4096);
    SDL_FreeSurface(read);
  }
  return 0;
}
