/*
 * Lays out text, draws it white onto a surface and hands it out as a cached texture. Render looks
 * in the memory cache, then on disk while KeepOnDisk is on, and otherwise lets Fit choose lines
 * and size, ToRuns split the lines by face and Compose draw them. cache_ and ages_ describe the
 * same texts and must change together. Returned textures belong to the cache, so a later Render,
 * Clear or ForgetUnusedSince may destroy them.
 */
#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCachedTexts = 600;
// A line's glyphs, accents and descenders included, in ems.
constexpr float kInkHeight = 1.2f;

// Vowel signs and tone marks that sit above or below a consonant. U+0E32 and U+0E33, between the
// ranges, take a width of their own and stay out.
bool IsThaiCombining(char32_t cp) {
  return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
}

// The text goes last, so a '|' inside it cannot pass for a separator. Spacing is keyed in
// hundredths and the box in tenths, cut rather than rounded: a box width of 120.57 becomes 1205.
std::string CacheKey(const TextStyle& style, int pixelSize, int wrapWidth) {
  std::string key = style.language;
  key += '|';
  key += std::to_string(pixelSize);
  key += '|';
  key += std::to_string(wrapWidth);
  key += style.bold ? "|b|" : "|r|";
  key += std::to_string(static_cast<int>(style.align));
  key += '|';
  key += std::to_string(static_cast<int>(style.lineSpacing * 100));
  key += '|';
  key += std::to_string(static_cast<int>(style.box.x * 10));
  key += 'x';
  key += std::to_string(static_cast<int>(style.box.y * 10));
  key += '|';
  key += style.utf8;
  return key;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), disk_(RasterDiskCache::DefaultFolder()) {
  if (!TTF_WasInit() && TTF_Init() != 0) LogError(std::string("TTF_Init: ") + TTF_GetError());
}

// Clear destroys textures, so the SDL renderer has to outlive this object: destroying an SDL
// renderer frees its textures too.
TextRenderer::~TextRenderer() {
  Clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  for (auto& [key, font] : measuring_) TTF_CloseFont(font.first);
}

// Only the pictures go; open fonts and remembered widths do not depend on them and stay.
void TextRenderer::Clear() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.text.texture);
  cache_.clear();
  ages_.clear();
}

// A font that fails to open is stored as null, so the failure is logged once per face and size and
// not retried. Callers must check for null.
TTF_Font* TextRenderer::FontFor(const FontFace& face, int pixelSize) {
  auto key = std::make_tuple(face.path, face.index, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font) {
    LogError("cannot open font " + face.path + ": " + TTF_GetError());
  } else if (face.family == "Noto Sans Thai") {
    TTF_SetFontScriptName(font, "Thai");
  }
  fonts_[key] = font;
  return font;
}

// A face measured at 40 and then at 32 pixels is resized, not opened again. The pointer therefore
// holds its size only until the next call for that face.
TTF_Font* TextRenderer::MeasuringFontFor(const FontFace& face, int pixelSize) {
  auto key = std::make_pair(face.path, face.index);
  auto it = measuring_.find(key);
  if (it == measuring_.end()) {
    TTF_Font* own = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    if (!own) return FontFor(face, pixelSize);
    if (face.family == "Noto Sans Thai") TTF_SetFontScriptName(own, "Thai");
    it = measuring_.emplace(key, std::make_pair(own, pixelSize)).first;
  }
  auto& [font, size] = it->second;
  // The stored size changes only when the resize worked, so it keeps telling the font's real size;
  // after a failure the per-size font measures instead.
  if (size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) size = pixelSize;
  return size == pixelSize ? font : FontFor(face, pixelSize);
}

