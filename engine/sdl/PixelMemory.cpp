#include "engine/sdl/PixelMemory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::size_t kBig = std::size_t{1} << 20;

// The big blocks handed out and their sizes. SDL allocates on its own threads too.
struct BigBlocks {
  std::mutex mutex;
  std::unordered_map<void*, std::size_t> sizes;
};

BigBlocks& Blocks() {
  static BigBlocks* blocks = new BigBlocks;  // outlives every static that frees a block at exit
  return *blocks;
}

void* MapBig(std::size_t size) {
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (block == MAP_FAILED) return std::malloc(size);
  std::lock_guard lock(Blocks().mutex);
  Blocks().sizes[block] = size;
  return block;
}

// The size of a block of ours, or 0 for one of the C library's.
std::size_t BigSize(void* block) {
  std::lock_guard lock(Blocks().mutex);
  auto it = Blocks().sizes.find(block);
  return it == Blocks().sizes.end() ? 0 : it->second;
}

void Free(void* block) {
  if (!block) return;
  std::size_t size = 0;
  {
    std::lock_guard lock(Blocks().mutex);
    auto it = Blocks().sizes.find(block);
    if (it != Blocks().sizes.end()) {
      size = it->second;
      Blocks().sizes.erase(it);
    }
  }
  if (size) {
    munmap(block, size);
  } else {
    std::free(block);
  }
}

void* Malloc(std::size_t size) {
  return size >= kBig ? MapBig(size) : std::malloc(size);
}

void* Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
  const std::size_t total = count * size;
  return total >= kBig ? MapBig(total) : std::calloc(count, size);  // fresh mappings are zero
}

void* Realloc(void* block, std::size_t size) {
  const std::size_t old = block ? BigSize(block) : 0;
  if (old == 0 && size < kBig) return std::realloc(block, size);
  void* moved = Malloc(size);
  if (!moved || !block) return moved;
  const std::size_t have = old ? old : malloc_usable_size(block);
  std::memcpy(moved, block, std::min(have, size));
  Free(block);
  return moved;
}

}  // namespace

void MapBigPixelBlocksWhole() {
#if defined(__SANITIZE_ADDRESS__)
  // Under the address sanitizer every block stays its own: overruns and use after free of pixels
  // are still caught.
  return;
#endif
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

}  // namespace engine
