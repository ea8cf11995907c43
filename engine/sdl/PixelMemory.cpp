#include "engine/sdl/PixelMemory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

void* Big(std::size_t size) {
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* block = std::aligned_alloc(kHugePage, rounded);
  if (block) madvise(block, rounded, MADV_HUGEPAGE);  // a hint: refused, it is plain memory
  return block;
}

void* Malloc(std::size_t size) {
  return size >= kHugePage ? Big(size) : std::malloc(size);
}

void* Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
  const std::size_t total = count * size;
  if (total < kHugePage) return std::calloc(count, size);
  void* block = Big(total);
  if (block) std::memset(block, 0, total);
  return block;
}

void* Realloc(void* block, std::size_t size) {
  return std::realloc(block, size);
}

void Free(void* block) {
  std::free(block);
}

}  // namespace

void PlaceBigPixelBlocksOnHugePages() {
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

}  // namespace engine
