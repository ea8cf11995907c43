#include "engine/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/PictureFile.h"
#include "engine/device/ResourceRoot.h"
#include "engine/sdl/ImageLibrary.h"

namespace engine {
namespace {

constexpr int kMaxRaster = 2048;

int Bucket(int pixels) {
  // Round up with headroom so slow growth (a pop tween) does not re-rasterise every frame.
  int size = std::clamp(static_cast<int>(std::ceil(pixels * 1.25 / 16.0)) * 16, 16, kMaxRaster);
  return size;
}

void Desaturate(SDL_Surface* s) {
  SDL_LockSurface(s);
  auto* pixels = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(pixels + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      auto l = static_cast<Uint8>(0.299 * r + 0.587 * g + 0.114 * b);
      row[x] = SDL_MapRGBA(s->format, l, l, l, a);
    }
  }
  SDL_UnlockSurface(s);
}

// The SVG rasteriser we link reads memory it never set while it cuts dashed strokes: the result
// changes from run to run and, at many sizes, shows wedges across the picture. Dashes are left
// out instead (the stroke is drawn whole, the same every time); our art draws dashes as paths.
std::string WithoutDashes(std::string svg, const std::string& file) {
  static const std::regex attribute(R"re(\s*stroke-dasharray\s*=\s*"[^"]*")re");
  static const std::regex property(R"re(stroke-dasharray\s*:[^;"]*;?)re");
  if (svg.find("stroke-dasharray") == std::string::npos) return svg;
  LogError("dashed strokes drawn whole (the rasteriser cannot cut them): " + file);
  svg = std::regex_replace(svg, attribute, "");
  return std::regex_replace(svg, property, "");
}

}  // namespace

// Compared with what was asked, not with what came out: a picture whose aspect ratio differs from
// the box comes out smaller on one side and would otherwise miss on every frame.
bool TextureCache::Covers(const Entry& e, int pixelWidth, int pixelHeight) {
  return !e.vector || (e.askedW >= pixelWidth && e.askedH >= pixelHeight);
}

namespace {

bool IsOpaque(SDL_Surface* argb) {
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), disk_(RasterDiskCache::DefaultFolder()) {}

void TextureCache::Clear() {
  for (auto& [key, e] : exact_) SDL_DestroyTexture(e.texture);
  exact_.clear();
  exactAges_.clear();
  exactBytes_ = 0;
  for (auto& [key, e] : entries_) {
    SDL_DestroyTexture(e.texture);
    SDL_FreeSurface(e.surface);
  }
  entries_.clear();
}

SDL_Surface* TextureCache::LoadSurface(const std::string& file, bool vector, int w, int h) {
  if (!vector) return image::Load(file.c_str());
  if (SDL_Surface* kept = disk_.Load(file, w, h)) return kept;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::string svg = WithoutDashes(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), file);
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = image::LoadSizedSvg(rw, w, h);
  SDL_RWclose(rw);
  if (s) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = argb;
    disk_.Store(file, w, h, s);
  }
  return s;
}

// Opaque pictures (backgrounds) are copied rather than blended: a fraction of the cost, the same
// pixels. A drawing that fades one blends it for that copy (see Renderer::DrawSprite).
SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface, bool opaque) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t) {
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

SDL_Texture* TextureCache::MakeScaledTexture(SDL_Surface* source, bool opaque, int w, int h) {
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!scaled) return nullptr;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Texture* texture = nullptr;
  if (SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0)
    texture = MakeTexture(scaled, opaque);
  SDL_FreeSurface(scaled);
  return texture;
}

TextureCache::Entry* TextureCache::Source(const std::string& logicalPath, int pixelWidth,
                                          int pixelHeight, bool grey) {
  auto key = std::make_pair(logicalPath, grey);
  auto it = entries_.find(key);
  const bool bigEnough = it != entries_.end() && Covers(it->second, pixelWidth, pixelHeight);
  if (bigEnough && it->second.surface) {
    it->second.used = frame_;
    return &it->second;
  }
  if (missing_.count(logicalPath)) return nullptr;

  auto file = FindPicture(logicalPath);
  if (file.empty()) {
    missing_[logicalPath] = true;
    return nullptr;
  }
  const bool vector = file.extension() == ".svg";
  // First at the size drawn, which most pictures keep, so their exact copy is the picture itself;
  // once a picture grows (a pop, a zoom) it is made again with headroom.
  int w = std::clamp(pixelWidth, 1, kMaxRaster), h = std::clamp(pixelHeight, 1, kMaxRaster);
  if (bigEnough) {  // let go after its texture was made: read again as it was
    w = it->second.askedW;
    h = it->second.askedH;
  } else if (it != entries_.end()) {
    w = std::max(Bucket(pixelWidth), it->second.askedW);
    h = std::max(Bucket(pixelHeight), it->second.askedH);
  }
  SDL_Surface* loaded = LoadSurface(file.string(), vector, w, h);
  ++rasterCount_;
  if (!loaded) {
    LogError("cannot read picture " + file.string() + ": " + SDL_GetError());
    missing_[logicalPath] = true;
    return nullptr;
  }
  SDL_Surface* argb = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (!argb) return it != entries_.end() ? &it->second : nullptr;
  if (grey) Desaturate(argb);
  if (bigEnough) {  // the same picture again: its textures stay
    it->second.surface = argb;
    it->second.used = frame_;
    return &it->second;
  }
  if (it != entries_.end()) {
    SDL_DestroyTexture(it->second.texture);
    SDL_FreeSurface(it->second.surface);
    DropExact(logicalPath, grey);  // made from the smaller picture
  }
  Entry& e = entries_[key];
  e = Entry{argb, nullptr, argb->w, argb->h, w, h, vector, IsOpaque(argb), frame_};
  return &e;
}

