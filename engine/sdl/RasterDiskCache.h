#pragma once
// Rasterised pictures kept on disk between runs, so the first screen's pictures are ready at its
// first frame without rasterising them again: one file per picture file, its size and date, the
// pixel size asked for and the rasteriser's version. Unreadable or stale entries are ignored
// (rasterised again); entries are written atomically, so runs side by side share the folder.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class RasterDiskCache {
 public:
  // The folder: GAMEBOX_CACHE_DIR, else $XDG_CACHE_HOME/gamebox/pictures, else
  // ~/.cache/gamebox/pictures. An empty GAMEBOX_CACHE_DIR turns the cache off.
  static std::filesystem::path DefaultFolder();

  // What the folder may hold before the oldest entries go: each window height adds a few MB.
  static constexpr std::uintmax_t kDefaultCapBytes = 32u << 20;

  explicit RasterDiskCache(std::filesystem::path folder,
                           std::uintmax_t capBytes = kDefaultCapBytes);

  // An ARGB8888 surface of what was stored for `file` asked at w x h, or nullptr.
  SDL_Surface* Load(const std::filesystem::path& file, int w, int h) const;
  void Store(const std::filesystem::path& file, int w, int h, SDL_Surface* argb) const;

  // The same for a surface under a key of the caller's (everything its pixels depend on). The
  // key is kept in the entry and compared, so two keys never share one.
  SDL_Surface* LoadKeyed(const std::string& key) const;
  void StoreKeyed(const std::string& key, SDL_Surface* argb) const;

 private:
  std::filesystem::path EntryFor(const std::filesystem::path& file, int w, int h) const;
  bool PrepareFolder() const;
  void Prune() const;

  std::filesystem::path folder_;
  std::uintmax_t capBytes_;
  mutable bool prepared_ = false;
};

}  // namespace engine