// With Latin in face 0 and Thai in face 1, "A", U+0E01, U+0E48 gives two runs: "A" in face 0, and
// the consonant with its tone mark in face 1.
TextRenderer::Line TextRenderer::ToRuns(const std::vector<FontFace>& chain,
                                        std::u32string_view text) {
  Line line;
  for (char32_t cp : text) {
    int face = FaceForCodepoint(chain, cp);
    // No face has the character: the first one draws whatever it shows for a missing glyph.
    if (face < 0) face = 0;
    // Combining marks stay with their base character's face so shaping sees them together.
    if (!line.empty() && (IsThaiCombining(cp) || face == line.back().face)) {
      line.back().text.push_back(cp);
    } else {
      line.push_back({face, std::u32string(1, cp)});
    }
  }
  return line;
}

// A run whose font is missing or cannot be measured adds nothing, just as Compose skips a run it
// cannot draw without moving on.
int TextRenderer::LineWidth(const std::vector<FontFace>& chain, const Line& line, int pixelSize) {
  int total = 0;
  for (const Run& run : line) {
    TTF_Font* font = MeasuringFontFor(chain[static_cast<std::size_t>(run.face)], pixelSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, EncodeUtf8(run.text).c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

int TextRenderer::MeasuredWidth(const std::vector<FontFace>& chain, std::u32string_view text,
                                int pixelSize) {
  constexpr std::size_t kMaxWidths = 20000;
  std::u32string key;
  key.reserve(text.size() + 3);
  // The chain is known by its address, so it must stay in place and unchanged while widths_ holds
  // entries for it.
  const auto chainId = reinterpret_cast<std::uintptr_t>(&chain);
  key.push_back(static_cast<char32_t>(chainId & 0xffffffffu));
  // Widened to 64 bits first: shifting a 32-bit address by 32 would be undefined.
  key.push_back(static_cast<char32_t>(std::uint64_t{chainId} >> 32));
  key.push_back(static_cast<char32_t>(pixelSize));
  key.append(text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  // Emptied whole when full; the only cost is measuring again.
  if (widths_.size() >= kMaxWidths) widths_.clear();
  const int width = LineWidth(chain, ToRuns(chain, text), pixelSize);
  widths_.emplace(std::move(key), width);
  return width;
}

// Measures with the language's chain: each run in the face that has its characters.
class TextRenderer::Measurer final : public TextMeasure {
 public:
  Measurer(TextRenderer& owner, const std::vector<FontFace>& chain)
      : owner_(owner), chain_(chain) {}
  int Width(std::u32string_view line, int pixelSize) override {
    return owner_.MeasuredWidth(chain_, line, pixelSize);
  }
  // The chain's first face sets the spacing for every line, whichever faces the line uses, as in
  // Compose.
  int LineSkip(int pixelSize) override {
    TTF_Font* f = owner_.MeasuringFontFor(chain_.front(), pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
  }
  // The height a line's glyphs take: the em and the marks above and below it, not the face's
  // whole ascent and descent (Noto's reach a third of an em past any letter).
  int LineHeight(int pixelSize) override {
    TTF_Font* f = owner_.MeasuringFontFor(chain_.front(), pixelSize);
    // At 40 pixels the ink is 48: a face 55 high counts as 48, one 44 high as 44.
    const int ink = static_cast<int>(std::lround(pixelSize * kInkHeight));
    return f ? std::min(TTF_FontHeight(f), ink) : ink;
  }

 private:
  TextRenderer& owner_;
  const std::vector<FontFace>& chain_;
};

// An empty chain or a size of zero or less gives an empty result. One positive box side is enough
// to take the box path, where wrapWidth is ignored.
FittedText TextRenderer::Fit(const TextStyle& style, int pixelSize, int wrapWidth) {
  const auto& chain = FontChainForLanguage(style.language, style.bold);
  if (chain.empty() || pixelSize <= 0) return {};
  Measurer measure(*this, chain);
  const std::u32string text = DecodeUtf8(style.utf8);
  FitRequest request;
  request.text = text;
  request.language = style.language;
  request.pixelSize = pixelSize;
  request.wrap = style.wrap;
  request.lineSpacing = style.lineSpacing;
  if (style.box.x > 0 || style.box.y > 0) {
    // The box scales with the text: pixels per design unit are the pixel size over the size.
    const float scale = style.size > 0 ? static_cast<float>(pixelSize) / style.size : 1.0f;
    request.boxWidth = static_cast<int>(std::floor(style.box.x * scale + 0.5f));
    request.boxHeight = static_cast<int>(std::floor(style.box.y * scale + 0.5f));
    return FitText(request, measure);
  }
  // No box: the lines the caller's width allows, at the size asked for.
  FittedText t;
  t.pixelSize = pixelSize;
  // Without a wrap width the limit is 1 << 20 pixels, in effect none.
  t.lines = WrapText(text, style.language, wrapWidth > 0 ? wrapWidth : 1 << 20, pixelSize, measure);
  for (const auto& line : t.lines) t.width = std::max(t.width, measure.Width(line, pixelSize));
  const int skip = std::max(1, static_cast<int>(measure.LineSkip(pixelSize) * style.lineSpacing));
  // Three lines with a skip of 50 and a line height of 48 give 50 * 2 + 48 = 148. No lines count
  // as one, which also keeps the unsigned subtraction from wrapping.
  t.height = skip * static_cast<int>(std::max<std::size_t>(t.lines.size(), 1) - 1) +
             measure.LineHeight(pixelSize);
  return t;
}

// The caller frees the surface; null means the first face or the surface could not be had. The
// chain must not be empty, which Render checks beforehand.
SDL_Surface* TextRenderer::Compose(const TextStyle& style, const std::vector<Line>& lines,
                                   int pixelSize) {
  const auto& chain = FontChainForLanguage(style.language, style.bold);
  TTF_Font* primary = FontFor(chain.front(), pixelSize);
  if (!primary) return nullptr;
  const int lineSkip = std::max(1, static_cast<int>(TTF_FontLineSkip(primary) * style.lineSpacing));
  const int ascent = TTF_FontAscent(primary);
  const int fontHeight = TTF_FontHeight(primary);

  std::vector<int> widths;
  int maxWidth = 1;
  for (const Line& line : lines) {
    widths.push_back(LineWidth(chain, line, pixelSize));
    maxWidth = std::max(maxWidth, widths.back());
  }
  // The last line gets the face's full height, not the smaller ink height Fit counts, so the
  // surface can be taller than Measure reports.
  const int height = std::max(1, lineSkip * static_cast<int>(lines.size() - 1) + fontHeight);
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, maxWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Transparent white, not black: blending white pieces over it leaves the colour white
  // everywhere, so soft edges live in alpha alone and tint without a dark fringe.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);

  for (std::size_t i = 0; i < lines.size(); ++i) {
    int x = 0;
    // Lines align within the widest line, not the box: a 120-pixel line in a 200-pixel surface
    // starts at 40.
    if (style.align == TextAlign::Center) x = (maxWidth - widths[i]) / 2;
    if (style.align == TextAlign::Right) x = maxWidth - widths[i];
    const int baseline = static_cast<int>(i) * lineSkip + ascent;
    for (const Run& run : lines[i]) {
      TTF_Font* font = FontFor(chain[static_cast<std::size_t>(run.face)], pixelSize);
      if (!font) continue;
      std::string utf8 = EncodeUtf8(run.text);
      SDL_Surface* piece =
          TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (!piece) continue;
      // Blended, so a piece's transparent margin does not wipe out what a neighbouring line or run
      // has already drawn.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
      // Faces share the baseline, not the top: with the baseline at 90, a face whose ascent is 46
      // starts at 44 and one of 40 at 50.
      SDL_Rect dst{x, baseline - TTF_FontAscent(font), piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &dst);
      x += piece->w;
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

SDL_Surface* TextRenderer::Make(const TextStyle& style, int pixelSize, int wrapWidth,
                                const std::vector<FontFace>& chain) {
  const FittedText fitted = Fit(style, pixelSize, wrapWidth);
  std::vector<Line> lines;
  for (const auto& line : fitted.lines) lines.push_back(ToRuns(chain, line));
  // Fitting may settle on another size than the one asked for, so the lines must be drawn at the
  // fitted size.
  return Compose(style, lines, fitted.pixelSize);
}

// Built once per chain address and then reused, so font files replaced while the program runs do
// not change it.
const std::string& TextRenderer::ChainStamp(const std::vector<FontFace>& chain) {
  auto [it, added] = stamps_.try_emplace(&chain);
  if (!added) return it->second;
  const SDL_version* ttf = TTF_Linked_Version();
  std::string stamp = "ttf " + std::to_string(ttf->major) + '.' + std::to_string(ttf->minor) + '.' +
                      std::to_string(ttf->patch);
  for (const FontFace& face : chain) {
    std::error_code ec;
    // The error_code forms do not throw: a file that cannot be read puts fixed error values in the
    // stamp.
    const auto size = std::filesystem::file_size(face.path, ec);
    const long long when =
        std::filesystem::last_write_time(face.path, ec).time_since_epoch().count();
    stamp += '|' + face.path + '#' + std::to_string(face.index) + ' ' + std::to_string(size) + ' ' +
             std::to_string(when);
  }
  it->second = std::move(stamp);
  return it->second;
}

RenderedText TextRenderer::Render(const TextStyle& style, int pixelSize, int wrapWidth) {
  if (style.utf8.empty() || pixelSize <= 0) return {};
  std::string key = CacheKey(style, pixelSize, wrapWidth);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // splice moves the node without invalidating iterators, so the entry's stored age stays good.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    it->second.used = frame_;
    return it->second.text;
  }
  const auto& chain = FontChainForLanguage(style.language, style.bold);
  if (chain.empty()) return {};
  SDL_Surface* surface = nullptr;
  if (keepOnDisk_) {
    // The memory key says nothing about the font files; pictures that outlast the process need the
    // stamp, so changed fonts lead to a new key.
    const std::string diskKey = "text|" + key + '|' + ChainStamp(chain);
    surface = disk_.LoadKeyed(diskKey);
    if (!surface) {
      surface = Make(style, pixelSize, wrapWidth, chain);
      disk_.StoreKeyed(diskKey, surface);
    }
  } else {
    surface = Make(style, pixelSize, wrapWidth, chain);
  }
  if (!surface) return {};
  RenderedText result;
  result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  result.width = surface->w;
  result.height = surface->h;
  SDL_FreeSurface(surface);
  if (!result.texture) return {};
  SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);

  // Pushed before the entry is made, because the entry keeps ages_.begin() as its own position.
  ages_.push_front(key);
  cache_[key] = {result, ages_.begin(), frame_};
  // The new text is at the front, so trimming from the back cannot take the texture about to be
  // returned.
  while (cache_.size() > kMaxCachedTexts) {
    auto oldest = cache_.find(ages_.back());
    SDL_DestroyTexture(oldest->second.text.texture);
    cache_.erase(oldest);
    ages_.pop_back();
  }
  return result;
}

// The least recently drawn are at the back of the age list.
void TextRenderer::ForgetUnusedSince(std::uint64_t since) {
  while (!ages_.empty()) {
    auto oldest = cache_.find(ages_.back());
    // A cache hit moves a text to the front and stamps it with the current frame, so the list is
    // also ordered by `used` and the first recent entry ends the search. With `since` 10, a text
    // last used in frame 9 goes and one from frame 10 stays.
    if (oldest != cache_.end() && oldest->second.used >= since) break;
    if (oldest != cache_.end()) {
      SDL_DestroyTexture(oldest->second.text.texture);
      cache_.erase(oldest);
    }
    ages_.pop_back();
  }
}

// Lays the text out anew on each call, without consulting cache_; the remembered widths save most
// of the shaping.
SDL_Point TextRenderer::Measure(const TextStyle& style, int pixelSize, int wrapWidth) {
  const FittedText t = Fit(style, pixelSize, wrapWidth);
  return {t.width, t.height};
}

}  // namespace engine