SDL_Texture* TextureCache::Get(const std::string& logicalPath, int pixelWidth, int pixelHeight,
                               bool grey) {
  if (auto it = entries_.find({logicalPath, grey});
      it != entries_.end() && it->second.texture && Covers(it->second, pixelWidth, pixelHeight)) {
    it->second.used = frame_;
    return it->second.texture;
  }
  Entry* e = Source(logicalPath, pixelWidth, pixelHeight, grey);
  if (!e) return nullptr;
  if (!e->texture) e->texture = MakeTexture(e->surface, false);
  return e->texture;
}

SDL_Texture* TextureCache::GetExact(const std::string& logicalPath, int pixelWidth, int pixelHeight,
                                    bool grey) {
  pixelWidth = std::clamp(pixelWidth, 1, kMaxRaster);
  pixelHeight = std::clamp(pixelHeight, 1, kMaxRaster);
  ExactKey key{logicalPath, grey, pixelWidth, pixelHeight};
  // Made from the picture at its current size: a picture made bigger since dropped these.
  if (auto it = exact_.find(key); it != exact_.end()) {
    exactAges_.splice(exactAges_.begin(), exactAges_, it->second.age);
    it->second.used = frame_;
    if (auto source = entries_.find({logicalPath, grey}); source != entries_.end())
      source->second.used = frame_;
    return it->second.texture;
  }
  Entry* e = Source(logicalPath, pixelWidth, pixelHeight, grey);
  if (!e) return nullptr;
  const bool ownSize = e->width == pixelWidth && e->height == pixelHeight;
  SDL_Texture* texture = ownSize
                             ? MakeTexture(e->surface, e->opaque)
                             : MakeScaledTexture(e->surface, e->opaque, pixelWidth, pixelHeight);
  if (!texture) return nullptr;
  if (ownSize && !e->texture) {  // the texture holds the same pixels
    SDL_FreeSurface(e->surface);
    e->surface = nullptr;
  }
  exactAges_.push_front(key);
  const std::size_t bytes = static_cast<std::size_t>(pixelWidth) * pixelHeight * 4;
  exact_[key] = Exact{texture, bytes, frame_, exactAges_.begin()};
  exactBytes_ += bytes;
  TrimExact();
  return texture;
}

void TextureCache::DestroyExact(std::map<ExactKey, Exact>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  exactBytes_ -= it->second.bytes;
  exactAges_.erase(it->second.age);
  exact_.erase(it);
}

void TextureCache::DropExact(const std::string& logicalPath, bool grey) {
  for (auto it = exact_.begin(); it != exact_.end();) {
    auto next = std::next(it);
    if (std::get<0>(it->first) == logicalPath && std::get<1>(it->first) == grey) DestroyExact(it);
    it = next;
  }
}

void TextureCache::ForgetUnusedSince(std::uint64_t since) {
  for (auto it = exact_.begin(); it != exact_.end();) {
    auto next = std::next(it);
    if (it->second.used < since) DestroyExact(it);
    it = next;
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used < since) {
      SDL_DestroyTexture(it->second.texture);
      SDL_FreeSurface(it->second.surface);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// Drawn sizes change while a picture zooms; the sizes not drawn for longest go first.
void TextureCache::TrimExact() {
  constexpr std::size_t kBudget = 48u << 20;
  while (exactBytes_ > kBudget && exactAges_.size() > 1) {
    auto it = exact_.find(exactAges_.back());
    exactAges_.pop_back();
    if (it == exact_.end()) continue;
    SDL_DestroyTexture(it->second.texture);
    exactBytes_ -= it->second.bytes;
    exact_.erase(it);
  }
}

}  // namespace engine
