#include "engine/sdl/RasterDiskCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// An entry: the magic, for a keyed one the key's length and the key, then the width, the height
// (little-endian 32-bit) and the rows.
constexpr char kMagic[4] = {'G', 'B', 'R', '1'};
constexpr char kKeyedMagic[4] = {'G', 'B', 'K', '1'};
constexpr std::size_t kMaxEntries = 4000;

void PutU32(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}

std::uint32_t GetU32(const char* p) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(p[k]);
  return v;
}

void PutPixels(std::string& out, SDL_Surface* argb) {
  PutU32(out, static_cast<std::uint32_t>(argb->w));
  PutU32(out, static_cast<std::uint32_t>(argb->h));
  for (int y = 0; y < argb->h; ++y)
    out.append(static_cast<const char*>(argb->pixels) + y * argb->pitch,
               static_cast<std::size_t>(argb->w) * 4);
}

// Width, height and rows as PutPixels wrote them; nullptr when short or implausible.
SDL_Surface* ReadPixels(std::istream& in) {
  char size[8];
  if (!in.read(size, 8)) return nullptr;
  const std::uint32_t sw = GetU32(size), sh = GetU32(size + 4);
  if (sw == 0 || sh == 0 || sw > 4096 || sh > 4096) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(sw), static_cast<int>(sh), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (std::uint32_t y = 0; y < sh; ++y) {
    if (!in.read(static_cast<char*>(s->pixels) + y * static_cast<std::uint32_t>(s->pitch),
                 static_cast<std::streamsize>(sw * 4))) {
      SDL_FreeSurface(s);
      return nullptr;  // cut short: made again
    }
  }
  return s;
}

// An entry that is there but cannot be read (cut short, overwritten, not ours): the picture is
// made again and its new entry replaces this one.
SDL_Surface* Damaged(const std::filesystem::path& entry) {
  LogInfo("picture cache entry " + entry.string() + " is damaged; the picture is made again");
  return nullptr;
}

std::string NameFor(const std::string& key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016zx.argb", std::hash<std::string>{}(key));
  return name;
}

}  // namespace

std::filesystem::path RasterDiskCache::DefaultFolder() {
#ifdef __EMSCRIPTEN__
  return {};  // a page keeps no pictures between visits: its files live in memory only
#endif
  if (const char* dir = std::getenv("GAMEBOX_CACHE_DIR")) return dir;
  // A relative XDG or HOME value is invalid by that convention and is ignored.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME");
      xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "gamebox" / "pictures";
  if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute())
    return std::filesystem::path(home) / ".cache" / "gamebox" / "pictures";
  return {};
}

RasterDiskCache::RasterDiskCache(std::filesystem::path folder, std::uintmax_t capBytes)
    : folder_(std::move(folder)), capBytes_(capBytes) {}

std::filesystem::path RasterDiskCache::EntryFor(const std::filesystem::path& file, int w,
                                                int h) const {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return {};
  const long long when = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
  if (ec) return {};
  // The rasteriser's version as built against: asking the library would open it, which a start
  // whose pictures are all kept here never needs to.
  const std::string key =
      std::filesystem::absolute(file, ec).string() + '|' + std::to_string(size) + '|' +
      std::to_string(when) + '|' + std::to_string(w) + 'x' + std::to_string(h) + '|' +
      std::to_string(SDL_IMAGE_MAJOR_VERSION) + '.' + std::to_string(SDL_IMAGE_MINOR_VERSION) +
      '.' + std::to_string(SDL_IMAGE_PATCHLEVEL);
  return folder_ / NameFor(key);
}

SDL_Surface* RasterDiskCache::Load(const std::filesystem::path& file, int w, int h) const {
  if (folder_.empty()) return nullptr;
  const auto entry = EntryFor(file, w, h);
  if (entry.empty()) return nullptr;
  std::ifstream in(entry, std::ios::binary);
  if (!in) return nullptr;  // not kept yet
  char magic[4];
  if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return Damaged(entry);
  SDL_Surface* s = ReadPixels(in);
  return s ? s : Damaged(entry);
}

SDL_Surface* RasterDiskCache::LoadKeyed(const std::string& key) const {
  if (folder_.empty()) return nullptr;
  const auto entry = folder_ / NameFor(key);
  std::ifstream in(entry, std::ios::binary);
  if (!in) return nullptr;  // not kept yet
  char header[8];
  if (!in.read(header, 8) || std::memcmp(header, kKeyedMagic, 4) != 0) return Damaged(entry);
  // Another key whose name is the same holds the place: a miss, not damage.
  const std::uint32_t length = GetU32(header + 4);
  if (length != key.size()) return nullptr;
  std::string stored(length, '\0');
  if (!in.read(stored.data(), static_cast<std::streamsize>(length))) return Damaged(entry);
  if (stored != key) return nullptr;
  SDL_Surface* s = ReadPixels(in);
  return s ? s : Damaged(entry);
}

void RasterDiskCache::StoreKeyed(const std::string& key, SDL_Surface* argb) const {
  if (folder_.empty() || !argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  if (!PrepareFolder()) return;
  std::string bytes(kKeyedMagic, 4);
  PutU32(bytes, static_cast<std::uint32_t>(key.size()));
  bytes += key;
  PutPixels(bytes, argb);
  WriteFileReplacing(folder_ / NameFor(key), bytes);
}

void RasterDiskCache::Store(const std::filesystem::path& file, int w, int h,
                            SDL_Surface* argb) const {
  if (folder_.empty() || !argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  if (!PrepareFolder()) return;
  const auto entry = EntryFor(file, w, h);
  if (entry.empty()) return;
  std::string bytes(kMagic, 4);
  PutPixels(bytes, argb);
  WriteFileReplacing(entry, bytes);
}

// Done at the first store of a run, not at start: a start whose pictures are all kept stores
// nothing, and listing a folder of thousands of entries would cost it more than reading them.
// Once per folder and run, however many caches share it (pictures and texts do).
bool RasterDiskCache::PrepareFolder() const {
  if (prepared_) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return false;
  prepared_ = true;
  static std::mutex mutex;
  static std::set<std::filesystem::path> pruned;
  std::lock_guard lock(mutex);
  if (pruned.insert(folder_).second) Prune();
  return true;
}

// Sizes change with the window, so entries pile up: past the cap in bytes the oldest written go
// first until three quarters of it are left (past a few thousand entries, until half of them).
void RasterDiskCache::Prune() const {
  struct Entry {
    std::filesystem::file_time_type written;
    std::uintmax_t bytes;
    std::filesystem::path path;
  };
  std::error_code ec;
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::uintmax_t bytes = e.file_size(ec);
    if (ec) continue;
    entries.push_back({e.last_write_time(ec), bytes, e.path()});
    total += bytes;
    if (entries.size() > 2 * kMaxEntries) break;
  }
  if (total <= capBytes_ && entries.size() <= kMaxEntries) return;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.written < b.written; });
  const std::uintmax_t keepBytes = total > capBytes_ ? capBytes_ / 4 * 3 : total;
  const std::size_t keepEntries = entries.size() > kMaxEntries ? kMaxEntries / 2 : entries.size();
  std::size_t left = entries.size();
  for (const Entry& entry : entries) {
    if (total <= keepBytes && left <= keepEntries) break;
    if (std::filesystem::remove(entry.path, ec)) total -= entry.bytes;
    --left;
  }
}

}  // namespace engine
